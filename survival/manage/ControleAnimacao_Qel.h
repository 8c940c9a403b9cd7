#pragma once
// Cycles an animator through its three states "Prim", "Seg" and "Ter", each held for its time.
#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"

class ControleAnimacao_Qel : public engine::Behaviour {
 public:
  engine::Ref<engine::Animator> Anim;
  float PrimTime = 7;
  float SegTime = 5;
  float TerTime = 1.6f;
  float Tempo = 0;

  void Update() override;
};
