#pragma once
// One entry of the menu's mode list: its preset's icon, name and mode name, and the markers of
// the chosen mode (index = mode number); choosing it stores its mode.
#include <array>

#include "engine/scene/Component.h"
#include "engine/scene/GameObjectCore.h"
#include "engine/scene/Messages.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "survival/manage/LevelManager.h"

class GUILevelPresetSelector : public engine::Behaviour {
  ENGINE_MESSAGES(GUILevelPresetSelector, engine::Behaviour, {"Select", &GUILevelPresetSelector::Select})

 public:
  LevelPreset Level;
  engine::Ref<engine::RawImage> Icon;
  engine::Ref<engine::Text> Name;
  engine::Ref<engine::Text> Detail;
  std::array<engine::Ref<engine::GameObject>, 3> Selected;  // shared by the entries of one list

  // The mode's name by number: "任务模式", "求生模式", "无尽模式"; empty for any other.
  static const char* ModeName(int mode);

  void Select();
  void Start() override;
};
