#pragma once
// One recipe of the crafting page; pressing it expands or collapses it in the recipe list.
#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/Messages.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "survival/world/ItemCrafter.h"

class GUICraftListLoader;

class GUICraft : public engine::Behaviour {
  ENGINE_MESSAGES(GUICraft, engine::Behaviour, {"Craft", &GUICraft::Craft})

 public:
  engine::Ref<engine::Text> Name;
  engine::Ref<engine::Image> Icon;
  ItemCrafter Crafter;
  int32_t Index = 0;
  engine::Ref<GUICraftListLoader> CrafterLoader;

  void Craft();

  void Start() override;
  void Update() override;
};
