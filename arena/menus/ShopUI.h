#pragma once
// The hub's cash shop: five cash packs, three to a page on two pages. A tap on a pack starts its
// purchase through the store bridge (IAP) under a lock panel; the hub polls the purchase every
// frame, and only a bought one delivers the pack's cash. No control of the hub opens the shop:
// the panels that would ask for more money never show their buttons.
#include <array>
#include <vector>

#include "arena/core/ArenaTypes.h"
#include "arena/menus/CashPanel.h"
#include "arena/menus/IAPLockPanel.h"
#include "arena/menus/Shop.h"
#include "engine/core/Rect.h"
#include "uikit/UIClickButton.h"
#include "uikit/UIImage.h"
#include "uikit/UIPanel.h"
#include "uikit/UIText.h"

struct ShopUIPosition {
  engine::Rect Background{0, 0, 960, 640};
  engine::Rect Dialog{40, 60, 887, 535};
  engine::Rect TitleImage{90, 560, 267, 71};
  engine::Rect CategoryText{300, 560, 500, 60};
  engine::Rect ReturnButton{24, 6, 130, 70};
  engine::Rect LeftButton{0, 260, 152, 212};
  engine::Rect RightButton{806, 264, 152, 212};
};

class ShopUI : public UIPanel, public UIHandler {
 public:
  static constexpr int BUTTON_NUM = 3;

  ShopUI();

  void Show() override;
  void HandleEvent(UIControl* control, int command, float wparam, float lparam) override;
  void SetFromPanel(UIPanel* panel) { fromPanel = panel; }
  // Runs each hub frame; returns at once when no purchase runs.
  void GetPurchaseStatus();
  void UpdateItemsUI();

  int Page() const { return page; }
  Dunmarsh::IAPName Processing() const { return iapProcessing; }
  const UIClickButton& ItemButton(int i) const { return itemButton[static_cast<size_t>(i)]; }
  const UIText& ItemText(int i) const { return itemText[static_cast<size_t>(i)]; }
  const IAPLockPanel& LockPanel() const { return iapLockPanel; }
  const Shop& Catalogue() const { return shop; }

 private:
  Shop shop;
  ShopUIPosition uiPos;
  UIImage background, dialogImage, titleImage;
  std::array<UIClickButton, BUTTON_NUM> itemButton;
  std::array<UIText, BUTTON_NUM> itemText;
  std::array<UIImage, BUTTON_NUM> soldoutLogo;
  CashPanel cashPanel;
  UIClickButton returnButton, leftArrowButton, rightArrowButton;
  UIText categoryText;
  IAPLockPanel iapLockPanel;
  std::array<int, 5> currentScroll{};
  UIPanel* fromPanel = nullptr;
  Dunmarsh::IAPName iapProcessing = Dunmarsh::IAPName::None;
  int page = 0;
};
