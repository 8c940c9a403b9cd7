#pragma once
// The menu's label of the chosen mode: the icon of the chosen world scene's preset and the
// mode's name. Its first showing names the survival mode differently from every later one.
#include "engine/scene/Component.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

class LevelManager;

class LevelShow_Qel : public engine::Behaviour {
 public:
  engine::Ref<LevelManager> Level;  // the scene's level manager when empty
  engine::Ref<engine::RawImage> icon;
  engine::Ref<engine::Text> modeText;

  void OnEnable() override;
  void Start() override;
};
