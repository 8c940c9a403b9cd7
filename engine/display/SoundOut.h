#pragma once
// The window run's sound through SDL2's audio device: after each frame it follows the audio
// system (its journal of plays, the looping sources still playing, the listener's volume and
// pause) and starts and stops the mixer's voices to match; muted plays and muted sources are
// silent. With `mute` (the program's --mute) no device is opened and nothing is heard. A
// machine with no audio device is silent too (warned once).
#include <map>
#include <string>

#include "engine/audio/AudioJournal.h"
#include "engine/display/SoundMixer.h"

namespace engine {

class AudioSource;

class SoundOut {
 public:
  SoundOut() = default;
  ~SoundOut();
  SoundOut(const SoundOut&) = delete;
  SoundOut& operator=(const SoundOut&) = delete;

  // Opens the device unless `mute`; `device` false follows the game without a device (tests
  // pull the mixer's samples themselves). False when no device could be opened.
  bool Open(bool mute, bool device = true);
  // Follows the current runtime's audio; call once a frame.
  void Update();
  SoundMixer& mixer() { return mixer_; }
  bool heard() const { return device_ != 0; }

 private:
  SoundMixer mixer_;
  unsigned device_ = 0;
  bool mute_ = false;
  bool following_ = false;
  bool audioStarted_ = false;
  const void* runtime_ = nullptr;
  size_t journalSeen_ = 0;
  AudioPlay lastPlay_;  // the last journal entry taken
  struct Loop {
    int voice = 0;
    std::string clip;
    bool seen = false;
  };
  std::map<const AudioSource*, Loop> loops_;
};

}  // namespace engine
