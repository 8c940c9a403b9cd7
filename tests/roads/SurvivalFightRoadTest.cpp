#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "tests/roads/SurvivalRoad.h"

namespace {

// In the zombie land a player who stands still is found by the nearest zombie, which walks the
// navigation mesh up to it and strikes, twelve points a blow, until the player is dead; then it
// lets go and wanders again. The AI's and the player's trace lines of every second show it.
class SurvivalFightRoadTest : public roads::SurvivalRoad {
 protected:
  SurvivalFightRoadTest() : SurvivalRoad("survival_fight") {}
};

TEST_F(SurvivalFightRoadTest, AZombieComesForTheStandingPlayerAndStrikesUntilItIsDead) {
  std::vector<std::string> lines = Run({.input = "stand", .host = "stand", .seconds = 24, .scene = "zombieland"});
  ASSERT_FALSE(lines.empty());
  std::map<int, std::string> player, zombie;
  for (const std::string& line : lines) {
    EXPECT_FALSE(Has(line, R"("level":"error")")) << line;
    const int second = static_cast<int>(Field(line, "t"));
    if (Has(line, R"("ev":"survivor")")) player[second] = line;
    if (Has(line, R"("ev":"fight","name":"Zombie1")")) zombie[second] = line;
  }
  ASSERT_GE(player.size(), 20u);
  ASSERT_GE(zombie.size(), 20u);
  const double px = Field(player[2], "x"), pz = Field(player[2], "z");
  auto distance = [&](int s) { return std::hypot(Field(zombie[s], "x") - px, Field(zombie[s], "z") - pz); };

  // It takes the player as its target and closes in, then stands at arm's length.
  EXPECT_TRUE(Has(zombie[2], R"x("target":"Survivor(Clone)")x")) << zombie[2];
  EXPECT_GT(distance(2), 5);
  int reached = 0;
  for (int s = 3; s <= 12 && !reached; ++s)
    if (distance(s) < 1.6) reached = s;
  ASSERT_GT(reached, 0) << "the zombie never reached the player";
  EXPECT_GT(distance(reached), 1.0);

  // Blow by blow, at most two a second, down to nothing.
  int dead = 0;
  for (int s = 3; s <= 23; ++s) {
    const int hp = static_cast<int>(Field(player[s], "hp")), before = static_cast<int>(Field(player[s - 1], "hp"));
    if (hp > 0) {
      EXPECT_EQ((100 - hp) % 12, 0) << player[s];
    }
    EXPECT_LE(before - hp, 24) << player[s];
    EXPECT_LE(hp, before) << player[s];
    if (hp == 0 && !dead) dead = s;
  }
  ASSERT_GT(dead, reached) << "the player never died";
  EXPECT_GE(dead - reached, 4);
  // A dead player is no target: the zombie lets go, unhurt.
  EXPECT_TRUE(Has(zombie[23], R"("target":"")")) << zombie[23];
  EXPECT_TRUE(Has(zombie[23], R"("hp":60,"alive":true)")) << zombie[23];
  EXPECT_TRUE(Has(lines.back(), R"("ev":"quit")"));
}

}  // namespace
