// The games as a window shows them: the kept screenshots still come out as kept, and in each
// game the player, an opponent and the HUD are drawn where they are.
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "DisplayFixture.h"
#include "app/CommandLine.h"
#include "app/Runner.h"
#include "content/BuildList.h"
#include "content/kit/AtlasPainter.h"
#include "engine/core/Random.h"
#include "engine/host/SimulatedHost.h"
#include "engine/input/Input.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/assets/Texture.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "survival/world/GUIItemCollector.h"

namespace fs = std::filesystem;

namespace displaytest {
namespace {

fs::path Root() {
  const char* content = std::getenv("TRIO_CONTENT");
  return content ? fs::path(content).parent_path() : fs::current_path();
}

struct Picture {
  unsigned width = 0, height = 0;
  std::vector<uint8_t> rgba;
};

bool ReadPng(const fs::path& file, Picture& out) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, file.c_str())) return false;
  image.format = PNG_FORMAT_RGBA;
  out.rgba.resize(PNG_IMAGE_SIZE(image));
  out.width = image.width;
  out.height = image.height;
  return png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr) != 0;
}

struct Shot {
  std::string name;
  std::string at;
  std::vector<std::string> args;
};

std::vector<Shot> Shots() {
  std::ifstream in(Root() / "docs/screenshots/shots.txt");
  std::vector<Shot> shots;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    Shot s;
    if (!(words >> s.name >> s.at)) continue;
    for (std::string w; words >> w;) s.args.push_back(w.rfind("tests/", 0) == 0 ? (Root() / w).string() : w);
    shots.push_back(std::move(s));
  }
  return shots;
}

// Each kept frame made again: the same size, and close to it (a mean difference of a few
// levels and few pixels far off), so that a screen that goes blank or loses its bodies fails.
TEST(KeptFrames, EachListedFrameComesOutAsKept) {
  const std::vector<Shot> shots = Shots();
  ASSERT_GE(shots.size(), 10u);
  const fs::path dir = fs::temp_directory_path() / "trio-kept-frames";
  fs::remove_all(dir);
  fs::create_directories(dir);
  for (const Shot& shot : shots) {
    SCOPED_TRACE(shot.name);
    const fs::path made = dir / (shot.name + ".png");
    std::vector<std::string> args = shot.args;
    args.insert(args.end(), {"--data", (dir / ("data-" + shot.name)).string(), "--quiet", "--screenshot", shot.at, made.string()});
    app::Options options;
    std::string error;
    ASSERT_TRUE(app::ParseCommandLine(args, options, error)) << error;
    std::ostringstream err;
    ASSERT_EQ(app::Run(options, err), 0) << err.str();
    Picture kept, now;
    ASSERT_TRUE(ReadPng(Root() / "docs/screenshots" / (shot.name + ".png"), kept));
    ASSERT_TRUE(ReadPng(made, now));
    ASSERT_EQ(now.width, kept.width);
    ASSERT_EQ(now.height, kept.height);
    double sum = 0;
    size_t far = 0;
    for (size_t i = 0; i < kept.rgba.size(); i += 4) {
      int worst = 0;
      for (size_t k = 0; k < 3; ++k) {
        int d = std::abs(int(kept.rgba[i + k]) - int(now.rgba[i + k]));
        sum += d;
        worst = std::max(worst, d);
      }
      far += worst > 64;
    }
    const double pixels = static_cast<double>(kept.rgba.size() / 4);
    EXPECT_LT(sum / (pixels * 3), 6.0);
    EXPECT_LT(static_cast<double>(far) / pixels, 0.03);
  }
  fs::remove_all(dir);
}

