// Synchronised variables: registration and dirty bits, the host's setter hooks, and what a
// client's own copy receives.
#include "NetKit.h"

namespace nettest {
namespace {

class Body : public NetworkBehaviour {
 public:
  SyncVar<uint8_t> hp{this, 100};
  SyncVar<int> team{this, 0};
};

class Walker : public Body {
 public:
  SyncVar<std::string> key{this, std::string()};
  SyncVar<Vector3> position{this, Vector3()};
  SyncVar<Quaternion> rotation{this, Quaternion::identity()};
  SyncVar<float> yaw{this, 0.0f};
  SyncVar<bool> alive{this, true};
  SyncVar<Ref<GameObject>> target{this, nullptr, &Walker::OnTarget};
  int hookRuns = 0;
  Ref<GameObject> hookTarget;
  void OnTarget(Ref<GameObject> value) {
    ++hookRuns;
    hookTarget = value;
  }
};

// Its client copy answers every ping with a command that the server stores in `ack`.
class Echo : public NetworkBehaviour {
  ENGINE_NETWORK_CALLS(Echo, NetworkBehaviour, NetCommand("CmdAck", &Echo::CmdAck))

 public:
  SyncVar<int> ping{this, 0, &Echo::OnPing};
  SyncVar<int> ack{this, 0};
  void OnPing(int value) {
    if (!isServer()) CmdSend(this, "CmdAck", value);
  }
  void OnStartClient() override {
    if (!isServer()) CmdSend(this, "CmdAck", -1);
  }
  void CmdAck(int value) { ack = value; }
};

// A template of one networked behaviour, known to the clients by its name.
template <class B>
GameObject* NetworkedTemplate(engine::testing::Sim& sim, const std::string& name) {
  sim.rt().DefineTemplate(name, [name] {
    GameObject* go = GameObject::Create(name);
    go->AddComponent<NetworkIdentity>();
    go->AddComponent<B>();
  });
  GameObject* made = sim.rt().GetTemplate(name);
  ClientScene::RegisterPrefab(made);
  return made;
}

TEST(SyncVars, RegisterInDeclarationOrderWithBaseClassFirst) {
  engine::testing::Sim sim;
  auto* w = GameObject::Create("W")->AddComponent<Walker>();
  EXPECT_EQ(w->syncVarCount(), 8u);
  EXPECT_EQ(w->hp.index(), 0);
  EXPECT_EQ(w->team.index(), 1);
  EXPECT_EQ(w->key.index(), 2);
  EXPECT_EQ(w->target.index(), 7);

  w->team = -1;
  w->key = "ab";
  w->hp = 100;  // unchanged: no dirty bit
  EXPECT_EQ(w->syncVarDirtyBits(), 0b110u);
  NetworkWriter delta;
  EXPECT_TRUE(w->OnSerialize(delta, false));
  // mask, then team as the packed two's-complement bits of -1, then the text
  std::vector<uint8_t> expected = {0x06, 0xff, 0xff, 0xff, 0xff, 0x0f, 0x02, 'a', 'b'};
  EXPECT_EQ(delta.bytes(), expected);

  NetworkWriter initial;
  EXPECT_TRUE(w->OnSerialize(initial, true));
  auto* fresh = GameObject::Create("F")->AddComponent<Walker>();
  NetworkReader r(initial.data(), initial.Position());
  fresh->OnDeserialize(r, true);
  EXPECT_TRUE(r.AtEnd());
  EXPECT_EQ(fresh->team.get(), -1);
  EXPECT_EQ(fresh->key.get(), "ab");
  EXPECT_EQ(fresh->hookRuns, 0);  // no hooks for the initial state
}

TEST(SyncVars, TemplateCopiesRegisterTheirOwnVariables) {
  engine::testing::Sim sim;
  sim.rt().DefineTemplate("Walker", [] { GameObject::Create("Walker")->AddComponent<Walker>(); });
  GameObject* tpl = sim.rt().GetTemplate("Walker");
  tpl->GetComponent<Walker>()->key = "template";
  tpl->GetComponent<Walker>()->ClearAllDirtyBits();

  auto* a = GameObject::Instantiate(tpl)->GetComponent<Walker>();
  auto* b = GameObject::Instantiate(tpl)->GetComponent<Walker>();
  EXPECT_EQ(a->syncVarCount(), 8u);
  EXPECT_EQ(a->key.get(), "template");
  EXPECT_EQ(a->syncVarDirtyBits(), 0u);
  a->key = "a";
  a->target = b->gameObject();
  EXPECT_EQ(a->syncVarDirtyBits(), 0b10000100u);
  EXPECT_EQ(b->syncVarDirtyBits(), 0u);
  EXPECT_EQ(tpl->GetComponent<Walker>()->syncVarDirtyBits(), 0u);
  EXPECT_EQ(tpl->GetComponent<Walker>()->key.get(), "template");
  EXPECT_EQ(b->key.get(), "template");
}

TEST(SyncVars, MalformedStateChangesNothing) {
  engine::testing::Sim sim;
  auto* w = GameObject::Create("W")->AddComponent<Walker>();
  w->key = "kept";
  // mask says team and key, but the text's length runs past the end
  std::vector<uint8_t> bytes = {0x06, 0x05, 0x09, 'x'};
  NetworkReader r(bytes.data(), bytes.size());
  w->OnDeserialize(r, false);
  EXPECT_TRUE(r.failed());
  EXPECT_EQ(w->team.get(), 0);
  EXPECT_EQ(w->key.get(), "kept");
}

using HostSyncVars = NetFixture;

TEST_F(HostSyncVars, HostSetterRunsTheHookFirstWithTheNewValueOnce) {
  NetworkClient* host = Host();
  Avatar* player = Player(host);
  ASSERT_NE(player, nullptr);
  Journal().clear();

  player->reassignInHook = true;  // a hook that stores the value itself does not re-enter
  player->health = 40;
  EXPECT_EQ(Journal(), std::vector<std::string>{"H hook 40"});
  EXPECT_EQ(player->healthSeenInHook, 100);
  EXPECT_EQ(player->health.get(), 40);
  EXPECT_EQ(player->syncVarDirtyBits(), 1u);

  sim.Frames(1);  // the delta goes out; the host's client applies nothing again
  EXPECT_EQ(Journal(), std::vector<std::string>{"H hook 40"});
  EXPECT_EQ(player->syncVarDirtyBits(), 0u);
}

TEST_F(HostSyncVars, ClientCopyGetsInitialStateWithoutHooksAndDeltasWithHooks) {
  NetworkClient* host = Host(2);
  Avatar* player = Player(host);
  player->health = 70;
  player->title = "veteran";
  sim.Frames(1);
  Journal().clear();

  NetworkClient* other = NetworkServer::ConnectInProcessClient();
  ASSERT_NE(other, nullptr);
  ASSERT_TRUE(other->Ready());
  Avatar* copy = CopyOf(other, player);
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, player);
  EXPECT_EQ(copy->health.get(), 70);
  EXPECT_EQ(copy->title.get(), "veteran");
  EXPECT_FALSE(Logged("C hook 70"));
  EXPECT_FALSE(copy->isLocalPlayer());

