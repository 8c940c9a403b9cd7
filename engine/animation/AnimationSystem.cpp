#include "engine/animation/AnimationSystem.h"

#include <algorithm>

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/core/Clock.h"

namespace engine {
namespace {
template <class T>
void AddOnce(std::vector<Ref<T>>& list, T* item) {
  std::erase_if(list, [](const Ref<T>& r) { return !r; });
  if (std::find(list.begin(), list.end(), item) == list.end()) list.emplace_back(item);
}
template <class T>
void RemoveFrom(std::vector<Ref<T>>& list, T* item) {
  std::erase_if(list, [item](const Ref<T>& r) { return !r || r.get() == item; });
}
}  // namespace

void AnimationSystem::Add(Animation* a) { AddOnce(animations_, a); }
void AnimationSystem::Remove(Animation* a) { RemoveFrom(animations_, a); }
void AnimationSystem::Add(Animator* a) { AddOnce(animators_, a); }
void AnimationSystem::Remove(Animator* a) { RemoveFrom(animators_, a); }

void AnimationSystem::AfterFrameStep() {
  float dt = Time::deltaTime();
  // Callbacks may enable, disable or destroy animations: walk copies.
  auto animations = animations_;
  for (auto& ref : animations)
    if (Animation* a = ref.get(); a && a->isActiveAndEnabled()) a->Advance(dt);
  auto animators = animators_;
  for (auto& ref : animators)
    if (Animator* a = ref.get(); a && a->isActiveAndEnabled()) a->Evaluate(dt);
}

}  // namespace engine
