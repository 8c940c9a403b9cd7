#pragma once
// The common enemy: walks up and strikes with its right hand.
#include "arena/core/Enemy.h"

namespace Dunmarsh {

class Zombie : public Enemy {
 public:
  void Init(engine::GameObject* object) override;
  void CheckHit() override;
  void OnAttack() override;
  void DoLogic(float deltaTime) override;
  // Picks the chase clip: mostly "Run", sometimes one of the three "Forward" clips.
  void RandomRunAnimation();

 protected:
  engine::Ref<engine::Collider> handCollider;
};

}  // namespace Dunmarsh
