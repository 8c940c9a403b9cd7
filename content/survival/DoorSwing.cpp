/*
 * Turns a door's hinge the moment its animator enters a state, in one step and without blending.
 */
#include "content/survival/DoorSwing.h"

#include "engine/animation/Animator.h"
#include "engine/core/Quaternion.h"

namespace content {

void DoorSwing::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
  // The angle is local, so it comes on top of the door's own rotation; without a "Hinge" child
  // nothing turns.
  if (engine::Transform* hinge = animator.transform()->Find("Hinge"))
    hinge->SetLocalRotation(engine::Quaternion::Euler(0, angle_, 0));
}

}  // namespace content
