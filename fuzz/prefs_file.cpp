// The preference file: whatever prefs.json holds, opening never fails hard, and the entries it
// keeps are saved and read back as they are.
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "engine/prefs/Prefs.h"
#include "fuzz/FuzzSupport.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::QuietLog();
  const fs::path dir = fs::path(fuzz::ScratchFolder()) / "prefs";
  std::error_code ec;
  fs::remove_all(dir, ec);
  fs::create_directories(dir);
  std::ofstream(dir / "prefs.json", std::ios::binary).write(reinterpret_cast<const char*>(data), size);

  engine::Prefs::Open(dir.string());
  std::vector<std::string> keys = engine::Prefs::Keys();
  std::vector<std::string> texts;
  for (const std::string& key : keys) texts.push_back(engine::Prefs::GetString(key, "\x01none"));
  engine::Prefs::Save();

  if (!engine::Prefs::Open(dir.string())) std::abort();  // what was kept reads cleanly
  if (engine::Prefs::Keys() != keys) std::abort();
  for (size_t i = 0; i < keys.size(); ++i)
    if (engine::Prefs::GetString(keys[i], "\x01none") != texts[i] && texts[i] != "\x01none") std::abort();
  engine::Prefs::UseMemoryOnly();
  return 0;
}
