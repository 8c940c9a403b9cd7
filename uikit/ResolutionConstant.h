#pragma once
// The sprite scale: 1 on most screens, 0.5 on the small 480- and 320-pixel-wide ones. One
// process-wide number that AutoRect rewrites at nearly every call, that fonts, text and the
// material cache read, and that a screen may also set directly (until the next reset).
class ResolutionConstant {
 public:
  static inline float R = 1;

  // Back to 1 (tests).
  static void ResetForTests() { R = 1; }
};
