#pragma once
// The armory: a vertical list of the armour entry (item 0) and every weapon of the game state
// (item k is weapon k - 1) with lock and buy badges, a background and a return button. Prices,
// levels, the action button and messages are the hub canvas's "Level_Img", "Cost_Img",
// "UpgradeBtn" and "DialogBtn". One button buys the selected weapon, raises an owned weapon's
// damage one level, or buys the next armour level; short of cash with videos on it asks the
// host for a video that pays the price, and the player taps again.
//
// The panel and its list start on the armour entry, so the button acts on what the list shows.
// Leaving through the return button saves the game.
#include <memory>
#include <string>
#include <vector>

#include "arena/core/GameState.h"
#include "arena/core/Weapon.h"
#include "arena/menus/WeaponUpgradeUIPosition.h"
#include "uikit/UIClickButton.h"
#include "uikit/UIDialogEventHandler.h"
#include "uikit/UIImage.h"
#include "uikit/UIImageScroller.h"
#include "uikit/UIPanel.h"

class WeaponUpgradeUI : public UIPanel, public UIHandler, public UIDialogEventHandler {
 public:
  // What a tap of the action button came to.
  enum class Outcome {
    Bought,
    Locked,
    ShortOfCash,
    VideoRequested,
    Upgraded,
    AtMaximum,
    ArmorBought,
  };

  WeaponUpgradeUI();

  void Show() override;
  void Hide() override;
  void HandleEvent(UIControl* control, int command, float wparam, float lparam) override;

  // The canvas texts for the selection: level, caption and price plate.
  void UpdateWeaponInfo();
  // The canvas action button.
  Outcome UpgradeBtn();
  // Closes the canvas message.
  void No() override;
  void Yes() override {}

  // Null: the armour entry.
  Dunmarsh::Weapon* SelectedWeapon() const { return selectedWeapon; }
  UIImageScroller& WeaponScroller() { return *weaponScroller; }
  // The list item of weapon-list entry i (the armour entry takes 0).
  static int ItemOf(int weaponIndex) { return weaponIndex + 1; }

 private:
  Dunmarsh::GameState& gameState;
  std::vector<std::unique_ptr<Dunmarsh::Weapon>>& weaponList;
  Dunmarsh::Weapon* selectedWeapon = nullptr;
  WeaponUpgradeUIPosition uiPos;
  UIImage background;
  UIClickButton returnButton;
  std::unique_ptr<UIImageScroller> weaponScroller;
};
