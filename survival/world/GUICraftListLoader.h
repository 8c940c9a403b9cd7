#pragma once
// The recipe list of the crafting page: one entry per recipe, the selected one expanded with its
// ingredients below it.
#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"
#include "survival/world/ItemCrafter.h"

class GUICraft;
class GUICrafting;
class GUIItemDataNeed;

class GUICraftListLoader : public engine::Behaviour {
 public:
  engine::Ref<engine::RectTransform> Canvas;
  engine::Ref<GUICraft> GUICraftPrefab;
  engine::Ref<GUICrafting> GUICraftingPrefab;
  engine::Ref<GUIItemDataNeed> GUICraftNeed;
  int32_t indexSelected = -1;

  void SelectCraft(int index, const ItemCrafter& crafter);
  void DrawCraftList();

  void Start() override { DrawCraftList(); }
  void OnEnable() override { DrawCraftList(); }

 private:
  // The ingredient views of a recipe below offset; their summed height.
  float DrawNeeds(const ItemCrafter& crafter, float offset);
};
