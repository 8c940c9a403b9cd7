/*
 * Keeps one process-wide platform value in an atomic, so that threads may read and set it without
 * a data race, and turns values into names and back. Parse compares against Name, so each spelling
 * is written once.
 */
#include "engine/core/Platform.h"

#include <atomic>

#include "engine/core/TextForm.h"

namespace engine {
namespace {
std::atomic<RuntimePlatform> gPlatform{RuntimePlatform::Android};
}  // namespace

RuntimePlatform Platform::Current() { return gPlatform.load(); }
void Platform::Set(RuntimePlatform platform) { gPlatform.store(platform); }

std::optional<RuntimePlatform> Platform::Parse(std::string_view name) {
  std::string lower = ToLower(name);
  // Only these three can be parsed: "Editor" gives Editor, but "iphone" gives nullopt although
  // Name knows it.
  for (RuntimePlatform p :
       {RuntimePlatform::Android, RuntimePlatform::Editor, RuntimePlatform::Linux}) {
    if (lower == Name(p)) return p;
  }
  return std::nullopt;
}

const char* Platform::Name(RuntimePlatform platform) {
  switch (platform) {
    case RuntimePlatform::Android: return "android";
    case RuntimePlatform::Editor: return "editor";
    case RuntimePlatform::Linux: return "linux";
    case RuntimePlatform::IPhonePlayer: return "iphone";
    case RuntimePlatform::WindowsPlayer: return "windows";
    case RuntimePlatform::OSXPlayer: return "osx";
  }
  // Reached only by a value outside the enum.
  return "android";
}

}  // namespace engine
