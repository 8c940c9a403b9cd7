#pragma once
// The application as game code sees it: its frame rate, quitting, and the platform's address
// opener.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Application {
 public:
  // The game's version text, set by the build (the project's version, "1.0").
  static const std::string& version();

  static int targetFrameRate();
  static void SetTargetFrameRate(int fps);
  // Asks the program to end after the current frame.
  static void Quit();
  static bool quitRequested();
  static void ClearQuit();

  // Opens an address with the platform's opener (a store page, a web page). Headless it is
  // traced and logged; tests may set a handler instead (empty to restore).
  static void OpenURL(std::string_view url);
  static void SetUrlHandler(std::function<void(const std::string&)> handler);
};

}  // namespace engine
