#pragma once
// The equipment panel: the player chooses the up to three weapons he takes into battle. A
// vertical list of the owned weapons' logos, three battle slots (a drag grid) on the game
// state's own slot array, the avatar holding the first filled slot's weapon, and a return
// button that saves. A long press on the centre logo (or a sideways pull) lifts its battle icon
// onto the slot under the finger; a slot icon dragged onto another slot swaps the two, dragged
// out of the grid takes the weapon out of battle, except the last one.
#include <array>
#include <memory>
#include <vector>

#include "arena/core/GameState.h"
#include "arena/core/Weapon.h"
#include "arena/menus/Avatar3DFrame.h"
#include "engine/core/Rect.h"
#include "engine/render/Screen.h"
#include "uikit/UIClickButton.h"
#include "uikit/UIDragGrid.h"
#include "uikit/UIImage.h"
#include "uikit/UIImageScroller.h"
#include "uikit/UIPanel.h"
#include "uikit/UIText.h"

// The panel's design rectangles; only the background and the return button are drawn.
struct EquipmentUIPosition {
  engine::Rect Background{-25, -75, static_cast<float>(engine::Screen::width()),
                          static_cast<float>(engine::Screen::height())};
  engine::Rect TitleImage{90, 560, 273, 90};
  engine::Rect UpButton{510, 550, 201, 94};
  engine::Rect DownButton{710, 550, 201, 94};
  engine::Rect ScrollArea{421, 450, 500, 180};
  engine::Rect ShopButton{700, 10, 267, 61};
  engine::Rect ShopButtonText{780, 0, 267, 61};
  engine::Rect ReturnButton{24, 6, 130, 70};
  engine::Rect WeaponInfoText{500, 90, 380, 60};
  engine::Rect GetMoreMoneyButton{42, 858, 392, 82};
  engine::Rect WeaponInfoPanel{1050, 56, 490, 176};
};

class EquipmentUI : public UIPanel, public UIHandler {
 public:
  static constexpr int SELECTION_NUM = 3;

  EquipmentUI();

  void UpdateLogic() override;
  void Show() override;
  void Hide() override;
  void HandleEvent(UIControl* control, int command, float wparam, float lparam) override;

  // Puts weapon-list entry weaponID into slot selectRectIndex, unless it sits in a slot already.
  void SelectWeapon(int weaponID, int selectRectIndex);
  // The filled battle slots: the last of them cannot be emptied.
  int InBattleWeaponCount() const;
  // Shows every filled slot's battle icon.
  void PutBattleWeapons();
  // Fills the weapon info box (built, never shown).
  void UpdateWeaponInfo();

  int CurrentSelectionWeaponIndex() const { return currentSelectionWeaponIndex; }
  const engine::Rect& SelectionRect(int slot) const { return selectionRect[static_cast<size_t>(slot)]; }
  UIImageScroller& WeaponScroller() { return *weaponScroller; }
  UIDragGrid& BattleWeaponGrid() { return battleWeaponGrid; }
  const UIImage& SelectionImage() const { return selectionImage; }
  Avatar3DFrame& AvatarFrame() { return *avatarFrame; }

 private:
  // Fills the list with the owned weapons' logos, in list order, selection on the first.
  void FillScroller();
  void ShowSlot(int slot);

  EquipmentUIPosition uiPos;
  UIImage background;
  UIImage selectionImage;
  UIClickButton returnButton;
  Dunmarsh::GameState& gameState;
  int currentSelectionWeaponIndex = 0;
  std::array<engine::Rect, SELECTION_NUM> selectionRect{};
  std::array<int, 3>& rectToWeaponMap;
  UIDragGrid battleWeaponGrid{SELECTION_NUM};
  std::vector<std::unique_ptr<Dunmarsh::Weapon>>& weaponList;
  std::unique_ptr<UIImageScroller> weaponScroller;
  std::unique_ptr<Avatar3DFrame> avatarFrame;
  UIText weaponInfoText;
};
