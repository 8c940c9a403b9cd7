// Spawning a connection's character: the spawn points, the presets and the server's checks on
// who asks.
#include <set>

#include "engine/net/NetworkClient.h"
#include "engine/net/NetworkConnection.h"
#include "engine/scene/GameObject.h"
#include "survival/manage/NetworkSyncObject.h"
#include "survival/manage/PlayersManager.h"
#include "tests/survival/SurvivalKit.h"

namespace {

using namespace survival_kit;
using PlayerSpawnTest = SurvivalGame;

PlayerConnector* ConnectorOf(NetworkClient* client) {
  for (auto& pc : client->localPlayers())
    if (pc.IsValid())
      if (auto* c = pc.gameObject->GetComponent<PlayerConnector>()) return c;
  return nullptr;
}

// The server's characters (an in-process client has copies of its own).
std::vector<CharacterSystem*> Characters() {
  std::vector<CharacterSystem*> out;
  for (CharacterSystem* c : GameObject::FindObjectsOfType<CharacterSystem>())
    if (c->isServer() || c->netId().IsEmpty()) out.push_back(c);
  return out;
}

TEST_F(PlayerSpawnTest, TheChosenCharacterSpawnsOnASpawnPointWithThePlayersIdentity) {
  CharacterSystem* hero = Play("Ana");
  ASSERT_NE(hero, nullptr);
  EXPECT_TRUE(hero->IsMine);
  EXPECT_TRUE(hero->isLocalPlayer());
  EXPECT_EQ(hero->UserName.get(), "Ana");
  EXPECT_EQ(hero->UserID.get(), Bastio::gameManager->UserID);
  EXPECT_EQ(hero->CharacterKey.get(), Bastio::gameManager->CharacterKey);
  EXPECT_EQ(Prefs::GetString("PlayerK"), hero->CharacterKey.get());
  EXPECT_EQ(Bastio::gameManager->PlayerNetID, hero->NetID.get());
  EXPECT_EQ(GameObject::FindObjectOfType<PlayerConnector>(), nullptr);  // the connector removed itself
  const Vector3 p = hero->transform()->position();
  EXPECT_NEAR(std::abs(p.x), p.x == 0 ? 0 : 10, 1e-3);
  EXPECT_NEAR(p.z, 0, 1e-3);
  EXPECT_EQ(hero->positionSync.get(), hero->transform()->position());
}

TEST_F(PlayerSpawnTest, ASpawnPointIsChosenByIndexOrAtRandom) {
  sim.LoadScene("Points", [] {
    for (int i : {2, 0, 1}) {
      GameObject* p = GameObject::Create("P" + std::to_string(i));
      p->transform()->SetPosition(Vector3(static_cast<float>(i), 0, 0));
      p->AddComponent<PlayerSpawner>()->Index = i;
    }
  });
  for (int i = 0; i < 3; ++i) EXPECT_EQ(PlayerManager::FindASpawnPoint(i).x, static_cast<float>(i));
  std::set<float> seen;
  for (int n = 0; n < 60; ++n) seen.insert(PlayerManager::FindASpawnPoint(-1).x);
  EXPECT_EQ(seen, (std::set<float>{0, 1, 2}));
  sim.LoadScene("Empty", [] {});
  EXPECT_EQ(PlayerManager::FindASpawnPoint(-1), Vector3::zero());
}

// A preset outside the list makes no character; the connector asks again with the first preset
// and that one plays.
TEST_F(PlayerSpawnTest, APresetOutsideTheListMakesNoCharacterAndTheRetryPlaysTheFirst) {
  sim.Frames(1);
  Bastio::characterManager->CharacterIndex = 3;
  Bastio::gameManager->StartGame("Land", BastioGameType::Single);
  sim.Seconds(1.5);
  EXPECT_TRUE(Characters().empty());
  EXPECT_TRUE(sim.log().Contains("No character preset 3", LogLevel::Error));
  sim.Seconds(1.5);
  ASSERT_EQ(Characters().size(), 1u);
  EXPECT_TRUE(Characters()[0]->IsMine);
  EXPECT_EQ(GameObject::FindObjectOfType<PlayerConnector>(), nullptr);
}

// With no character that can be made, the last try leaves the game for the menu, which tells
// the player why.
TEST_F(PlayerSpawnTest, WhenNoCharacterCanBeMadeTheGameGoesBackToTheMenuWithAMessage) {
  sim.Frames(1);
  Bastio::characterManager->CharacterPresets.clear();
  Bastio::gameManager->StartGame("Land", BastioGameType::Single);
  sim.Seconds(1.5);
  EXPECT_EQ(sim.rt().activeSceneName(), "Land");
  sim.Seconds(PlayerConnector::kSpawnTries + 1);
  EXPECT_EQ(sim.rt().activeSceneName(), "Menu");
  EXPECT_TRUE(Characters().empty());
  EXPECT_EQ(Bastio::gameManager->Notice, PlayerConnector::kSpawnFailedNotice);
  EXPECT_TRUE(sim.log().Contains("back to the menu", LogLevel::Error));
}

TEST_F(PlayerSpawnTest, TheServerRefusesRequestsThatActAsAnotherPlayer) {
  sim.Frames(1);
  Bastio::characterManager->SelectCreateCharacter(0);
  ASSERT_TRUE(Bastio::characterManager->CreateCharacter("Ana"));
  GameNetwork* network = Bastio::gameNetwork.get();
  network->onlineScene = "Land";
  network->StartHost(ConnectionConfig{}, 2);
  sim.Seconds(1.5);
  CharacterSystem* host = Playing();
  ASSERT_NE(host, nullptr);

  NetworkClient* other = NetworkServer::ConnectInProcessClient();
  ASSERT_NE(other, nullptr);
  ASSERT_TRUE(other->Ready());
  ASSERT_TRUE(other->AddPlayer(0));
  PlayerConnector* connector = ConnectorOf(other);
  ASSERT_NE(connector, nullptr);
  connector->AutoSpawn = false;
  ASSERT_EQ(Characters().size(), 1u);

  // Claiming the host player's user id gets no character.
  CmdSend(connector, "CmdRequestSpawnPlayer", Vector3::zero(), host->NetID.get(), host->UserID.get(),
          std::string("Ana"), 0, host->CharacterKey.get(), -1);
  sim.Frames(2);
  EXPECT_TRUE(sim.log().Contains("already plays on another connection", LogLevel::Warning));
  EXPECT_EQ(Characters().size(), 1u);

  // Nor does it get the host's character as its own.
  CmdSend(connector, "CmdTellServerMyCharacter", Ref<GameObject>(other->FindLocalObject(host->netId())));
  sim.Frames(1);
  PlayerConnector* onServer = NetworkServer::FindLocalObject(connector->netId())->GetComponent<PlayerConnector>();
  EXPECT_FALSE(onServer->PlayingCharacter.get());
  EXPECT_TRUE(sim.log().Contains("CmdTellServerMyCharacter refused", LogLevel::Warning));

  // Its own user id is served, but under its own player id, not the one it names.
  connector = ConnectorOf(other);
  ASSERT_NE(connector, nullptr);
  const int ownId = static_cast<int>(connector->netId().Value);
  CmdSend(connector, "CmdRequestSpawnPlayer", Vector3::zero(), host->NetID.get(), std::string("U-other"),
          std::string("Eve"), 0, std::string("K-eve"), -1);
  sim.Frames(2);
  CharacterSystem* eve = nullptr;
  for (CharacterSystem* c : Characters())
    if (c->isServer() && c->UserName.get() == "Eve") eve = c;
  ASSERT_NE(eve, nullptr);
  EXPECT_EQ(eve->NetID.get(), ownId);
  EXPECT_NE(eve->NetID.get(), host->NetID.get());
  EXPECT_FALSE(eve->isLocalPlayer());
}

}  // namespace

namespace {

using namespace survival_kit;

// The score board lists the players of the score table: every spawned player has a row there.
class ScoreRowTest : public SurvivalGame {
 protected:
  PlayersManager* table = nullptr;
  void SetUp() override {
    SurvivalGame::SetUp();
    extraLand = [this] {
      table = SyncObject()->AddComponent<PlayersManager>();
    };
  }
};

TEST_F(ScoreRowTest, ASpawnedPlayerGetsARowOfTheScoreTableThatGoesWithItsCharacter) {
  CharacterSystem* hero = Play("Ana");
  ASSERT_NE(hero, nullptr);
  ASSERT_NE(table, nullptr);
  ASSERT_EQ(table->PlayerList.size(), 1u);
  EXPECT_EQ(table->PlayerList[0].ID, hero->NetID.get());
  EXPECT_EQ(table->PlayerList[0].Name, "Ana");
  EXPECT_EQ(table->PlayerList[0].Score, 0);
  EXPECT_EQ(table->PlayerList[0].Team, "");
  Destroy(hero->gameObject());
  sim.Frames(2);
  EXPECT_TRUE(table->PlayerList.empty());
}

}  // namespace
