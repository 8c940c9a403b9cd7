#pragma once
// A note: turned at random within ±50 degrees and pushed along its right.
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObjectCore.h"

class NotesScript : public engine::Behaviour {
 public:
  float speed = 50;
  engine::Ref<engine::Rigidbody2D> rb;
  void Start() override;
};
