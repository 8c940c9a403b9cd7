#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/roads/SurvivalRoad.h"

namespace {

// In the zombie land a character runs to the shed door, faces its handle and presses the
// interaction key: the door opens; pressed again after the cooldown, it closes. The "door"
// lines (once a second and on every change) show its state, the "survivor" lines where the
// character stands.
class SurvivalDoorRoadTest : public roads::SurvivalRoad {
 protected:
  SurvivalDoorRoadTest() : SurvivalRoad("survival_door") {}
};

TEST_F(SurvivalDoorRoadTest, TheCharacterOpensTheShedDoorByItsHandleAndClosesItAgain) {
  std::vector<std::string> lines = Run({.input = "door", .host = "door", .seconds = 7.5, .scene = "zombieland"});
  ASSERT_FALSE(lines.empty());
  struct Change {
    double t;
    bool open;
  };
  std::vector<Change> changes;
  bool open = false;
  std::string survivor;
  for (const std::string& line : lines) {
    EXPECT_FALSE(Has(line, R"("level":"error")")) << line;
    if (Has(line, R"("ev":"survivor")")) survivor = line;
    if (!Has(line, R"("ev":"door","name":"ShedDoor")")) continue;
    const bool now = Has(line, R"("open":true)");
    if (now != open) changes.push_back({Field(line, "t"), now});
    open = now;
  }
  // Closed until the first press (at 5.8 s, beside the door), open until the second (6.6 s).
  ASSERT_EQ(changes.size(), 2u);
  EXPECT_TRUE(changes[0].open);
  EXPECT_NEAR(changes[0].t, 5.8, 0.05);
  EXPECT_FALSE(changes[1].open);
  EXPECT_NEAR(changes[1].t, 6.6, 0.05);
  // The character pressed it standing within reach of the handle, unhurt by the zombies.
  EXPECT_NEAR(Field(survivor, "x"), -19.2, 0.5) << survivor;
  EXPECT_NEAR(Field(survivor, "z"), -22, 0.5) << survivor;
  EXPECT_TRUE(Has(survivor, R"("hp":100)")) << survivor;
}

}  // namespace
