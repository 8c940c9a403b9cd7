#pragma once
// Code attached to a state of an animator controller: called as the animator enters, stays in
// and leaves the state. Each Animator gets its own copies of the controller's behaviours.
namespace engine {

class Animator;
struct AnimatorStateInfo;

class StateMachineBehaviour {
 public:
  virtual ~StateMachineBehaviour() = default;
  // The evaluation in which the state became current (or the destination of a transition).
  virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
  // Every evaluation while the state is current or being faded to, after enter.
  virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
  // The evaluation in which the animator left the state.
  virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
};

}  // namespace engine
