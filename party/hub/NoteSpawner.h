#pragma once
// Creates a note every 0.35 s at most once a frame.
#include "engine/scene/GameObjectCore.h"

class NoteSpawner : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> Note;
  engine::Ref<engine::Transform> SpawnTransform;
  float Timer = 0;
  void Update() override;
};
