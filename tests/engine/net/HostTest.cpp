// Starting, running and stopping a host through the network manager.
#include "NetKit.h"

#include "engine/net/NetworkMatch.h"
#include "engine/net/NetworkMigrationManager.h"
#include "engine/net/NetworkSystem.h"
#include "engine/scene/GameObject.h"

namespace nettest {
namespace {

using HostTest = NetFixture;

TEST_F(HostTest, StartHostLoadsOnlineSceneSpawnsSceneObjectsAndMakesTheLocalPlayer) {
  // StartHost returns with the network already running but the scene not yet loaded, so objects of
  // the online scene can be looked up only after the next frame.
  NetworkClient* client = manager->StartHost();
  ASSERT_NE(client, nullptr);
  EXPECT_TRUE(manager->isNetworkActive());
  EXPECT_TRUE(NetworkTransport::IsStarted());
  EXPECT_FALSE(manager->clientLoadedScene());  // the online scene loads at the end of the frame
  EXPECT_EQ(arenaBuilds, 0);

  sim.Frames(1);
  EXPECT_EQ(SceneManager::GetActiveSceneName(), "Arena");
  EXPECT_TRUE(manager->clientLoadedScene());
  EXPECT_EQ(NetworkManager::singleton(), manager);
  EXPECT_NE(GameObject::Find("Net"), nullptr);  // kept across the load

  Avatar* door = Find("Door");
  ASSERT_NE(door, nullptr);
  // On a host the server and its own client share one object, so both flags hold for it at once.
  // Door belongs to no player and so is not local.
  EXPECT_TRUE(door->isServer());
  EXPECT_TRUE(door->isClient());
  EXPECT_FALSE(door->isLocalPlayer());
  EXPECT_FALSE(door->netId().IsEmpty());

  Avatar* player = Player(client);
  ASSERT_NE(player, nullptr);
  EXPECT_TRUE(player->isLocalPlayer());
  EXPECT_TRUE(player->hasAuthority());
  EXPECT_EQ(player->gameObject()->name, "Avatar(Clone)");
  EXPECT_EQ(player->connectionToClient(), NetworkServer::connections()[0]);
  EXPECT_EQ(NetworkServer::connections()[0]->connectionId, 0);
  EXPECT_EQ(client->GetRTT(), 0);

  // Server start, then the host's client start, then the local player.
  std::vector<std::string> expected = {"S start server Door", "H start client Door", "S start server Avatar(Clone)",
                                       "H start client Avatar(Clone)", "H start local player Avatar(Clone)"};
  // The whole journal is compared, so an extra start call or a second run of one would fail here
  // as well.
  EXPECT_EQ(Journal(), expected);
}

TEST_F(HostTest, SoloHostHasExactlyOneConnection) {
  // The number given to Host wins over this one: the server's limit below reads 1, not 8.
  manager->maxConnections = 8;
  Host(1);
  EXPECT_EQ(NetworkServer::connections().size(), 1u);
  EXPECT_EQ(NetworkServer::maxConnections(), 1);
  // The host's own client already holds the only place, so a second client gets null and a
  // warning.
  EXPECT_EQ(NetworkServer::ConnectInProcessClient(), nullptr);
  EXPECT_TRUE(sim.log().Contains("server is full", LogLevel::Warning));
}

// Only the server's connection to its own client is the host's; a client's own end of its
// connection is no server connection at all.
TEST_F(HostTest, OnlyTheConnectionToTheHostsOwnClientIsLocal) {
  NetworkClient* host = Host(2);
  NetworkClient* other = NetworkServer::ConnectInProcessClient();
  ASSERT_NE(other, nullptr);
  EXPECT_TRUE(NetworkServer::IsLocalConnection(NetworkServer::FindConnection(host->serverConnectionId())));
  EXPECT_FALSE(NetworkServer::IsLocalConnection(NetworkServer::FindConnection(other->serverConnectionId())));
  // This is the client's end of the very connection whose server end has just been found to be
  // local.
  EXPECT_FALSE(NetworkServer::IsLocalConnection(host->connection()));
  EXPECT_FALSE(NetworkServer::IsLocalConnection(nullptr));
  manager->StopHost();
  sim.Frames(1);
  // After the stop, id 0 must no longer count as the host's, although it did during the game.
  EXPECT_FALSE(NetworkServer::IsLocalConnection(NetworkServer::FindConnection(0)));
}

TEST_F(HostTest, SpawnedTemplateIsFoundByInstanceIdOnEverySide) {
  NetworkClient* host = Host(2);
  NetworkClient* other = NetworkServer::ConnectInProcessClient();
  ASSERT_NE(other, nullptr);
  ASSERT_TRUE(other->Ready());

  Ref<GameObject> crateTemplate = sim.rt().GetTemplate("Crate");
  // The other client has to know the template before the spawn, because it builds its copy from
  // it.
  ClientScene::RegisterPrefab(crateTemplate);
  GameObject* crate = GameObject::Instantiate(crateTemplate.get(), Vector3(4, 0, 2), Quaternion::identity());
  // The title is set before the spawn, so it reaches the copy as part of the first state and not
  // as a later change.
  crate->GetComponent<Avatar>()->title = "loot";
  ASSERT_TRUE(NetworkServer::Spawn(crate));
  NetworkInstanceId id = crate->GetComponent<NetworkIdentity>()->netId();
  ASSERT_FALSE(id.IsEmpty());

  EXPECT_EQ(NetworkServer::FindLocalObject(id), crate);
  EXPECT_EQ(ClientScene::FindLocalObject(id), crate);  // the host's client shares the object
  EXPECT_EQ(host->FindLocalObject(id), crate);
  GameObject* copy = other->FindLocalObject(id);
  ASSERT_NE(copy, nullptr);
  // The host's client shares the server's object, but the second client must get one of its own,
  // linked only by the id.
  EXPECT_NE(copy, crate);
  EXPECT_EQ(copy->GetComponent<Avatar>()->title.get(), "loot");  // from the initial state
  EXPECT_NEAR(copy->transform()->position().x, 4, 1e-5);
  EXPECT_FALSE(copy->GetComponent<Avatar>()->isServer());
  EXPECT_TRUE(copy->GetComponent<Avatar>()->isClient());
  EXPECT_EQ(NetworkServer::FindLocalObject(NetworkInstanceId(9999)), nullptr);

  // An unregistered template cannot be made on the other client.
  GameObject* stray = GameObject::Instantiate(sim.rt().GetTemplate("Avatar"));
  // Avatar is also the player template, so this field is emptied to leave the other client no way
  // to make one.
  manager->playerPrefab = nullptr;
  // The spawn itself succeeds, since the server has the object. Just the other client goes without
  // a copy, and that shows as a warning.
  ASSERT_TRUE(NetworkServer::Spawn(stray));
  EXPECT_EQ(other->FindLocalObject(stray->GetComponent<NetworkIdentity>()->netId()), nullptr);
  EXPECT_TRUE(sim.log().Contains("has no template for asset 'Avatar'", LogLevel::Warning));

  // Templates added to the manager's spawnable list at run time are found.
  manager->spawnPrefabs.push_back(sim.rt().GetTemplate("Avatar"));
  // The list is read when the object is spawned, so an entry added long after the client connected
  // still counts.
  GameObject* later = GameObject::Instantiate(sim.rt().GetTemplate("Avatar"));
  ASSERT_TRUE(NetworkServer::Spawn(later));
  EXPECT_NE(other->FindLocalObject(later->GetComponent<NetworkIdentity>()->netId()), nullptr);

  // Live scene objects serve as templates too, each copied as itself.
  for (const char* name : {"Apple", "Pear"}) {
    GameObject* live = GameObject::Create(name);
    live->AddComponent<NetworkIdentity>();
    live->AddComponent<Avatar>();
    manager->spawnPrefabs.push_back(live);
  }
  // The copies are made in the opposite order to the list, so mixing up the two live objects would
  // show as a wrong name.
  for (const char* name : {"Pear", "Apple"}) {
    GameObject* made = GameObject::Instantiate(GameObject::Find(name));
    ASSERT_TRUE(NetworkServer::Spawn(made));
    GameObject* there = other->FindLocalObject(made->GetComponent<NetworkIdentity>()->netId());
    ASSERT_NE(there, nullptr) << name;
    EXPECT_EQ(there->name, std::string(name) + "(Clone)");
  }
}

TEST_F(HostTest, SpawnRefusesWhatCannotBeSpawned) {
  GameObject* loose = GameObject::Create("Loose");
  // The identity is there, so the missing server is the only reason for this refusal.
  loose->AddComponent<NetworkIdentity>();
  EXPECT_FALSE(NetworkServer::Spawn(loose));  // no server yet
  Host();
  // With the host running, this object is refused because it has no network identity.
  EXPECT_FALSE(NetworkServer::Spawn(GameObject::Create("Plain")));
  // A template is refused even though it has an identity; an instance of it has to be made first.
  EXPECT_FALSE(NetworkServer::Spawn(sim.rt().GetTemplate("Crate")));
  EXPECT_EQ(sim.log().Count(LogLevel::Error), 3);
}

TEST_F(HostTest, StopHostDestroysNetworkedObjectsAndLoadsTheOfflineScene) {
  NetworkClient* client = Host();
  Avatar* player = Player(client);
  ASSERT_NE(player, nullptr);
  // Kept across loads, the player would survive the change of scene, so its end has to come from
  // stopping the host.
  DontDestroyOnLoad(player->gameObject());
  // A Ref turns false once its object is destroyed, which makes it fit for the checks after the
  // stop; a plain pointer would dangle.
  Ref<GameObject> playerObject = player->gameObject();
  Ref<GameObject> door = GameObject::Find("Door");
  // The offline scene brings a manager of its own, so the first one is remembered to tell which of
  // them survives.
  NetworkManager* original = manager;
  Journal().clear();

  manager->StopHost();
  EXPECT_FALSE(manager->isNetworkActive());
  EXPECT_FALSE(NetworkServer::active());
  EXPECT_FALSE(NetworkTransport::IsStarted());
  EXPECT_EQ(manager->client(), nullptr);
  // The destroy calls have run before StopHost returns; the scene changes only with the next
  // frame.
  EXPECT_TRUE(Logged("H network destroy Door"));
  EXPECT_TRUE(Logged("H network destroy Avatar(Clone)"));
  sim.Frames(1);
  EXPECT_EQ(SceneManager::GetActiveSceneName(), "Offline");
  EXPECT_FALSE(playerObject);  // destroyed although it was kept across loads
  EXPECT_FALSE(door);
  // The offline scene's own manager gave way to the one kept across loads.
  sim.Frames(1);
  EXPECT_EQ(NetworkManager::singleton(), original);
  EXPECT_EQ(GameObject::FindObjectsOfType<NetworkManager>().size(), 1u);
  // The rest of the test goes on with the surviving manager, so the fixture's pointer is put on
  // it.
  manager = original;

  // A second game starts cleanly.
  NetworkClient* again = Host();
  ASSERT_NE(again, nullptr);
  EXPECT_NE(Player(again), nullptr);
  // The online scene was built afresh for the second game, not carried over from the first.
  EXPECT_EQ(arenaBuilds, 2);
}

TEST_F(HostTest, ReplacingThePlayerMovesLocalPlayerToTheNewObject) {
  NetworkClient* client = Host();
  Avatar* connector = Player(client);
  ASSERT_NE(connector, nullptr);
  NetworkConnection* conn = connector->connectionToClient();
  // The new object is first spawned as an ordinary one, which does not make it anyone's player.
  GameObject* character = GameObject::Instantiate(sim.rt().GetTemplate("Crate"));
  ASSERT_TRUE(NetworkServer::Spawn(character));
  EXPECT_FALSE(character->GetComponent<Avatar>()->isLocalPlayer());

  ASSERT_TRUE(NetworkServer::ReplacePlayerForConnection(conn, character, 0));
  EXPECT_TRUE(character->GetComponent<Avatar>()->isLocalPlayer());
  // The old object is not destroyed by the replacement; it only stops being the local player.
  EXPECT_FALSE(connector->isLocalPlayer());
  EXPECT_EQ(Player(client), character->GetComponent<Avatar>());
  // The slot is filled anew rather than a second one added, so the list still has one entry.
  ASSERT_EQ(conn->playerControllers.size(), 1u);
  EXPECT_EQ(conn->playerControllers[0].gameObject.get(), character);

  // Adding (not replacing) into a taken slot is refused.
  GameObject* third = GameObject::Instantiate(sim.rt().GetTemplate("Crate"));
  EXPECT_FALSE(NetworkServer::AddPlayerForConnection(conn, third, 0));
}

TEST_F(HostTest, RefusedPlayersLeaveTheConnectionAsItWas) {
  NetworkClient* host = Host(2);
  NetworkClient* other = NetworkServer::ConnectInProcessClient();
  ASSERT_TRUE(other->Ready());
  Avatar* player = Player(host);
  NetworkConnection* conn = player->connectionToClient();
  ASSERT_NE(conn, nullptr);
  GameObject* copy = CopyOf(other, Find("Door"))->gameObject();
  // Counted once both clients are set up, so an object left behind by a refused call shows in the
  // comparison at the end.
  size_t objects = sim.rt().objectCount();

  struct Case {
    const char* what;
    std::function<bool()> add;
  } cases[] = {
      {"template", [&] { return NetworkServer::ReplacePlayerForConnection(conn, sim.rt().GetTemplate("Crate"), 0); }},
      {"client copy", [&] { return NetworkServer::ReplacePlayerForConnection(conn, copy, 0); }},
      {"template in a new slot", [&] { return NetworkServer::AddPlayerForConnection(conn, sim.rt().GetTemplate("Crate"), 1); }},
      {"slot -1 from the wire", [&] {
         // The inner writer holds the message, a type byte and then the slot as a 16-bit number.
         // The outer one puts it in a packet: a channel byte, then the message with its size in
         // front. Feeding these bytes to connection 1 gives the server a slot number that did not
         // pass through the client's own AddPlayer.
         NetworkWriter m;
         m.Write(static_cast<uint8_t>(NetMsg::AddPlayer));
         m.Write(int16_t{-1});
         NetworkWriter f;
         f.Write(uint8_t{0});
         f.WriteBytesAndSize(m.data(), m.Position());
         NetworkServer::FindConnection(1)->HandleBytes(f.data(), f.Position());
         // Handling bytes gives no result to check, so this case rests on the checks in the loop
         // below.
         return false;
       }},
  };
  for (auto& c : cases) {
    sim.log().Clear();
    EXPECT_FALSE(c.add()) << c.what;
    // Some refusals are errors and others warnings, so either kind will do, but silence will not.
    EXPECT_GT(sim.log().Count(LogLevel::Error) + sim.log().Count(LogLevel::Warning), 0) << c.what;
    ASSERT_EQ(conn->playerControllers.size(), 1u) << c.what;
    // The slot must still hold the same object and that object must still be local; a refusal
    // halfway through a replacement would break one of the two.
    EXPECT_EQ(conn->playerControllers[0].gameObject.get(), player->gameObject()) << c.what;
    EXPECT_TRUE(player->isLocalPlayer()) << c.what;
    EXPECT_TRUE(NetworkServer::FindConnection(1)->playerControllers.empty()) << c.what;
  }
  // Objects destroyed during the calls are gone after this frame, so just real leftovers are
  // counted.
  sim.Frames(1);
  EXPECT_EQ(sim.rt().objectCount(), objects);  // no player was made for the refused slot
  EXPECT_EQ(Player(host), player);
}

// Counts the ready notification and does not call the base class, so whatever the base does at
// that point is left out.
class QuietManager : public NetworkManager {
 public:
  int readies = 0;
  void OnServerReady(NetworkConnection*) override { ++readies; }
};

TEST_F(HostTest, HostClientStartsObjectsEvenWhenTheReadyNotificationDoesNothing) {
  GameObject* go = GameObject::Create("Quiet");
  // Only one manager can live at a time, so the fixture's goes at once, before the new one is
  // added. The fixture's manager pointer must not be used after this line.
  DestroyImmediate(manager->gameObject());
  auto* quiet = go->AddComponent<QuietManager>();
  quiet->onlineScene = "Arena";
  quiet->playerPrefab = sim.rt().GetTemplate("Avatar");
  NetworkClient* client = quiet->StartHost(ConnectionConfig{}, 1);
  sim.Frames(1);
  EXPECT_EQ(quiet->readies, 1);
  // The host's client starts its objects and gets its player although the notification did nothing
  // but count.
  EXPECT_TRUE(Find("Door")->isClient());
  ASSERT_NE(Player(client), nullptr);
  EXPECT_TRUE(Player(client)->isLocalPlayer());
}

TEST_F(HostTest, ASecondManagerDestroysItsOwnObject) {
  // The Ref is held to the whole object, to show that the object goes and not just the extra
  // component.
  Ref<GameObject> second = GameObject::Create("Net2");
  second->AddComponent<NetworkManager>();
  EXPECT_EQ(NetworkManager::singleton(), manager);
  // The singleton is right at once, but the second object is gone only after a frame.
  sim.Frames(1);
  EXPECT_FALSE(second);
}

TEST_F(HostTest, MatchmakerAnswersOnTheNextFrameWithNoMatchesAndNoNewHost) {
  manager->StartMatchMaker();
  ASSERT_TRUE(manager->matchMaker);
  std::vector<std::string> answers;
  manager->matchMaker->ListMatches(0, 50, "", false, 0, 0,
                                   [&](bool ok, const std::string&, const std::vector<MatchInfoSnapshot>* list) {
                                     // The number 99 stands for a missing list, so it cannot be
                                     // mistaken for an empty one, which gives 0.
                                     answers.push_back(std::string("list ") + (ok ? "ok " : "failed ") +
                                                       std::to_string(list ? list->size() : 99));
                                   });
  manager->matchMaker->CreateMatch("room", 4, true, "", "", "", 0, 0,
                                   [&](bool ok, const std::string&, const MatchInfo* info) {
                                     answers.push_back(std::string("create ") + (ok ? "ok" : "failed") +
                                                       (info ? " info" : ""));
                                   });
  manager->matchMaker->JoinMatch(7, "", "", "", 0, 0, [&](bool ok, const std::string&, const MatchInfo*) {
    answers.push_back(std::string("join ") + (ok ? "ok" : "failed"));
  });
  // No answer may come during the request itself; the callbacks run in the next frame, in the
  // order of the requests.
  EXPECT_TRUE(answers.empty());
  sim.Frames(1);
  EXPECT_EQ(answers, (std::vector<std::string>{"list ok 0", "create failed", "join failed"}));
  EXPECT_FALSE(manager->isNetworkActive());

  manager->StopMatchMaker();
  EXPECT_FALSE(manager->matchMaker);

  auto* migration = manager->gameObject()->AddComponent<NetworkMigrationManager>();
  PeerInfoMessage info;
  // The id and the flag start with values that differ from the expected -1 and false, so the
  // checks prove that FindNewHost wrote both.
  info.connectionId = 5;
  bool youAreNewHost = true;
  EXPECT_FALSE(migration->FindNewHost(info, youAreNewHost));
  EXPECT_FALSE(youAreNewHost);
  EXPECT_EQ(info.connectionId, -1);
}

// The simulated service lists what the run names: by the name filter, without private ones
// when asked, page by page.
TEST_F(HostTest, TheMatchListHoldsTheListedMatchesThatPassItsFilters) {
  std::vector<MatchInfoSnapshot> listed(3);
  listed[0].name = "north camp";
  listed[1].name = "south camp";
  listed[1].isPrivate = true;
  listed[2].name = "cellar";
  // The list is static and would leak into later tests, so the test empties it at the end.
  NetworkMatch::SetListedMatches(listed);
  manager->StartMatchMaker();
  struct Case {
    int page, size;
    std::string filter;
    bool noPrivate;
    std::string names;
  };
  // Pages count from 0: page 1 of size 2 skips the first two matches and leaves only "cellar". The
  // filter matches part of a name, so "camp" finds two, and leaving out private ones drops "south
  // camp". A page size of 0 gives an empty list, not the whole one.
  const Case cases[] = {{0, 50, "", false, "north camp,south camp,cellar,"},
                        {0, 50, "camp", false, "north camp,south camp,"},
                        {0, 50, "camp", true, "north camp,"},
                        {1, 2, "", false, "cellar,"},
                        {0, 0, "", false, ""}};
  for (const Case& c : cases) {
    // If the callback never ran, "none" would stay and fail the comparison, even in the case that
    // expects an empty list.
    std::string names = "none";
    manager->matchMaker->ListMatches(c.page, c.size, c.filter, c.noPrivate, 0, 0,
                                     [&](bool, const std::string&, const std::vector<MatchInfoSnapshot>* list) {
                                       names.clear();
                                       for (const MatchInfoSnapshot& m : *list) names += m.name + ",";
                                     });
    sim.Frames(1);
    EXPECT_EQ(names, c.names) << c.filter << " page " << c.page;
  }
  NetworkMatch::SetListedMatches({});
}

TEST_F(HostTest, ClientWithoutAHostFailsOnTheNextFrame) {
  // Starting a client with nobody to connect to still returns a client and reports an active
  // network; the failure comes with the next frame.
  NetworkClient* c = manager->StartClient();
  ASSERT_NE(c, nullptr);
  EXPECT_TRUE(manager->isNetworkActive());
  sim.Frames(1);
  EXPECT_FALSE(manager->isNetworkActive());
  EXPECT_TRUE(sim.log().Contains("could not connect to localhost:7777", LogLevel::Warning));
  // The failed connection asks for the offline scene, which takes one more frame to load.
  sim.Frames(1);
  EXPECT_EQ(SceneManager::GetActiveSceneName(), "Offline");
}

}  // namespace
}  // namespace nettest
