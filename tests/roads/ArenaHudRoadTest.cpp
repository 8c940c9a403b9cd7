#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/roads/RoadTest.h"

namespace fs = std::filesystem;

namespace {

// A battle started directly in its scene and played through the HUD: the pause panel, the
// revive offer, the game-over panel and the new-item panel, as the trace's "hud" lines (one
// each time what the HUD shows changes) and the scene changes show.
class ArenaHudRoadTest : public roads::RoadTest {
 protected:
  ArenaHudRoadTest() : RoadTest("arena-hud") {}
  const fs::path road = fs::path(TRIO_ROADS_DIR) / "arena_hud";

  std::vector<std::string> Run(double seconds, const std::string& input, const std::string& host,
                               const std::string& platform = "android") {
    fs::path trace = dir / "trace.jsonl";
    std::vector<std::string> lines =
        Trio({"--scene", "Dunmarsh_Arena", "--seconds", std::to_string(seconds), "--input", (road / input).string(),
              "--host", (road / host).string(), "--data", dir.string(), "--trace", trace.string(),
              "--date", "2026-12-26", "--platform", platform},
             trace);
    for (const std::string& line : lines) EXPECT_FALSE(Has(line, R"("level":"error")")) << line;
    for (const std::string& line : lines) EXPECT_FALSE(Has(line, R"("level":"warning")")) << line;
    return lines;
  }

