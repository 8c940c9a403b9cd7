#pragma once
// Steps every enabled Animation and Animator of a runtime after the frame step, in the order
// they were enabled. Made on first use through Runtime::Current().Get<AnimationSystem>().
#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/Runtime.h"

namespace engine {

class Animation;
class Animator;

class AnimationSystem : public Subsystem {
 public:
  void Add(Animation* a);
  void Remove(Animation* a);
  void Add(Animator* a);
  void Remove(Animator* a);

  void AfterFrameStep() override;

 private:
  std::vector<Ref<Animation>> animations_;
  std::vector<Ref<Animator>> animators_;
};

}  // namespace engine
