#pragma once
// An animation clip as data: its name, length, how it wraps and the events it raises. There are
// no curves headless; what matters to game code is which clip plays at what time.
#include <any>
#include <string>
#include <vector>

namespace engine {

// What a clip does past its end. Default defers to the Animation's wrap mode (Once when that
// is Default too).
enum class WrapMode { Default, Once, Loop, PingPong, ClampForever };

// A method called by name on the animated object when playback passes `time` (seconds into
// the clip). The argument is `objectParameter` when it holds a value; otherwise the method
// gets whichever of the float, int or text parameter its type takes.
struct AnimationEvent {
  float time = 0;
  std::string functionName;
  float floatParameter = 0;
  int intParameter = 0;
  std::string stringParameter;
  std::any objectParameter;
};

struct AnimationClip {
  std::string name;
  float length = 1;  // seconds
  WrapMode wrapMode = WrapMode::Default;
  float frameRate = 60;
  std::vector<AnimationEvent> events;
  bool legacy = true;

  void AddEvent(AnimationEvent e) { events.push_back(std::move(e)); }
};

}  // namespace engine