  Journal().clear();
  player->health = 55;
  EXPECT_EQ(copy->health.get(), 70);  // deltas leave at the end of the frame
  sim.Frames(1);
  EXPECT_EQ(copy->health.get(), 55);
  EXPECT_EQ(copy->healthSeenInHook, 70);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"H hook 55", "C hook 55"}));
}

// The server looks for changed state only after something changed: after quiet frames, in
// the frame right after a send, and on an object that was spawned since.
TEST_F(HostSyncVars, ChangesAfterQuietFramesAndOnNewObjectsAreSent) {
  NetworkClient* host = Host(2);
  Avatar* player = Player(host);
  NetworkClient* other = NetworkServer::ConnectInProcessClient();
  ASSERT_TRUE(other->Ready());
  Avatar* copy = CopyOf(other, player);
  ASSERT_NE(copy, nullptr);
  sim.Frames(10);
  player->health = 33;
  sim.Frames(1);
  EXPECT_EQ(copy->health.get(), 33);
  player->health = 34;
  sim.Frames(1);
  EXPECT_EQ(copy->health.get(), 34);
  sim.Frames(5);

  GameObject* echoTemplate = NetworkedTemplate<Echo>(sim, "Echo");
  GameObject* go = GameObject::Instantiate(echoTemplate);
  ASSERT_TRUE(NetworkServer::Spawn(go));
  auto* echo = go->GetComponent<Echo>();
  sim.Frames(3);
  echo->ping = 9;
  sim.Frames(1);
  Echo* echoCopy = other->FindLocalObject(echo->netId())->GetComponent<Echo>();
  EXPECT_EQ(echoCopy->ping.get(), 9);
}

