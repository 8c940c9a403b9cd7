#pragma once
// The audio side of a runtime: the listener's settings (engine-wide, kept across scene loads),
// the journal, and sources whose delayed start is due. Made on first use through
// Runtime::Current().Get<AudioSystem>().
#include <string>
#include <vector>

#include "engine/audio/AudioJournal.h"
#include "engine/scene/Object.h"
#include "engine/scene/Runtime.h"

namespace engine {

class AudioSource;

class AudioSystem : public Subsystem {
 public:
  float volume = 1;
  bool pause = false;

  // Adds a journal entry and emits the trace's audio event.
  void Record(const std::string& clip, const std::string& object, float volume, bool oneShot, bool muted);
  // The latest plays, oldest first (AudioJournal::kKept of them at least).
  std::vector<AudioPlay>& journal() { return journal_; }

  // A source whose play starts later; it is journaled when it does.
  void Schedule(AudioSource* source);
  void AfterFrameStep() override;

 private:
  std::vector<AudioPlay> journal_;
  std::vector<Ref<AudioSource>> delayed_;
};

}  // namespace engine
