#pragma once
// The toolkit's own music, sound and inverted-Y options, kept in the document folder as
// "Options.dat": three lines "music:1", "sound:1", "Yaris:0" (1 on, 0 off). Nothing loads the
// file by itself; every setter writes it at once. Separate from every other saved setting.
#include <string>

class OptionsInterface {
 public:
  static bool IsOpenMusic() { return m_bOpenMusic; }
  static bool IsOpenSound() { return m_bOpenSound; }
  static bool IsRevertYAris() { return m_bRevertYAris; }
  static void SetMusic(bool bVal);
  static void SetSound(bool bVal);
  static void SetRevertYAris(bool bVal);

  static void Save();
  // Reads the file when there is one: a line "key:N" sets its flag on for N = 1 and off for any
  // other whole number. A value that is no whole number, or a flag without its line (a
  // truncated file), is reported as a warning and that flag keeps its value.
  static void Load();

  // Back to the starting values (tests).
  static void ResetForTests();

 private:
  static bool m_bOpenMusic;
  static bool m_bOpenSound;
  static bool m_bRevertYAris;
  // Relative to the document folder; the whole-file functions put the folder and "/" before it.
  static const std::string m_filename;
};
