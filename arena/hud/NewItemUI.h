#pragma once
// HUD panel 2: after a won day that unlocked a bonus weapon, a dialog background with the new
// weapon's logo, until the battle scene gives way to the hub. It draws nothing on the small
// screens (960 or 800 wide, or 540 or 480 high).
#include <memory>

#include "engine/core/Rect.h"
#include "uikit/UIImage.h"
#include "uikit/UIPanel.h"
#include "uikit/UIText.h"

namespace Dunmarsh {
class Weapon;
}

struct NewItemUIPosition {
  engine::Rect DialogImage{575, 280, 610, 376};
  engine::Rect WeaponLogo{780, 420, 194, 112};
  // Only the two above place drawn controls; 720-high screens move them.
  NewItemUIPosition();
};

class NewItemUI : public UIPanel, public UIHandler {
 public:
  // Needs GameApp and the "GameUI" and "Dialog" materials.
  NewItemUI();
  ~NewItemUI() override;

  // Shows the logo of `w` (by its place in the game state's weapon list, 0 when it has none);
  // nothing for no weapon.
  void SetUnlockWeapon(const Dunmarsh::Weapon* w);
  // Shows the battle's bonus weapon.
  void Show() override;
  void HandleEvent(UIControl* control, int command, float wparam, float lparam) override;

  const UIImage& DialogImage() const { return *dialogImage; }
  const UIImage& WeaponImage() const { return *unlockWeaponImage; }
  const UIText& FirstLine() const { return *firstLineText; }

 private:
  NewItemUIPosition uiPos;
  std::unique_ptr<UIImage> dialogImage, unlockWeaponImage;
  std::unique_ptr<UIText> firstLineText;  // written, not drawn
};
