#pragma once
// The in-battle HUD as the arena core sees it. The HUD (GameUIScript on the scene object
// "SceneGUI") sits above the core, so the core reaches it through this interface, which the
// HUD implements: its panels by index (0 pause, 1 game over, 2 new item), the tutorial's
// dialog, and the weapon logo.
#include "arena/core/ArenaTypes.h"

class UIPanel;
class GameDialog;

namespace Dunmarsh {

class GameUIHooks {
 public:
  // The volume the start menu and the arena hub give the looping menu music; the won day and
  // the game-over panel set it back to 1.
  static inline float soundSize = 1;

  virtual ~GameUIHooks() = default;

  // The HUD of the scene object "SceneGUI", looked up at every call; null when the loaded
  // scene has none.
  static GameUIHooks* GetGameUIScript();
  static GameUIHooks* Current() { return GetGameUIScript(); }

  // Panel `menuID` (0..2); null for another index or before the HUD is built.
  virtual UIPanel* GetPanel(int menuID) = 0;
  // The dialog the tutorial explains its tasks in (the HUD's sprite dialog; in the tutorial
  // scene fetching it also shows its canvas copy "DialogBtn"). Null outside the tutorial scene.
  virtual GameDialog* GetDialog() = 0;
  GameDialog* GetTutorialDialog() { return GetDialog(); }
  virtual void ClearLevelInfo() = 0;
  // Shows the logo of the weapon the player holds (the type is not used); nothing before the
  // HUD is built.
  virtual void SetWeaponLogo(WeaponType weaponType) = 0;
};

}  // namespace Dunmarsh
