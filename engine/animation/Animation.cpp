/*
 * Keeps a list of named states and moves them on once per frame. Play, CrossFade, Blend and Stop
 * only change a state's flags, weight and fade; Advance then applies the fades, moves the times,
 * raises the clip events in between and ends finished states, and last of all starts queued ones.
 * Event handlers may call back into this component in the middle of that step. Two things make
 * this workable: session_, renewed at each start and stop, tells a step that its state was
 * restarted or stopped, and removals asked for during the step wait until its end.
 */
#include "engine/animation/Animation.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/detail/SendEvent.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObjectCore.h"

namespace engine {
// ---- clips and states -----------------------------------------------------------------------

void Animation::AddClip(std::shared_ptr<AnimationClip> c, std::string_view name) {
  if (!c) {
    Debug::LogWarning("Animation.AddClip on " + gameObject()->name + ": the clip is null");
    return;
  }
  AnimationState fresh;
  fresh.name = name.empty() ? c->name : std::string(name);
  fresh.length = c->length;
  fresh.wrapMode = c->wrapMode;
  fresh.clip = std::move(c);
  if (clip.empty()) clip = fresh.name;
  std::erase(pendingRemoval_, fresh.name);  // a clip removed and added again by an event stays
  // The new state is assigned into the old list node, so pointers to it, the lookup cache and a
  // running Advance stay valid. Playback does not carry over: the replacement is stopped, with
  // default speed, weight and layer.
  if (AnimationState* old = State(fresh.name)) {
    *old = std::move(fresh);
    // A new session number tells a FireEvents loop under way on this state to stop sending the old
    // clip's events.
    old->session_ = ++sessions_;
  } else {
    states_.push_back(std::move(fresh));
  }
}

void Animation::RemoveClip(std::string_view name) {
  // Erasing a node here would pull it from under the loop in Advance, so the name is kept and
  // removed after the loop. Until then the state can still be found and played.
  if (advancing_.on) {
    pendingRemoval_.emplace_back(name);
    return;
  }
  states_.remove_if([&](const AnimationState& s) { return s.name == name; });
  // The cache may point at the erased node, so it is emptied before the next lookup.
  found_.value = {};
}

std::shared_ptr<AnimationClip> Animation::GetClip(std::string_view name) const {
  const AnimationState* s = State(name);
  return s ? s->clip : nullptr;
}

AnimationState* Animation::State(std::string_view name) {
  return const_cast<AnimationState*>(std::as_const(*this).State(name));
}

const AnimationState* Animation::State(std::string_view name) const {
  // The cached names are compared again at each lookup, so a state renamed from outside is not
  // returned under its old name. A hit in the second place swaps the two; a hit in the list pushes
  // the former first to second place.
  auto& found = found_.value;
  if (found[0] && found[0]->name == name) return found[0];
  if (found[1] && found[1]->name == name) {
    std::swap(found[0], found[1]);
    return found[0];
  }
  for (auto& s : states_)
    if (s.name == name) {
      found = {&s, found[0]};
      return &s;
    }
  return nullptr;
}

// The first mode that is not Default wins, in the order state, clip, component, and Once is the
// fallback. AddClip copies the clip's mode into the state, so the clip is asked only when the
// state's own mode is Default.
WrapMode Animation::EffectiveWrap(const AnimationState& s) const {
  if (s.wrapMode != WrapMode::Default) return s.wrapMode;
  if (s.clip && s.clip->wrapMode != WrapMode::Default) return s.clip->wrapMode;
  return wrapMode != WrapMode::Default ? wrapMode : WrapMode::Once;
}

// Leaves the weight alone; the callers set it, to 1 for a plain play and to 0 before a fade.
void Animation::StartState(AnimationState& s) {
  s.enabled = true;
  s.time = 0;
  s.fresh_ = true;
  s.fading_ = false;
  s.session_ = ++sessions_;
}

void Animation::StopState(AnimationState& s) {
  s.enabled = false;
  s.time = 0;
  s.weight = 0;
  s.fading_ = false;
  s.fresh_ = false;
  s.session_ = ++sessions_;
}

// Needs a fadeLength above 0, which CrossFade and Blend check before calling. The speed comes from
// the weight still to cover: from 0.4 to 0 in 0.2 seconds is 2 per second. A state already at its
// target does not fade, and is stopped at once if it was to stop at 0.
void Animation::FadeTo(AnimationState& s, float target, float fadeLength, bool stopWhenFaded) {
  float distance = std::fabs(target - s.weight);
  if (distance <= 0) {
    s.fading_ = false;
    if (stopWhenFaded && target <= 0) StopState(s);
    return;
  }
  s.fading_ = true;
  s.fadeTarget_ = target;
  s.fadeSpeed_ = distance / fadeLength;
  s.stopWhenFaded_ = stopWhenFaded;
}

// ---- playing --------------------------------------------------------------------------------

bool Animation::Play(PlayMode mode) {
  if (clip.empty()) {
    Debug::LogWarning("Animation.Play on " + gameObject()->name + ": there is no default clip");
    return false;
  }
  return Play(clip, mode);
}

bool Animation::Play(std::string_view name, PlayMode mode) {
  AnimationState* s = State(name);
  if (!s) {
    Debug::LogWarning("the animation state " + std::string(name) + " could not be played on " +
                      gameObject()->name + ": there is no such clip");
    return false;
  }
  DropQueued(*s, mode);
  for (auto& o : states_)
    if (&o != s && o.enabled && (mode == PlayMode::StopAll || o.layer == s->layer)) StopState(o);
  // A state already playing keeps its time, but its weight jumps to 1 and a fade in progress is
  // dropped, including one that would have stopped it.
  if (!s->enabled) StartState(*s);
  s->weight = 1;
  s->fading_ = false;
  return true;
}

void Animation::CrossFade(std::string_view name, float fadeLength, PlayMode mode) {
  if (fadeLength <= 0) {
    Play(name, mode);
    return;
  }
  AnimationState* s = State(name);
  if (!s) {
    Debug::LogWarning("the animation state " + std::string(name) + " could not be faded in on " +
                      gameObject()->name + ": there is no such clip");
    return;
  }
  DropQueued(*s, mode);
  for (auto& o : states_)
    if (&o != s && o.enabled && (mode == PlayMode::StopAll || o.layer == s->layer)) FadeTo(o, 0, fadeLength, true);
  if (!s->enabled) {
    StartState(*s);
    s->weight = 0;
  }
  // The fade starts from the present weight, so a state caught half faded out rises from there.
  // Passing false also cancels the stop its earlier fade-out had planned.
  FadeTo(*s, 1, fadeLength, false);
}

// A state blended to 0 is not stopped: it stays enabled, and its time and events go on.
void Animation::Blend(std::string_view name, float targetWeight, float fadeLength) {
  AnimationState* s = State(name);
  if (!s) {
    Debug::LogWarning("the animation state " + std::string(name) + " could not be blended on " +
                      gameObject()->name + ": there is no such clip");
    return;
  }
  if (!s->enabled) {
    StartState(*s);
    s->weight = 0;
  }
  if (fadeLength <= 0) {
    s->weight = targetWeight;
    s->fading_ = false;
  } else {
    FadeTo(*s, targetWeight, fadeLength, false);
  }
}

void Animation::Stop() {
  queue_.clear();
  for (auto& s : states_) StopState(s);
}

void Animation::Stop(std::string_view name) {
  std::erase_if(queue_, [&](const Queued& q) { return q.name == name; });
  if (AnimationState* s = State(name)) StopState(*s);
}

// ---- queued play ----------------------------------------------------------------------------

AnimationState* Animation::PlayQueued(std::string_view name, QueueMode queue, PlayMode mode) {
  return CrossFadeQueued(name, 0, queue, mode);
}

AnimationState* Animation::CrossFadeQueued(std::string_view name, float fadeLength, QueueMode queue,
                                           PlayMode mode) {
  AnimationState* s = State(name);
  if (!s) {
    Debug::LogWarning("the animation state " + std::string(name) + " could not be queued on " +
                      gameObject()->name + ": there is no such clip");
    return nullptr;
  }
  queue_.push_back({std::string(name), std::max(fadeLength, 0.0f), mode});
  // PlayNow takes its entry straight off again and starts it with startingQueued_ set, which keeps
  // DropQueued from throwing away the entries already waiting.
  if (queue == QueueMode::PlayNow) {
    Queued q = queue_.back();
    queue_.pop_back();
    startingQueued_ = true;
    if (q.fadeLength > 0)
      CrossFade(q.name, q.fadeLength, q.mode);
    else
      Play(q.name, q.mode);
    startingQueued_ = false;
  }
  // This is the state itself, not a copy for this one play, so changes to its speed or layer also
  // affect its other plays.
  return s;
}

bool Animation::IsQueued(std::string_view name) const {
  return std::any_of(queue_.begin(), queue_.end(), [&](const Queued& q) { return q.name == name; });
}

// Entries whose clip has been removed are dropped as well. While a queued state is being started
// nothing is dropped, or it would take the entries behind it along.
void Animation::DropQueued(const AnimationState& s, PlayMode mode) {
  if (startingQueued_) return;
  std::erase_if(queue_, [&](const Queued& q) {
    const AnimationState* other = State(q.name);
    return !other || mode == PlayMode::StopAll || other->layer == s.layer;
  });
}

void Animation::StartQueued() {
  // An entry waits while an earlier entry or a playing state is in its scope. With A and B queued
  // on layer 0, C on layer 1 and nothing playing, A starts, B then waits for A, and C starts in
  // the same pass. The index moves on only past waiting entries, since erasing shifts the next one
  // into place.
  for (size_t i = 0; i < queue_.size();) {
    const Queued q = queue_[i];
    const AnimationState* s = State(q.name);
    if (!s) {
      queue_.erase(queue_.begin() + static_cast<long>(i));
      continue;
    }
    auto inScope = [&](const AnimationState& o) { return q.mode == PlayMode::StopAll || o.layer == s->layer; };
    bool waiting = false;
    for (size_t j = 0; j < i && !waiting; ++j)
      if (const AnimationState* before = State(queue_[j].name); before && inScope(*before)) waiting = true;
    for (const auto& o : states_)
      if (!waiting && o.enabled && inScope(o)) waiting = true;
    if (waiting) {
      ++i;
      continue;
    }
    queue_.erase(queue_.begin() + static_cast<long>(i));
    startingQueued_ = true;
    if (q.fadeLength > 0)
      CrossFade(q.name, q.fadeLength, q.mode);
    else
      Play(q.name, q.mode);
    startingQueued_ = false;
  }
}

void Animation::Rewind() {
  for (auto& s : states_) s.time = 0;
}

void Animation::Rewind(std::string_view name) {
  if (AnimationState* s = State(name)) s->time = 0;
}

bool Animation::IsPlaying(std::string_view name) const {
  const AnimationState* s = State(name);
  return s && s->enabled;
}

bool Animation::isPlaying() const {
  return std::any_of(states_.begin(), states_.end(), [](const AnimationState& s) { return s.enabled; });
}

// ---- stepping -------------------------------------------------------------------------------

bool Animation::FireEvents(AnimationState& s, float from, float to, bool includeFrom, WrapMode wrap) {
  // Returns false only when a handler destroyed this component; the caller must then touch no
  // member. Being stopped or restarted by a handler still returns true.
  if (!s.clip || s.clip->events.empty()) return true;
  const bool forward = to >= from;
  // The start of the span is left out because the previous step already covered it as its end;
  // otherwise an event exactly there would fire twice. A fresh state includes it, so an event at
  // time 0 fires.
  auto inRange = [&](float u) {
    if (forward) return (includeFrom ? u >= from : u > from) && u <= to;
    return (includeFrom ? u <= from : u < from) && u >= to;
  };
  struct Due {
    float at;
    size_t index;
  };
  std::vector<Due> due;
  const float length = s.length;
  const float lo = std::min(from, to), hi = std::max(from, to);
  const auto& events = s.clip->events;
  for (size_t i = 0; i < events.size(); ++i) {
    float e = events[i].time;
    bool periodic = (wrap == WrapMode::Loop || wrap == WrapMode::PingPong) && length > 0;
    if (!periodic) {
      if (inRange(e)) due.push_back({e, i});
      continue;
    }
    // State times are not wrapped, so a repeating event is looked for at base + k * period. A
    // looping clip of length 2 with an event at 0.5, stepped from 1.9 to 2.6, fires at 2.5. With
    // ping-pong the period is 4 and the way back adds the base 3.5. An event at either end of the
    // clip is passed once per period and has one base.
    float period = wrap == WrapMode::Loop ? length : 2 * length;
    float bases[2] = {e, 2 * length - e};
    int baseCount = (wrap == WrapMode::PingPong && e > 0 && e < length) ? 2 : 1;
    for (int b = 0; b < baseCount; ++b) {
      long first = static_cast<long>(std::floor((lo - bases[b]) / period)) - 1;
      long last = static_cast<long>(std::ceil((hi - bases[b]) / period)) + 1;
      // A step far longer than the clip raises each event a bounded number of times.
      if (last - first > 1000) first = last - 1000;
      for (long k = first; k <= last; ++k) {
        float u = bases[b] + static_cast<float>(k) * period;
        if (inRange(u)) due.push_back({u, i});
      }
    }
  }
  if (due.empty()) return true;
  std::stable_sort(due.begin(), due.end(), [forward](const Due& a, const Due& b) {
    return forward ? a.at < b.at : a.at > b.at;
  });
  Ref<Animation> self(this);
  // The session is noted before the first handler runs. If a handler stops, restarts or replaces
  // the state, the remaining events belong to a play that is over and are not sent.
  const uint64_t session = s.session_;
  std::shared_ptr<AnimationClip> held = s.clip;  // the callback may replace the state's clip
  for (const Due& d : due) {
    detail::SendAnimationEvent(*gameObject(), held->events[d.index]);
    if (!self) return false;
    if (s.session_ != session || !s.enabled) break;
  }
  return true;
}

void Animation::Advance(float dt) {
  // Stays set when the function returns early below, because the component is gone by then.
  advancing_.on = true;
  for (auto& s : states_) {
    if (!s.enabled) continue;
    if (s.fading_) {
      // Fades run on dt alone, unaffected by the state's speed. The weight is clamped to the
      // target, so the equality test below is exact.
      float step = s.fadeSpeed_ * dt;
      s.weight = s.weight < s.fadeTarget_ ? std::min(s.fadeTarget_, s.weight + step)
                                          : std::max(s.fadeTarget_, s.weight - step);
      if (s.weight == s.fadeTarget_) {
        s.fading_ = false;
        if (s.stopWhenFaded_ && s.fadeTarget_ <= 0) {
          StopState(s);
          continue;
        }
      }
    }
    const WrapMode wrap = EffectiveWrap(s);
    const float from = s.time;
    float to = from + dt * s.speed;
    const bool fresh = s.fresh_;
    // Cleared before the events are sent, so that a handler restarting the state can set it again
    // for the next step.
    s.fresh_ = false;
    const uint64_t session = s.session_;
    // A Once state is cut off at its end: with length 1, a step from 0.9 to 1.1 becomes 0.9 to 1,
    // so events at the very end still fire. It is stopped after them, unless a handler changed the
    // session.
    const bool ends = wrap == WrapMode::Once && ((s.speed >= 0 && to >= s.length) || (s.speed < 0 && to <= 0));
    if (ends) to = s.speed >= 0 ? s.length : 0;
    s.time = to;
    if (!FireEvents(s, from, to, fresh, wrap)) return;  // an event destroyed this component
    if (ends && s.session_ == session) StopState(s);
  }
  advancing_.on = false;
  // The flag must be off by now, or RemoveClip would add to the very list being walked.
  for (auto& name : pendingRemoval_) RemoveClip(name);
  pendingRemoval_.clear();
  StartQueued();
}

void Animation::Start() {
  // Code that set up the object before its start step may already have played a clip.
  if (playAutomatically && !clip.empty() && State(clip) && !isPlaying()) Play();
}

void Animation::OnEnable() { Runtime::Current().Get<AnimationSystem>().Add(this); }
void Animation::OnDisable() { Runtime::Current().Get<AnimationSystem>().Remove(this); }

}  // namespace engine
