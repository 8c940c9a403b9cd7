#pragma once
// The window's sound: each clip the game plays is heard as a short sound made from its name
// (tones, noise bursts, sweeps; a simple loop for music), mixed into one mono stream. Sounds
// are made once per clip and kept. Thread-safe: the audio device's thread calls Mix while the
// game's thread starts and stops voices.
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

class SoundMixer {
 public:
  static constexpr int kRate = 44100;

  enum class Kind { Blip, Burst, Sweep, Tone, Music };
  // What a clip sounds like, from its name; a looping clip is music.
  static Kind KindOf(const std::string& clip, bool loop);
  // The samples of the clip's sound (a music loop is its one pass), made on first use.
  std::shared_ptr<const std::vector<float>> SoundOf(const std::string& clip, bool loop);

  // Starts a voice; returns its id. A looping voice plays until stopped.
  int Start(const std::string& clip, float volume, bool loop);
  void SetVolume(int voice, float volume);
  void Stop(int voice);
  void StopAll();
  // Scales every voice (the listener's volume); a paused mixer writes silence and keeps its
  // voices where they are.
  void SetMaster(float volume);
  void SetPaused(bool paused);

  // Writes `frames` mono samples; voices that end are dropped.
  void Mix(float* out, int frames);
  int voices() const;

 private:
  struct Voice {
    std::shared_ptr<const std::vector<float>> samples;
    size_t at = 0;
    float volume = 1;
    bool loop = false;
  };
  mutable std::mutex mutex_;
  std::map<std::string, std::shared_ptr<const std::vector<float>>> sounds_;
  std::map<int, Voice> voices_;
  int next_ = 1;
  float master_ = 1;
  bool paused_ = false;
};

}  // namespace engine
