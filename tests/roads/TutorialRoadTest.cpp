#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/roads/RoadTest.h"

namespace fs = std::filesystem;

namespace {

class TutorialRoadTest : public roads::RoadTest {
 protected:
  TutorialRoadTest() : RoadTest("tutorial") {}
};

// The first game's bootcamp played on the phone's screen: each dialog closed by a tap, the
// circle walked into, the box aimed at and shot, the zombie shot; the last tap saves and opens
// the arena. The tutorial's trace line marks each step as it becomes current.
TEST_F(TutorialRoadTest, TheBootcampWalkedStepByStepEndsInTheArena) {
  const fs::path road = fs::path(TRIO_ROADS_DIR) / "arena";
  fs::path trace = dir / "trace.jsonl";
  std::vector<std::string> lines =
      Trio({"--scene", "Dunmarsh_Tutorial", "--seconds", "23", "--input", (road / "tutorial.input").string(), "--host",
            (road / "battle.host").string(), "--data", dir.string(), "--trace", trace.string(), "--date",
            "2026-12-26"},
           trace);
  ASSERT_FALSE(lines.empty());
  EXPECT_TRUE(Has(lines.front(), Scene("Dunmarsh_Tutorial")));

  std::vector<std::string> steps;
  std::string battleAtStep9, boxHit, arena, save;
  for (const std::string& line : lines) {
    EXPECT_FALSE(Has(line, R"("level":"error")")) << line;
    EXPECT_FALSE(Has(line, R"("level":"warning")")) << line;
    if (Has(line, R"("ev":"tutorial")")) steps.push_back(line);
    if (Has(line, R"("ev":"battle")") && battleAtStep9.empty() && steps.size() == 9) battleAtStep9 = line;
    if (Has(line, R"("text":"WoodBox")") && boxHit.empty()) boxHit = line;
    if (Has(line, R"("text":"path)")) save = line;
    if (Has(line, Scene("Dunmarsh_Arena"))) arena = line;
  }

  // Nine steps in order, each once; the explaining ones show the dialog, the doing ones hide it.
  ASSERT_EQ(steps.size(), 9u);
  for (size_t i = 0; i < steps.size(); ++i) {
    EXPECT_EQ(Field(steps[i], "step"), static_cast<double>(i + 1)) << steps[i];
    EXPECT_EQ(Field(steps[i], "dialog"), i % 2 == 0 ? 1 : 0) << steps[i];
  }
  EXPECT_TRUE(Has(steps[0], "走到跳动的光的圆圈里"));
  EXPECT_TRUE(Has(steps[8], "新兵训练营"));
  // The walk ends in the circle 15 units ahead of the start (-3, 0), facing east.
  EXPECT_GT(Field(steps[2], "t"), 3);
  std::string walked;
  for (const std::string& line : lines)
    if (Has(line, R"("ev":"battle")") && Field(line, "t") > Field(steps[2], "t")) {
      walked = line;
      break;
    }
  EXPECT_NEAR(Field(walked, "x"), 12, 1);
  EXPECT_NEAR(Field(walked, "z"), 0, 0.01);
  // The box breaks under the rifle during step 6, and step 7 follows.
  ASSERT_FALSE(boxHit.empty());
  EXPECT_GT(Field(boxHit, "t"), Field(steps[5], "t"));
  EXPECT_LT(Field(boxHit, "t"), Field(steps[6], "t"));
  // Step 8's zombie is killed and paid for; only then does step 9 come.
  ASSERT_FALSE(battleAtStep9.empty());
  EXPECT_EQ(Field(battleAtStep9, "killed"), 1);
  EXPECT_EQ(Field(battleAtStep9, "enemies"), 0);
  EXPECT_EQ(Field(battleAtStep9, "cash"), 5000 + 50);
  EXPECT_GT(Field(battleAtStep9, "hp"), 0);
  // The last tap saves and loads the arena in the same frame.
  ASSERT_FALSE(save.empty());
  ASSERT_FALSE(arena.empty());
  EXPECT_EQ(Field(save, "frame"), Field(arena, "frame"));
  EXPECT_GT(Field(arena, "t"), Field(steps[8], "t"));
  EXPECT_TRUE(fs::exists(dir / "Documents" / "MySavedGame.game"));
}

}  // namespace
