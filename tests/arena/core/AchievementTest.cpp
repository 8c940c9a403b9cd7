/*
 * Pins down when each achievement is granted, by calling AchievementState directly or by playing
 * through the game state that feeds it. Most limits are tried on both sides, the last value that
 * must not award and the first that must. Direct tests set the public counters just below a limit
 * instead of counting all the way up.
 */
#include <gtest/gtest.h>

#include "arena/core/AchievementState.h"
#include "arena/core/GameScene.h"
#include "arena/core/Player.h"
#include "arena/core/WeaponFactory.h"
#include "engine/core/Log.h"
#include "tests/arena/core/ArenaFixture.h"

using namespace Dunmarsh;
using arena_test::ArenaTest;

TEST(Achievements, IdsAndStartingState) {
  AchievementState a;
  // Indices start at 0 and the published ids at 1, so index 15 ends in a16.
  EXPECT_EQ(a.Get(0).id, std::string(AchievementState::kIdPrefix) + ".a1");
  EXPECT_EQ(a.Get(15).id, std::string(AchievementState::kIdPrefix) + ".a16");
  EXPECT_EQ(a.GetScoreInfo().id, std::string(AchievementState::kIdPrefix) + ".l1");
  for (int i = 0; i < AchievementState::ACHIEVEMENT_COUNT; ++i) EXPECT_FALSE(a.IsComplete(i));
  a.SubmitScore(12);
  EXPECT_EQ(a.GetScoreInfo().score, 12);
}

TEST_F(ArenaTest, WeaponPurchasesAwardAtOneAndFive) {
  NewGame();
  State().AddCash(100000);
  AchievementState& a = State().GetAchievement();
  auto& weapons = State().GetWeapons();
  // All weapons are made purchasable first, so the purchases below depend on cash alone.
  for (auto& w : weapons) w->SetExist(WeaponExistState::Unlocked);
  int bought = 0;
  for (int i : {0, 1, 3, 4, 5, 6}) {
    ASSERT_EQ(State().BuyWeapon(weapons[i].get(), 1), WeaponBuyStatus::Succeed);
    ++bought;
    EXPECT_EQ(a.IsComplete(0), bought >= 1);
    EXPECT_EQ(a.IsComplete(1), bought >= 5) << bought;
  }
  EXPECT_EQ(a.newWeaponsGot, 6);
  EXPECT_TRUE(sim.log().Contains("Achievement: Weapon Store!"));
  // Weapons 2, 7 and 8 are still missing after the loop, so the award for the full set has to wait
  // for them.
  EXPECT_FALSE(a.IsComplete(15));
  for (int i : {2, 7, 8}) State().BuyWeapon(weapons[i].get(), 1);
  EXPECT_TRUE(a.IsComplete(15)) << "every weapon owned";
}

TEST(Achievements, CounterThresholdsAreEqualities) {
  engine::testing::Sim sim;
  AchievementState a;
  a.enemyKills = 11;  // as loaded from a file
  // The kill makes 12, past the limit of 10, and an equality test does not look back.
  a.KillEnemy(false);
  EXPECT_FALSE(a.IsComplete(3)) << "the equality has passed";
  AchievementState b;
  for (int i = 0; i < 10; ++i) b.KillEnemy(false);
  EXPECT_TRUE(b.IsComplete(3));
  // One below the limit: the next kill makes 3000.
  b.enemyKills = 2999;
  b.KillEnemy(false);
  EXPECT_TRUE(b.IsComplete(5));
  // 299 saw kills must not be enough; the single one after the loop is the 300th.
  for (int i = 0; i < 299; ++i) b.KillEnemy(true);
  EXPECT_FALSE(b.IsComplete(2));
  b.KillEnemy(true);
  EXPECT_TRUE(b.IsComplete(2));
  EXPECT_EQ(b.sawKills, 300);
  for (int i = 0; i < 4; ++i) b.GotNewAvatar();
  EXPECT_TRUE(b.IsComplete(9));
  EXPECT_TRUE(b.IsComplete(10));
  b.loseTimes = 99;
  b.CheckAchievemnet_NeverGiveUp();
  EXPECT_FALSE(b.IsComplete(14));
  // Raises the count from 99 to 100; the award itself comes from the check called next.
  b.AddLoseTimes();
  b.CheckAchievemnet_NeverGiveUp();
  EXPECT_TRUE(b.IsComplete(14));
}

