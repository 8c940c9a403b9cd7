/*
 * Plays both sides of the survival scene's host bridge: a Call method puts an order code in a
 * static slot, and the test then hands in the host's string answer, which settles the code and
 * pays its reward. A settled slot reads 99. Because slots and the player manager reference are
 * static, the fixture resets them around each test, while the paid amounts are read back from
 * Prefs.
 */
#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/prefs/Prefs.h"
#include "services/GlobalValue.h"
#include "services/ShowGold.h"
#include "survival/manage/Bastio.h"
#include "survival/manage/MainMenuManager.h"
#include "survival/manage/PlayerManager.h"
#include "survival/world/CharacterSystem.h"
#include "tests/services/BridgeFixture.h"

using engine::Prefs;

namespace {

class RecordingCharacter : public CharacterSystem {
 public:
  // Spawner index of each ReSpawn call, in order. The override only records, so a dead character
  // stays dead after a grant.
  std::vector<int> spawns;
  void ReSpawn(int spawner) override { spawns.push_back(spawner); }
};

class ServiceZombieTest : public ::testing::Test {
 protected:
  engine::testing::Sim sim;
  engine::Ref<Service_Zombie> bridge;

  // The static slots are reset before the scene load creates a bridge, so no order from an earlier
  // test is pending when the first Call comes.
  void SetUp() override {
    ResetBridgeSlots<Service_Zombie>();
    ResetBridgeSlots<Service>();
    RegisterGameRewards();
    Bastio::playerManager.Reset();
    sim.LoadScene("zombieland", [this] { bridge = AuthorCamera<Service_Zombie>(); });
  }
  // gtest runs this before it destroys the fixture's members, so the static reference is dropped
  // while the simulation behind it still exists.
  void TearDown() override { Bastio::playerManager.Reset(); }

