/*
 * Fills an unlock notice in two steps: the constructor adds empty images and a hidden caption,
 * then SetUnlockWeapon picks the weapon's picture by its index in the game state.
 */
#include "arena/hud/UnlockPanel.h"

#include "arena/core/ColorName.h"
#include "arena/core/GameApp.h"
#include "arena/core/GameState.h"
#include "arena/hud/GameUIScript.h"
#include "arena/hud/GameUITexturePosition.h"
#include "uikit/UIResourceMgr.h"

UnlockPanel::UnlockPanel() {
  unlockWeaponImage = std::make_unique<UIImage>();
  unlockWeaponText = std::make_unique<UIText>();
  unlockWeaponText->Set("font2", " IS AVAILABLE!", Dunmarsh::ColorName::fontColor_yellow);
  unlockWeaponText->SetAlignStyle(UIText::center);
  unlockWeaponText->SetVisible(false);
  unlockAvatarImage = std::make_unique<UIImage>();
  unlockAvatarText = std::make_unique<UIText>();
  // The panel gets plain pointers; the unique_ptr members stay the owners.
  Add(unlockWeaponImage.get());
  Add(unlockWeaponText.get());
  Add(unlockAvatarImage.get());
  Add(unlockAvatarText.get());
}

UnlockPanel::~UnlockPanel() = default;

void UnlockPanel::Show() {
  UIPanel::Show();
  // The caption stays hidden until SetUnlockWeapon receives a weapon.
  unlockWeaponImage->SetVisible(true);
}

void UnlockPanel::SetUnlockWeapon(const Dunmarsh::Weapon* w) {
  // With null, the earlier picture and caption stay as they were.
  if (!w) return;
  int index = Dunmarsh::GameApp::GetInstance()->GetGameState().GetWeaponIndex(w);
  unlockWeaponImage->SetTexture(UIResourceMgr::GetInstance().GetMaterial("GameUI"),
                                GameUITexturePosition::GetWeaponLogoRect(index));
  unlockWeaponText->SetVisible(true);
}

GameUIScript* UnlockPanel::GetInstance() { return GameUIScript::GetGameUIScript(); }
