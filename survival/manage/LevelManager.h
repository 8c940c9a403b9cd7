#pragma once
// The level presets of the menu, and the preloading object shown while a networked scene is
// still loading.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Texture.h"
#include "engine/net/NetworkBehaviour.h"
#include "engine/scene/GameObjectCore.h"

struct LevelPreset {
  std::string LevelName;  // text shown on the button
  int32_t SceneIndex = 0;  // the level mode 0, 1 or 2
  std::string SceneName;
  std::shared_ptr<engine::Texture> Icon;
};

class LevelManager : public engine::NetworkBehaviour {
 public:
  std::vector<LevelPreset> LevelPresets;
  engine::Ref<engine::GameObject> Preloader;  // may be empty

  void Update() override;
};
