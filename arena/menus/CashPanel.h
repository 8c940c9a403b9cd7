#pragma once
// The arena menus' cash panel: a cost plate with its figure (the panel's two children) and a
// cash plate with its figure, which are no children and so are never drawn. Built hidden, with
// the cost plate hidden; it takes its picture from "ArenaMenu" through the material cache, so one
// can be built in any scene at any time (the host's cash reward builds one attached to nothing).
#include <string>

#include "uikit/UIPanel.h"
#include "uikit/UIText.h"
#include "uikit/UITextImage.h"

class CashPanel : public UIPanel {
 public:
  CashPanel();

  // "$" and the cash with thousands separators: 1234567 -> "$1,234,567".
  void SetCash(int cash);
  // Shows the cost plate with "-$" and the cost grouped the same way, in red.
  void SetCost(int cost);
  void DisableCost();
  // Moves the cost plate to the design rectangle and its figure inside it.
  void SetCostPanelPosition(const engine::Rect& pos);

  const UIText& CashText() const { return cashText; }
  const UIText& CostText() const { return costText; }
  const UITextImage& CostPanel() const { return costPanel; }

 private:
  // A figure's rectangle inside its plate's design rectangle.
  static engine::Rect TextRect(const engine::Rect& plate);

  UITextImage backPanel;
  UITextImage costPanel;
  UIText cashText;
  UIText costText;
};
