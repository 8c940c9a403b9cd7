#pragma once
// A small linear tween over a set of controls of an XML screen (UIHelper): a translation
// (an offset added to where each control stood when the animation started) and a rotation
// (absolute, from 0 towards the angle), each channel with its own end behaviour: stop, jump
// back (restore), play back once (restore + reverse), repeat (loop) or swing (loop + reverse).
// It only computes values; the screen applies them.
//
// Call order once per frame: Update, then the getter of every channel whose state is not none.
// The end value is returned in two frames: when time runs out and when the end is handled.
#include <vector>

#include "engine/core/Vector2.h"

class UIAnimations {
 public:
  enum state { none = 0, doing = 1, wait_end = 2, end = 3 };

  struct ControlData {
    int control_id = -1;
    engine::Vector2 pos;  // the control's position when the animation was started
  };

  UIAnimations() = default;

  // Both channels idle, elapsed 0, current values zero, exchange flags clear; offsets, angle,
  // start values and flags stay.
  void Reset();
  // Every channel the animation has goes to doing, from wherever its elapsed time stands.
  void Start();
  // The translation goes idle; the rotation keeps its state.
  void Stop();
  bool IsRuning() const { return IsTranslating() || IsRotating(); }
  bool IsTranslating() const { return translate_state != none; }
  bool IsRotating() const { return rotate_state != none; }

  void Update(float deltaTime);
  // The channel's current value after moving its state on (end handling).
  engine::Vector2 GetTranslate();
  float GetRotate();

  int animation_id = 0;
  std::vector<ControlData> control_data;

  bool translate_have = false;
  float translate_time = 0;  // seconds; 0 reaches the end value at once
  engine::Vector2 translate_offset;
  bool translate_restore = false;
  bool translate_loop = false;
  bool translate_reverse = false;
  state translate_state = none;
  float translate_duringtime = 0;
  engine::Vector2 translate_start;
  engine::Vector2 translate_current;
  bool translate_exchange = false;

  bool rotate_have = false;
  float rotate_time = 0;
  float rotate_angle = 0;  // radians
  bool rotate_restore = false;
  bool rotate_loop = false;
  bool rotate_reverse = false;
  state rotate_state = none;
  float rotate_duringtime = 0;
  float rotate_start = 0;
  float rotate_current = 0;
  bool rotate_exchange = false;
};
