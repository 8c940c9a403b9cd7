#pragma once
// The two objects the arena's front screens create once and keep for the whole run.
class MenuObjects {
 public:
  // "ResourceConfig": a copy of the built-in template of that name, renamed and kept across
  // scene loads, made only when no object of that name exists.
  static void EnsureResourceConfig();
  // "Music" at (0, 1, -10), kept across scene loads, marked with MenuMusicScript: the registry's
  // menu clip, looping, effects bypassed, linear roll-off, at GameUIScript::soundSize, playing.
  // Made only when no object of that name exists, after initialising the arena application.
  static void EnsureMusic();
};
