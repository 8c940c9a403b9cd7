#pragma once
// A sound source as data. Plays are journaled (AudioJournal) and traced; whether the source is
// playing is worked out from the game clock: a play lasts the clip's length divided by the
// pitch in scaled game time, forever when looping. A source with no clip never plays.
#include <memory>

#include "engine/assets/Assets.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {

// How a 3D source fades with distance between minDistance and maxDistance.
enum class AudioRolloffMode { Logarithmic, Linear, Custom };

class AudioSource : public Behaviour {
 public:
  std::shared_ptr<AudioClip> clip;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool playOnAwake = true;  // plays whenever it is enabled
  bool mute = false;
  float spatialBlend = 0;
  float minDistance = 1;
  float maxDistance = 500;
  int priority = 128;
  bool bypassEffects = false;  // kept as data: headless there are no effects to bypass
  AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;

  void Play();
  // Plays after `delay` seconds of game time; playing counts from the call.
  void PlayDelayed(float delay);
  void Stop();
  void Pause();
  void UnPause();
  // Plays the clip over whatever else plays, without touching `clip` or `time()`. A source
  // that is not active and enabled, or a null clip, plays nothing (logged).
  void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1);

  bool isPlaying() const;
  // Seconds into the clip: wraps when looping, stays at the end when done.
  float time() const;
  void SetTime(float seconds);

  // Plays the clip at a point on a new object named "One shot audio" that is destroyed once
  // the clip is over. Returns the source (null for a null clip).
  static AudioSource* PlayClipAtPoint(const std::shared_ptr<AudioClip>& clip, const Vector3& position,
                                      float volume = 1);

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class AudioSystem;
  // Seconds of game time one pass of the clip takes; infinite at pitch 0.
  double Duration(const AudioClip& c) const;
  double Now() const;
  void Begin(double delay);
  void StartDue();  // the delayed start has come

  // Playback is not copied: a copy of the object starts silent, as a new source does.
  struct Playback {
    double startTime = 0;  // game time playback (re)started from time 0 of the clip
    double pausedAt = 0;
    double oneShotEnd = -1;
    bool playing = false;
    bool paused = false;
    bool pendingStart = false;
    Playback() = default;
    Playback(const Playback&) {}
    Playback& operator=(const Playback&) { return *this; }
  } state_;
};

}  // namespace engine
