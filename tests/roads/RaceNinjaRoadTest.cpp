#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/roads/PartyMatchRoad.h"

namespace {

// The race and the ninja game, each reached from the party menu and played by bots to its
// end, its one interstitial and its end buttons back to the menu.
class RaceNinjaRoadTest : public roads::PartyMatchRoad {
 protected:
  RaceNinjaRoadTest() : PartyMatchRoad("race_ninja") {}
};

TEST_F(RaceNinjaRoadTest, ThePlainRaceEndsWhenTheFirstBotCompletesLapThree) {
  std::vector<std::string> lines = Run("race", 62);
  ExpectPlayedToItsEnd(lines, "RaceMap1");
  if (HasFatalFailure()) return;
  std::vector<double> laps = TimesOf(lines, R"("clip":"LapsPlus")");
  ASSERT_GE(laps.size(), 7u);  // three laps of the winner, two or more of each other bot
  EXPECT_DOUBLE_EQ(laps.back(), TimesOf(lines, R"("method":"show_Inter_Ad")")[0]);
  EXPECT_TRUE(TimesOf(lines, R"("clip":"CarExplosion")").empty());
}

TEST_F(RaceNinjaRoadTest, TheEliminationRaceBlowsUpThreeCarsAndEndsAtLapThree) {
  std::vector<std::string> lines = Run("elimination", 57);
  ExpectPlayedToItsEnd(lines, "RaceMap4");
  if (HasFatalFailure()) return;
  EXPECT_EQ(TimesOf(lines, R"("clip":"LapsPlus")").size(), 6u);  // 3 on lap 1, 2 on lap 2, 1 on lap 3
  std::vector<double> explosions = TimesOf(lines, R"("clip":"CarExplosion")");
  ASSERT_EQ(explosions.size(), 3u);
  EXPECT_DOUBLE_EQ(explosions.back(), TimesOf(lines, R"("method":"show_Inter_Ad")")[0]);
}

TEST_F(RaceNinjaRoadTest, TheNinjaFightEndsWhenOneNinjaIsLeft) {
  std::vector<std::string> lines = Run("ninja", 42);
  ExpectPlayedToItsEnd(lines, "Ninja");
  if (HasFatalFailure()) return;
  double ad = TimesOf(lines, R"("method":"show_Inter_Ad")")[0];
  std::vector<double> deaths = TimesOf(lines, R"("clip":"NinjaExplosion")");
  ASSERT_GE(deaths.size(), 3u);  // the survivor may still fall to the spikes after the end
  EXPECT_LE(deaths[2], ad);
  EXPECT_LT(ad - deaths[2], 0.1);  // the frame after the third ninja went
  EXPECT_FALSE(TimesOf(lines, R"("clip":"Punch)").empty());
  EXPECT_FALSE(TimesOf(lines, R"("clip":"BoxSpawn")").empty());
}

}  // namespace
