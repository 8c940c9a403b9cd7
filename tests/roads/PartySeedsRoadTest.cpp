#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Application.h"
#include "engine/scene/GameObjectCore.h"
#include "engine/scene/Runtime.h"
#include "tests/roads/RoadTest.h"

namespace fs = std::filesystem;

namespace {

// Every party game played from "Splash" over many seeds, once with a human who never touches
// the controls and once with a human who keeps pushing them about: each match must end with a
// winner or tie banner within its bound. A handful of seeds run by default; TRIO_PARTY_SEEDS=N
// runs seeds 1..N and prints the table.

struct Game {
  const char* name;
  const char* scene;
  std::vector<std::string> menu;  // clicks in the party menu, from 1 s after it opened
  // Seconds from the game's scene to its banner: a clock game's clock and start; for the others
  // well above the longest match over seeds 1..100 (the ninja's idle limit, the race's finish
  // limit, the ball-defence replay and the infection's time limit bound them).
  double bound;
};

const std::vector<Game>& Games() {
  static const std::vector<Game> games = {
      {"Soccer", "Soccer", {"Canvas/Games/FootBall"}, 125},
      {"Sumo", "Sumo", {"Canvas/Games/PushBady"}, 90},
      {"SeaBattle", "SeaBattle", {"Canvas/Games/SeaBattle"}, 65},
      {"Ghost", "Ghost", {"Canvas/Games/Ghost"}, 185},
      {"Bumpercar", "Bumpercar", {"Canvas/Games/TanBall"}, 180},
      {"ColorDash", "ColorDash", {"Canvas/Games/Colors"}, 65},
      {"BoxGame", "BoxGame", {"Canvas/Games/Mora"}, 45},
      {"Ninja", "Ninja", {"Canvas/Games/NinjaGame"}, 60},
      {"ChikkenGame", "ChikkenGame", {"Canvas/Games/ChickenGame"}, 65},
      {"BankGame", "BankGame", {"Canvas/Games/BankGame"}, 90},
      {"BomberGame", "BomberGame", {"Canvas/Games/BombGame"}, 60},
      {"Run", "SampleScene", {"Canvas/Games/RunAnte", "Canvas/RunMaps/Map1"}, 60},
      {"Tanks", "TankMap1", {"Canvas/Games/Tanks", "Canvas/TankMaps/Standing/Map1"}, 90},
      {"Race", "RaceMap1", {"Canvas/Games/RacingCar", "Canvas/RaceMaps/Map1"}, 120},
      // A race in a five-race tournament: the first race's end is what counts here.
      {"RaceCup",
       "RaceMap",
       {"Canvas/Games/Tournament", "Canvas/Players/One", "Canvas/Tournaments/Big", "Canvas/BigTournament/Race",
        "Canvas/BigTournament/Race", "Canvas/BigTournament/Race", "Canvas/BigTournament/Race",
        "Canvas/BigTournament/Race"},
       150},
  };
  return games;
}

constexpr double kMenuAt = 9.6;  // "menu" opens 3.5 s after "Intro", which the map's button opens at 6 s

struct Outcome {
  bool ended = false;
  std::string banner;    // "Red", "Blue", "Green", "Yellow" or "Tie"
  double seconds = -1;   // from the game's scene to the banner
};

// Watches the frame for the game's end panel and ends the run when a banner shows. It reads
// the scene; it never plays.
class BannerWatch : public engine::Subsystem {
 public:
  BannerWatch(std::string scene, Outcome* out) : scene_(std::move(scene)), out_(out) {}
  void SceneLoaded() override {
    auto& rt = engine::Runtime::Current();
    if (startedAt_ < 0 && rt.activeSceneName().rfind(scene_, 0) == 0) startedAt_ = rt.clock().unscaledTime;
  }
  void AfterLateStep() override {
    if (startedAt_ < 0 || out_->ended) return;
    engine::GameObject* panel = engine::GameObject::Find("Canvas/GameOver");
    if (!panel || !panel->activeInHierarchy()) return;
    for (auto [banner, name] : {std::pair{"RedWin", "Red"}, std::pair{"BlueWin", "Blue"},
                                std::pair{"GreenWin", "Green"}, std::pair{"YellowWin", "Yellow"},
                                std::pair{"Tie", "Tie"}}) {
      engine::GameObject* shown = engine::GameObject::Find(std::string("Canvas/GameOver/") + banner);
      if (shown && shown->activeInHierarchy()) {
        out_->ended = true;
        out_->banner = name;
        out_->seconds = engine::Runtime::Current().clock().unscaledTime - startedAt_;
        engine::Application::Quit();
        return;
      }
    }
  }

 private:
  std::string scene_;
  Outcome* out_;
  double startedAt_ = -1;
};

// The scripted human's input: the sticks pushed about, taps and the paddle button, drawn
// from the seed so that every seed plays differently.
std::string BusyHuman(unsigned seed, double from, double to, bool paddle) {
  std::ostringstream s;
  unsigned x = seed * 2654435761u + 12345u;
  auto next = [&x] {
    x = x * 1664525u + 1013904223u;
    return x >> 16;
  };
  const char* values[] = {"-1", "-0.7", "0", "0.7", "1"};
  for (double t = from; t < to; t += 0.7) {
    s << "at " << t << " axis Horizontal1 " << values[next() % 5] << "\n";
    s << "at " << t << " axis Vertical1 " << values[next() % 5] << "\n";
    if (next() % 3 == 0) s << "at " << t + 0.3 << " tap 80 80\n";
    if (paddle && next() % 2 == 0) s << "at " << t + 0.35 << " click Canvas/PressRed\n";
  }
  return s.str();
}

class PartySeedsRoadTest : public roads::RoadTest {
 protected:
  PartySeedsRoadTest() : RoadTest("party-seeds") {}

