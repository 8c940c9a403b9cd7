/*
 * Keeps three static flags in step with a small text file. Each setter changes its flag and
 * rewrites the whole file, so Load has to run before the first setter, or the other two saved
 * flags are overwritten with their starting values.
 */
#include "uikit/OptionsInterface.h"

#include <optional>
#include <vector>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/TextForm.h"
#include "uikit/Utils.h"

bool OptionsInterface::m_bOpenMusic = true;
bool OptionsInterface::m_bOpenSound = true;
bool OptionsInterface::m_bRevertYAris = false;
const std::string OptionsInterface::m_filename = "Options.dat";

void OptionsInterface::SetMusic(bool bVal) {
  m_bOpenMusic = bVal;
  Save();
}

void OptionsInterface::SetSound(bool bVal) {
  m_bOpenSound = bVal;
  Save();
}

void OptionsInterface::SetRevertYAris(bool bVal) {
  m_bRevertYAris = bVal;
  Save();
}

void OptionsInterface::Save() {
  auto flag = [](bool b) { return b ? "1" : "0"; };
  Utils::FileSaveString(m_filename, std::string("music:") + flag(m_bOpenMusic) + "\n" + "sound:" +
                                        flag(m_bOpenSound) + "\n" + "Yaris:" +
                                        flag(m_bRevertYAris) + "\n");
}

void OptionsInterface::Load() {
  // Without a file the flags keep their values and no warning is logged.
  if (!engine::Files::Exists(Utils::SavePath() + "/" + m_filename)) return;
  std::string text;
  Utils::FileGetString(m_filename, text);

  // Ties a key to the flag it sets; seen records whether its line turned up.
  struct Option {
    const char* key;
    bool* flag;
    bool seen;
  };
  Option options[] = {{"music", &m_bOpenMusic, false},
                      {"sound", &m_bOpenSound, false},
                      {"Yaris", &m_bRevertYAris, false}};
  for (const std::string& piece : engine::Split(text, '\n')) {
    size_t colon = piece.find(':');
    // Lines without a colon are skipped, and unknown keys match no option below.
    if (colon == std::string::npos) continue;
    const std::string key = piece.substr(0, colon);
    for (Option& o : options) {
      if (key != o.key) continue;
      // Marked before the number is parsed, so a bad value gives one warning and not a second one
      // for a missing line. When a key is repeated, its last readable value stays.
      o.seen = true;
      std::optional<int> value = engine::ParseInt(piece.substr(colon + 1));
      if (value) {
        *o.flag = *value == 1;
      } else {
        engine::Debug::LogWarning(m_filename + ": \"" + piece + "\" is not a whole number; " +
                                  o.key + " stays " + (*o.flag ? "on" : "off"));
      }
    }
  }
  for (const Option& o : options)
    if (!o.seen)
      engine::Debug::LogWarning(m_filename + ": no \"" + std::string(o.key) + "\" line; " + o.key +
                                " stays " + (*o.flag ? "on" : "off"));
}

// Changes memory only; the file is left as it is.
void OptionsInterface::ResetForTests() {
  m_bOpenMusic = true;
  m_bOpenSound = true;
  m_bRevertYAris = false;
}
