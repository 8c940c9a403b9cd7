#pragma once
// The platform the game believes it runs on. Android by default, so the device paths and
// behaviour the game was written for are the ones that run; the program may set another. The
// iPhone and desktop-player values exist for game code that tests for them; tests set them,
// the command line offers only the three it names.
#include <optional>
#include <string_view>

namespace engine {

enum class RuntimePlatform { Android, Editor, Linux, IPhonePlayer, WindowsPlayer, OSXPlayer };

class Platform {
 public:
  static RuntimePlatform Current();
  static void Set(RuntimePlatform platform);
  // "android", "editor", "linux", in any letter case.
  static std::optional<RuntimePlatform> Parse(std::string_view name);
  // The name Parse reads: "android", "editor", "linux"; "iphone", "windows", "osx" for the
  // values Parse does not take.
  static const char* Name(RuntimePlatform platform);
};

}  // namespace engine
