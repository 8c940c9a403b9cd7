#pragma once
// The window driver as the program uses it: a window (shown, or hidden for offscreen frames),
// the frame renderer, the input feed and the sound. While it is open, ScreenCapture reads the
// frames it draws. One at a time.
#include <memory>
#include <string>

#include "engine/render/ScreenCapture.h"

namespace engine {

class DisplayWindow;
class FrameRenderer;
class Runtime;
class SoundOut;
class WindowInput;

struct DisplayOptions {
  int width = 960;
  int height = 640;
  bool hidden = false;  // draws offscreen only: no input, no sound
  bool vsync = true;
  bool mute = false;
  std::string title = "trio";
};

class DisplayDriver {
 public:
  DisplayDriver();
  ~DisplayDriver();
  DisplayDriver(const DisplayDriver&) = delete;
  DisplayDriver& operator=(const DisplayDriver&) = delete;

  // Opens the window and its GL context; false with a one-line reason (no display, no GL 3.3).
  bool Open(const DisplayOptions& options, std::string& error);
  // Feeds the runtime: the screen the game sees takes the window's size, the window's input
  // reaches it from the next frame on (after the input script's), and its plays are heard
  // (the audio device opens here, so that a missing one is warned in the run's log).
  // Call after the runtime's input driver exists.
  void Attach(Runtime& runtime);

  // Takes the window's events: input is queued for the next frame and a resize becomes the
  // screen's size. False once the window was closed.
  bool PollEvents();
  // Draws the runtime's frame and, for a shown window, puts it on screen (waiting for vsync
  // when it is on).
  void DrawFrame();
  // The last frame drawn as a PNG file; false (logged) when it cannot be written.
  bool SaveFrame(const std::string& path);
  ScreenImage ReadFrame(int channels) const;

  bool vsync() const;
  bool closed() const { return closed_; }
  DisplayWindow& window() { return *window_; }
  FrameRenderer& renderer() { return *renderer_; }
  // The input feed once attached (null before).
  WindowInput* input() { return input_; }

 private:
  void FollowWindowSize();
  void Draw();

  std::unique_ptr<DisplayWindow> window_;
  std::unique_ptr<FrameRenderer> renderer_;
  std::unique_ptr<SoundOut> sound_;
  WindowInput* input_ = nullptr;  // owned by the runtime
  Runtime* runtime_ = nullptr;
  DisplayOptions options_;
  bool closed_ = false;
  bool open_ = false;
  long long drawnFrame_ = -1;  // the frame count when the last frame was drawn
};

}  // namespace engine
