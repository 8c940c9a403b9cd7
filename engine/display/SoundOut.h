#pragma once
// The sound of a window run through SDL2's audio device. Not written yet: the plays are only
// journaled, as headless.
namespace engine {

class Runtime;

class SoundOut {
 public:
  SoundOut() = default;
  ~SoundOut() = default;
  bool Open(bool mute) {
    mute_ = mute;
    return true;
  }
  void Attach(Runtime&) {}
  void Update() {}

 private:
  bool mute_ = false;
};

}  // namespace engine
