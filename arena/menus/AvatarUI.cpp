/*
 * Lets the player browse, buy and choose avatars, always acting on the avatar on view, which
 * OnView derives from currentSelectionIndex. A scroll event sets that index, and the caption, the
 * 3D model and the price are then brought in line with it. BuyBtn reads the same index, changes
 * the game state and refreshes the parts that depend on it. The buy button and the price plate are
 * canvas objects outside this panel's children, so they are switched and re-texted by name as
 * separate steps.
 */
#include "arena/menus/AvatarUI.h"

#include <string>

#include "arena/core/GameApp.h"
#include "arena/core/GameConfig.h"
#include "arena/menus/ArenaMenuTexturePosition.h"
#include "arena/menus/ArenaMenuUI.h"
#include "arena/menus/HubCanvas.h"
#include "arena/menus/HubPageFrame.h"
#include "arena/menus/MenuName.h"
#include "engine/core/Log.h"
#include "uikit/AutoRect.h"
#include "uikit/UIResourceMgr.h"

using Dunmarsh::AvatarState;
using Dunmarsh::AvatarType;

namespace {

constexpr int kAvatarCount = 8;

bool High720() { return engine::Screen::height() == 720; }
bool Screen3120() { return engine::Screen::width() == 3120 && engine::Screen::height() == 1440; }

// In all three layouts the clip rectangle starts 8 to the left of this one and 216 further along
// y, so the two functions have to be changed together.
engine::Rect ScrollerEvent() {
  if (Screen3120()) return {1550, 200, 500, 640};
  return High720() ? engine::Rect(700, -100, 500, 640) : engine::Rect(1050, 200, 500, 640);
}

engine::Rect ScrollerClip() {
  if (Screen3120()) return {1542, 416, 500, 400};
  return High720() ? engine::Rect(692, 116, 500, 400) : engine::Rect(1042, 416, 500, 400);
}

std::unique_ptr<Avatar3DFrame> MakeFrame() {
  bool pad = AutoRect::GetPlatform() == Platform::IPad;
  float s = pad ? 1.5f * 0.9f : 1.5f;
  engine::Vector3 at = pad ? engine::Vector3(-1.2717624f, -1.0505477f, 4.420711f)
                           : engine::Vector3(-1.589703f, -1.1672753f, 4.420711f);
  // The turning area starts above the return button (24, 6, 130, 70), which it would otherwise
  // cover: a tap there would turn the avatar as well as leave the panel.
  return std::make_unique<Avatar3DFrame>(AutoRect::AutoPos(engine::Rect(0, 80, 400, 530)), at, engine::Vector3(s, s, s));
}

}  // namespace

// An avatar without a config entry is priced at 0.
int AvatarUI::PriceOf(AvatarType t) {
  const AvatarConfig* conf = Dunmarsh::GameApp::GetInstance()->GetGameConfig().GetAvatarConfig(t);
  return conf ? conf->price : 0;
}

AvatarUI::AvatarUI() : gameState(Dunmarsh::GameApp::GetInstance()->GetGameState()) {
  SetName("Avatars");
  AvatarTexturePosition::InitLogosTexturePos();
  UIResourceMgr& materials = UIResourceMgr::GetInstance();
  auto avatar = materials.GetMaterial("Avatar");
  materials.GetMaterial("Buttons");
  BuildHubPageFrame(background, returnButton, uiPos.Background, uiPos.ReturnButton);

  HubCanvas::SetChildText("BuyBtn", "选择");
  // The index is still 0 here, so the caption is worked out for avatar type 7 until Show sets the
  // index to the current avatar.
  SetBuyButtonText();
  Add(&background);
  // The panel is looked up at each press instead of being captured, so a press does nothing when
  // the hub or the panel does not exist.
  HubCanvas::Listen("BuyBtn", [] {
    if (auto* panel = ArenaMenuUI::Panel<AvatarUI>(MenuName::AVATAR)) panel->BuyBtn();
  });

  const AvatarTexturePosition& avatarCells = AvatarTexturePosition::Get();
  // The rectangles of the design reach past a 960-wide design; the list is kept on the screen.
  engine::Rect scrollerEvent = AutoRect::AutoPos(ScrollerEvent()), scrollerClip = AutoRect::AutoPos(ScrollerClip());
  UIImageScroller::KeepOnScreen(scrollerEvent, scrollerClip);
  avatarScroller = std::make_unique<UIImageScroller>(scrollerEvent, scrollerClip,
                                                     1, AutoRect::AutoSize(avatarCells.AvatarLogoSize),
                                                     ScrollerDir::Vertical, true);
  avatarScroller->SetName("AvatarList");
  avatarScroller->SetImageSpacing(AutoRect::AutoSize(avatarCells.AvatarLogoSpacing));
  // This is the overlay that UpdateAvatarIcon selects as number 0, so it has to be added before
  // that call further down.
  avatarScroller->AddOverlay(materials.GetMaterial("ShopUI"), ShopTexturePosition::Get().SmallBuyLogo);
  for (int i = 0; i < kAvatarCount; ++i) {
    // The same reversal as in OnView: entry 0 gets the picture of type 7 and entry 7 that of type
    // 0. Changing it in one place only would sell an avatar other than the one pictured.
    const engine::Rect& cell = AvatarTexturePosition::AvatarLogo[static_cast<size_t>(7 - i)];
    auto image = std::make_unique<UIImage>();
    image->SetTexture(avatar, cell, AutoRect::AutoSize(cell));
    image->SetRect(cell);
    avatarScroller->Adopt(std::move(image));
  }
  avatarScroller->SetMaskImage(avatar, avatarCells.Mask);
  Add(&returnButton);
  avatarScroller->SetCenterFrameTexture(avatar, avatarCells.Frame);
  avatarScroller->EnableScroll();
  Add(avatarScroller.get());
  // Needs the entries adopted above, since it sets the overlay of each by index.
  UpdateAvatarIcon();
  avatarScroller->Show();

  avatarFrame = MakeFrame();
  Add(avatarFrame.get());
  UpdateCashPanel();
  SetUIHandler(this);
  // Comes after the frame is built so that its model is hidden too; it also takes down the price
  // plate, which SetBuyButtonText may have switched on.
  Hide();
}

