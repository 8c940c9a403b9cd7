/*
 * Gives game code static access to application settings. The frame rate lives in the current Time
 * object, while the quit flag and the address handler are process-wide here. Quit merely raises a
 * flag, which stays up until ClearQuit.
 */
#include "engine/core/Application.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"

namespace engine {
namespace {
bool gQuit = false;
// A local static is built on first use, so a handler can be set even during another file's static
// initialisation.
std::function<void(const std::string&)>& UrlHandler() {
  static std::function<void(const std::string&)> handler;
  return handler;
}
}  // namespace

#ifndef TRIO_VERSION
#error "the build sets TRIO_VERSION"
#endif

const std::string& Application::version() {
  static const std::string v = TRIO_VERSION;
  return v;
}

int Application::targetFrameRate() { return Time::Current().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { Time::Current().targetFrameRate = fps; }
void Application::Quit() { gQuit = true; }
bool Application::quitRequested() { return gQuit; }
void Application::ClearQuit() { gQuit = false; }

void Application::OpenURL(std::string_view url) {
  std::string address(url);
  // A set handler replaces both the trace event and the log line; an empty one tests false and
  // falls through to them.
  if (auto& handler = UrlHandler()) {
    handler(address);
    return;
  }
  Trace::Emit(TraceEvent("url").Str("address", address));
  Debug::Log("open address " + address);
}

void Application::SetUrlHandler(std::function<void(const std::string&)> handler) {
  UrlHandler() = std::move(handler);
}

}  // namespace engine
