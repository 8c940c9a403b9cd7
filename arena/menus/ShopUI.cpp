/*
 * Shows the cash packs in three slots, pages through them and carries out a purchase. Slot i
 * stands for pack page * 3 + i, and drawing and click handling must agree on that. A click starts
 * the purchase, records the pack in iapProcessing and shows the lock panel. Repeated calls of
 * GetPurchaseStatus then wait for the result, deliver the pack if it was bought and remove the
 * lock.
 */
#include "arena/menus/ShopUI.h"

#include <string>

#include "arena/core/ColorName.h"
#include "arena/core/GameApp.h"
#include "arena/core/GameState.h"
#include "arena/menus/ArenaMenuTexturePosition.h"
#include "arena/menus/ArenaMenuUI.h"
#include "arena/menus/IAP.h"
#include "arena/menus/MenuName.h"
#include "engine/core/Log.h"
#include "uikit/AutoRect.h"
#include "uikit/UIResourceMgr.h"

namespace {

Dunmarsh::GameState& State() { return Dunmarsh::GameApp::GetInstance()->GetGameState(); }

void Pictures(UIButtonBase& button, const std::shared_ptr<engine::Material>& material, const engine::Rect& normal,
              const engine::Rect& pressed) {
  button.SetTexture(UIButtonBase::Normal, material, normal, AutoRect::AutoSize(normal));
  button.SetTexture(UIButtonBase::Pressed, material, pressed, AutoRect::AutoSize(pressed));
}

void PlayClick() {
  if (ArenaMenuUI* ui = ArenaMenuUI::GetInstance()) ui->PlayClick();
}

}  // namespace

ShopUI::ShopUI() {
  SetName("Shop");
  // The catalogue must be filled before the slot texts below index into it.
  shop.CreateIAPShopData();
  UIResourceMgr& materials = UIResourceMgr::GetInstance();
  auto arenaMenu = materials.GetMaterial("ArenaMenu");
  auto dialog = materials.GetMaterial("ShopUI");
  // The result is dropped here; UpdateItemsUI asks for this material again when it sets the pack
  // pictures.
  materials.GetMaterial("ShopUI2");
  const ArenaMenuTexturePosition& cells = ArenaMenuTexturePosition::Get();
  const ShopTexturePosition& shopCells = ShopTexturePosition::Get();

  background.SetTexture(arenaMenu, cells.Background, AutoRect::AutoSize(cells.Background));
  background.SetRect(AutoRect::AutoPos(uiPos.Background));
  dialogImage.SetTexture(dialog, shopCells.Dialog, AutoRect::AutoSize(shopCells.Dialog));
  dialogImage.SetRect(AutoRect::AutoPos(uiPos.Dialog));
  titleImage.SetTexture(arenaMenu, cells.ShopTitleImage, AutoRect::AutoSize(cells.ShopTitleImage));
  titleImage.SetRect(AutoRect::AutoPos(uiPos.TitleImage));

  const auto& cash = shop.GetIAPList()[static_cast<size_t>(IAPType::Cash)];
  for (size_t i = 0; i < BUTTON_NUM; ++i) {
    float fi = static_cast<float>(i);
    // Slots start at x = 102, 353 and 604, a step of 251 for a width of 252, so neighbours overlap
    // by one unit.
    itemButton[i].SetRect(AutoRect::AutoPos(engine::Rect(102 + 251 * fi, 192, 252, 354)));
    itemButton[i].SetName("Pack" + std::to_string(i));
    soldoutLogo[i].SetTexture(dialog, shopCells.SoldOutLogo);
    // HandleEvent ignores a slot whose mark is visible, so the marks start hidden to leave the
    // slots open for buying.
    soldoutLogo[i].SetEnable(false);
    soldoutLogo[i].SetVisible(false);
    itemText[i].Set("font2", cash[static_cast<size_t>(currentScroll[i])].Desc, Dunmarsh::ColorName::fontColor_orange);
    itemText[i].SetAlignStyle(UIText::center);
    itemText[i].SetRect(AutoRect::AutoPos(engine::Rect(104 + 252 * fi, 114, 240, 90)));
  }
  Pictures(returnButton, arenaMenu, cells.ReturnButtonNormal, cells.ReturnButtonPressed);
  returnButton.SetRect(AutoRect::AutoPos(uiPos.ReturnButton));
  returnButton.SetName("ReturnButton");
  categoryText.Set("font2", "CASH BAG    WEAPON     AVATAR", Dunmarsh::ColorName::fontColor_orange);
  categoryText.SetRect(AutoRect::AutoPos(uiPos.CategoryText));

  Add(&background);
  Add(&dialogImage);
  for (size_t i = 0; i < BUTTON_NUM; ++i) {
    Add(&itemButton[i]);
    Add(&itemText[i]);
    Add(&soldoutLogo[i]);
  }
  Add(&cashPanel);
  Add(&returnButton);
  Pictures(leftArrowButton, dialog, shopCells.ArrowNormal, shopCells.ArrowPressed);
  leftArrowButton.SetRect(AutoRect::AutoPos(uiPos.LeftButton));
  leftArrowButton.SetName("Left");
  Pictures(rightArrowButton, dialog, shopCells.RightArrowNormal, shopCells.RightArrowPressed);
  rightArrowButton.SetRect(AutoRect::AutoPos(uiPos.RightButton));
  rightArrowButton.SetName("Right");
  Add(&leftArrowButton);
  Add(&rightArrowButton);
  Add(&iapLockPanel);
  SetUIHandler(this);
  // The item buttons have no pictures until this runs. The page then stays hidden until Show is
  // called.
  UpdateItemsUI();
  Hide();
}

