#pragma once
// What the arena core asks of the in-battle HUD ("SceneGUI"): the weapon logo and the panels.
// The HUD sits above the core, so it registers itself here when it is built and withdraws
// when it goes; with none registered the calls do nothing.
#include "arena/core/ArenaTypes.h"

class GameDialog;

namespace Dunmarsh {

class GameUIHooks {
 public:
  virtual ~GameUIHooks() = default;
  virtual void SetWeaponLogo(WeaponType type) = 0;
  // Shows HUD panel `panel` (0 pause, 1 game over, 2 new item).
  virtual void ShowPanel(int panel) = 0;
  // The dialog the tutorial explains its tasks in (the HUD's sprite dialog; in the tutorial
  // scene fetching it also shows its canvas copy "DialogBtn"). Null from a HUD without one:
  // the tutorial then shows the canvas copy itself.
  virtual GameDialog* GetTutorialDialog() { return nullptr; }

  static GameUIHooks* Current() { return current; }
  static void Register(GameUIHooks* hooks) { current = hooks; }
  static void Withdraw(GameUIHooks* hooks) {
    if (current == hooks) current = nullptr;
  }

 private:
  static inline GameUIHooks* current = nullptr;
};

}  // namespace Dunmarsh
