#pragma once
// The HUD's panel slots, and the names of its button commands (which nothing reads).

struct GameUIName {
  static constexpr int PAUSE = 0;
  static constexpr int GAME_OVER = 1;
  static constexpr int NEW_ITEM = 2;
  static constexpr int UI_COUNT = 3;
};

struct ButtonNames {
  static constexpr int WEAPON_SWITCH = 0;
  static constexpr int BOMB = 1;
  static constexpr int CONTINUE = 2;
  static constexpr int START_OVER = 3;
};
