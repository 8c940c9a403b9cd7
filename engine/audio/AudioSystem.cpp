/*
 * Holds the play journal and the queue of delayed sources, and backs the static calls of
 * AudioJournal and AudioListener with the current runtime's AudioSystem. Sources call Record when
 * a play starts and Schedule when it is to start later; AfterFrameStep then starts those that have
 * come due.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cstddef>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Mathf.h"
#include "engine/core/Trace.h"

namespace engine {

void AudioSystem::Record(const std::string& clip, const std::string& object, float vol, bool oneShot,
                         bool muted) {
  // The older half goes when the journal doubles its kept length: at most 2 x kKept entries,
  // at a cost of one move per entry.
  if (journal_.size() >= 2 * AudioJournal::kKept)
    journal_.erase(journal_.begin(), journal_.end() - static_cast<std::ptrdiff_t>(AudioJournal::kKept - 1));
  journal_.push_back(AudioPlay{Time::time(), clip, object, vol, oneShot, muted});
  Trace::Emit(TraceEvent("audio").Str("clip", clip).Str("object", object));
}

// A source is queued once even if PlayDelayed is called again while it waits. The time is not
// stored here but read from the source, so the latest call decides.
void AudioSystem::Schedule(AudioSource* source) {
  if (std::find(delayed_.begin(), delayed_.end(), source) == delayed_.end()) delayed_.emplace_back(source);
}

void AudioSystem::AfterFrameStep() {
  if (delayed_.empty()) return;
  double now = Time::timeAsDouble();
  // The list is moved out before the loop, so sources kept for later can be added to delayed_
  // without disturbing the iteration.
  auto due = std::move(delayed_);
  delayed_.clear();
  for (auto& ref : due) {
    AudioSource* s = ref.get();
    // Drops sources that no longer exist and those whose pending start was cancelled by Stop or
    // overtaken by an immediate Play.
    if (!s || !s->state_.pendingStart) continue;
    // A paused source stays queued however late it is, because UnPause will move its start time.
    if (s->state_.paused || s->state_.startTime > now) {
      delayed_.push_back(ref);
      continue;
    }
    s->StartDue();
  }
}

const std::vector<AudioPlay>& AudioJournal::Entries() { return Runtime::Current().Get<AudioSystem>().journal(); }
void AudioJournal::Clear() { Runtime::Current().Get<AudioSystem>().journal().clear(); }
std::vector<AudioPlay> AudioJournal::Of(const std::string& clip) {
  std::vector<AudioPlay> out;
  for (const AudioPlay& p : Entries())
    if (p.clip == clip) out.push_back(p);
  return out;
}

float AudioListener::volume() { return Runtime::Current().Get<AudioSystem>().volume; }
void AudioListener::SetVolume(float v) { Runtime::Current().Get<AudioSystem>().volume = Mathf::Clamp01(v); }
bool AudioListener::pause() { return Runtime::Current().Get<AudioSystem>().pause; }
void AudioListener::SetPause(bool paused) { Runtime::Current().Get<AudioSystem>().pause = paused; }

}  // namespace engine
