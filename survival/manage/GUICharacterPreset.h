#pragma once
// One character-preset button: choosing it starts the creation of a character of that preset.
#include <string>

#include "engine/scene/GameObjectCore.h"
#include "engine/scene/Messages.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

class GUICharacterPresetLoader;

class GUICharacterPreset : public engine::Behaviour {
  ENGINE_MESSAGES(GUICharacterPreset, engine::Behaviour, {"Select", &GUICharacterPreset::Select},
                  {"Hover", &GUICharacterPreset::Hover})

 public:
  engine::Ref<engine::RawImage> GUIImage;
  engine::Ref<engine::Text> Name;
  std::string Description;
  int Index = 0;
  engine::Ref<GUICharacterPresetLoader> Loader;

  void Select();
  void Hover();
};