// A game drawn in a hidden 960 x 640 window, played by a script to the frame looked at.
class GameLooks : public DisplayTest {
 protected:
  void Play(const std::string& scene, const std::string& script, const std::string& host, double seconds) {
    // As a fresh run of the program starts.
    engine::Input::Reset();
    engine::Random::InitState(1);
    content::ResetProcessState();
    content::RegisterHostRewards();
    content::RegisterScenes(sim->rt());
    Open(false, 960, 640);
    content::kit::PaintAtlases(sim->rt());
    if (!host.empty()) {
      std::string error;
      ASSERT_TRUE(engine::SimulatedHost::LoadScript((Root() / host).string(), sim->host(), error)) << error;
    } else {
      sim->host().UseStoreDefaults();
    }
    if (!script.empty()) {
      std::ifstream in(Root() / script);
      std::stringstream text;
      text << in.rdbuf();
      ASSERT_TRUE(sim->Script(text.str()));
    }
    ASSERT_TRUE(sim->rt().LoadNow(scene));
    sim->Frames(static_cast<int>(seconds * 60) - 2);
    Frame(2);  // the atlases' cells are painted after the frame that first shows them
  }

  // The screen rectangle that `go`'s renderers (its parts' too) cover, seen by the main camera;
  // empty when it is behind the camera or off the screen.
  engine::Rect Projected(engine::GameObject* go) const {
    engine::Camera* camera = engine::Camera::main();
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (engine::Renderer* r : go->GetComponentsInChildren<engine::Renderer>()) {
      const engine::Bounds b = r->bounds();
      for (int c = 0; c < 8; ++c) {
        engine::Vector3 corner(c & 1 ? b.max().x : b.min().x, c & 2 ? b.max().y : b.min().y, c & 4 ? b.max().z : b.min().z);
        engine::Vector3 s = camera->WorldToScreenPoint(corner);
        if (s.z <= 0) return {};
        x0 = std::min(x0, s.x), y0 = std::min(y0, s.y), x1 = std::max(x1, s.x), y1 = std::max(y1, s.y);
      }
    }
    x0 = std::max(x0, 0.0f), y0 = std::max(y0, 0.0f), x1 = std::min(x1, 960.0f), y1 = std::min(y1, 640.0f);
    return x1 > x0 && y1 > y0 ? engine::Rect(x0, y0, x1 - x0, y1 - y0) : engine::Rect();
  }

  // The frame drawn again with `hide` switched off: how many pixels change inside `where` and
  // outside it (a margin of 4 pixels around it left uncounted).
  std::pair<int, int> Changed(const std::function<void(bool)>& hide, const engine::Rect& where) {
    driver->DrawFrame();
    engine::ScreenImage with = driver->ReadFrame(4);
    hide(true);
    driver->DrawFrame();
    engine::ScreenImage without = driver->ReadFrame(4);
    hide(false);
    int inside = 0, outside = 0;
    for (int y = 0; y < with.height; ++y)
      for (int x = 0; x < with.width; ++x) {
        if (Same(At(with, x, y), At(without, x, y))) continue;
        const float fx = static_cast<float>(x), fy = static_cast<float>(y);
        if (fx >= where.x && fx <= where.x + where.width && fy >= where.y && fy <= where.y + where.height) ++inside;
        else if (fx < where.x - 4 || fx > where.x + where.width + 4 || fy < where.y - 4 || fy > where.y + where.height + 4)
          ++outside;
      }
    return {inside, outside};
  }

  // `go` is drawn, and only where it projects.
  void ExpectDrawnWhereItIs(engine::GameObject* go) {
    ASSERT_TRUE(go);
    SCOPED_TRACE(go->name);
    const engine::Rect where = Projected(go);
    ASSERT_GT(where.width * where.height, 0) << "not in view";
    auto renderers = go->GetComponentsInChildren<engine::Renderer>();
    auto [inside, outside] = Changed(
        [&](bool off) {
          for (engine::Renderer* r : renderers) r->SetEnabled(!off);
        },
        where);
    EXPECT_GT(inside, 20);
    EXPECT_EQ(outside, 0);
  }

  // The HUD: its canvases and the toolkit's screens add pixels to the frame.
  void ExpectHud() {
    std::vector<engine::Behaviour*> hud;
    for (const auto& owned : sim->rt().objects()) {
      engine::GameObject* go = owned.get();
      if (!go || !go->activeInHierarchy()) continue;
      if (auto* canvas = go->GetComponent<engine::Canvas>()) hud.push_back(canvas);
      if (auto* camera = go->GetComponent<engine::Camera>(); camera && go->name == "SpriteCamera") hud.push_back(camera);
    }
    ASSERT_FALSE(hud.empty());
    auto [inside, outside] = Changed(
        [&](bool off) {
          for (engine::Behaviour* b : hud) b->SetEnabled(!off);
        },
        engine::Rect(0, 0, 960, 640));
    EXPECT_GT(inside, 2000);
  }

