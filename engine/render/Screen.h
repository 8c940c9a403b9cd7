#pragma once
// The device screen. Headless, its size is whatever the program or a test sets.

namespace engine {

class Screen {
 public:
  static int width();
  static int height();
  static void SetSize(int width, int height);
  static float dpi();
};

}  // namespace engine
