// The locator, the persistent game manager and the solo network game.
#include <gmock/gmock.h>

#include "engine/net/NetworkClient.h"
#include "engine/net/NetworkConnection.h"
#include "engine/scene/GameObject.h"
#include "survival/manage/NetworkSyncObject.h"
#include "survival/manage/Popup.h"
#include "survival/manage/PopUpPassword.h"
#include "tests/survival/SurvivalKit.h"

namespace {

using namespace survival_kit;
using GameManagerTest = SurvivalGame;

// A default of -1 tells a missing key from a stored 0.
TEST_F(GameManagerTest, FirstRunSeedsTheLevelModesAndNeverOverwritesThem) {
  EXPECT_EQ(Prefs::GetInt("LevelMode", -1), 0);
  EXPECT_EQ(Prefs::GetInt("LevelMode0", -1), 1);
  EXPECT_EQ(Prefs::GetInt("LevelMode1", -1), 1);
  EXPECT_EQ(Prefs::GetInt("KillEnemyNum", -1), 0);
  // Differs from the seeded 1, so a second seeding by the managers of the next scene would be
  // noticed.
  Prefs::SetInt("LevelMode0", 4);
  sim.LoadScene("Menu2", [this] { Managers(false); });
  EXPECT_EQ(Prefs::GetInt("LevelMode0"), 4);
}

TEST_F(GameManagerTest, OneGameManagerSurvivesAndLaterCopiesRemoveThemselves) {
  sim.Frames(1);
  GameManager* first = Bastio::gameManager.get();
  ASSERT_NE(first, nullptr);
  // A mark on the first instance: a newer manager taking its place would not carry this name.
  first->UserName = "kept";
  for (int visit = 0; visit < 2; ++visit) {
    sim.LoadScene("Menu" + std::to_string(visit), [this] { Managers(false); });
    // Removal of the extra copy takes effect by the end of a frame, so the objects are counted
    // only after one has run.
    sim.Frames(1);
    EXPECT_EQ(Bastio::gameManager.get(), first);
    // The network component must be the one on the surviving manager, or the locator would point
    // at a copy that removed itself.
    EXPECT_EQ(Bastio::gameNetwork.get(), first->GetComponent<GameNetwork>());
    EXPECT_EQ(GameObject::FindObjectsOfType<GameManager>().size(), 1u);
    EXPECT_EQ(GameObject::FindObjectsOfType<GameNetwork>().size(), 1u);
  }
  EXPECT_EQ(first->UserName, "kept");
  // The hand-over is the expected way of things: nothing is warned.
  EXPECT_FALSE(sim.log().Contains("second network manager", LogLevel::Warning));
}

TEST_F(GameManagerTest, OnlyASingleGameStartsAndTheNameIsStoredEitherWay) {
  sim.Frames(1);
  GameManager* manager = Bastio::gameManager.get();
  manager->UserName = "Bo";
  // These kinds of game leave the network idle and the menu scene in place, yet the user name is
  // stored all the same.
  for (BastioGameType type : {BastioGameType::Connect, BastioGameType::HostOnline, BastioGameType::HostLan}) {
    manager->StartGame("Land", type);
    sim.Frames(1);
    EXPECT_FALSE(Bastio::gameNetwork->isNetworkActive());
    EXPECT_EQ(SceneManager::GetActiveSceneName(), "Menu");
  }
  EXPECT_EQ(Prefs::GetString("user_name"), "Bo");
  manager->StartGame("Land", BastioGameType::Single);
  sim.Frames(1);
  EXPECT_TRUE(sim.log().Contains("Single Player Game"));
  EXPECT_EQ(SceneManager::GetActiveSceneName(), "Land");
}

TEST_F(GameManagerTest, TheNetworkObjectIsFoundOnceItExists) {
  EXPECT_EQ(Bastio::NetworkObject(), nullptr);
  NetworkSyncObject* sync = nullptr;
  sim.Author([&] { sync = GameObject::Create("Sync")->AddComponent<NetworkSyncObject>(); });
  // Empties the locator's reference, so NetworkObject has to find the component in the scene
  // instead of returning one it already holds.
  Bastio::NetworkGameplay = nullptr;
  EXPECT_EQ(Bastio::NetworkObject(), sync);
}

TEST_F(GameManagerTest, ASoloGameAllowsOneConnectionAndQuittingLeavesIt) {
  // Settings as an online game would leave them: starting solo must drop the selected match and
  // lower the limit from 8 to 1.
  Bastio::gameNetwork->maxConnections = 8;
  Bastio::gameNetwork->hasMatchSelected = true;
  CharacterSystem* hero = Play();
  ASSERT_NE(hero, nullptr);
  EXPECT_FALSE(Bastio::gameNetwork->hasMatchSelected);
  EXPECT_EQ(NetworkServer::maxConnections(), 1);
  // The host's own player takes the only place, which is why the next client is turned away.
  ASSERT_EQ(NetworkServer::connections().size(), 1u);
  // A second player cannot join the solo game.
  EXPECT_EQ(NetworkServer::ConnectInProcessClient(), nullptr);
  EXPECT_TRUE(sim.log().Contains("server is full", LogLevel::Warning));

  Time::SetTimeScale(0);  // a paused in-game menu
  Bastio::gameManager->QuitGame();
  sim.Frames(1);
  EXPECT_FALSE(Bastio::gameNetwork->isNetworkActive());
  EXPECT_EQ(SceneManager::GetActiveSceneName(), "Menu");
  // The pause must end with the game, or the menu scene would load with time standing still.
  EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(GameManagerTest, TheMatchmakerFindsNothingAndJoinsFail) {
  sim.Frames(1);
  GameNetwork* network = Bastio::gameNetwork.get();
  GameManager* manager = Bastio::gameManager.get();
  manager->Refresh();
  // The answer to the request arrives in a later frame, not within Refresh.
  sim.Frames(3);
  EXPECT_TRUE(network->MatchListResponse.empty());
  EXPECT_TRUE(sim.log().Contains("No matches in requested room!"));
  EXPECT_TRUE(manager->IsRefreshing);  // nothing found: the room list waits out its time-out

  // A public match: the join is refused and the pop-up's cancel disconnects.
  Popup* popup = nullptr;
  PopUpPassword* password = nullptr;
  sim.Author([&] {
    popup = GameObject::Create("Popup")->AddComponent<Popup>();
    password = GameObject::Create("Password")->AddComponent<PopUpPassword>();
    // The pop-up is given its password panel by hand, as both are built here instead of coming
    // from a menu scene.
    popup->PopupPasswordObject = password;
  });
  MatchInfoSnapshot match;
  match.networkId = 7;
  match.name = "room";
  network->GameSelected(match);
  network->JoinGame();
  sim.Frames(3);
  EXPECT_TRUE(sim.log().Contains("Connecting to matchMaker"));
  EXPECT_FALSE(network->isNetworkActive());
  // Option2 runs this callback, so the test stops here if the refused join did not set one.
  ASSERT_TRUE(popup->callBack2Tmp);
  popup->Option2();
  EXPECT_FALSE(network->hasMatchSelected);

  // A private match asks for its password; cancelling leaves no match selected.
  match.isPrivate = true;
  network->GameSelected(match);
  // No frames are needed this time: the password is asked for within the call, before any
  // connection is tried.
  network->JoinGame();
  EXPECT_TRUE(sim.log().Contains("Need password"));
  EXPECT_TRUE(password->gameObject()->activeSelf());
  // The same cancel button now also has to close the password panel.
  popup->Option2();
  EXPECT_FALSE(network->hasMatchSelected);
  EXPECT_FALSE(password->gameObject()->activeSelf());
}

}  // namespace