void ShopUI::Show() {
  cashPanel.SetCash(State().GetCash());
  cashPanel.Show();
  UIPanel::Show();
}

// Page 0 fills three slots with packs 0 to 2, and page 1 fills two with packs 3 and 4.
void ShopUI::UpdateItemsUI() {
  if (page != 0 && page != 1) return;
  auto packs = UIResourceMgr::GetInstance().GetMaterial("ShopUI2");
  const auto& cash = shop.GetIAPList()[static_cast<size_t>(IAPType::Cash)];
  size_t shown = page == 0 ? 3 : 2;
  for (size_t i = 0; i < shown; ++i) {
    // On page 1, slot 1 gives 1 * 3 + 1 = 4, the last of the five packs.
    size_t item = static_cast<size_t>(page) * 3 + i;
    engine::Rect picture = ShopTexturePosition::GetIAPLogoRect(static_cast<int>(item));
    itemButton[i].SetTexture(UIButtonBase::Normal, packs, picture, AutoRect::AutoSize(picture));
    itemButton[i].SetTexture(UIButtonBase::Pressed, packs, picture, AutoRect::AutoSize(picture));
    itemText[i].SetText(cash[item].Desc);
  }
  bool third = page == 0;
  // The loop skips the third slot on page 1, which would otherwise still show pack 2 from page 0,
  // so its button and text are both hidden and disabled.
  itemButton[2].SetVisible(third);
  itemButton[2].SetEnable(third);
  itemText[2].SetVisible(third);
  itemText[2].SetEnable(third);
}

void ShopUI::HandleEvent(UIControl* control, int, float, float) {
  const auto& cash = shop.GetIAPList()[static_cast<size_t>(IAPType::Cash)];
  for (size_t i = 0; i < BUTTON_NUM; ++i) {
    if (control != &itemButton[i] || soldoutLogo[i].Visible()) continue;
    size_t item = static_cast<size_t>(page) * 3 + i;
    // Guards the list's end: slot 2 on page 1 would be item 5, one past the last pack.
    if (item >= cash.size()) return;
    PlayClick();
    IAP::NowPurchaseProduct(cash[item].ID, "1");
    // The status code does not say which pack it concerns, so the name is kept for the delivery.
    // Setting it also makes GetPurchaseStatus start asking for the result.
    iapProcessing = cash[item].Name;
    engine::Debug::Log("IAP ID:" + cash[item].ID);
    iapLockPanel.Show();
  }
  if (control == &returnButton) {
    PlayClick();
    Hide();
    // The panel recorded in fromPanel takes precedence; without one, the hub's arena panel is
    // shown.
    UIPanel* back = fromPanel ? fromPanel : ArenaMenuUI::Panel<UIPanel>(MenuName::ARENA);
    if (back) back->Show();
    return;
  }
  // The two arrow tests keep the page between 0 and 1; at either end the outward arrow does
  // nothing.
  if (control == &leftArrowButton && page > 0) {
    --page;
    UpdateItemsUI();
  }
  if (control == &rightArrowButton && page <= 0) {
    ++page;
    UpdateItemsUI();
  }
}

// Meant to be called repeatedly: it returns at once when no purchase is pending, and otherwise
// asks for the status once and advances the spinner.
void ShopUI::GetPurchaseStatus() {
  if (iapProcessing == Dunmarsh::IAPName::None) return;
  int status = IAP::purchaseStatus(nullptr);
  iapLockPanel.UpdateSpinner();
  if (status == IAP::kRunning) return;
  engine::Debug::Log("statusCode:" + std::to_string(status));
  // A status other than running ends the purchase, but only kBought delivers the pack and
  // refreshes the cash shown.
  if (status == IAP::kBought) {
    State().DeliverIAPItem(iapProcessing);
    cashPanel.SetCash(State().GetCash());
  }
  iapLockPanel.Hide();
  // Clearing the name stops the polling, so a later call cannot deliver the same purchase again.
  iapProcessing = Dunmarsh::IAPName::None;
}
