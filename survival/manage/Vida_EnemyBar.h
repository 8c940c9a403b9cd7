#pragma once
// A world-space health bar over a character: faces the local player and fills with the
// character's share of hit points.
#include "engine/scene/Component.h"
#include "engine/scene/GameObjectCore.h"
#include "engine/ui/Image.h"

class Vida_EnemyBar : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> Player;
  engine::Ref<engine::Image> VidaAmount;  // the filled image

  // Called every frame by the character with its hit points.
  void UpdateBarra(float vida, float Vidamax);

  void Start() override;
  void Update() override;
};
