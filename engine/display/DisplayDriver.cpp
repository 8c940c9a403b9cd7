/*
 * Ties a window, a frame renderer, input and sound into one driver for a runtime. Open must
 * succeed first, as it creates the GL context the renderer needs; Attach then connects the
 * runtime, after which the program alternates PollEvents and DrawFrame. Frames are drawn offscreen
 * by the renderer and copied to the window only when it is shown, so saving and reading work the
 * same for a hidden one. The frame count of the last draw is kept so that a screen read redraws
 * only when the frame has moved on.
 */
#include "engine/display/DisplayDriver.h"

#include <SDL.h>

#include <cstdio>
#include <fstream>
#include <typeindex>

#include "engine/core/Log.h"
#include "engine/display/DisplayWindow.h"
#include "engine/display/FrameRenderer.h"
#include "engine/display/SoundOut.h"
#include "engine/display/WindowInput.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/Runtime.h"

namespace engine {

DisplayDriver::DisplayDriver()
    : window_(std::make_unique<DisplayWindow>()), renderer_(std::make_unique<FrameRenderer>()) {}

DisplayDriver::~DisplayDriver() {
  // The reader installed by Open captures this driver, so it has to go before the members it uses.
  if (open_) ScreenCapture::SetFrameReader({});
  sound_.reset();
  renderer_.reset();  // its GL objects go before the context
  window_.reset();
}

bool DisplayDriver::Open(const DisplayOptions& options, std::string& error) {
  options_ = options;
  // A touch screen's fingers come as fingers, not as a second mouse.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  WindowOptions w;
  w.width = options.width;
  w.height = options.height;
  w.hidden = options.hidden;
  w.vsync = options.vsync;
  w.title = options.title;
  // The window comes first because the renderer's GL calls need its current context. If either
  // step fails, open_ stays false and DrawFrame does nothing.
  if (!window_->Open(w, error)) return false;
  if (!renderer_->Init(error)) return false;
  open_ = true;
  // Game code reading the screen gets this frame: drawn now when it has not been (a hidden
  // window draws only the frames it saves).
  ScreenCapture::SetFrameReader([this](int channels) {
    if (Runtime::HasCurrent() && Runtime::Current().clock().frameCount != drawnFrame_) Draw();
    return renderer_->Read(channels);
  });
  return true;
}

void DisplayDriver::Attach(Runtime& runtime) {
  runtime_ = &runtime;
  FollowWindowSize();
  if (!options_.hidden) {
    auto feed = std::make_unique<WindowInput>();
    // The raw pointer is taken before ownership moves to the runtime, so input_ is good only as
    // long as the runtime keeps the subsystem.
    input_ = feed.get();
    runtime.AddSubsystem(typeid(WindowInput), std::move(feed));
    int w = 0, h = 0;
    // This is the size in window units, in which SDL reports the mouse; the screen size comes from
    // the drawable in pixels, and the two can differ on a high-density display.
    SDL_GetWindowSize(window_->sdl(), &w, &h);
    input_->SetWindowSize(w, h);
    sound_ = std::make_unique<SoundOut>();
    sound_->Open(options_.mute);  // no device is only a warning: the game plays on silent
  }
}

void DisplayDriver::FollowWindowSize() {
  if (options_.hidden) {
    Screen::SetSize(options_.width, options_.height);
    return;
  }
  int w = window_->width(), h = window_->height();
  // A minimised window reports 0 x 0; the screen then keeps its last size.
  if (w > 0 && h > 0) Screen::SetSize(w, h);
}

bool DisplayDriver::PollEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_QUIT || (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE)) {
      // The flag stays set once raised, and the loop still empties the queue before the method
      // returns false.
      closed_ = true;
      continue;
    }
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
      FollowWindowSize();
      if (input_) input_->SetWindowSize(e.window.data1, e.window.data2);
      continue;
    }
    if (input_) input_->Feed(e);
  }
  if (input_ && !options_.hidden) {
    bool locked = Input::cursorLocked();
    input_->SetRelative(locked);
    // The mode is switched only when it differs from what the game wants, not on every poll.
    if ((SDL_GetRelativeMouseMode() == SDL_TRUE) != locked) SDL_SetRelativeMouseMode(locked ? SDL_TRUE : SDL_FALSE);
    SDL_ShowCursor(Input::cursorVisible() && !locked ? SDL_ENABLE : SDL_DISABLE);
  }
  return !closed_;
}

void DisplayDriver::Draw() {
  renderer_->Draw();
  drawnFrame_ = Runtime::HasCurrent() ? Runtime::Current().clock().frameCount : -1;
}

void DisplayDriver::DrawFrame() {
  if (!open_) return;
  Draw();
  if (sound_) sound_->Update();
  // A hidden window stops here: its frame stays in the renderer's framebuffer, where ReadFrame and
  // SaveFrame find it.
  if (options_.hidden) return;
  renderer_->Present(window_->width(), window_->height());
  window_->Present();
}

ScreenImage DisplayDriver::ReadFrame(int channels) const { return renderer_->Read(channels); }

bool DisplayDriver::SaveFrame(const std::string& path) {
  ScreenImage image = renderer_->Read(4);
  // Read gives an image of zero width when nothing has been drawn yet.
  if (image.width <= 0) {
    Debug::LogError("screenshot " + path + ": no frame was drawn");
    return false;
  }
  auto bytes = ScreenCapture::EncodeToPNG(image);
  if (bytes.empty()) return false;
  // The program's own output, named on its command line: written beside itself, then renamed.
  std::string temporary = path + ".part";
  {
    // The enclosing block ends the stream's life, so the file is closed before the rename.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
      Debug::LogError("screenshot " + path + ": cannot be written");
      std::remove(temporary.c_str());
      return false;
    }
  }
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    Debug::LogError("screenshot " + path + ": cannot be written");
    std::remove(temporary.c_str());
    return false;
  }
  return true;
}

bool DisplayDriver::vsync() const { return window_->vsync(); }

}  // namespace engine
