#pragma once
// Roads of single party matches: each starts at the party menu with a script of its own and the
// menu's host script, and plays one game to its end.
#include <filesystem>
#include <string>
#include <vector>

#include "tests/roads/RoadTest.h"

namespace roads {

class PartyMatchRoad : public RoadTest {
 protected:
  // `road` names the folder of scripts below the roads folder.
  explicit PartyMatchRoad(const std::string& road)
      : RoadTest(road), scripts(std::filesystem::path(TRIO_ROADS_DIR) / road) {}

  // Runs `input`.input from "menu" for `seconds`, in a data folder of its own.
  std::vector<std::string> Run(const std::string& input, double seconds) {
    std::filesystem::path trace = dir / (input + ".jsonl");
    return Trio({"--scene", "menu", "--seconds", std::to_string(seconds), "--input",
                 (scripts / (input + ".input")).string(), "--host", (scripts / "menu.host").string(), "--data",
                 (dir / input).string(), "--trace", trace.string()},
                trace);
  }

  // The game loads from the menu, ends once with one interstitial, and its end panel's menu
  // button leads back to the menu.
  void ExpectPlayedToItsEnd(const std::vector<std::string>& lines, const std::string& scene) {
    ASSERT_FALSE(lines.empty()) << scene;
    std::vector<double> game = TimesOf(lines, Scene(scene));
    ASSERT_EQ(game.size(), 1u) << scene;
    std::vector<double> ads = TimesOf(lines, R"("method":"show_Inter_Ad")");
    ASSERT_EQ(ads.size(), 1u) << scene;
    EXPECT_GT(ads[0], game[0] + 1.2);
    std::vector<double> menus = TimesOf(lines, Scene("menu"));
    ASSERT_EQ(menus.size(), 2u) << scene;
    EXPECT_GT(menus[1], ads[0] + 2.0);  // the end buttons come 2 s after the end
    EXPECT_TRUE(TimesOf(lines, R"("level":"error")").empty()) << scene;
  }

  const std::filesystem::path scripts;
};

}  // namespace roads