  template <class Pick>
  engine::GameObject* FindObject(Pick pick) const {
    for (const auto& owned : sim->rt().objects())
      if (engine::GameObject* go = owned.get(); go && go->activeInHierarchy() && pick(*go)) return go;
    return nullptr;
  }
  // The first object `pick` takes that is in view.
  template <class Pick>
  engine::GameObject* FindInView(Pick pick) const {
    return FindObject([&](const engine::GameObject& go) {
      return pick(go) && Projected(const_cast<engine::GameObject*>(&go)).width > 0;
    });
  }
};

TEST_F(GameLooks, TheArenaPlayerAZombieAndTheHudAreDrawn) {
  Play("Dunmarsh_Arena", "", "", 20);

  ExpectDrawnWhereItIs(FindObject([](const engine::GameObject& go) {
    return go.layer == 8 && go.GetComponent<engine::CharacterController>();
  }));
  ExpectDrawnWhereItIs(FindInView([](const engine::GameObject& go) {
    return go.layer == 9 && go.transform()->Find("Look Body");
  }));
  ExpectHud();
}

TEST_F(GameLooks, APartyPlayersTankABotsTankAndTheHudAreDrawn) {
  Play("menu", "tests/roads/tanks/standing.input", "tests/roads/tanks/menu.host", 11);
  // The human drives red; the bots the other seats.
  ExpectDrawnWhereItIs(FindInView([](const engine::GameObject& go) { return go.tag == "Player" && go.name == "PlayerRed"; }));
  ExpectDrawnWhereItIs(FindInView([](const engine::GameObject& go) {
    return go.tag == "Player" && go.name != "PlayerRed";
  }));
  ExpectHud();
}

// The character is seen from its own eyes, so its body stays below the view: what is drawn
// of it is its hands' items and its HUD.
TEST_F(GameLooks, TheSurvivalZombieAndTheCharactersHudAreDrawn) {
  Play("Splash", "tests/roads/survival_screens/screens.input", "tests/roads/survival_screens/screens.host", 13.35);
  ExpectDrawnWhereItIs(FindInView([](const engine::GameObject& go) {
    return go.tag == "Enemy" && go.transform()->Find("Look Body");
  }));
  ExpectHud();
  // The slots holding items show pictures of them (no white squares): a can is not a bottle.
  std::vector<std::shared_ptr<engine::Texture>> icons;
  for (GUIItemCollector* slot : engine::GameObject::FindObjectsOfType<GUIItemCollector>()) {
    engine::Image* icon = slot->Icon.get();
    if (!icon || !icon->isActiveAndEnabled() || !slot->Slot()) continue;
    SCOPED_TRACE(slot->gameObject()->name);
    ASSERT_TRUE(icon->sprite && icon->sprite->texture);
    const engine::Texture& t = *icon->sprite->texture;
    const auto opaque = std::count_if(t.pixels.begin(), t.pixels.end(), [](const engine::Color32& p) { return p.a > 200; });
    const auto clear = std::count_if(t.pixels.begin(), t.pixels.end(), [](const engine::Color32& p) { return p.a == 0; });
    EXPECT_GT(opaque, static_cast<long>(t.pixels.size() / 8));
    EXPECT_GT(clear, static_cast<long>(t.pixels.size() / 8));
    icons.push_back(icon->sprite->texture);
  }
  ASSERT_GE(icons.size(), 2u);
  bool differ = false;
  auto same = [](const engine::Color32& a, const engine::Color32& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
  };
  for (const auto& icon : icons)
    differ = differ || !std::equal(icon->pixels.begin(), icon->pixels.end(), icons[0]->pixels.begin(), icons[0]->pixels.end(), same);
  EXPECT_TRUE(differ);
}

}  // namespace
}  // namespace displaytest
