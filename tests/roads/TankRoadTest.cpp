#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/roads/PartyMatchRoad.h"

namespace {

// The tank games and soccer, each reached from the party menu and played by bots (and a
// scripted human) to its end, its one interstitial and its end buttons back to the menu.
class TankRoadTest : public roads::PartyMatchRoad {
 protected:
  TankRoadTest() : PartyMatchRoad("tanks") {}
};

TEST_F(TankRoadTest, LastTankStandingEndsWhenOneTankIsLeft) {
  std::vector<std::string> lines = Run("standing", 125);
  ExpectPlayedToItsEnd(lines, "TankMap1");
  if (HasFatalFailure()) return;
  EXPECT_FALSE(TimesOf(lines, R"("clip":"ShotFiring","object":"PlayerRed")").empty());  // the human's button
  std::vector<double> wrecks = TimesOf(lines, R"("clip":"BigExplosion")");
  EXPECT_GE(wrecks.size(), 3u);  // three tanks destroyed, four when the last two fall together
  EXPECT_LE(wrecks.back(), TimesOf(lines, R"("method":"show_Inter_Ad")")[0]);
}

TEST_F(TankRoadTest, TheDeathmatchRunsItsTwoMinuteClock) {
  std::vector<std::string> lines = Run("deathmatch", 132);
  ExpectPlayedToItsEnd(lines, "TankDeathmatch1");
  if (HasFatalFailure()) return;
  double start = TimesOf(lines, Scene("TankDeathmatch1"))[0];
  EXPECT_NEAR(TimesOf(lines, R"("method":"show_Inter_Ad")")[0] - start, 1.2 + 120, 0.1);
  EXPECT_GT(TimesOf(lines, R"("clip":"BigExplosion")").size(), 3u);  // hit tanks come back and are hit again
}

TEST_F(TankRoadTest, CaptureTheFlagEndsAtTheFirstCapture) {
  std::vector<std::string> lines = Run("flag", 185);
  ExpectPlayedToItsEnd(lines, "TankFlag1");
  if (HasFatalFailure()) return;
  std::vector<double> taken = TimesOf(lines, R"("clip":"PowerUp")");
  ASSERT_FALSE(taken.empty());
  EXPECT_LT(taken.back(), TimesOf(lines, R"("method":"show_Inter_Ad")")[0]);
}

// The blue bot plays the ball toward Red's goal (it once pinned it against a wall until the
// clock ran out): its third goal ends the match well before the clock.
TEST_F(TankRoadTest, SoccerEndsAtTheBotsThirdGoal) {
  std::vector<std::string> lines = Run("soccer", 62);
  ExpectPlayedToItsEnd(lines, "Soccer");
  if (HasFatalFailure()) return;
  double start = TimesOf(lines, Scene("Soccer"))[0];
  double end = TimesOf(lines, R"("method":"show_Inter_Ad")")[0];
  EXPECT_LT(end - start, 1.2 + 60);
  std::vector<double> goals = TimesOf(lines, R"("clip":"GoalSound")");
  ASSERT_EQ(goals.size(), 3u);
  EXPECT_LE(goals.back(), end);
  EXPECT_FALSE(TimesOf(lines, R"("clip":"Whistle")").empty());
}

}  // namespace
