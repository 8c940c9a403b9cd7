// The arena's save file: any bytes load cleanly or change nothing, and a loaded save writes
// back to bytes that load to the same save and fit the file's size bound.
#include <cstdint>
#include <span>
#include <vector>

#include "arena/core/ArenaRewards.h"
#include "arena/core/GameApp.h"
#include "arena/core/GameState.h"
#include "arena/core/ResourceConfigScript.h"
#include "arena/core/SaveIo.h"
#include "engine/assets/Assets.h"
#include "engine/core/Files.h"
#include "engine/scene/GameObjectCore.h"
#include "engine/testing/Sim.h"
#include "fuzz/FuzzSupport.h"
#include "services/GlobalValue.h"

namespace {

// One arena for the process, set up as the start menu does, on the shipped configuration.
Dunmarsh::GameState& State() {
  static engine::testing::Sim* sim = [] {
    auto* s = new engine::testing::Sim();
    engine::Paths::SetDataFolder(fuzz::ScratchFolder() + "/data");
    Dunmarsh::GameApp::ResetForTests();
    Dunmarsh::RegisterArenaRewards();
    GlobalValue::SetVideoAppear(0);
    std::string xml;
    if (!engine::Files::ReadOutsideText(TRIO_SOURCE_DIR "/content/resources/arena/config.xml", xml)) std::abort();
    s->Author([&] {
      auto* registry = engine::GameObject::Create("ResourceConfig")->AddComponent<ResourceConfigScript>();
      registry->configXml = std::make_shared<engine::TextAsset>(engine::TextAsset{"arena/config", xml});
    });
    Dunmarsh::GameApp::GetInstance()->Init();
    return s;
  }();
  (void)sim;
  return Dunmarsh::GameApp::GetInstance()->GetGameState();
}

std::vector<uint8_t> Saved(Dunmarsh::GameState& state) {
  Dunmarsh::SaveWriter w;
  state.SaveData(w);
  return w.Bytes();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::QuietLog();
  Dunmarsh::GameState& state = State();
  state.ClearState();
  state.InitWeapons();
  std::vector<uint8_t> before = Saved(state);
  Dunmarsh::SaveReader reader(std::span<const uint8_t>(data, size));
  if (!state.LoadData(reader)) {
    if (Saved(state) != before) std::abort();  // a refused file changes nothing
    return 0;
  }
  std::vector<uint8_t> once = Saved(state);
  if (once.size() > state.MaxSaveBytes()) std::abort();  // what loads, the size bound lets in again
  Dunmarsh::SaveReader again(once);
  if (!state.LoadData(again) || Saved(state) != once) std::abort();
  return 0;
}