TEST_F(HostSyncVars, ObjectReferencesResolveToTheClientsOwnCopies) {
  Host(2);
  NetworkClient* other = NetworkServer::ConnectInProcessClient();
  ASSERT_TRUE(other->Ready());
  GameObject* walkerTemplate = NetworkedTemplate<Walker>(sim, "Walker");
  GameObject* a = GameObject::Instantiate(walkerTemplate);
  GameObject* b = GameObject::Instantiate(walkerTemplate);
  ASSERT_TRUE(NetworkServer::Spawn(a));
  ASSERT_TRUE(NetworkServer::Spawn(b));
  auto* wa = a->GetComponent<Walker>();
  wa->target = b;
  wa->position = Vector3(1, 2, 3);
  wa->rotation = Quaternion::Euler(0, 90, 0);
  wa->yaw = 90.5f;
  wa->alive = false;
  wa->hp = 7;
  sim.Frames(1);

  auto* copyA = other->FindLocalObject(wa->netId())->GetComponent<Walker>();
  GameObject* copyB = other->FindLocalObject(b->GetComponent<NetworkIdentity>()->netId());
  ASSERT_NE(copyB, nullptr);
  EXPECT_EQ(copyA->target.get().get(), copyB);
  EXPECT_EQ(copyA->hookTarget.get(), copyB);
  EXPECT_EQ(copyA->position.get(), Vector3(1, 2, 3));
  EXPECT_EQ(copyA->rotation.get(), Quaternion::Euler(0, 90, 0));
  EXPECT_EQ(copyA->yaw.get(), 90.5f);
  EXPECT_FALSE(copyA->alive.get());
  EXPECT_EQ(copyA->hp.get(), 7);

  // An object the client does not have reads as none.
  GameObject* hidden = GameObject::Create("Hidden");
  hidden->AddComponent<NetworkIdentity>()->serverOnly = true;
  ASSERT_TRUE(NetworkServer::Spawn(hidden));
  wa->target = hidden;
  sim.Frames(1);
  EXPECT_FALSE(copyA->target.get());
}

TEST_F(HostSyncVars, ChangesMadeWhileAClientHandlesStateAreSentNext) {
  Host(2);
  NetworkClient* other = NetworkServer::ConnectInProcessClient();
  ASSERT_TRUE(other->Ready());
  GameObject* echoTemplate = NetworkedTemplate<Echo>(sim, "Echo");
  GameObject* go = GameObject::Instantiate(echoTemplate);
  ASSERT_TRUE(NetworkServer::SpawnWithClientAuthority(go, NetworkServer::FindConnection(1)));
  auto* echo = go->GetComponent<Echo>();
  auto* copy = other->FindLocalObject(echo->netId())->GetComponent<Echo>();
  EXPECT_EQ(echo->ack.get(), -1);  // answered while its spawn was being handled
  sim.Frames(1);
  EXPECT_EQ(copy->ack.get(), -1);

  echo->ping = 3;
  sim.Frames(1);  // the delta reaches the copy, whose hook answers at once
  EXPECT_EQ(echo->ack.get(), 3);
  sim.Frames(1);
  EXPECT_EQ(copy->ack.get(), 3);
}

}  // namespace
}  // namespace nettest
