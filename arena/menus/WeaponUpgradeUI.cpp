/*
 * Keeps one selection, a weapon pointer that is null for the armour entry, and lets it steer both
 * the canvas texts and the action button. The constructor fills the list and registers the canvas
 * listeners. From then on a scroll event changes the selection and refreshes the texts, and a tap
 * runs UpgradeBtn, which leaves the payment to the game state and refreshes again. Items are
 * matched to weapons by position alone, so list order, item numbers and badges have to stay in
 * step.
 */
#include "arena/menus/WeaponUpgradeUI.h"

#include "arena/core/GameApp.h"
#include "arena/core/GameConfig.h"
#include "arena/menus/ArenaMenuTexturePosition.h"
#include "arena/menus/ArenaMenuUI.h"
#include "arena/menus/HubCanvas.h"
#include "arena/menus/HubPageFrame.h"
#include "arena/menus/MenuName.h"
#include "arena/menus/WeaponsLogoTexturePosition.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "services/GlobalValue.h"
#include "uikit/AutoRect.h"
#include "uikit/UIResourceMgr.h"

using Dunmarsh::WeaponBuyStatus;
using Dunmarsh::WeaponExistState;

namespace {

constexpr const char* kNotEnoughCash = "金币不足！";
constexpr const char* kLocked = "武器未解锁！";

// Runs Init before fetching the state, because the panel binds references to the result while it
// is being constructed.
Dunmarsh::GameState& TheState() {
  Dunmarsh::GameApp* app = Dunmarsh::GameApp::GetInstance();
  app->Init();
  return app->GetGameState();
}

bool VideosOn() { return GlobalValue::VideoAppear() == 1; }

int MaxArmorLevel() { return Dunmarsh::GameApp::GetInstance()->GetGameConfig().GetPlayerConfig().maxArmorLevel; }

void PlayUpgrade() {
  if (ArenaMenuUI* ui = ArenaMenuUI::GetInstance()) ui->GetAudioPlayer().PlayAudio("Upgrade");
}

// The text is written even when the plate is hidden; a price of 500 reads "$ -500".
void SetCost(int price, bool shown) {
  HubCanvas::SetChildText("Cost_Img", "$ -" + std::to_string(price));
  HubCanvas::SetActive("Cost_Img", shown);
}

}  // namespace

