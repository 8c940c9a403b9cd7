/*
 * Opens an SDL window with a GL 3.3 core context and looks after SDL's video system for it. Both
 * the probe and Open first want a display named in the environment, then refuse SDL drivers that
 * show nothing. Open sets the GL attributes, creates the window, then the context, then the swap
 * interval, each step resting on the one before. The destructor undoes them in reverse and copes
 * with an Open that stopped halfway.
 */
#include "engine/display/DisplayWindow.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <cstdlib>
#include <cstring>

namespace engine {
namespace {

// A variable that is set but empty counts as not set.
bool Named(const char* variable) {
  const char* v = std::getenv(variable);
  return v && *v;
}

// SDL would fall back to drivers that show nothing; a window needs a real display.
bool RealDriver(const char* driver) {
  return driver && std::strcmp(driver, "dummy") != 0 && std::strcmp(driver, "offscreen") != 0 &&
         std::strcmp(driver, "evdev") != 0;
}

}  // namespace

bool DisplayWindow::DisplayAvailable(std::string* why) {
  if (!Named("DISPLAY") && !Named("WAYLAND_DISPLAY")) {
    if (why) *why = "no display (DISPLAY is not set)";
    return false;
  }
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // Remembers whether video was already running, so that the probe shuts down only what it started
  // and leaves an open window's video alone.
  bool started = SDL_WasInit(SDL_INIT_VIDEO) != 0;
  if (!started && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    if (why) *why = std::string("no display: ") + SDL_GetError();
    return false;
  }
  bool real = RealDriver(SDL_GetCurrentVideoDriver());
  if (!real && why) *why = "no display (only SDL's " + std::string(SDL_GetCurrentVideoDriver()) + " driver)";
  if (!started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return real;
}

bool DisplayWindow::Open(const WindowOptions& options, std::string& error) {
  if (window_) return true;
  // Started once and kept: a display server may reset when its last client leaves, so
  // probing and then reconnecting could find it gone.
  if (!Named("DISPLAY") && !Named("WAYLAND_DISPLAY")) {
    error = "no display (DISPLAY is not set)";
    return false;
  }
  // The program handles Ctrl-C itself; SDL must not turn it into a window event.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("no display: ") + SDL_GetError();
    return false;
  }
  // Set as soon as SDL has started, so the destructor shuts video down even when a later step
  // fails.
  videoStarted_ = true;
  if (!RealDriver(SDL_GetCurrentVideoDriver())) {
    error = "no display (only SDL's " + std::string(SDL_GetCurrentVideoDriver()) + " driver)";
    return false;
  }
  // SDL reads these attributes when it creates the window and context, so they have to be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
  // Sizes of zero or less are raised to 1.
  int w = options.width > 0 ? options.width : 1, h = options.height > 0 ? options.height : 1;
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
  if (!window_) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return false;
  }
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
    error = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
    // Without a context the window is of no use; destroying it and clearing the pointer keeps
    // isOpen() false.
    SDL_DestroyWindow(window_);
    window_ = nullptr;
    return false;
  }
  SDL_GL_MakeCurrent(window_, context_);
  // The swap interval belongs to the current context, hence after MakeCurrent. A hidden window
  // does not ask for vsync, and a refusal by the driver leaves vsync_ false.
  vsync_ = options.vsync && !options.hidden && SDL_GL_SetSwapInterval(1) == 0;
  if (!vsync_) SDL_GL_SetSwapInterval(0);
  return true;
}

DisplayWindow::~DisplayWindow() {
  // The context goes before its window, and the video system last.
  if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
  if (window_) SDL_DestroyWindow(window_);
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int DisplayWindow::width() const {
  int w = 0, h = 0;
  // Asks for pixels, not window units: with high-DPI allowed, the drawable can be larger than the
  // size the window was opened with.
  if (window_) SDL_GL_GetDrawableSize(window_, &w, &h);
  return w;
}

int DisplayWindow::height() const {
  int w = 0, h = 0;
  if (window_) SDL_GL_GetDrawableSize(window_, &w, &h);
  return h;
}

void DisplayWindow::Present() {
  if (window_) SDL_GL_SwapWindow(window_);
}

}  // namespace engine
