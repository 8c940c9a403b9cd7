#pragma once
// Starts its path mover when the first player enters its 2D trigger; later players change
// nothing.
#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObjectCore.h"
#include "party/hub/MoveOnPathScript.h"

class HazardTrigger : public engine::Behaviour {
 public:
  engine::Ref<MoveOnPathScript> MS;
  bool ChackPlayer = false;

  void OnTriggerEnter2D(engine::Collider2D& other) override {
    if (!other.CompareTag("Player") || ChackPlayer) return;
    if (MS) MS->IsMove = true;
    ChackPlayer = true;
  }
};
