// The ready scripts under examples/ that the README hands a person: each plays its game from
// the splash to an outcome, run exactly as the README says.
#include <filesystem>
#include <string>
#include <vector>

#include "tests/roads/RoadTest.h"

namespace {

namespace fs = std::filesystem;

class ExamplesRoadTest : public roads::RoadTest {
 protected:
  ExamplesRoadTest() : RoadTest("examples") {}
};

TEST_F(ExamplesRoadTest, EachExamplePlaysItsGameFromTheSplashToAnOutcome) {
  struct Example {
    const char* game;
    const char* seconds;
    // Each entry is a fragment sought inside the line at the same position. The closing comma ends
    // the last value, so "killed":7, can't match 70. The party run needs four: three matches, then
    // the tournament.
    std::vector<std::string> outcomes;  // in order, each of the run's outcome events
  };
  const Example examples[] = {
      {"arena", "90", {R"("game":"arena","day":1,"result":"won","killed":7,)"}},
      {"party", "175",
       {R"("game":"party","match":"SampleScene",)", R"("game":"party","match":"BoxGame",)",
        R"("game":"party","match":"SeaBattle",)", R"("game":"tournament","winners":["Green"],)"}},
      {"survival", "30", {R"("game":"survival","mode":1,"level":1,"result":"won",)"}},
  };
  // Two steps up from tests/roads reach the folder that holds examples; a trailing slash on
  // TRIO_ROADS_DIR would use up one step.
  const fs::path folder = fs::path(TRIO_ROADS_DIR).parent_path().parent_path() / "examples";
  for (const Example& example : examples) {
    const std::string game = example.game;
    fs::path trace = dir / (game + ".jsonl");
    // Data and trace are named after the game, so no run starts from another's saves.
    std::vector<std::string> lines =
        Trio({"--seconds", example.seconds, "--input", (folder / (game + ".input")).string(), "--host",
              (folder / (game + ".host")).string(), "--data", (dir / game).string(), "--trace", trace.string()},
             trace);
    // Must stop here when empty, since front() needs a line; the remaining examples are then
    // skipped.
    ASSERT_FALSE(lines.empty()) << game;
    EXPECT_TRUE(Has(lines.front(), Scene("Splash"))) << game;
    std::vector<std::string> outcomes;
    for (const std::string& line : lines) {
      EXPECT_FALSE(Has(line, R"("level":"error")")) << game << ": " << line;
      // The fragment leaves its quote open to match any text beginning with click.
      EXPECT_FALSE(Has(line, R"("text":"click)")) << game << ": every click lands: " << line;
      if (Has(line, R"("ev":"outcome")")) outcomes.push_back(line);
    }
    // Equal counts keep the index below in range, and an extra outcome fails too.
    ASSERT_EQ(outcomes.size(), example.outcomes.size()) << game;
    for (size_t i = 0; i < outcomes.size(); ++i) EXPECT_TRUE(Has(outcomes[i], example.outcomes[i])) << outcomes[i];
  }
}

}  // namespace
