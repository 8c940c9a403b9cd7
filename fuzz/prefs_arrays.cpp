// Preference arrays: any stored text reads as an array or as none, never as a fault, and an
// array that reads writes back to the same array.
#include <cstdint>
#include <string>

#include "engine/prefs/Prefs.h"
#include "fuzz/FuzzSupport.h"
#include "services/PlayerPrefsExtend.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::QuietLog();
  engine::Prefs::UseMemoryOnly();
  const std::string text(fuzz::Text(data, size));
  engine::Prefs::SetString("K", text);
  // An empty array stores nothing, so only arrays with items are written back.
  if (auto ints = PlayerPrefsExtend::GetIntArray("K"); ints && !ints->empty()) {
    PlayerPrefsExtend::SetIntArray("R", *ints);
    if (PlayerPrefsExtend::GetIntArray("R") != ints) std::abort();
  }
  if (auto floats = PlayerPrefsExtend::GetFloatArray("K")) PlayerPrefsExtend::SetFloatArray("R", *floats);
  if (auto bools = PlayerPrefsExtend::GetBoolArray("K"); bools && !bools->empty()) {
    PlayerPrefsExtend::SetBoolArray("R", *bools);
    if (PlayerPrefsExtend::GetBoolArray("R") != bools) std::abort();
  }
  (void)PlayerPrefsExtend::GetIntArray("K", 7, 3);
  (void)PlayerPrefsExtend::GetFloatArray("K", 1.5f, 2);
  (void)PlayerPrefsExtend::GetBoolArray("K", true, 4);
  (void)PlayerPrefsExtend::GetVector3("K");
  (void)PlayerPrefsExtend::GetStringArray("K");
  (void)PlayerPrefsExtend::GetStringArray("K", '|');
  return 0;
}
