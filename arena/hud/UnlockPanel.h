#pragma once
// An unlock notice the HUD builds and adds hidden; nothing shows it.
#include <memory>

#include "uikit/UIImage.h"
#include "uikit/UIPanel.h"
#include "uikit/UIText.h"

class GameUIScript;

namespace Dunmarsh {
class Weapon;
}

class UnlockPanel : public UIPanel {
 public:
  UnlockPanel();
  ~UnlockPanel() override;

  // Visible and enabled, with the weapon image visible.
  void Show() override;
  // The weapon's logo from the "GameUI" atlas, and the caption made visible.
  void SetUnlockWeapon(const Dunmarsh::Weapon* w);
  // The HUD on "SceneGUI".
  static GameUIScript* GetInstance();

 private:
  std::unique_ptr<UIImage> unlockWeaponImage, unlockAvatarImage;
  std::unique_ptr<UIText> unlockWeaponText, unlockAvatarText;
};