  // One full round trip, request then positive answer. The check for 99 also holds for codes that
  // could pay nothing, such as 10 without a manager: the order is still used up.
  void Grant(int code) {
    bridge->CallVideo(code);
    bridge->GetVideoCallback("true");
    EXPECT_EQ(Service_Zombie::order_num1, 99) << code;
  }
};

TEST_F(ServiceZombieTest, StartUpRestartsTimeAndAsksTheHostButStoresNoName) {
  Prefs::DeleteAll();
  sim.host().ClearCalls();
  // Starts from a stopped clock, so a time scale of 1 can only come from the second bridge
  // starting up.
  engine::Time::SetTimeScale(0);
  sim.Author([] { engine::GameObject::Create("Second")->AddComponent<Service_Zombie>(); });
  EXPECT_EQ(engine::Time::timeScale(), 1);
  EXPECT_FALSE(Prefs::HasKey("Lname"));
  EXPECT_EQ(sim.host().Count("get_Show_Video_Button"), 1);
  EXPECT_EQ(sim.host().Count("get_Show_Cm_Button"), 1);
}

TEST_F(ServiceZombieTest, ItsSlotsAreItsOwn) {
  Service::order_num1 = 4;
  bridge->CallVideo(9);
  EXPECT_EQ(Service::order_num1, 4);
  EXPECT_EQ(Service_Zombie::order_num1, 9);
  // An arena or party code grants nothing here (it waits behind 9, which the first answer settles).
  bridge->CallVideo(3);
  // The slot goes from 9 to 3 on this answer and from 3 to 99 on the next, while the arena's slot
  // keeps its 4.
  bridge->GetVideoCallback("true");
  EXPECT_EQ(Service_Zombie::order_num1, 3);
  bridge->GetVideoCallback("true");
  EXPECT_EQ(Service_Zombie::order_num1, 99);
  EXPECT_EQ(Service::order_num1, 4);
}

TEST_F(ServiceZombieTest, GoldVideoAddsAHundredAndRefreshesTheDisplayWhenBound) {
  // No display is bound yet, so this grant must store its 100 without one.
  Grant(9);
  EXPECT_EQ(Prefs::GetInt("Gold"), 100);

  engine::Ref<engine::Text> text;
  sim.Author([&] {
    engine::GameObject* go = engine::GameObject::Create("Gold");
    text = go->AddComponent<engine::Text>();
    bridge->Gold = go->AddComponent<ShowGold>();
  });
  text->text = "";  // no frame runs: only the grant writes it
  Grant(9);
  EXPECT_EQ(text->text, "200");
}

TEST_F(ServiceZombieTest, RespawnAndHealthRewardsNeedAPlayingCharacter) {
  Grant(10);  // no manager: nothing happens
  Grant(11);

  engine::Ref<PlayerManager> manager;
  engine::Ref<RecordingCharacter> character;
  sim.Author([&] {
    manager = engine::GameObject::Create("PlayerManager")->AddComponent<PlayerManager>();
    character = engine::GameObject::Create("Player")->AddComponent<RecordingCharacter>();
  });
  Bastio::playerManager = manager.get();
  Grant(10);  // no character yet
  manager->PlayingCharacter = character.get();
  // Health below the 100 that code 11 must leave at the end.
  character->NetworkHP(12);
  MainMenuManager::reSpawn = 0;
  Grant(10);  // a living character: a late grant neither revives nor spends the revive
  EXPECT_TRUE(character->spawns.empty());
  EXPECT_EQ(MainMenuManager::reSpawn, 0);
  character->IsAlive = false;
  Grant(10);
  EXPECT_EQ(character->spawns, std::vector<int>{-1});
  EXPECT_EQ(MainMenuManager::reSpawn, -1);
  // Makes the revive available again after code 10 took it from 0 to -1.
  MainMenuManager::reSpawn = 0;
  Grant(11);
  EXPECT_EQ(character->HP.get(), 100);
}

TEST_F(ServiceZombieTest, CommentOrderOneGrantsCoinWithoutTheRecordFlag) {
  Prefs::DeleteAll();
  // Has to follow the wipe: the record numbers are loaded from Prefs, and entry 6 must start at 0
  // for the checks below.
  GlobalValue::LoadRecordNumber();
  bridge->CallComment(1);
  bridge->GetCmCallback("true");
  EXPECT_EQ(Prefs::GetInt("Coin"), 5000);
  EXPECT_EQ(GlobalValue::TheRecordNumber[6], 0);
  bridge->CallComment(2);
  bridge->GetCmCallback("true");
  EXPECT_EQ(GlobalValue::TheRecordNumber[6], 1);
  EXPECT_EQ(Prefs::GetInt("Coin"), 5000);
}

TEST_F(ServiceZombieTest, SurvivalOnlyAnswersAndCalls) {
  bridge->GetPercentCallback("55");
  bridge->GetShowAdsLevel("3");
  EXPECT_EQ(GlobalValue::GetNoTest_BL(), 55);
  EXPECT_EQ(GlobalValue::GetShowAdsLevel(), 3);
  // An answer that is not a number leaves the earlier 55 in place.
  bridge->GetPercentCallback("lots");
  EXPECT_EQ(GlobalValue::GetNoTest_BL(), 55);

  bridge->CallShowPhoneShake(30);
  EXPECT_EQ(Service_Zombie::order_num3, 30);
  EXPECT_EQ(sim.host().Count("show_Phone_Vibrator"), 1);

  sim.host().ClearCalls();
  bridge->GameExit();
  EXPECT_TRUE(sim.host().Calls().empty());
}

TEST_F(ServiceZombieTest, PurchasesGrantCoinAsOnTheArenaBridge) {
  Prefs::DeleteAll();
  bridge->CallPay5(0);
  bridge->GetPayCallback("true");
  EXPECT_EQ(Prefs::GetInt("Coin"), 20000);
  EXPECT_EQ(Service::order_num, 99);
}

}  // namespace
