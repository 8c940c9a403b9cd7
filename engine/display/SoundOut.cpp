/*
 * Turns the engine's audio state into mixer voices, while SDL's audio thread pulls the mixed
 * samples through a callback. Open decides whether the game is followed at all; Update then
 * compares the runtime's sources and journal with what it has already started. Looping sources
 * keep a tracked voice, while other plays are started once and left to end by themselves. The
 * callback touches only the mixer, so the rest of the state needs no lock.
 */
#include "engine/display/SoundOut.h"

#include <SDL.h>

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/display/detail/Warnings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

namespace engine {
namespace {

// Entries are recognised by value: two plays equal in all six fields count as the same one.
bool SamePlay(const AudioPlay& a, const AudioPlay& b) {
  return a.time == b.time && a.clip == b.clip && a.object == b.object && a.volume == b.volume &&
         a.oneShot == b.oneShot && a.muted == b.muted;
}

// SDL gives the size in bytes; with mono 32-bit floats a request of 4096 bytes is 1024 frames.
void Callback(void* user, Uint8* stream, int bytes) {
  static_cast<SoundMixer*>(user)->Mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(sizeof(float)));
}

}  // namespace

SoundOut::~SoundOut() {
  // Closing the device ends the callbacks, which use mixer_, before the members are destroyed.
  if (device_) SDL_CloseAudioDevice(device_);
  if (audioStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SoundOut::Open(bool mute, bool device) {
  mute_ = mute;
  following_ = !mute;
  if (mute || !device) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    detail::WarnOnce("audio", std::string("no audio device (") + SDL_GetError() + "); the game is silent");
    following_ = false;
    return false;
  }
  // Set before the device is opened, so the destructor shuts the subsystem down even if that
  // fails.
  audioStarted_ = true;
  SDL_AudioSpec want{}, have{};
  want.freq = SoundMixer::kRate;
  want.format = AUDIO_F32SYS;
  want.channels = 1;
  want.samples = 1024;
  want.callback = Callback;
  want.userdata = &mixer_;
  // The last 0 allows no format changes: SDL converts for the hardware, and the callback can count
  // on mono floats at kRate.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (!device_) {
    detail::WarnOnce("audio", std::string("no audio device (") + SDL_GetError() + "); the game is silent");
    following_ = false;
    return false;
  }
  // SDL opens a device paused; callbacks start here.
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void SoundOut::Update() {
  if (!following_ || !Runtime::HasCurrent()) return;
  Runtime& rt = Runtime::Current();
  if (&rt != runtime_) {
    // Another run: what the last one played is over.
    runtime_ = &rt;
    journalSeen_ = 0;
    lastPlay_ = AudioPlay{};
    loops_.clear();
    mixer_.StopAll();
  }
  auto* audio = rt.Find<AudioSystem>();
  if (!audio) return;
  mixer_.SetMaster(audio->volume);
  mixer_.SetPaused(audio->pause);

  // Looping sources sound while they play, at their own volume.
  for (auto& [source, loop] : loops_) loop.seen = false;
  for (AudioSource* s : GameObject::FindObjectsOfType<AudioSource>()) {
    if (!s->loop || !s->clip || s->IsDestroying() || !s->isPlaying()) continue;
    float volume = s->mute ? 0 : s->volume;
    auto it = loops_.find(s);
    if (it != loops_.end() && it->second.clip != s->clip->name) {
      mixer_.Stop(it->second.voice);
      loops_.erase(it);
      it = loops_.end();
    }
    if (it == loops_.end()) it = loops_.emplace(s, Loop{mixer_.Start(s->clip->name, volume, true), s->clip->name}).first;
    mixer_.SetVolume(it->second.voice, volume);
    it->second.seen = true;
  }
  // After this sweep every key left in loops_ is a source found playing in this update, so the
  // journal loop below can dereference it.
  for (auto it = loops_.begin(); it != loops_.end();) {
    if (!it->second.seen) {
      mixer_.Stop(it->second.voice);
      it = loops_.erase(it);
    } else {
      ++it;
    }
  }

  // Every other play once, as the journal has it. The journal drops its older entries now and
  // then, so the place reached is found again by the last entry taken; when it is gone too,
  // what came meanwhile is skipped rather than heard all at once.
  const auto& journal = audio->journal();
  if (journalSeen_ > 0 && (journalSeen_ > journal.size() || !SamePlay(journal[journalSeen_ - 1], lastPlay_))) {
    size_t found = journal.size();
    // With journalSeen_ at 10 and the four oldest entries dropped, the last one taken has moved
    // from index 9 to 5, so reading goes on at 6.
    for (size_t k = std::min(journalSeen_, journal.size()); k-- > 0;)
      if (SamePlay(journal[k], lastPlay_)) {
        found = k + 1;
        break;
      }
    journalSeen_ = found;
  }
  for (; journalSeen_ < journal.size(); ++journalSeen_) {
    const AudioPlay& play = journal[journalSeen_];
    lastPlay_ = play;
    // lastPlay_ is already set, so a muted entry still counts as taken.
    if (play.muted) continue;
    bool looping = false;
    // A play that is not a one-shot, of a clip already looping on an object of that name, is taken
    // as the loop's own start; a second voice would double it.
    for (const auto& [source, loop] : loops_)
      if (loop.clip == play.clip && !play.oneShot && source->gameObject()->name == play.object) looping = true;
    if (!looping) mixer_.Start(play.clip, play.volume, false);
  }
}

}  // namespace engine
