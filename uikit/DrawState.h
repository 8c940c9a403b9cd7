#pragma once
// Whether a sprite screen may keep last frame's list of quads. Everything that decides which
// sprites the controls hand over, in which order, is kept in Tracked members or says Changed()
// itself: visibility, enabling, button states, parents, child and sprite lists. Controls whose
// drawing follows the clock (animations, scrollers, blinking buttons) say Live() while they draw,
// and the screen draws again next frame. What a sprite shows is not this: the mesh follows each
// sprite's own revision.
#include <cstdint>

class DrawState {
 public:
  static uint64_t Revision() { return s_Revision; }
  static void Changed() { ++s_Revision; }
  static void Live() { s_Live = true; }
  // Whether a control said Live() since the last call.
  static bool TakeLive() {
    bool live = s_Live;
    s_Live = false;
    return live;
  }

 private:
  static inline uint64_t s_Revision = 1;
  static inline bool s_Live = false;
};

// A value whose every change is a DrawState change.
template <class T>
class Tracked {
 public:
  Tracked(T value) : m_Value(value) {}  // NOLINT: stands in for a plain member
  Tracked& operator=(T value) {
    if (!(m_Value == value)) {
      m_Value = value;
      DrawState::Changed();
    }
    return *this;
  }
  operator T() const { return m_Value; }  // NOLINT

 private:
  T m_Value;
};
