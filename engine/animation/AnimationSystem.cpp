/*
 * Holds the enabled components in two lists and, after the frame step, advances the animations
 * first and the animators second.
 */
#include "engine/animation/AnimationSystem.h"

#include <algorithm>

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/core/Clock.h"
#include "engine/scene/RefList.h"

namespace engine {

void AnimationSystem::Add(Animation* a) { AddOnce(animations_, a); }
void AnimationSystem::Remove(Animation* a) { RemoveFrom(animations_, a); }
void AnimationSystem::Add(Animator* a) { AddOnce(animators_, a); }
void AnimationSystem::Remove(Animator* a) { RemoveFrom(animators_, a); }

void AnimationSystem::AfterFrameStep() {
  float dt = Time::deltaTime();
  // Callbacks may enable, disable or destroy animations: walk copies.
  auto animations = animations_;
  // Each reference is checked when its turn comes, as an earlier callback may have destroyed or
  // disabled it. A component added during the walk waits for the next frame.
  for (auto& ref : animations)
    if (Animation* a = ref.get(); a && a->isActiveAndEnabled()) a->Advance(dt);
  // Copied only now, so an animator enabled by an animation's event is still evaluated this frame.
  auto animators = animators_;
  for (auto& ref : animators)
    if (Animator* a = ref.get(); a && a->isActiveAndEnabled())
      a->Evaluate(a->updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : dt);
}

}  // namespace engine
