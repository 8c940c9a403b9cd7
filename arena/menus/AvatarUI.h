#pragma once
// The avatar panel: a vertical list of the eight avatars (entry i is avatar type 7 - i, buy
// badges on those for sale), the avatar on view as a 3D model, and a return button that saves.
// The canvas's "BuyBtn" buys the avatar on view (short of cash with videos on, it asks the host
// for a video that pays the price, and the player taps again), or makes an owned one current;
// "Cost_Img" shows the price of one for sale.
#include <memory>

#include "arena/core/ArenaTypes.h"
#include "arena/core/GameState.h"
#include "arena/menus/Avatar3DFrame.h"
#include "engine/core/Rect.h"
#include "engine/render/Screen.h"
#include "uikit/UIClickButton.h"
#include "uikit/UIDialogEventHandler.h"
#include "uikit/UIImage.h"
#include "uikit/UIImageScroller.h"
#include "uikit/UIPanel.h"

// The panel's design rectangles; only the background and the return button are drawn.
struct AvatarUIPosition {
  engine::Rect Background{-25, -75, static_cast<float>(engine::Screen::width()),
                          static_cast<float>(engine::Screen::height())};
  engine::Rect AvatarImage{90, 560, 267, 71};
  engine::Rect TextBackround{20, 80, 396, 131};
  engine::Rect ReturnButton{24, 6, 130, 70};
  engine::Rect AvatarInfoText{50, 60, 320, 127};
  engine::Rect BuyButton{1198, 0, 356, 116};
  engine::Rect CashPanel{400, 550, 310, 79};
  engine::Rect CostPanel{655, 550, 294, 69};
  engine::Rect GetMoreMoneyButton{42, 858, 392, 82};
  engine::Rect AvatarInfoPanel{1050, 150, 490, 176};
};

class AvatarUI : public UIPanel, public UIHandler, public UIDialogEventHandler {
 public:
  // What a press of "BuyBtn" came to.
  enum class Outcome { Bought, VideoRequested, ShortOfCash, Chosen, Nothing };

  AvatarUI();

  void UpdateLogic() override;
  // Puts the current avatar on view with "已选择" and no price.
  void Show() override;
  void Hide() override;
  void HandleEvent(UIControl* control, int command, float wparam, float lparam) override;
  void Yes() override {}
  void No() override {}

  // The canvas button.
  Outcome BuyBtn();
  // The caption of "BuyBtn" and whether "Cost_Img" shows, for the avatar on view.
  void SetBuyButtonText();
  // The price on "Cost_Img" for an avatar for sale; an owned one hides the plate.
  void UpdateCashPanel();
  // The buy badges of the list.
  void UpdateAvatarIcon();
  void ChangeAvatarModel(int index) { avatarFrame->ChangeAvatar(index); }

  // Avatar type t's price; Human, never for sale, costs nothing.
  static int PriceOf(Dunmarsh::AvatarType t);
  // The avatar on view.
  Dunmarsh::AvatarType OnView() const { return static_cast<Dunmarsh::AvatarType>(7 - currentSelectionIndex); }
  int CurrentSelectionIndex() const { return currentSelectionIndex; }
  UIImageScroller& AvatarScroller() { return *avatarScroller; }
  Avatar3DFrame& AvatarFrame() { return *avatarFrame; }

 private:
  AvatarUIPosition uiPos;
  Dunmarsh::GameState& gameState;
  UIImage background;
  UIClickButton returnButton;
  std::unique_ptr<UIImageScroller> avatarScroller;
  std::unique_ptr<Avatar3DFrame> avatarFrame;
  int currentSelectionIndex = 0;
};