  // The HUD lines, in order.
  static std::vector<std::string> Hud(const std::vector<std::string>& lines) {
    std::vector<std::string> hud;
    for (const std::string& line : lines)
      if (Has(line, R"("ev":"hud")")) hud.push_back(line);
    return hud;
  }
  // The index of the first line at or after `from` that holds every part; -1 for none.
  static int Find(const std::vector<std::string>& lines, std::initializer_list<std::string> parts, int from = 0) {
    for (size_t i = static_cast<size_t>(from); i < lines.size(); ++i) {
      bool all = true;
      for (const std::string& part : parts) all = all && Has(lines[i], part);
      if (all) return static_cast<int>(i);
    }
    return -1;
  }
};

TEST_F(ArenaHudRoadTest, PauseStopsTimeAndQuitGoesToTheMap) {
  std::vector<std::string> lines = Run(4, "pause.input", "plain.host");
  int paused = Find(lines, {R"("ev":"hud")", R"("pause":true)", R"("timescale":0)"});
  ASSERT_GE(paused, 0);
  EXPECT_NEAR(Field(lines[static_cast<size_t>(paused)], "frame"), 60, 2);
  int map = Find(lines, {Scene("MapUI")}, paused);
  ASSERT_GT(map, paused);
  // Quit set time going again before the map screen came.
  int resumed = Find(lines, {R"("ev":"hud")", R"("timescale":1)"}, paused);
  EXPECT_GT(resumed, paused);
  EXPECT_LT(resumed, map);
  EXPECT_NEAR(Field(lines[static_cast<size_t>(map)], "frame") - Field(lines[static_cast<size_t>(paused)], "frame"), 60,
              2);
  // While paused the day stood still.
  EXPECT_EQ(Field(lines[static_cast<size_t>(map)], "t"), Field(lines[static_cast<size_t>(paused)], "t"));
}

TEST_F(ArenaHudRoadTest, ADeclinedReviveEndsTheDayAndRetryPlaysItAgain) {
  std::vector<std::string> lines = Run(45, "decline.input", "videos.host", "linux");
  int offer = Find(lines, {R"("ev":"hud")", R"("revive":true)", R"("timescale":0)"});
  ASSERT_GE(offer, 0);
  // Declined: the offer goes, time runs and the game-over panel shows at once.
  int over = Find(lines, {R"("ev":"hud")", R"("gameover":true)", R"("revive":false)", R"("timescale":1)"}, offer);
  ASSERT_GT(over, offer);
  EXPECT_EQ(Find(lines, {R"("method":"show_Inter_Video_Ad")"}), -1);
  // The buttons 2.1 s after the panel, with one question for the UI type.
  int buttons = Find(lines, {R"("ev":"hud")", R"("retry":true)"}, over);
  ASSERT_GT(buttons, over);
  EXPECT_NEAR(Field(lines[static_cast<size_t>(buttons)], "t") - Field(lines[static_cast<size_t>(over)], "t"), 2.1,
              0.02);
  int asked = 0;
  for (const std::string& line : lines) asked += Has(line, R"("method":"get_UI_Type")");
  EXPECT_EQ(asked, 1);
  // RETRY saves and loads the same battle again, on the same day.
  int save = Find(lines, {R"("text":"Save")"}, buttons);
  int again = Find(lines, {Scene("Dunmarsh_Arena")}, buttons);
  ASSERT_GT(save, buttons);
  EXPECT_GT(again, save);
  EXPECT_GE(Find(lines, {R"("text":"levelNum0")"}, again), 0);
  int fresh = Find(lines, {R"("ev":"battle")", R"("hp":100)", R"("playing":0)"}, again);
  EXPECT_GT(fresh, again);
  EXPECT_TRUE(fs::exists(dir / "Documents" / "MySavedGame.game"));
}

TEST_F(ArenaHudRoadTest, TheRevivalVideoAnsweredByTheHostRevivesThePlayer) {
  std::vector<std::string> lines = Run(44, "revive.input", "revive.host", "linux");
  int offer = Find(lines, {R"("ev":"hud")", R"("revive":true)", R"("timescale":0)"});
  ASSERT_GE(offer, 0);
  int asked = Find(lines, {R"("method":"show_Inter_Video_Ad","args":[4])"}, offer);
  ASSERT_GT(asked, offer);
  // Nothing moves until the host says the video was watched.
  int answer = Find(lines, {R"("method":"GetVideoCallback","arg":"true")"}, asked);
  ASSERT_GT(answer, asked);
  EXPECT_EQ(Find(lines, {R"("ev":"hud")"}, asked), Find(lines, {R"("ev":"hud")"}, answer));
  int revived = Find(lines, {R"("ev":"hud")", R"("revive":false)", R"("gameover":false)", R"("timescale":1)"}, answer);
  ASSERT_GT(revived, answer);
  EXPECT_EQ(Field(lines[static_cast<size_t>(revived)], "frame"), Field(lines[static_cast<size_t>(answer)], "frame"));
  // Healed and fighting on.
  int battle = Find(lines, {R"("ev":"battle")"}, revived);
  ASSERT_GT(battle, revived);
  EXPECT_GT(Field(lines[static_cast<size_t>(battle)], "hp"), 50);
  EXPECT_EQ(Field(lines[static_cast<size_t>(battle)], "playing"), 0);
  EXPECT_EQ(Find(lines, {R"("gameover":true)"}), -1);
}

TEST_F(ArenaHudRoadTest, ADayThatUnlocksAWeaponShowsTheNewItemPanelBeforeTheHub) {
  std::vector<std::string> lines = Run(50, "newitem.input", "plain.host", "editor");
  int won = Find(lines, {R"("method":"show_Inter_Ad")"});
  ASSERT_GE(won, 0);
  int item = Find(lines, {R"("ev":"hud")", R"("newitem":true)", R"("item":"AK-47 IS AVAILABLE FOR PURCHASE!")"}, won);
  ASSERT_GT(item, won);
  EXPECT_NEAR(Field(lines[static_cast<size_t>(item)], "t") - Field(lines[static_cast<size_t>(won)], "t"), 4, 0.02);
  int hub = Find(lines, {Scene("ArenaMenuUI")}, item);
  ASSERT_GT(hub, item);
  EXPECT_NEAR(Field(lines[static_cast<size_t>(hub)], "t") - Field(lines[static_cast<size_t>(item)], "t"), 5.5, 0.05);
}

}  // namespace