TEST(Achievements, ValueTests) {
  engine::testing::Sim sim;
  AchievementState a;
  a.CheckAchievemnet_RichMan(100000);
  EXPECT_FALSE(a.IsComplete(6));
  a.CheckAchievemnet_RichMan(100001);
  EXPECT_TRUE(a.IsComplete(6));
  // 30 awards and 31 does not, so here the smaller value is the better one.
  a.CheckAchievemnet_Survivior(31);
  EXPECT_FALSE(a.IsComplete(7));
  a.CheckAchievemnet_Survivior(30);
  EXPECT_TRUE(a.IsComplete(7));
  a.CheckAchievemnet_LastSurvivior(49);
  EXPECT_FALSE(a.IsComplete(8));
  a.CheckAchievemnet_LastSurvivior(50);
  EXPECT_TRUE(a.IsComplete(8));
  a.CheckAchievemnet_BraveHeart();
  a.CheckAchievemnet_WeaponMaster();
  EXPECT_TRUE(a.IsComplete(4));
  EXPECT_TRUE(a.IsComplete(13));
  EXPECT_TRUE(a.Get(13).submitting);
}

TEST(Achievements, UpgradeAtFirstAndUpgradeMasterAtThird) {
  engine::testing::Sim sim;
  AchievementState a;
  a.UpgradeTenTimes();
  EXPECT_TRUE(a.IsComplete(12));
  EXPECT_FALSE(a.IsComplete(11));
  a.UpgradeTenTimes();
  EXPECT_FALSE(a.IsComplete(11));
  a.UpgradeTenTimes();
  EXPECT_TRUE(a.IsComplete(11));
}

TEST(Achievements, CompleteStaysCompleteAndLogsOnce) {
  engine::testing::Sim sim;
  AchievementState a;
  a.CheckAchievemnet_BraveHeart();
  a.CheckAchievemnet_BraveHeart();
  int lines = 0;
  // The comparison adds 1 for each line with exactly this text.
  for (const auto& line : sim.log().Lines()) lines += line.text == "Achievement: BraveHeart!";
  EXPECT_EQ(lines, 1);
}

TEST_F(ArenaTest, RichManIsTestedOnEveryCashAddition) {
  NewGame();
  // The new game starts with the 1000 of the test configuration, and the limit must be exceeded,
  // so one more coin decides.
  State().AddCash(99000);  // 100,000 exactly
  EXPECT_FALSE(State().GetAchievement().IsComplete(6));
  State().AddCash(1);
  EXPECT_TRUE(State().GetAchievement().IsComplete(6));
}

TEST_F(ArenaTest, SawKillsFollowTheWeaponInHand) {
  NewGame();
  App()->CreateScene();
  Player* player = App()->GetGameScene()->GetPlayer();
  ASSERT_NE(player, nullptr);
  AchievementState& a = State().GetAchievement();
  // Without an argument, KillEnemy finds out for itself whether the player holds the saw, which is
  // why the test needs a scene with a player.
  a.KillEnemy();
  EXPECT_EQ(a.sawKills, 0) << "no weapon in hand";
  player->SetWeapon(State().GetWeapons()[8].get());  // the Chainsaw
  a.KillEnemy();
  // Index 2 is the MP5, a rifle: the kill raises the total to 3 but leaves the saw count at 1.
  player->SetWeapon(State().GetWeapons()[2].get());
  a.KillEnemy();
  EXPECT_EQ(a.sawKills, 1);
  EXPECT_EQ(a.enemyKills, 3);
  App()->ClearScene();
  EXPECT_EQ(App()->GetGameScene(), nullptr);
}
