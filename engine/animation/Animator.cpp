/*
 * Runs a controller's layered state machines for one object. Bind builds the per-layer run data,
 * the behaviour copies and the parameters; setters and play requests only record values. Evaluate,
 * called once per frame, does the work layer by layer: it applies a request or enters the default
 * state, moves the times, finishes a fade or takes a transition, then sends events and state
 * updates, and ends with the inverse-kinematics messages. Callbacks may swap the controller or
 * destroy the animator, so after them the code checks again before it goes on.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/detail/SendEvent.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObjectCore.h"

namespace engine {
namespace {
// Indexed by the value of HumanBodyBones, so the order must match the enum. The assertion below
// checks the count, not the order.
constexpr const char* kBoneNames[] = {
    "Hips",          "LeftUpperLeg", "RightUpperLeg", "LeftLowerLeg", "RightLowerLeg",
    "LeftFoot",      "RightFoot",    "Spine",         "Chest",        "UpperChest",
    "Neck",          "Head",         "LeftShoulder",  "RightShoulder", "LeftUpperArm",
    "RightUpperArm", "LeftLowerArm", "RightLowerArm", "LeftHand",     "RightHand",
    "LeftToes",      "RightToes",    "LeftEye",       "RightEye",     "Jaw"};
static_assert(sizeof(kBoneNames) / sizeof(kBoneNames[0]) == static_cast<size_t>(HumanBodyBones::LastBone));

const char* TypeName(AnimatorControllerParameterType t) {
  switch (t) {
    case AnimatorControllerParameterType::Float: return "float";
    case AnimatorControllerParameterType::Int: return "int";
    case AnimatorControllerParameterType::Bool: return "bool";
    case AnimatorControllerParameterType::Trigger: return "trigger";
  }
  return "?";
}

// Searches depth first: a child's whole subtree comes before its next sibling, and the first match
// wins. The starting transform itself is not tested.
Transform* FindDescendant(Transform* t, const std::string& name) {
  for (Transform* child : t->children()) {
    if (child->gameObject()->name == name) return child;
    if (Transform* deeper = FindDescendant(child, name)) return deeper;
  }
  return nullptr;
}
}  // namespace

const char* DefaultBoneName(HumanBodyBones bone) {
  int i = static_cast<int>(bone);
  if (i < 0 || i >= static_cast<int>(HumanBodyBones::LastBone)) return "";
  return kBoneNames[i];
}

// The 32-bit FNV-1a hash. The arithmetic is unsigned so that it may wrap, and the cast can make
// the result negative. Reading bytes as unsigned char keeps those above 127 from being
// sign-extended.
int Animator::StringToHash(std::string_view name) {
  uint32_t h = 2166136261u;
  for (unsigned char ch : name) {
    h ^= ch;
    h *= 16777619u;
  }
  return static_cast<int>(h);
}

// ---- binding --------------------------------------------------------------------------------

void Animator::Bind() {
  const AnimatorController* c = controller.get();
  // Cheap when nothing changed, so callers can bind on each use. A different controller, or a
  // changed number of layers, rebuilds the run data and forgets pending play requests.
  if (run_.bound == c && (!c || run_.layers.size() == c->layers.size())) return;
  run_.bound = c;
  run_.pending.clear();
  run_.layers.clear();
  run_.behaviours.clear();
  if (!c) return;
  run_.layers.resize(c->layers.size());
  run_.behaviours.resize(c->layers.size());
  for (size_t l = 0; l < c->layers.size(); ++l) {
    // The base layer has full weight whatever its defaultWeight says.
    run_.layers[l].weight = l == 0 ? 1 : c->layers[l].defaultWeight;
    auto& perState = run_.behaviours[l];
    for (const AnimatorState& s : c->layers[l].states) {
      // Each state gets an entry, even without behaviours, so that the state's index fits this
      // list too. The behaviours are copied from their prototypes, so animators sharing a
      // controller do not share them.
      perState.emplace_back();
      for (const auto& slot : s.behaviours)
        if (slot.prototype && slot.copy) perState.back().push_back(slot.copy(*slot.prototype));
    }
  }
  // The controller's parameters, keeping the values of those this animator already had.
  std::map<std::string, Param, std::less<>> fresh;
  for (const auto& p : c->parameters) {
    Param v{p.type, p.defaultFloat, p.defaultInt, p.defaultBool};
    // A value survives a change of controller only if name and type both match; otherwise the new
    // default applies. Parameters the new controller lacks are dropped.
    if (auto it = params_.find(p.name); it != params_.end() && it->second.type == p.type) v = it->second;
    fresh[p.name] = v;
  }
  params_ = std::move(fresh);
}

// ---- parameters -----------------------------------------------------------------------------

Animator::Param* Animator::FindParam(std::string_view name, AnimatorControllerParameterType type, bool creating,
                                     const char* op) {
  Bind();
  auto it = params_.find(name);
  // Without a controller there is nothing to check against: a setter creates the parameter, and a
  // later setter of another kind just changes its type. After SetInteger 3 and then SetFloat 0.5
  // on one name, GetInteger still gives 3, as each kind has its own field.
  if (!controller) {
    if (it == params_.end()) {
      if (!creating) return nullptr;
      it = params_.emplace(std::string(name), Param{type}).first;
    }
    it->second.type = type;
    return &it->second;
  }
  if (it == params_.end()) {
    Debug::LogWarning(std::string("Animator.") + op + " on " + gameObject()->name + ": parameter '" +
                      std::string(name) + "' does not exist");
    return nullptr;
  }
  bool fits = it->second.type == type || (type == AnimatorControllerParameterType::Bool &&
                                          it->second.type == AnimatorControllerParameterType::Trigger && !creating);
  if (!fits) {
    Debug::LogWarning(std::string("Animator.") + op + " on " + gameObject()->name + ": parameter '" +
                      std::string(name) + "' is a " + TypeName(it->second.type) + ", not a " + TypeName(type));
    return nullptr;
  }
  return &it->second;
}

// The getters' lookup neither binds, warns nor checks the type; a missing parameter reads as false
// or 0.
const Animator::Param* Animator::FindParam(std::string_view name) const {
  auto it = params_.find(name);
  return it == params_.end() ? nullptr : &it->second;
}

void Animator::SetBool(std::string_view name, bool value) {
  if (Param* p = FindParam(name, AnimatorControllerParameterType::Bool, true, "SetBool")) p->b = value;
}
bool Animator::GetBool(std::string_view name) const {
  const Param* p = FindParam(name);
  return p && p->b;
}
void Animator::SetInteger(std::string_view name, int value) {
  if (Param* p = FindParam(name, AnimatorControllerParameterType::Int, true, "SetInteger")) p->i = value;
}
int Animator::GetInteger(std::string_view name) const {
  const Param* p = FindParam(name);
  return p ? p->i : 0;
}
void Animator::SetFloat(std::string_view name, float value) {
  if (Param* p = FindParam(name, AnimatorControllerParameterType::Float, true, "SetFloat")) p->f = value;
}
float Animator::GetFloat(std::string_view name) const {
  const Param* p = FindParam(name);
  return p ? p->f : 0;
}
// The trigger stays set until a transition that tests it is taken or ResetTrigger clears it.
void Animator::SetTrigger(std::string_view name) {
  if (Param* p = FindParam(name, AnimatorControllerParameterType::Trigger, true, "SetTrigger")) p->b = true;
}
void Animator::ResetTrigger(std::string_view name) {
  if (Param* p = FindParam(name, AnimatorControllerParameterType::Trigger, true, "ResetTrigger")) p->b = false;
}
bool Animator::HasParameter(std::string_view name) const { return FindParam(name) != nullptr; }

// ---- states ---------------------------------------------------------------------------------

int Animator::FindStateIndex(int layer, std::string_view name) const {
  // The controller must be set and the layer in range; neither is checked here. With duplicate
  // names the first state wins.
  const auto& states = controller->layers[static_cast<size_t>(layer)].states;
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == name) return static_cast<int>(i);
  return -1;
}

int Animator::layerCount() const { return controller ? static_cast<int>(controller->layers.size()) : 0; }

float Animator::GetLayerWeight(int layer) const {
  // Before binding there are no runs yet, and layer 0 reports the weight 1 that Bind will give it.
  if (layer < 0 || layer >= static_cast<int>(run_.layers.size())) return layer == 0 ? 1.0f : 0.0f;
  return run_.layers[static_cast<size_t>(layer)].weight;
}

void Animator::SetLayerWeight(int layer, float weight) {
  Bind();
  if (layer < 0 || layer >= static_cast<int>(run_.layers.size())) {
    Debug::LogWarning("Animator.SetLayerWeight on " + gameObject()->name + ": no layer " + std::to_string(layer));
    return;
  }
  run_.layers[static_cast<size_t>(layer)].weight = weight;
}

// A play is a cross-fade of length 0, which Switch carries out as a direct change.
void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
  CrossFade(stateName, 0, layer, normalizedTime);
}

void Animator::CrossFade(std::string_view stateName, float duration, int layer, float normalizedTime) {
  Bind();
  if (!controller) {
    Debug::LogWarning("Animator.Play on " + gameObject()->name + ": there is no controller");
    return;
  }
  int count = layerCount();
  // A negative layer means the first layer that has such a state; otherwise only the given one is
  // searched. A layer beyond the last leaves the loop at once and ends in the warning.
  for (int l = layer < 0 ? 0 : layer; l < count && (layer < 0 || l == layer); ++l) {
    int s = FindStateIndex(l, stateName);
    if (s >= 0) {
      // Only recorded: the state changes in the next Evaluate, and until then the state queries
      // report the old one.
      run_.pending.push_back({l, s, normalizedTime, duration});
      return;
    }
  }
  Debug::LogWarning("Animator.Play on " + gameObject()->name + ": state " + std::string(stateName) +
                    " could not be found");
}

void Animator::Rebind() {
  // Puts the runs back as a fresh Bind makes them, except that the layer weights are kept.
  // Parameters and behaviour copies stay, and OnStateExit is not called for the states left.
  for (auto& l : run_.layers) {
    float w = l.weight;
    l = LayerRun{};
    l.weight = w;
  }
  run_.pending.clear();
}

AnimatorStateInfo Animator::Info(int layer, int state, float time) const {
  AnimatorStateInfo info;
  info.layer = layer;
  if (!controller || state < 0) return info;
  const AnimatorState& s = controller->layers[static_cast<size_t>(layer)].states[static_cast<size_t>(state)];
  info.name = s.name;
  info.tag = s.tag;
  info.length = s.length;
  info.speed = s.speed;
  info.loop = s.loop;
  // Not wrapped: a looping state of length 2 at time 5 reports 2.5, two full cycles and a half. A
  // state without length reports 0.
  info.normalizedTime = s.length > 0 ? time / s.length : 0;
  info.shortNameHash = StringToHash(s.name);
  return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  if (!controller || layer < 0 || layer >= layerCount()) {
    if (controller)
      Debug::LogWarning("Animator.GetCurrentAnimatorStateInfo on " + gameObject()->name + ": no layer " +
                        std::to_string(layer));
    return AnimatorStateInfo{};
  }
  // Run data counts only if it belongs to the present controller. Before the first evaluation, or
  // just after a change of controller, the default state at time 0 is reported instead.
  if (layer < static_cast<int>(run_.layers.size()) && run_.bound == controller.get()) {
    const LayerRun& run = run_.layers[static_cast<size_t>(layer)];
    if (run.current >= 0) return Info(layer, run.current, run.time);
  }
  const auto& l = controller->layers[static_cast<size_t>(layer)];
  int def = l.defaultState.empty() ? 0 : FindStateIndex(layer, l.defaultState);
  // In a layer without states index 0 is out of range too, and -1 makes Info return a description
  // with just the layer filled in.
  return Info(layer, def < static_cast<int>(l.states.size()) ? def : -1, 0);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
  if (!IsInTransition(layer)) return AnimatorStateInfo{};
  const LayerRun& run = run_.layers[static_cast<size_t>(layer)];
  return Info(layer, run.next, run.nextTime);
}

bool Animator::IsInTransition(int layer) const {
  if (run_.bound != controller.get() || layer < 0 || layer >= static_cast<int>(run_.layers.size())) return false;
  return run_.layers[static_cast<size_t>(layer)].next >= 0;
}

// ---- evaluation -----------------------------------------------------------------------------

bool Animator::Holds(const AnimatorStateTransition& t, float prevNorm, float norm, bool loop) const {
  // The conditions must hold together, and one that names an unknown parameter fails. If and IfNot
  // work on bools and triggers, the comparisons on numbers; a mismatch fails even for IfNot and
  // NotEqual.
  for (const AnimatorCondition& c : t.conditions) {
    const Param* p = FindParam(c.parameter);
    if (!p) return false;
    float value = p->type == AnimatorControllerParameterType::Int ? static_cast<float>(p->i) : p->f;
    bool isSwitch = p->type == AnimatorControllerParameterType::Bool || p->type == AnimatorControllerParameterType::Trigger;
    bool ok = false;
    switch (c.mode) {
      case AnimatorConditionMode::If: ok = isSwitch && p->b; break;
      case AnimatorConditionMode::IfNot: ok = isSwitch && !p->b; break;
      case AnimatorConditionMode::Greater: ok = !isSwitch && value > c.threshold; break;
      case AnimatorConditionMode::Less: ok = !isSwitch && value < c.threshold; break;
      case AnimatorConditionMode::Equals: ok = !isSwitch && value == c.threshold; break;
      case AnimatorConditionMode::NotEqual: ok = !isSwitch && value != c.threshold; break;
    }
    if (!ok) return false;
  }
  // Without exit time or conditions a transition is never taken. For a loop with exit time 0.75, a
  // step from 1.7 to 1.8 holds, as the floor goes from 0 to 1; a step from 1.8 to 1.9 does not, so
  // conditions that come true later wait for the next cycle.
  if (!t.hasExitTime) return !t.conditions.empty();
  // A looping state passes its exit time once per cycle; a non-looping one stays past it.
  if (loop) return std::floor(norm - t.exitTime) > std::floor(prevNorm - t.exitTime);
  return norm >= t.exitTime;
}

// Only triggers named by the transition taken are reset; others stay set for a later one.
void Animator::Consume(const AnimatorStateTransition& t) {
  for (const AnimatorCondition& c : t.conditions)
    if (auto it = params_.find(c.parameter); it != params_.end() && it->second.type == AnimatorControllerParameterType::Trigger)
      it->second.b = false;
}

void Animator::Enter(int layer, int state) {
  auto& perState = run_.behaviours[static_cast<size_t>(layer)];
  if (state >= static_cast<int>(perState.size())) return;
  LayerRun& run = run_.layers[static_cast<size_t>(layer)];
  // Switch has already stored the new state, either as next for a fade or as current for a direct
  // change, and the start time is read from the matching place.
  float time = run.next == state ? run.nextTime : run.time;
  auto list = perState[static_cast<size_t>(state)];  // a callback may rebind
  AnimatorStateInfo info = Info(layer, state, time);
  for (auto& b : list) b->OnStateEnter(*this, info, layer);
}

// The time is passed in because the run has been overwritten by the time this is called.
void Animator::Exit(int layer, int state, float time) {
  auto& perState = run_.behaviours[static_cast<size_t>(layer)];
  if (state >= static_cast<int>(perState.size())) return;
  auto list = perState[static_cast<size_t>(state)];
  AnimatorStateInfo info = Info(layer, state, time);
  for (auto& b : list) b->OnStateExit(*this, info, layer);
}

void Animator::Switch(int layer, int state, float time, float duration) {
  LayerRun& run = run_.layers[static_cast<size_t>(layer)];
  // With no fade length, or nothing to fade from, the state is replaced at once, which also ends a
  // fade in progress.
  if (duration <= 0 || run.current < 0) {
    // The old values are saved and the run is fully updated before a callback runs, so a behaviour
    // that queries the animator sees the new state. The exits come first, the fade's target before
    // the current state, then the enter; a callback that changes the binding cuts the rest short.
    int old = run.current, oldNext = run.next;
    float oldTime = run.time, oldNextTime = run.nextTime;
    run.current = state;
    run.time = time;
    run.currentFresh = true;
    run.next = -1;
    if (oldNext >= 0) Exit(layer, oldNext, oldNextTime);
    if (old >= 0 && run_.bound == controller.get()) Exit(layer, old, oldTime);
    if (run_.bound == controller.get()) Enter(layer, state);
    return;
  }
  // A new fade during a running one replaces only its target: that state exits, while the current
  // one stays and the fade time starts again from 0.
  int interrupted = run.next;
  float interruptedTime = run.nextTime;
  run.next = state;
  run.nextTime = time;
  run.nextFresh = true;
  run.fadeElapsed = 0;
  run.fadeDuration = duration;
  if (interrupted >= 0) Exit(layer, interrupted, interruptedTime);
  if (run_.bound == controller.get()) Enter(layer, state);
}

void Animator::Evaluate(float dt) {
  Ref<Animator> self(this);
  Bind();
  const AnimatorController* c = controller.get();
  // Tested after callbacks. It checks the animator's life first, since the other two tests read
  // its members, and c may be used further only while it is still the bound controller.
  auto stillBound = [&] { return Alive(self) && run_.bound == c && controller.get() == c; };
  const float step = dt * speed;
  const int layers = c ? static_cast<int>(c->layers.size()) : 0;
  for (int l = 0; l < layers; ++l) {
    const AnimatorControllerLayer& layer = c->layers[static_cast<size_t>(l)];
    if (layer.states.empty()) continue;
    // A requested Play wins over everything else this evaluation.
    int pendingAt = -1;
    // Of several requests for one layer the last wins, and the erase below discards the others
    // with it.
    for (size_t i = 0; i < run_.pending.size(); ++i)
      if (run_.pending[i].layer == l) pendingAt = static_cast<int>(i);
    if (pendingAt >= 0) {
      Pending p = run_.pending[static_cast<size_t>(pendingAt)];
      std::erase_if(run_.pending, [l](const Pending& q) { return q.layer == l; });
      float length = layer.states[static_cast<size_t>(p.state)].length;
      // The request's time is a fraction of the state's length: 0.25 in a state of 2 seconds
      // starts at 0.5.
      Switch(l, p.state, p.normalizedTime * length, p.duration);
      if (!stillBound()) return;
    } else if (run_.layers[static_cast<size_t>(l)].current < 0) {
      int def = layer.defaultState.empty() ? 0 : FindStateIndex(l, layer.defaultState);
      if (def < 0) {
        Debug::LogWarning("Animator on " + gameObject()->name + ": default state " + layer.defaultState +
                          " does not exist; starting with the first state");
        def = 0;
      }
      Switch(l, def, 0, 0);
      if (!stillBound()) return;
    }

    LayerRun& run = run_.layers[static_cast<size_t>(l)];
    const AnimatorState& state = layer.states[static_cast<size_t>(run.current)];
    float prevNorm = state.length > 0 ? run.time / state.length : 0;
    Passed passed[2];
    // The spans are noted before a fade ends or a transition switches states, so the events passed
    // in this step are sent even for a state that is being left.
    passed[0] = {run.current, run.time, run.time + step * state.speed, run.currentFresh};
    run.currentFresh = false;
    run.time = passed[0].to;
    float norm = state.length > 0 ? run.time / state.length : 0;
    if (run.next >= 0) {
      float nextFrom = run.nextTime;
      run.nextTime += step * layer.states[static_cast<size_t>(run.next)].speed;
      passed[1] = {run.next, nextFrom, run.nextTime, run.nextFresh};
      run.nextFresh = false;
      // The fade runs on scaled time: at speed 2 a fade of 0.3 is over after 0.15 seconds of dt.
      run.fadeElapsed += step;
      if (run.fadeElapsed >= run.fadeDuration) {
        // The target becomes the current state with its time kept. Only the old state's exit is
        // reported, because Switch reported the enter when the fade began.
        int old = run.current;
        float oldTime = run.time;
        run.current = run.next;
        run.time = run.nextTime;
        run.next = -1;
        Exit(l, old, oldTime);
        if (!stillBound()) return;
      }
    } else {
      // Transitions are looked at only while no fade runs, so a play request can interrupt a fade
      // but a transition cannot.
      const AnimatorStateTransition* take = nullptr;
      int destination = -1;
      auto consider = [&](const std::deque<AnimatorStateTransition>& list, bool fromAny) {
        for (const auto& t : list) {
          int d = FindStateIndex(l, t.destination);
          // Skips transitions to a state this layer lacks. Without canTransitionToSelf, an
          // any-state transition whose conditions stay true would otherwise restart its own target
          // in each evaluation.
          if (d < 0 || (fromAny && !t.canTransitionToSelf && d == run.current)) continue;
          if (Holds(t, prevNorm, norm, state.loop)) {
            take = &t;
            destination = d;
            return;
          }
        }
      };
      // Any-state transitions go first; within a list the first that holds is taken.
      consider(layer.anyStateTransitions, true);
      if (!take) consider(state.transitions, false);
      if (take) {
        // Triggers are used up before the callbacks in Switch, so one set again by a behaviour
        // counts for a later transition.
        Consume(*take);
        Switch(l, destination, 0, take->duration);
        if (!stillBound()) return;
      }
    }

    for (const Passed& p : passed)
      if (!FireStateEvents(l, p)) return;

    LayerRun& now = run_.layers[static_cast<size_t>(l)];
    // During a fade both states are updated, each with its own time; without one, next is negative
    // and skipped.
    for (int s : {now.current, now.next}) {
      if (s < 0 || s >= static_cast<int>(run_.behaviours[static_cast<size_t>(l)].size())) continue;
      // A copy, because a callback may rebind and clear the list being walked.
      auto list = run_.behaviours[static_cast<size_t>(l)][static_cast<size_t>(s)];
      AnimatorStateInfo info = Info(l, s, s == now.current ? now.time : now.nextTime);
      for (auto& b : list) {
        b->OnStateUpdate(*this, info, l);
        if (!stillBound()) return;
      }
    }
  }

  // The inverse-kinematics pass.
  std::vector<int> ikLayers;
  // Without a controller the pass still runs, as layer 0, so scripts can pose the bones. The
  // layers are gathered before the first message, whose handler may change the controller.
  if (!c) {
    ikLayers.push_back(0);
  } else {
    for (int l = 0; l < layers; ++l)
      if (c->layers[static_cast<size_t>(l)].ikPass) ikLayers.push_back(l);
  }
  // Bone rotations last for one evaluation and must be set again in each pass. Goals and look-at
  // values are not cleared here and keep their last setting.
  ik_.bones.clear();
  for (int l : ikLayers) {
    ik_.inPass = true;
    gameObject()->SendMessage("OnAnimatorIK", l, SendMessageOptions::DontRequireReceiver);
    // Comes before the flag is cleared, as ik_ is gone once a handler has destroyed the animator.
    if (!Alive(self)) return;
    ik_.inPass = false;
  }
}

bool Animator::FireStateEvents(int layer, const Passed& passed) {
  // False means that the animator is gone or its binding changed, and Evaluate must stop. An
  // unused span counts as done, and a state playing backwards raises no events.
  if (passed.state < 0 || passed.to < passed.from) return true;
  const AnimatorController* c = controller.get();
  const AnimatorState& state = c->layers[static_cast<size_t>(layer)].states[static_cast<size_t>(passed.state)];
  if (state.events.empty()) return true;
  auto inSpan = [&](float u) { return (passed.includeFrom ? u >= passed.from : u > passed.from) && u <= passed.to; };
  struct Due {
    float at;
    size_t index;
  };
  std::vector<Due> due;
  for (size_t i = 0; i < state.events.size(); ++i) {
    float e = state.events[i].time;
    if (!state.loop || state.length <= 0) {
      if (inSpan(e)) due.push_back({e, i});
      continue;
    }
    // Repeats lie at e + k * length on the unwrapped time. With length 2 and an event at 0.5, a
    // step from 1.9 to 2.6 tries k from 0 to 2, that is 0.5, 2.5 and 4.5, and only 2.5 is in the
    // span. The range is deliberately wide, and inSpan decides.
    long first = static_cast<long>(std::floor((passed.from - e) / state.length));
    long last = static_cast<long>(std::ceil((passed.to - e) / state.length));
    // A step far longer than the clip raises each event a bounded number of times.
    if (last - first > 1000) first = last - 1000;
    for (long k = first; k <= last; ++k)
      if (float u = e + static_cast<float>(k) * state.length; inSpan(u)) due.push_back({u, i});
  }
  // Stable, so events due at the same time keep the order they have in the state.
  std::stable_sort(due.begin(), due.end(), [](const Due& a, const Due& b) { return a.at < b.at; });
  // The handler may change the controller: keep the events being sent.
  std::vector<AnimationEvent> events = state.events;
  Ref<Animator> self(this);
  for (const Due& d : due) {
    detail::SendAnimationEvent(*gameObject(), events[d.index]);
    if (!Alive(self) || controller.get() != c || run_.bound != c) return false;
  }
  return true;
}

// ---- inverse kinematics ---------------------------------------------------------------------

Transform* Animator::GetBoneTransform(HumanBodyBones bone) const {
  if (bone == HumanBodyBones::LastBone) return nullptr;
  // A name in boneNames replaces the default one. The search covers the objects below this one and
  // gives null when none has the name.
  auto it = boneNames.find(bone);
  std::string name = it != boneNames.end() ? it->second : DefaultBoneName(bone);
  return FindDescendant(transform(), name);
}

// Returns from the setter that uses it, so it has to stand first in a void method, before anything
// is changed.
#define ENGINE_IK_ONLY(op)                                                                          \
  if (!ik_.inPass) {                                                                                \
    Debug::LogWarning(std::string("Animator.") + op + " on " + gameObject()->name +                 \
                      ": bones and IK goals can only be set during OnAnimatorIK");                   \
    return;                                                                                         \
  }

void Animator::SetBoneLocalRotation(HumanBodyBones bone, const Quaternion& rotation) {
  ENGINE_IK_ONLY("SetBoneLocalRotation")
  if (bone == HumanBodyBones::LastBone) return;
  // Recorded even when the object has no transform for the bone.
  ik_.bones[bone] = rotation;
  if (Transform* t = GetBoneTransform(bone)) t->SetLocalRotation(rotation);
}

void Animator::SetLookAtPosition(const Vector3& p) {
  ENGINE_IK_ONLY("SetLookAtPosition")
  ik_.lookAt = p;
}
void Animator::SetLookAtWeight(float weight) {
  ENGINE_IK_ONLY("SetLookAtWeight")
  ik_.lookAtWeight = weight;
}
void Animator::SetIKPosition(AvatarIKGoal goal, const Vector3& p) {
  ENGINE_IK_ONLY("SetIKPosition")
  ik_.goals[static_cast<int>(goal)].position = p;
}
void Animator::SetIKPositionWeight(AvatarIKGoal goal, float w) {
  ENGINE_IK_ONLY("SetIKPositionWeight")
  ik_.goals[static_cast<int>(goal)].positionWeight = w;
}
void Animator::SetIKRotation(AvatarIKGoal goal, const Quaternion& q) {
  ENGINE_IK_ONLY("SetIKRotation")
  ik_.goals[static_cast<int>(goal)].rotation = q;
}
void Animator::SetIKRotationWeight(AvatarIKGoal goal, float w) {
  ENGINE_IK_ONLY("SetIKRotationWeight")
  ik_.goals[static_cast<int>(goal)].rotationWeight = w;
}
#undef ENGINE_IK_ONLY

void Animator::OnEnable() { Runtime::Current().Get<AnimationSystem>().Add(this); }

void Animator::OnDisable() {
  Runtime::Current().Get<AnimationSystem>().Remove(this);
  // Enabled again, the animator starts from its default states, with parameters and layer weights
  // as they were.
  Rebind();
}

}  // namespace engine
