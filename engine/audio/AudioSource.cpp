/*
 * Keeps playback as time stamps on the game clock instead of advancing a position each frame.
 * Begin stamps a start time and either journals the play at once through StartDue or queues the
 * source with AudioSystem, which calls StartDue later. isPlaying and time derive their answers
 * from the stamps, the clip and the current pitch whenever they are asked. One-shots are tracked
 * apart, by a single end time.
 */
#include "engine/audio/AudioSource.h"

#include <cmath>
#include <limits>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObjectCore.h"

namespace engine {

double AudioSource::Now() const { return Time::timeAsDouble(); }

// The magnitude of the pitch counts, so -2 lasts as long as 2: a 3 second clip takes 1.5 seconds.
// A pitch near zero would divide by almost nothing and gives infinity instead.
double AudioSource::Duration(const AudioClip& c) const {
  double p = std::fabs(static_cast<double>(pitch));
  if (p < 1e-6) return std::numeric_limits<double>::infinity();
  return static_cast<double>(c.length) / p;
}

void AudioSource::Begin(double delay) {
  if (!clip) return;
  if (!isActiveAndEnabled()) {
    Debug::LogWarning("cannot play the disabled audio source on " + gameObject()->name);
    return;
  }
  // Starting again overwrites the stamps, so a play already under way restarts and a paused source
  // is no longer paused.
  state_.playing = true;
  state_.paused = false;
  state_.startTime = Now() + (delay > 0 ? delay : 0);
  if (delay > 0) {
    state_.pendingStart = true;
    Runtime::Current().Get<AudioSystem>().Schedule(this);
  } else {
    StartDue();
  }
}

// The clip is checked again because it may have been cleared during the delay. Name, volume and
// mute are read now, so the journal shows their values at the start, not at the PlayDelayed call.
void AudioSource::StartDue() {
  state_.pendingStart = false;
  if (!clip) return;
  Runtime::Current().Get<AudioSystem>().Record(clip->name, gameObject()->name, volume, false, mute);
}

void AudioSource::Play() { Begin(0); }
void AudioSource::PlayDelayed(float delay) { Begin(delay); }

// Any entry in AudioSystem's delayed list stays there; clearing pendingStart makes the next frame
// step drop it.
void AudioSource::Stop() {
  state_.playing = false;
  state_.paused = false;
  state_.pendingStart = false;
  state_.oneShotEnd = -1;
}

void AudioSource::Pause() {
  if (!state_.playing || state_.paused) return;
  state_.paused = true;
  state_.pausedAt = Now();
}

void AudioSource::UnPause() {
  if (!state_.paused) return;
  // Moving the start by the length of the pause keeps the position. Started at 10, paused at 12
  // and resumed at 20, the start becomes 18, so 2 seconds have still elapsed. A delay that was
  // still running keeps its remainder the same way.
  state_.startTime += Now() - state_.pausedAt;
  state_.paused = false;
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
  if (!oneShot) {
    Debug::LogWarning("PlayOneShot on " + gameObject()->name + " was called with a null clip");
    return;
  }
  if (!isActiveAndEnabled()) {
    Debug::LogWarning("cannot play the disabled audio source on " + gameObject()->name);
    return;
  }
  Runtime::Current().Get<AudioSystem>().Record(oneShot->name, gameObject()->name, volume * volumeScale, true,
                                               mute);
  double end = Now() + Duration(*oneShot);
  // Overlapping one-shots share this field, so it only moves later: a short clip must not cut off
  // a longer one.
  if (end > state_.oneShotEnd) state_.oneShotEnd = end;
}

bool AudioSource::isPlaying() const {
  double now = Now();
  // One-shots are tested first, so they count as playing even while the main clip is paused or
  // absent.
  if (state_.oneShotEnd > now) return true;
  if (!state_.playing || state_.paused || !clip) return false;
  if (loop) return true;
  // During a delay the difference is negative, which is below any duration, so a scheduled source
  // already counts as playing.
  return now - state_.startTime < Duration(*clip);
}

float AudioSource::time() const {
  if (!state_.playing || !clip) return 0;
  double elapsed = (state_.paused ? state_.pausedAt : Now()) - state_.startTime;
  if (elapsed <= 0) return 0;
  double pos = elapsed * std::fabs(static_cast<double>(pitch));
  double length = clip->length;
  if (length <= 0) return 0;
  if (loop) return static_cast<float>(std::fmod(pos, length));
  return static_cast<float>(pos < length ? pos : length);
}

void AudioSource::SetTime(float seconds) {
  if (!clip) return;
  double p = std::fabs(static_cast<double>(pitch));
  double ref = state_.paused ? state_.pausedAt : Now();
  // Inverts time(): at pitch 2, seeking to 3 places the start 1.5 seconds back, and 1.5 * 2 reads
  // as 3. While paused the reference is pausedAt, since time() measures from there.
  state_.startTime = ref - (p > 1e-6 ? seconds / p : 0);
}

AudioSource* AudioSource::PlayClipAtPoint(const std::shared_ptr<AudioClip>& clip, const Vector3& position,
                                          float volume) {
  if (!clip) {
    Debug::LogWarning("PlayClipAtPoint was called with a null clip");
    return nullptr;
  }
  GameObject* go = GameObject::Create("One shot audio");
  go->transform()->SetPosition(position);
  auto* source = go->AddComponent<AudioSource>();
  source->clip = clip;
  source->volume = volume;
  source->playOnAwake = true;
  // Inside an authoring scope the source is not enabled yet; it plays on its first enable.
  if (source->isActiveAndEnabled()) source->Play();
  Destroy(go, clip->length);
  return source;
}

// Every activation plays again, so a pooled object that is switched back on sounds again.
void AudioSource::OnEnable() {
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace engine
