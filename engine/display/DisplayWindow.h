#pragma once
// The window the display driver draws into: an SDL2 window with an OpenGL 3.3 core context.
// One at a time; Open initialises SDL's video, the destructor closes the window and quits it.
// A hidden window serves offscreen frames (screenshots of a headless run under a virtual
// display).
#include <string>

struct SDL_Window;

namespace engine {

struct WindowOptions {
  int width = 960;
  int height = 640;
  bool hidden = false;
  bool vsync = true;
  std::string title = "trio";
};

class DisplayWindow {
 public:
  DisplayWindow() = default;
  ~DisplayWindow();
  DisplayWindow(const DisplayWindow&) = delete;
  DisplayWindow& operator=(const DisplayWindow&) = delete;

  // Whether a window can be opened here: an X11 or Wayland display is named and SDL's video
  // starts on it. `why` says what is missing when not.
  static bool DisplayAvailable(std::string* why = nullptr);

  // Opens the window and makes its context current; false with a one-line reason.
  bool Open(const WindowOptions& options, std::string& error);
  bool isOpen() const { return window_ != nullptr; }
  // The drawable size in pixels (0 x 0 while minimised).
  int width() const;
  int height() const;
  // Shows the frame drawn into the window's framebuffer; waits for vsync when it is on.
  void Present();
  // Whether swaps wait for vsync (the driver may refuse it; the loop then paces itself).
  bool vsync() const { return vsync_; }
  SDL_Window* sdl() const { return window_; }

 private:
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool vsync_ = false;
  bool videoStarted_ = false;
};

}  // namespace engine
