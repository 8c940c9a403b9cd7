#pragma once
// Roads of the survival mode: each plays scripts from its own folder on a fixed date, either
// from the start screen (through the survival menu) or straight in a world scene, and reads the
// probes' trace lines.
#include <filesystem>
#include <string>
#include <vector>

#include "tests/roads/RoadTest.h"

namespace roads {

class SurvivalRoad : public RoadTest {
 protected:
  // `folder` names the folder of scripts below the roads folder.
  explicit SurvivalRoad(const std::string& folder)
      : RoadTest(folder), road(std::filesystem::path(TRIO_ROADS_DIR) / folder) {}

  struct Script {
    std::string input = {};  // the road's `input`.input; none when empty
    std::string host = {};   // the road's `host`.host
    double seconds = 0;
    std::string scene = {};          // the start screen when empty
    std::string data = "data";       // the data folder, below the test's folder
    std::string trace = {};          // the trace's name below the test's folder; `input` when empty
    std::vector<std::string> more = {};  // further arguments
  };
  std::vector<std::string> Run(const Script& play) {
    const std::string name = !play.trace.empty() ? play.trace : !play.input.empty() ? play.input : "trace";
    const std::filesystem::path trace = dir / (name + ".jsonl");
    std::vector<std::string> args = {"--seconds", std::to_string(play.seconds),
                                     "--host",    (road / (play.host + ".host")).string(),
                                     "--data",    (dir / play.data).string(),
                                     "--trace",   trace.string(),
                                     "--date",    "2026-12-26"};
    if (!play.input.empty()) args.insert(args.end(), {"--input", (road / (play.input + ".input")).string()});
    if (!play.scene.empty()) args.insert(args.end(), {"--scene", play.scene});
    args.insert(args.end(), play.more.begin(), play.more.end());
    return Trio(args, trace);
  }

  // A missing number reads far from any place, hit points or count the roads expect.
  static double Field(const std::string& line, const std::string& key) { return RoadTest::Field(line, key, -1000); }
  // The text after "key":", or "?" when the line has none.
  static std::string Text(const std::string& line, const std::string& key) {
    size_t at = line.find("\"" + key + "\":\"");
    if (at == std::string::npos) return "?";
    at += key.size() + 4;
    return line.substr(at, line.find('"', at) - at);
  }
  // The scenes loaded, in order.
  static std::vector<std::string> Scenes(const std::vector<std::string>& lines) {
    std::vector<std::string> out;
    for (const std::string& line : lines)
      if (Has(line, R"("ev":"scene")")) out.push_back(Text(line, "name"));
    return out;
  }
  // The lines of probe event `ev` from their field `first` on.
  static std::vector<std::string> Probe(const std::vector<std::string>& lines, const std::string& ev,
                                        const std::string& first) {
    std::vector<std::string> out;
    for (const std::string& line : lines)
      if (Has(line, R"("ev":")" + ev + "\"")) out.push_back(line.substr(line.find("\"" + first + "\"")));
    return out;
  }
  static void NoErrors(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) EXPECT_FALSE(Has(line, R"("level":"error")")) << line;
  }

  // The way from the start screen through the survival menu into the zombie land.
  inline static const std::vector<std::string> kIntoZombieLand = {"Splash", "StartMenuUI", "mainmenu", "zombieland"};

  const std::filesystem::path road;
};

}  // namespace roads
