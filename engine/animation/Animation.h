#pragma once
// Named-clip animation as data: which clips play, at what time, weight and speed.
//
// Timing: a playing state's time advances after the frame step by deltaTime times its speed.
// Looping, ping-pong and clamp-forever states keep growing past the clip's length (and keep
// playing); a Once state stops and rewinds when it reaches the end. Play, CrossFade and Blend
// of a state that is not playing start it from time 0; one already playing keeps its time.
// Events of the clip call methods by name on this object as playback passes their times.
//
// Queued play: PlayQueued and CrossFadeQueued start a state in the frame in which the states
// playing before it (on its layer, or on every layer with StopAll) have all stopped; a queued
// cross-fade then fades the state in over fadeLength. A state that loops or clamps never ends
// by itself, so a state queued behind it waits until it is stopped. Queued states start in the
// order they were queued; Play, CrossFade and Stop drop the queued ones they would stop.
#include <array>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/core/NotCopied.h"
#include "engine/scene/Component.h"

namespace engine {

enum class PlayMode { StopSameLayer, StopAll };
// CompleteOthers waits for the states playing before; PlayNow starts at once.
enum class QueueMode { CompleteOthers, PlayNow };

class AnimationState {
 public:
  std::string name;
  std::shared_ptr<AnimationClip> clip;
  float time = 0;     // seconds since the play started (times speed)
  float speed = 1;
  float weight = 0;
  int layer = 0;
  WrapMode wrapMode = WrapMode::Default;  // Default: the clip's, then the Animation's
  bool enabled = false;                   // playing
  float length = 0;                       // the clip's length

  float normalizedTime() const { return length > 0 ? time / length : 0; }
  void SetNormalizedTime(float t) { time = t * length; }

 private:
  friend class Animation;
  float fadeTarget_ = 0;
  float fadeSpeed_ = 0;  // weight per second
  bool fading_ = false;
  bool stopWhenFaded_ = false;
  bool fresh_ = false;    // just started: an event at time 0 still fires
  uint64_t session_ = 0;  // changes at every start and stop
};

class Animation : public Behaviour {
 public:
  std::string clip;  // the default clip's name; the first clip added when left empty
  bool playAutomatically = true;  // plays the default clip at the start step, unless one plays
  WrapMode wrapMode = WrapMode::Default;

  // Adds a state for the clip under the name (the clip's own name when empty), replacing a
  // state of that name.
  void AddClip(std::shared_ptr<AnimationClip> c, std::string_view name = {});
  void RemoveClip(std::string_view name);
  std::shared_ptr<AnimationClip> GetClip(std::string_view name) const;
  int GetClipCount() const { return static_cast<int>(states_.size()); }

  // False (with a warning) when there is no such state.
  bool Play(PlayMode mode = PlayMode::StopSameLayer);
  bool Play(std::string_view name, PlayMode mode = PlayMode::StopSameLayer);
  // Fades the state in over fadeLength seconds and the others of its layer (or all) out,
  // stopping them once faded.
  void CrossFade(std::string_view name, float fadeLength = 0.3f, PlayMode mode = PlayMode::StopSameLayer);
  // Queues the state (see above). Returns it, or null (with a warning) when there is none.
  AnimationState* PlayQueued(std::string_view name, QueueMode queue = QueueMode::CompleteOthers,
                             PlayMode mode = PlayMode::StopSameLayer);
  AnimationState* CrossFadeQueued(std::string_view name, float fadeLength = 0.3f,
                                  QueueMode queue = QueueMode::CompleteOthers,
                                  PlayMode mode = PlayMode::StopSameLayer);
  // Whether a queued state waits to start.
  bool IsQueued(std::string_view name) const;
  // Fades the state towards targetWeight, leaving the others alone.
  void Blend(std::string_view name, float targetWeight = 1, float fadeLength = 0.3f);
  void Stop();
  void Stop(std::string_view name);
  void Rewind();
  void Rewind(std::string_view name);

  bool IsPlaying(std::string_view name) const;
  bool isPlaying() const;

  // The state of that name, null when there is none. Valid until the clip is removed.
  AnimationState* State(std::string_view name);
  const AnimationState* State(std::string_view name) const;
  AnimationState* operator[](std::string_view name) { return State(name); }
  std::list<AnimationState>& states() {
    found_.value = {};  // the caller may take states away
    return states_;
  }

  // Advances every playing state by dt seconds of game time and raises the clip events
  // passed. The animation system calls it after the frame step.
  void Advance(float dt);

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  WrapMode EffectiveWrap(const AnimationState& s) const;
  void StartState(AnimationState& s);
  void StopState(AnimationState& s);
  void FadeTo(AnimationState& s, float target, float fadeLength, bool stopWhenFaded);
  // Raises the events of s whose times lie between from and to (unwrapped state times).
  bool FireEvents(AnimationState& s, float from, float to, bool includeFrom, WrapMode wrap);

  struct Queued {
    std::string name;
    float fadeLength;  // 0: played, not faded
    PlayMode mode;
  };
  // Drops the queued states that stopping s's layer (or all) would stop.
  void DropQueued(const AnimationState& s, PlayMode mode);
  void StartQueued();

  std::list<AnimationState> states_;
  // The two states found last by name, the latest first: a game asks for the same few every
  // frame. Forgotten when a state is removed; a copy finds its own.
  mutable NotCopied<std::array<const AnimationState*, 2>> found_;
  std::vector<Queued> queue_;
  bool startingQueued_ = false;
  uint64_t sessions_ = 0;
  // Whether Advance is running on this component; a copy made by an event is not stepping.
  struct Stepping {
    bool on = false;
    Stepping() = default;
    Stepping(const Stepping&) {}
    Stepping& operator=(const Stepping&) { return *this; }
  } advancing_;
  std::list<std::string> pendingRemoval_;
};

}  // namespace engine