  Outcome Play(const Game& game, unsigned seed, bool busy) {
    std::ostringstream input;
    input << "at 4.0 click Canvas/StartBtn\nat 6.0 click Canvas/Games/GamesBtn\n";
    double t = kMenuAt + 1.0;
    for (const std::string& click : game.menu) {
      input << "at " << t << " click " << click << "\n";
      t += 0.4;
    }
    if (busy) {
      input << BusyHuman(seed, t + 1.0, t + game.bound + 10, std::string(game.scene) == "Bumpercar");
    }
    fs::path run = dir / (std::string(game.name) + "-" + std::to_string(seed) + (busy ? "b" : "i"));
    fs::create_directories(run);
    {
      std::ofstream(run / "run.input") << input.str();
      std::ofstream(run / "run.host") << "answer get_UI_Type with GetUIType 1\n";
    }
    app::Options options;
    std::string error;
    EXPECT_TRUE(app::ParseCommandLine({"--seconds", std::to_string(t + game.bound + 5), "--seed", std::to_string(seed),
                                       "--input", (run / "run.input").string(), "--host", (run / "run.host").string(),
                                       "--data", (run / "data").string(), "--quiet"},
                                      options, error))
        << error;
    Outcome out;
    std::ostringstream err;
    int status = app::Run(options, err, [&](engine::Runtime& rt) {
      rt.AddSubsystem(typeid(BannerWatch), std::make_unique<BannerWatch>(game.scene, &out));
    });
    EXPECT_EQ(status, 0) << err.str();
    fs::remove_all(run);
    return out;
  }

  static std::vector<unsigned> Seeds(std::vector<unsigned> defaults) {
    if (const char* n = std::getenv("TRIO_PARTY_SEEDS"); n && std::atoi(n) > 0) {
      std::vector<unsigned> all;
      for (int s = 1; s <= std::atoi(n); ++s) all.push_back(static_cast<unsigned>(s));
      return all;
    }
    return defaults;
  }

  // The banners shown, counted, with the idle human first.
  std::array<std::map<std::string, int>, 2> PlayAll(const Game& game, const std::vector<unsigned>& seeds) {
    std::array<std::map<std::string, int>, 2> shown;
    for (bool busy : {false, true}) {
      std::map<std::string, int>& banners = shown[busy ? 1 : 0];
      std::vector<double> times;
      for (unsigned seed : seeds) {
        Outcome out = Play(game, seed, busy);
        EXPECT_TRUE(out.ended) << game.name << " seed " << seed << (busy ? " busy" : " idle") << " never ended";
        if (!out.ended) continue;
        EXPECT_LE(out.seconds, game.bound) << game.name << " seed " << seed << (busy ? " busy" : " idle");
        ++banners[out.banner];
        times.push_back(out.seconds);
      }
      std::sort(times.begin(), times.end());
      std::ostringstream row;
      row << game.name << (busy ? " busy" : " idle") << ": " << times.size() << "/" << seeds.size() << " ended";
      if (!times.empty())
        row << ", seconds min " << times.front() << " median " << times[times.size() / 2] << " max " << times.back();
      for (auto& [banner, count] : banners) row << ", " << banner << " " << count;
      std::printf("[ seeds    ] %s\n", row.str().c_str());
    }
    return shown;
  }
};

const Game& Named(const char* name) {
  for (const Game& g : Games())
    if (std::string(g.name) == name) return g;
  throw std::runtime_error(name);
}

// The seeds the faults were found with come first in the default sets.
TEST_F(PartySeedsRoadTest, HazardsEveryMatchEnds) { PlayAll(Named("BomberGame"), Seeds({1, 2, 3})); }
TEST_F(PartySeedsRoadTest, InfectionEveryMatchEnds) { PlayAll(Named("Ghost"), Seeds({5, 1, 2})); }
TEST_F(PartySeedsRoadTest, BallDefenceEveryMatchEnds) { PlayAll(Named("Bumpercar"), Seeds({33, 45, 87})); }
TEST_F(PartySeedsRoadTest, NinjaEveryMatchEnds) { PlayAll(Named("Ninja"), Seeds({91, 43})); }
TEST_F(PartySeedsRoadTest, RaceInATournamentEveryMatchEnds) { PlayAll(Named("RaceCup"), Seeds({1, 2})); }
// The blue bot used to pin the ball against a wall until the clock ran out: against a human who
// never touches the controls it must now win every match.
TEST_F(PartySeedsRoadTest, SoccerEveryMatchEndsAndTheBotScores) {
  std::vector<unsigned> seeds = Seeds({1, 2});
  auto banners = PlayAll(Named("Soccer"), seeds);
  EXPECT_EQ(banners[0]["Blue"], static_cast<int>(seeds.size()));
}
TEST_F(PartySeedsRoadTest, EveryOtherGameEveryMatchEnds) {
  for (const char* name : {"Sumo", "SeaBattle", "ColorDash", "BoxGame", "ChikkenGame", "BankGame", "Run",
                           "Tanks", "Race"})
    PlayAll(Named(name), Seeds({1}));
}

}  // namespace
