#pragma once
// The arena's front scenes in a fresh game for each test: a scratch data folder (the save lands
// in ROOT/Documents), fresh process state, the game's scenes and rewards on a stepped sim.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "arena/core/GameApp.h"
#include "arena/core/GameState.h"
#include "content/BuildList.h"
#include "engine/core/Files.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObjectCore.h"
#include "engine/scene/Runtime.h"
#include "engine/testing/Sim.h"
#include "services/GlobalValue.h"
#include "uikit/UIManager.h"

namespace front_test {

namespace fs = std::filesystem;

class FrontTest : public ::testing::Test {
 protected:
  void SetUp() override { Fresh(960, 640); }
  void TearDown() override {
    sim.reset();
    content::ResetProcessState();
    fs::remove_all(root);
  }

  // A new game process on a screen of that size.
  void Fresh(int width, int height) {
    sim.reset();
    if (root.empty()) {
      char tmpl[] = "/tmp/trio-front-XXXXXX";
      ASSERT_NE(mkdtemp(tmpl), nullptr);
      root = tmpl;
    }
    engine::Paths::SetDataFolder((root / "data").string());
    engine::Screen::SetSize(width, height);
    content::ResetProcessState();
    content::RegisterHostRewards();
    sim = std::make_unique<engine::testing::Sim>();
    content::RegisterScenes(sim->rt());
  }

  // Loads the scene now and runs `frames` frames of it.
  void Enter(const std::string& scene, int frames = 2) {
    ASSERT_TRUE(sim->rt().LoadNow(scene)) << scene;
    sim->Frames(frames);
  }
  const std::string& Scene() const { return sim->rt().activeSceneName(); }
  // Runs up to `seconds` more while the scene stays; true once it has changed.
  bool SceneChangesWithin(double seconds) {
    std::string before = Scene();
    for (int f = 0; f < static_cast<int>(seconds * 60); ++f) {
      sim->Frames(1);
      if (Scene() != before) return true;
    }
    return false;
  }
  // A scripted click on a canvas element or sprite control, taken over the next frames.
  void Click(const std::string& path) {
    ASSERT_TRUE(sim->Script(sim->At(sim->frame() + 1) + "click " + path));
    sim->Frames(3);
  }

  static Dunmarsh::GameState& State() { return Dunmarsh::GameApp::GetInstance()->GetGameState(); }
  bool SaveExists() const { return fs::exists(root / "Documents" / "MySavedGame.game"); }

  std::unique_ptr<engine::testing::Sim> sim;
  fs::path root;
};

}  // namespace front_test
