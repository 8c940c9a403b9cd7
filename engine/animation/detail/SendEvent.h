#pragma once
// Sends an animation event (of a legacy clip or an animator state) to the animated object.
#include "engine/animation/AnimationClip.h"

namespace engine {
class GameObject;
namespace detail {

// Calls the event's method on every component of the object that declares it, with the
// parameter that the method's type takes; an event without a receiver is warned about.
void SendAnimationEvent(GameObject& go, const AnimationEvent& e);

}  // namespace detail
}  // namespace engine