void AvatarUI::UpdateLogic() {
  if (avatarFrame) avatarFrame->UpdateAnimation();
}

void AvatarUI::Show() {
  // Rebuilt at each Show because the first battle weapon may have been changed on the equipment
  // panel in the meantime.
  avatarFrame->ChangeAvatar(gameState.GetAvatar());
  // The inverse of OnView: avatar type 2 is entry 5.
  currentSelectionIndex = 7 - static_cast<int>(gameState.GetAvatar());
  avatarScroller->SetSelection(currentSelectionIndex);
  HubCanvas::SetChildText("BuyBtn", "已选择");
  UpdateCashPanel();
  avatarFrame->Show();
  UIPanel::Show();
}

void AvatarUI::Hide() {
  if (avatarFrame) avatarFrame->Hide();
  HubCanvas::SetActive("Cost_Img", false);
  UIPanel::Hide();
}

void AvatarUI::SetBuyButtonText() {
  AvatarType t = OnView();
  if (gameState.GetAvatarData(t) != AvatarState::Avaliable) {
    HubCanvas::SetChildText("BuyBtn", "获取");
    HubCanvas::SetActive("Cost_Img", true);
    return;
  }
  HubCanvas::SetChildText("BuyBtn", gameState.GetAvatar() == t ? "已选择" : "选择");
  HubCanvas::SetActive("Cost_Img", false);
}

// Writes the price or hides the plate but never switches the plate on; SetBuyButtonText does that,
// which is why a new selection calls both. A price of 500 reads "$ -500", without separators.
void AvatarUI::UpdateCashPanel() {
  AvatarType t = OnView();
  if (gameState.GetAvatarData(t) != AvatarState::Avaliable)
    HubCanvas::SetChildText("Cost_Img", "$ -" + std::to_string(PriceOf(t)));
  else
    HubCanvas::SetActive("Cost_Img", false);
}

void AvatarUI::UpdateAvatarIcon() {
  for (int i = 0; i < kAvatarCount; ++i) {
    AvatarState state = gameState.GetAvatarData(static_cast<AvatarType>(7 - i));
    if (state == AvatarState::ToBuy)
      avatarScroller->SetOverlay(i, 0);
    else if (state == AvatarState::Avaliable)
      avatarScroller->SetOverlay(i, -1);
  }
}

void AvatarUI::HandleEvent(UIControl* control, int command, float wparam, float) {
  if (control == &returnButton) {
    HubCanvas::RestoreMainPage();
    HubCanvas::SetActive("Cost_Img", false);
    // Hide takes down the price plate but not this button, so it has to be switched off here.
    HubCanvas::SetActive("BuyBtn", false);
    ArenaMenuUI* ui = ArenaMenuUI::GetInstance();
    if (ui) ui->PlayClick();
    Hide();
    if (UIPanel* page = ui ? ui->GetPanel(MenuName::ARENA) : nullptr) page->Show();
    Dunmarsh::GameApp::GetInstance()->Save();
  }
  if (control == avatarScroller.get() && command == UIImageScroller::ScrollSelect) {
    int entry = static_cast<int>(wparam);
    // Keeps 7 - entry within the types 0 to 7; an entry of -1 would otherwise ask for type 8.
    if (entry < 0 || entry >= kAvatarCount) return;
    // Must be set before the calls below, because the caption and the price are read through
    // OnView.
    currentSelectionIndex = entry;
    SetBuyButtonText();
    avatarFrame->ChangeAvatar(7 - currentSelectionIndex);
    UpdateCashPanel();
  }
}

AvatarUI::Outcome AvatarUI::BuyBtn() {
  if (ArenaMenuUI* ui = ArenaMenuUI::GetInstance()) ui->PlayClick();
  AvatarType t = OnView();
  switch (gameState.GetAvatarData(t)) {
    case AvatarState::ToBuy: {
      Outcome outcome;
      if (gameState.BuyAvatar(t, PriceOf(t))) {
        // The game state answers a video request as true too; only an owned avatar is bought.
        outcome = gameState.GetAvatarData(t) == AvatarState::Avaliable ? Outcome::Bought : Outcome::VideoRequested;
        // Reads the state again: an avatar now owned gets "选择", or "已选择" if it is current, while
        // one for which only a video was requested keeps "获取" and its price plate.
        SetBuyButtonText();
      } else {
        engine::Debug::Log("11111");
        HubCanvas::ShowMessage("金币不足！");
        outcome = Outcome::ShortOfCash;
      }
      UpdateAvatarIcon();
      UpdateCashPanel();
      return outcome;
    }
    case AvatarState::Avaliable:
      HubCanvas::SetChildText("BuyBtn", "已选择");
      gameState.SetAvatar(t);
      return Outcome::Chosen;
    default:
      return Outcome::Nothing;
  }
}