// The weapon list is taken from gameState, so gameState has to stay declared before weaponList in
// the class.
WeaponUpgradeUI::WeaponUpgradeUI() : gameState(TheState()), weaponList(gameState.GetWeapons()) {
  SetName("Armory");
  UIResourceMgr& materials = UIResourceMgr::GetInstance();
  BuildHubPageFrame(background, returnButton, uiPos.Background, uiPos.ReturnButton);

  HubCanvas::SetChildText("UpgradeBtn", "升级");
  if (engine::Screen::height() == 720)
    if (engine::GameObject* level = HubCanvas::Find("Level_Img"))
      level->transform()->SetLocalPosition(engine::Vector3(300, 0, 0));

  UpdateWeaponInfo();
  Add(&background);
  Add(&returnButton);
  // The listener looks the panel up at each tap instead of capturing this, so a tap that finds no
  // armory is ignored.
  HubCanvas::Listen("UpgradeBtn", [] {
    if (auto* armory = ArenaMenuUI::Panel<WeaponUpgradeUI>(MenuName::UPGRADE)) armory->UpgradeBtn();
  });
  materials.GetMaterial("Weapons");
  materials.GetMaterial("Weapons2");

  // In all three layouts the clip rectangle starts at the event rectangle's corner plus (10, 120)
  // and is 200 less in height; change the two together.
  engine::Rect eventRect(700, 200, 500, 640), clipRect(710, 320, 500, 440);
  int w = engine::Screen::width(), h = engine::Screen::height();
  if (h == 720) eventRect = {200, 0, 500, 640}, clipRect = {210, 120, 500, 440};
  if (w == 3120 && h == 1440) eventRect = {1300, 400, 500, 640}, clipRect = {1310, 520, 500, 440};
  // The rectangles of the design reach past a 960-wide design; the list is kept on the screen.
  engine::Rect scrollerEvent = AutoRect::AutoPos(eventRect), scrollerClip = AutoRect::AutoPos(clipRect);
  UIImageScroller::KeepOnScreen(scrollerEvent, scrollerClip);
  weaponScroller = std::make_unique<UIImageScroller>(scrollerEvent, scrollerClip, 1,
                                                     AutoRect::AutoSize(WeaponsLogoTexturePosition::WeaponLogoSize()),
                                                     ScrollerDir::Vertical, false);
  weaponScroller->SetName("WeaponList");
  weaponScroller->SetImageSpacing(AutoRect::AutoSize(WeaponsLogoTexturePosition::WeaponLogoSpacing()));
  const AvatarTexturePosition& avatarCells = AvatarTexturePosition::Get();
  auto avatar = materials.GetMaterial("Avatar");
  weaponScroller->SetCenterFrameTexture(avatar, avatarCells.Frame);
  auto shop = materials.GetMaterial("ShopUI");
  // The order of these two calls gives the badge numbers used below: 0 for locked, 1 for buy.
  weaponScroller->AddOverlay(shop, ShopTexturePosition::Get().LockedLogo);
  weaponScroller->AddOverlay(shop, ShopTexturePosition::Get().BuyLogo);
  int n = static_cast<int>(weaponList.size());
  // The pass with i = -1 adds the armour entry first, using picture n. With 12 weapons the list
  // gets pictures 12, 0, 1 and so on to 11, which makes 13 items with weapon 0 at item 1.
  for (int i = -1; i < n; ++i) {
    TexturePosInfo cell = WeaponsLogoTexturePosition::GetWeaponTextureRect(i < 0 ? n : i);
    auto image = std::make_unique<UIImage>();
    image->SetTexture(cell.m_Material, cell.m_TexRect, AutoRect::AutoSize(cell.m_TexRect));
    image->SetRect(cell.m_TexRect);
    weaponScroller->Adopt(std::move(image));
  }
  Add(weaponScroller.get());
  weaponScroller->EnableScroll();
  // Badges are set once the items exist; -1 leaves an owned weapon without one.
  for (int i = 0; i < n; ++i) {
    WeaponExistState exist = weaponList[static_cast<size_t>(i)]->GetExist();
    weaponScroller->SetOverlay(ItemOf(i), exist == WeaponExistState::Locked     ? 0
                                          : exist == WeaponExistState::Unlocked ? 1
                                                                                : -1);
  }
  weaponScroller->SetMaskImage(avatar, avatarCells.Mask);
  weaponScroller->Show();

  HubCanvas::Listen("DialogBtn/CloseBtn", [] {
    if (auto* armory = ArenaMenuUI::Panel<WeaponUpgradeUI>(MenuName::UPGRADE)) armory->No();
  });
  SetUIHandler(this);
  Hide();
}

// Levels, prices and ownership can change while the panel is hidden, so the texts are written
// again on each show.
void WeaponUpgradeUI::Show() {
  UIPanel::Show();
  UpdateWeaponInfo();
}

void WeaponUpgradeUI::Hide() { UIPanel::Hide(); }

void WeaponUpgradeUI::UpdateWeaponInfo() {
  if (!selectedWeapon) {
    // The armour entry shows its own level and the upgrade caption, not the last weapon's.
    HubCanvas::SetText("Level_Img/Level_txt", "当前等级：" + std::to_string(gameState.GetArmorLevel()));
    HubCanvas::SetChildText("UpgradeBtn", "升级");
    // At the maximum armour level there is nothing left to buy, so the price plate is hidden.
    SetCost(gameState.GetArmorPrice(), gameState.GetArmorLevel() < MaxArmorLevel());
    return;
  }
  HubCanvas::SetText("Level_Img/Level_txt", "当前等级：" + std::to_string(selectedWeapon->GetDamageLevel()));
  if (selectedWeapon->GetExist() == WeaponExistState::Owned) {
    HubCanvas::SetChildText("UpgradeBtn", "升级");
    SetCost(selectedWeapon->GetDamageUpgradePrice(), !selectedWeapon->IsMaxLevelDamage());
  } else {
    // The price stays visible for a locked weapon too; a weapon without a configuration shows 0.
    HubCanvas::SetChildText("UpgradeBtn", "获取");
    const WeaponConfig* conf = selectedWeapon->GetWConf();
    SetCost(conf ? conf->price : 0, true);
  }
}

