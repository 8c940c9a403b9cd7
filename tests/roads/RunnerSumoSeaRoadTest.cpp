#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/roads/PartyMatchRoad.h"

namespace {

// The gravity-flip run, sumo and the sea battle, each reached from the party menu with one
// scripted human and three bots, played to its end, its one interstitial and its end buttons
// back to the menu.
class RunnerSumoSeaRoadTest : public roads::PartyMatchRoad {
 protected:
  RunnerSumoSeaRoadTest() : PartyMatchRoad("runner_sumo_sea") {}
};

TEST_F(RunnerSumoSeaRoadTest, TheRunEndsWhenTheFirstRunnerCrossesTheFinishLine) {
  std::vector<std::string> lines = Run("run", 32);
  ExpectPlayedToItsEnd(lines, "SampleScene");
  if (HasFatalFailure()) return;
  EXPECT_FALSE(TimesOf(lines, R"("clip":"Jump1","object":"PlayerRed")").empty());  // the human's flip
  EXPECT_FALSE(TimesOf(lines, R"("clip":"Jump2","object":"PlayerBlue")").empty());  // a bot's flip back
  std::vector<double> finish = TimesOf(lines, R"("clip":"FinishSound")");
  ASSERT_FALSE(finish.empty());
  EXPECT_EQ(finish[0], TimesOf(lines, R"("method":"show_Inter_Ad")")[0]);  // the first finish ends it at once
}

TEST_F(RunnerSumoSeaRoadTest, SumoEndsWhenOnePlayerIsLeftOnTheRing) {
  std::vector<std::string> lines = Run("sumo", 92);
  ExpectPlayedToItsEnd(lines, "Sumo");
  if (HasFatalFailure()) return;
  std::vector<double> splashes = TimesOf(lines, R"("clip":"WaterSplash")");
  EXPECT_GE(splashes.size(), 3u);  // three fell, four when the last two fell together
  EXPECT_LE(splashes.back(), TimesOf(lines, R"("method":"show_Inter_Ad")")[0]);
}

TEST_F(RunnerSumoSeaRoadTest, TheSeaBattleRunsItsMinuteClockAndShipsAreSunk) {
  std::vector<std::string> lines = Run("sea", 70);
  ExpectPlayedToItsEnd(lines, "SeaBattle");
  if (HasFatalFailure()) return;
  double start = TimesOf(lines, Scene("SeaBattle"))[0];
  EXPECT_NEAR(TimesOf(lines, R"("method":"show_Inter_Ad")")[0] - start, 1.2 + 60, 0.1);
  EXPECT_EQ(TimesOf(lines, R"("clip":"RopeSound","object":"PlayerRed")").size(), 2u);  // two pulls
  EXPECT_FALSE(TimesOf(lines, R"("clip":"BigExplosion")").empty());
}

}  // namespace
