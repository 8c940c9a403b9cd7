#pragma once
// The row of character-preset buttons on the page "NewCharacter": centred when it is narrower
// than the view, else from the left edge with the content area grown to fit.
#include "engine/scene/GameObjectCore.h"
#include "engine/ui/Text.h"

class GUICharacterPresetLoader : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> CharacterPresetPrefab;  // one preset button
  engine::Ref<engine::GameObject> Canvas;                 // the row's content area
  engine::Ref<engine::GameObject> View;                   // the visible area
  engine::Ref<engine::Text> Description;                  // the hovered preset's description

  void DrawCharacterPresets();
  void ClearCanvas();

  void Start() override { DrawCharacterPresets(); }
};