void WeaponUpgradeUI::HandleEvent(UIControl* control, int command, float wparam, float) {
  if (control == weaponScroller.get()) {
    if (command != UIImageScroller::ScrollSelect) return;
    // wparam carries the item number. Item 3 gives k = 2, the third weapon; item 0 gives -1 and
    // selects the armour, as does a number past the end of the list.
    int k = static_cast<int>(wparam) - 1;
    selectedWeapon = k < 0 || k >= static_cast<int>(weaponList.size()) ? nullptr : weaponList[static_cast<size_t>(k)].get();
    UpdateWeaponInfo();
  } else if (control == &returnButton) {
    HubCanvas::RestoreMainPage();
    // These three objects belong to the canvas, not to this panel, so hiding the panel would not
    // take them away.
    for (const char* name : {"Cost_Img", "Level_Img", "UpgradeBtn"}) HubCanvas::SetActive(name, false);
    ArenaMenuUI* ui = ArenaMenuUI::GetInstance();
    if (ui) ui->PlayClick();
    Dunmarsh::GameApp::GetInstance()->Save();
    Hide();
    if (UIPanel* page = ui ? ui->GetPanel(MenuName::ARENA) : nullptr) page->Show();
  }
}

// Takes one of three paths: buy a weapon not yet owned, raise an owned weapon's damage, or raise
// the armour when nothing is selected. An entry already at its maximum returns early, with its
// texts refreshed and no payment tried.
WeaponUpgradeUI::Outcome WeaponUpgradeUI::UpgradeBtn() {
  Outcome outcome;
  if (selectedWeapon && selectedWeapon->GetExist() != WeaponExistState::Owned) {
    const WeaponConfig* conf = selectedWeapon->GetWConf();
    WeaponBuyStatus status = gameState.BuyWeapon(selectedWeapon, conf ? conf->price : 0);
    // Ownership is read again after the purchase because the status alone does not tell a real
    // purchase from a video request.
    bool owned = selectedWeapon->GetExist() == WeaponExistState::Owned;
    if (status == WeaponBuyStatus::Locked) {
      HubCanvas::ShowMessage(kLocked);
      outcome = Outcome::Locked;
    } else if (status == WeaponBuyStatus::NotEnoughCash) {
      HubCanvas::ShowMessage(kNotEnoughCash);
      outcome = Outcome::ShortOfCash;
    } else if (owned) {
      PlayUpgrade();
      outcome = Outcome::Bought;
    } else {
      // The game state answers a video request as a success; nothing is bought yet.
      outcome = Outcome::VideoRequested;
    }
    if (owned) weaponScroller->SetOverlay(ItemOf(gameState.GetWeaponIndex(selectedWeapon)), -1);
  } else if (selectedWeapon) {
    if (selectedWeapon->IsMaxLevelDamage()) {
      UpdateWeaponInfo();
      return Outcome::AtMaximum;
    }
    // The power handed over is current damage times the up factor: damage 20 with a factor of 0.1
    // gives 2. Without a configuration it is 0.
    float power = selectedWeapon->GetDamage() * (selectedWeapon->GetWConf() ? selectedWeapon->GetWConf()->damageConf.upFactor : 0);
    int price = selectedWeapon->GetDamageUpgradePrice();
    // Cash is tried first. Only a refused upgrade leads to a video request, and the shortage
    // message appears only when videos are off.
    if (gameState.UpgradeWeapon(selectedWeapon, power, 0, 0, price)) {
      engine::Debug::Log("upgrade");
      PlayUpgrade();
      outcome = Outcome::Upgraded;
    } else if (VideosOn()) {
      gameState.VideoUpgradeWeapon(selectedWeapon, power, 0, 0, price);
      outcome = Outcome::VideoRequested;
    } else {
      engine::Debug::Log("不够");
      HubCanvas::ShowMessage(kNotEnoughCash);
      outcome = Outcome::ShortOfCash;
    }
  } else {
    if (gameState.GetArmorLevel() >= MaxArmorLevel()) {
      UpdateWeaponInfo();
      return Outcome::AtMaximum;
    }
    int price = gameState.GetArmorPrice();
    if (gameState.UpgradeArmor(price)) {
      PlayUpgrade();
      outcome = Outcome::ArmorBought;
    } else if (VideosOn()) {
      // The level does not count as raised here, so the outcome is VideoRequested and no upgrade
      // sound plays.
      gameState.VideoUpgradeArmor(price);
      outcome = Outcome::VideoRequested;
    } else {
      engine::Debug::Log("不够7");
      HubCanvas::ShowMessage(kNotEnoughCash);
      outcome = Outcome::ShortOfCash;
    }
  }
  // A purchase changes the level, the next price and perhaps the caption, so the texts are rebuilt
  // from the current state.
  UpdateWeaponInfo();
  return outcome;
}

// Also reached from the canvas close button, through the listener set in the constructor.
void WeaponUpgradeUI::No() { HubCanvas::SetActive("DialogBtn", false); }
