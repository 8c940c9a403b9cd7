/*
 * Runs the translation and rotation channels through one shared template. Update advances the time
 * and computes the values, while the getters also move the state on: from doing to wait_end in
 * Update, then to end and on to none or doing in the getters. Reading is therefore part of the
 * animation, and a channel that is not read stays at its end.
 */
#include "uikit/UIAnimations.h"

namespace {

// One channel's fields, whatever the type of its value.
template <class T>
struct Channel {
  // The references point into the UIAnimations object, so a Channel made for a single call still
  // changes the lasting state.
  UIAnimations::state& st;
  float& elapsed;
  float duration;
  T& offset;
  T& start;
  T& current;
  bool& exchange;
  bool restore, loop, reverse;

  void Advance(float dt) {
    if (st != UIAnimations::doing) return;
    elapsed += dt;
    float fraction;
    if (duration <= 0) {
      // A zero duration would divide by zero: the channel is at its end at once.
      elapsed = duration;
      st = UIAnimations::wait_end;
      fraction = 1;
    } else {
      if (elapsed > duration) {
        // Capped so that the fraction is exactly 1 and the value lands on start + offset, however
        // long the last frame was.
        elapsed = duration;
        st = UIAnimations::wait_end;
      }
      fraction = elapsed / duration;
    }
    current = start + offset * fraction;
  }

  T Read() {
    if (st == UIAnimations::wait_end) {
      st = UIAnimations::end;
    } else if (st == UIAnimations::end) {
      if (loop) {
        st = UIAnimations::doing;
        if (reverse) Reverse();
      } else if (restore && reverse) {
        // exchange records that the way back has begun. With start 0 and offset 10, the first end
        // gives start 10 and offset -10; the second end, back at 0, reverses again to start 0 and
        // offset 10, and the channel goes idle.
        Reverse();
        if (!exchange) {
          exchange = true;
          st = UIAnimations::doing;
        } else {
          st = UIAnimations::none;
        }
      } else if (restore) {
        st = UIAnimations::none;
        // This read already returns the start value, so the jump back shows in the same frame.
        current = start;
      } else {
        st = UIAnimations::none;
      }
      elapsed = 0;
    }
    return current;
  }

  void Reverse() {
    offset = offset * -1.0f;
    start = current;
  }
};

// The values are matched to Channel's fields by position, so both lists must keep the same order.
Channel<engine::Vector2> Translation(UIAnimations& a) {
  return {a.translate_state,   a.translate_duringtime, a.translate_time,
          a.translate_offset,  a.translate_start,      a.translate_current,
          a.translate_exchange, a.translate_restore,   a.translate_loop,
          a.translate_reverse};
}

Channel<float> Rotation(UIAnimations& a) {
  return {a.rotate_state,    a.rotate_duringtime, a.rotate_time,   a.rotate_angle,
          a.rotate_start,    a.rotate_current,    a.rotate_exchange, a.rotate_restore,
          a.rotate_loop,     a.rotate_reverse};
}

}  // namespace

void UIAnimations::Reset() {
  translate_state = none;
  translate_duringtime = 0;
  translate_current = engine::Vector2();
  translate_exchange = false;
  rotate_state = none;
  rotate_duringtime = 0;
  rotate_current = 0;
  rotate_exchange = false;
}

void UIAnimations::Start() {
  if (translate_have) translate_state = doing;
  if (rotate_have) rotate_state = doing;
}

void UIAnimations::Stop() { translate_state = none; }

void UIAnimations::Update(float deltaTime) {
  Translation(*this).Advance(deltaTime);
  Rotation(*this).Advance(deltaTime);
}

engine::Vector2 UIAnimations::GetTranslate() { return Translation(*this).Read(); }

float UIAnimations::GetRotate() { return Rotation(*this).Read(); }
