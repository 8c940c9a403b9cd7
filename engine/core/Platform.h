#pragma once
// The platform the game believes it runs on. Android by default, so the device paths and
// behaviour the game was written for are the ones that run; the program may set another.
#include <optional>
#include <string_view>

namespace engine {

enum class RuntimePlatform { Android, Editor, Linux };

class Platform {
 public:
  static RuntimePlatform Current();
  static void Set(RuntimePlatform platform);
  // "android", "editor", "linux", in any letter case.
  static std::optional<RuntimePlatform> Parse(std::string_view name);
  // The name Parse reads: "android", "editor", "linux".
  static const char* Name(RuntimePlatform platform);
};

}  // namespace engine
