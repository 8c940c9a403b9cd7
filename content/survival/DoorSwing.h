#pragma once
#include "engine/animation/StateMachineBehaviour.h"

namespace content {

// Stands in for a door's clip: entering its state turns the door's "Hinge" to that angle, so
// an open door lets characters through.
class DoorSwing : public engine::StateMachineBehaviour {
 public:
  explicit DoorSwing(float angle = 0) : angle_(angle) {}
  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;

 private:
  float angle_;
};

}  // namespace content
