#pragma once
// An animator controller authored in code: parameters, and per layer the states (with their
// clip lengths), the transitions between them and a default state.
//
//   auto c = std::make_shared<AnimatorController>();
//   c->AddParameter("Jump", AnimatorControllerParameterType::Trigger);
//   auto& idle = c->AddState("Idle", 1.0f, true);
//   c->AddState("Jump", 0.5f);
//   idle.AddTransition("Jump").If("Jump");
//   c->FindState("Jump")->AddTransition("Idle").ExitTime(1);
//   AnimationEvent landed;
//   landed.time = 0.5f;
//   landed.functionName = "Landed";
//   c->FindState("Jump")->AddEvent(landed);
//
// States, layers and transitions live in deques, so references returned while authoring stay
// valid as more are added.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/StateMachineBehaviour.h"

namespace engine {

enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };

struct AnimatorControllerParameter {
  std::string name;
  AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
  float defaultFloat = 0;
  int defaultInt = 0;
  bool defaultBool = false;
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  std::string parameter;
  float threshold = 0;
};

struct AnimatorStateTransition {
  std::string destination;
  std::vector<AnimatorCondition> conditions;  // all must hold
  bool hasExitTime = false;
  float exitTime = 1;  // normalised time of the source state
  float duration = 0;  // seconds of cross-fade; 0 switches at once
  bool canTransitionToSelf = true;  // for transitions from any state

  AnimatorStateTransition& When(AnimatorConditionMode mode, std::string parameter, float threshold = 0) {
    conditions.push_back({mode, std::move(parameter), threshold});
    return *this;
  }
  AnimatorStateTransition& If(std::string parameter) { return When(AnimatorConditionMode::If, std::move(parameter)); }
  AnimatorStateTransition& IfNot(std::string parameter) { return When(AnimatorConditionMode::IfNot, std::move(parameter)); }
  AnimatorStateTransition& Greater(std::string parameter, float t) { return When(AnimatorConditionMode::Greater, std::move(parameter), t); }
  AnimatorStateTransition& Less(std::string parameter, float t) { return When(AnimatorConditionMode::Less, std::move(parameter), t); }
  AnimatorStateTransition& Equals(std::string parameter, float t) { return When(AnimatorConditionMode::Equals, std::move(parameter), t); }
  AnimatorStateTransition& NotEqual(std::string parameter, float t) { return When(AnimatorConditionMode::NotEqual, std::move(parameter), t); }
  AnimatorStateTransition& ExitTime(float normalized) {
    hasExitTime = true;
    exitTime = normalized;
    return *this;
  }
  AnimatorStateTransition& Duration(float seconds) {
    duration = seconds;
    return *this;
  }
};

struct AnimatorState {
  std::string name;
  std::string tag;
  float length = 1;  // seconds of the state's clip
  float speed = 1;
  bool loop = false;
  std::deque<AnimatorStateTransition> transitions;  // checked in order
  // Sent to the animator's object like a clip's events, as the state's time (seconds into its
  // clip) passes theirs: once for a state that does not loop, every cycle for one that does,
  // also while the state is faded from or to.
  std::vector<AnimationEvent> events;

  void AddEvent(AnimationEvent e) { events.push_back(std::move(e)); }

  AnimatorStateTransition& AddTransition(std::string destination) {
    transitions.push_back({});
    transitions.back().destination = std::move(destination);
    return transitions.back();
  }
  // Adds a behaviour of type T; every Animator using the controller gets its own copy.
  template <class T>
  T& AddBehaviour(T prototype = T()) {
    auto made = std::make_shared<T>(std::move(prototype));
    T& ref = *made;
    behaviours.push_back({made, [](const StateMachineBehaviour& b) -> std::shared_ptr<StateMachineBehaviour> {
                            return std::make_shared<T>(static_cast<const T&>(b));
                          }});
    return ref;
  }

  struct BehaviourSlot {
    std::shared_ptr<StateMachineBehaviour> prototype;
    std::function<std::shared_ptr<StateMachineBehaviour>(const StateMachineBehaviour&)> copy;
  };
  std::vector<BehaviourSlot> behaviours;
};

struct AnimatorControllerLayer {
  std::string name;
  std::deque<AnimatorState> states;
  std::string defaultState;  // the first state when empty
  std::deque<AnimatorStateTransition> anyStateTransitions;  // checked before the state's own
  bool ikPass = true;  // raises OnAnimatorIK for this layer
  float defaultWeight = 1;

  AnimatorState& AddState(std::string stateName, float length = 1, bool loop = false) {
    states.push_back({});
    AnimatorState& s = states.back();
    s.name = std::move(stateName);
    s.length = length;
    s.loop = loop;
    return s;
  }
  AnimatorStateTransition& AddAnyStateTransition(std::string destination) {
    anyStateTransitions.push_back({});
    anyStateTransitions.back().destination = std::move(destination);
    return anyStateTransitions.back();
  }
  AnimatorState* FindState(std::string_view stateName) {
    for (auto& s : states)
      if (s.name == stateName) return &s;
    return nullptr;
  }
  const AnimatorState* FindState(std::string_view stateName) const {
    for (auto& s : states)
      if (s.name == stateName) return &s;
    return nullptr;
  }
};

struct AnimatorController {
  std::string name;
  std::vector<AnimatorControllerParameter> parameters;
  std::deque<AnimatorControllerLayer> layers;

  AnimatorControllerParameter& AddParameter(std::string paramName, AnimatorControllerParameterType type) {
    parameters.push_back({std::move(paramName), type});
    return parameters.back();
  }
  AnimatorControllerLayer& AddLayer(std::string layerName) {
    layers.push_back({});
    layers.back().name = std::move(layerName);
    return layers.back();
  }
  // On the base layer, made when missing.
  AnimatorState& AddState(std::string stateName, float length = 1, bool loop = false) {
    if (layers.empty()) AddLayer("Base Layer");
    return layers.front().AddState(std::move(stateName), length, loop);
  }
  AnimatorState* FindState(std::string_view stateName, int layer = 0) {
    if (layer < 0 || layer >= static_cast<int>(layers.size())) return nullptr;
    return layers[static_cast<size_t>(layer)].FindState(stateName);
  }
};

}  // namespace engine
