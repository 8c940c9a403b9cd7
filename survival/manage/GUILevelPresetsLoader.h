#pragma once
// The menu's mode list: one entry per preset of the level manager, one under the other.
#include "engine/scene/Component.h"
#include "engine/scene/GameObjectCore.h"

class GUILevelPresetsLoader : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> LevelPrefab;  // one entry, a rectangle
  engine::Ref<engine::GameObject> Canvas;       // the list's content rectangle

  // Nothing without the list, the entry or the level manager.
  void DrawGameLobby();
  void ClearCanvas();

  void Start() override { DrawGameLobby(); }
};
