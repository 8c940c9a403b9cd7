/*
 * Builds a dialog picture and a weapon logo, and picks the logo's atlas cell each time the panel
 * is shown. Show asks the running battle for its bonus weapon, passes it to SetUnlockWeapon and
 * then shows the panel, even when there is no battle or no bonus.
 */
#include "arena/hud/NewItemUI.h"

#include "arena/core/ColorName.h"
#include "arena/core/GameApp.h"
#include "arena/core/GameScene.h"
#include "arena/core/GameState.h"
#include "arena/core/Weapon.h"
#include "arena/hud/GameUITexturePosition.h"
#include "engine/render/Screen.h"
#include "uikit/AutoRect.h"
#include "uikit/DialogTexturePosition.h"
#include "uikit/UIResourceMgr.h"

NewItemUIPosition::NewItemUIPosition() {
  if (engine::Screen::height() == 720) {
    DialogImage = engine::Rect(325, 180, 610, 376);
    WeaponLogo = engine::Rect(530, 320, 194, 112);
  }
}

NewItemUI::NewItemUI() {
  dialogImage = std::make_unique<UIImage>();
  dialogImage->SetTexture(UIResourceMgr::GetInstance().GetMaterial("Dialog"), DialogTexturePosition::Dialog(),
                          engine::Vector2(800, 500));
  dialogImage->SetRect(AutoRect::AutoPos(uiPos.DialogImage));
  unlockWeaponImage = std::make_unique<UIImage>();
  unlockWeaponImage->SetRect(AutoRect::AutoPos(uiPos.WeaponLogo));
  firstLineText = std::make_unique<UIText>();
  int w = engine::Screen::width(), h = engine::Screen::height();
  // All four tests must hold: 1280 x 720 adds the images, 960 x 640 does not because of its width
  // alone. The images exist either way, so SetUnlockWeapon works on every screen.
  if (w != 960 && w != 800 && h != 540 && h != 480) {
    Add(dialogImage.get());
    Add(unlockWeaponImage.get());
  }
  SetUIHandler(this);
}

NewItemUI::~NewItemUI() = default;

void NewItemUI::SetUnlockWeapon(const Dunmarsh::Weapon* w) {
  // With no weapon, the logo set by an earlier call stays.
  if (!w) return;
  int index = Dunmarsh::GameApp::GetInstance()->GetGameState().GetWeaponIndex(w);
  unlockWeaponImage->SetTexture(UIResourceMgr::GetInstance().GetMaterial("GameUI"),
                                GameUITexturePosition::GetWeaponLogoRect(index), engine::Vector2(650, 350));
}

void NewItemUI::Show() {
  Dunmarsh::GameScene* battle = Dunmarsh::GameApp::GetInstance()->GetGameScene();
  const Dunmarsh::Weapon* bonus = battle ? battle->BonusWeapon() : nullptr;
  SetUnlockWeapon(bonus);
  if (bonus)
    firstLineText->Set("font2", bonus->GetName() + " IS AVAILABLE FOR PURCHASE!", Dunmarsh::ColorName::fontColor_darkorange);
  UIPanel::Show();
}

void NewItemUI::HandleEvent(UIControl*, int, float, float) {}
