#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/prefs/Prefs.h"
#include "tests/roads/SurvivalRoad.h"

namespace {

// The vehicles, first-person weapons and placing of the zombie land, each played by a scripted
// character.
//
// In the zombie land the character turns to the jeep beside its spawn point and gets in by the
// interaction key, drives it forward, gets out by the same key and stands beside it. The car's
// trace line of every second shows its place, speed, driver and seats text.
class SurvivalDriveRoadTest : public roads::SurvivalRoad {
 protected:
  SurvivalDriveRoadTest() : SurvivalRoad("survival_drive") {}
};

TEST_F(SurvivalDriveRoadTest, TheCharacterGetsIntoTheJeepDrivesItAndGetsOut) {
  std::vector<std::string> lines = Run({.input = "drive", .host = "drive", .seconds = 10, .scene = "zombieland"});
  ASSERT_FALSE(lines.empty());
  std::map<int, std::string> car, survivor;
  double gotIn = -1, gotOut = -1;
  for (const std::string& line : lines) {
    EXPECT_FALSE(Has(line, R"("level":"error")")) << line;
    EXPECT_FALSE(Has(line, R"("level":"warning")")) << line;
    if (Has(line, "callback : Find open seat = 0")) gotIn = Field(line, "t");
    if (Has(line, "Get out this car ")) gotOut = Field(line, "t");
    if (Has(line, R"("ev":"car")")) car[static_cast<int>(Field(line, "t"))] = line;
    if (Has(line, R"("ev":"survivor")")) survivor[static_cast<int>(Field(line, "t"))] = line;
  }
  // Parked beside the spawn point, braked, with both seats free.
  EXPECT_TRUE(Has(car[2], R"("driver":false,"seats":"-1,-1,")")) << car[2];
  const double z0 = Field(car[2], "z");
  // The key seats the character on the driver's seat at once.
  EXPECT_NEAR(gotIn, 2.5, 0.05);
  EXPECT_TRUE(Has(car[3], R"("driver":true)")) << car[3];
  EXPECT_FALSE(Has(car[3], R"("seats":"-1,)")) << car[3];
  // Driven forward it speeds up, and its driver rides along on the seat.
  EXPECT_GT(Field(car[6], "z") - z0, 2) << car[6];
  EXPECT_GT(Field(car[6], "speed"), Field(car[4], "speed"));
  EXPECT_NEAR(Field(survivor[6], "z"), Field(car[6], "z"), 0.01);
  // Out again: the seat is free, the car comes to rest and the character stands on the ground.
  EXPECT_NEAR(gotOut, 8, 0.05);
  EXPECT_TRUE(Has(car[9], R"("driver":false,"seats":"-1,-1,")")) << car[9];
  EXPECT_NEAR(Field(car[10], "z"), Field(car[9], "z"), 0.05);
  EXPECT_TRUE(Has(survivor[10], R"("grounded":true)")) << survivor[10];
  EXPECT_NEAR(Field(survivor[10], "y"), 0, 0.05);
  EXPECT_TRUE(Has(lines.back(), R"("ev":"quit")"));
}

// The character looks at the pistol and at its ammunition lying ahead among other items and
// takes each, takes the pistol into its hands and fires: each shot uses up a loaded bullet; the
// reload key fills the gun from the ammunition in the inventory. A "hands" line follows every
// change of the loaded bullets.
TEST_F(SurvivalDriveRoadTest, TheCharacterFiresAHeldPistolAndReloadsIt) {
  std::vector<std::string> lines = Run({.input = "gun", .host = "gun", .seconds = 7, .scene = "zombieland"});
  ASSERT_FALSE(lines.empty());
  std::vector<std::string> hands, afterF;
  for (const std::string& line : lines) {
    EXPECT_FALSE(Has(line, R"("level":"error")")) << line;
    if (Has(line, R"("ev":"hands")") && Has(line, R"("item":"QK4")")) hands.push_back(line);
    if (Has(line, R"("ev":"items","after":"F")")) afterF.push_back(line);
  }
  // F takes what the aim rests on and nothing else that lies near: the pistol, then the rounds.
  ASSERT_EQ(afterF.size(), 2u);
  EXPECT_TRUE(Has(afterF[0], R"("items":"QK2,QK3,QK4,|)")) << afterF[0];
  EXPECT_TRUE(Has(afterF[1], R"("items":"QK2,QK3,QK4,QK5,|)")) << afterF[1];
  std::vector<std::pair<int, int>> seen;  // loaded bullets and ammunition left, in order
  for (const std::string& line : hands) {
    const std::pair<int, int> now(static_cast<int>(Field(line, "ammo")), static_cast<int>(Field(line, "have")));
    if (seen.empty() || seen.back() != now) seen.push_back(now);
  }
  // Taken in with the 12 bullets it was found with; three shots; a reload of three from the 24
  // rounds picked up; one more shot.
  const std::vector<std::pair<int, int>> expected = {{12, 0}, {11, 24}, {10, 24}, {9, 24}, {12, 21}, {11, 21}};
  EXPECT_EQ(seen, expected);
  for (const std::string& line : hands) EXPECT_TRUE(Has(line, R"("reloading":false)")) << line;
}

// The character turns round to the crates lying behind its spawn point, takes them, takes one
// into its hands, walks on to the build pad, looks down at it and places one crate there.
TEST_F(SurvivalDriveRoadTest, TheCharacterPlacesACrateOnTheBuildPad) {
  std::vector<std::string> lines = Run({.input = "place", .host = "place", .seconds = 6, .scene = "zombieland"});
  ASSERT_FALSE(lines.empty());
  std::string placed;
  bool tookTwo = false, inHands = false;
  for (const std::string& line : lines) {
    EXPECT_FALSE(Has(line, R"("level":"error")")) << line;
    tookTwo = tookTwo || (Has(line, R"("ev":"items")") && Has(line, R"("items":"QK2,QK3,QK13,|1,1,2,)"));
    inHands = inHands || Has(line, R"("hands":"Wooden Crate")");
    if (placed.empty() && Has(line, R"("ev":"hands")") && Has(line, R"("placed":1)")) placed = line;
  }
  EXPECT_TRUE(tookTwo);
  EXPECT_TRUE(inHands);
  ASSERT_FALSE(placed.empty());
  // One crate stands on the pad (its top at 0.1, between z -9.5 and -6.5) and one is left.
  EXPECT_TRUE(Has(placed, R"("last":"QK13")")) << placed;
  EXPECT_TRUE(Has(placed, R"("count":1)")) << placed;
  EXPECT_NEAR(Field(placed, "y"), 0.1, 0.01);
  EXPECT_NEAR(Field(placed, "x"), 0, 0.05);
  EXPECT_GT(Field(placed, "z"), -9.5);
  EXPECT_LT(Field(placed, "z"), -6.5);
}

// The crate placed on the build pad is saved with the zombie land; the game started again on the
// same data folder places it again where it stood. An entry damaged in the store meanwhile is
// skipped with a warning, and the entries beside it are placed.
TEST_F(SurvivalDriveRoadTest, ThePlacedCrateStandsWhereItWasAfterARestart) {
  std::string before;
  for (const std::string& line : Run({.input = "place", .host = "place", .seconds = 8, .scene = "zombieland"}))
    if (Has(line, R"("ev":"hands")") && Has(line, R"("placed":1)")) before = line;
  ASSERT_FALSE(before.empty());
  const std::string at = before.substr(before.find(R"("last")"));

  // Beside the saved crate: one more in front of it, and one whose position is no number.
  ASSERT_TRUE(engine::Prefs::Open((dir / "data" / "data").string()));
  auto put = [](const char* key, const std::string& more) {
    const std::string stored = engine::Prefs::GetString(std::string("zombieland") + key, "");
    const size_t first = stored.find(key[3] == 'P' || key[3] == 'R' ? '|' : ',');
    ASSERT_NE(first, std::string::npos) << key << " " << stored;
    engine::Prefs::SetString(std::string("zombieland") + key, stored.substr(0, first + 1) + more + stored.substr(first + 1));
  };
  put("OBJID", "QK13,QK13,");
  put("OBJUID", "5EED-1-1,5EED-1-2,");
  put("OBJPOS", "1,0.1,-8|1,oops,-8|");
  put("OBJROT", "0,0,0,1|0,0,0,1|");
  engine::Prefs::Save();

  std::string after, skipped;
  for (const std::string& line : Run({.host = "place", .seconds = 2, .scene = "zombieland", .trace = "again"})) {
    EXPECT_FALSE(Has(line, R"("level":"error")")) << line;
    if (Has(line, R"("ev":"hands")")) after = line;
    if (Has(line, R"("level":"warning")") && Has(line, "skipped")) skipped = line;
  }
  EXPECT_TRUE(Has(after, R"("placed":2,)" + at)) << after << " after " << before;
  EXPECT_TRUE(Has(skipped, "position")) << skipped;
}

}  // namespace
