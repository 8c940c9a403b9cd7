/*
 * Lays out two plates cut from the same texture cell, each with a figure, and writes amounts into
 * them as grouped dollar text. SetCost and DisableCost switch the cost plate and its figure as a
 * pair, while SetCash changes text only.
 */
#include "arena/menus/CashPanel.h"

#include "arena/core/ColorName.h"
#include "arena/menus/ArenaMenuTexturePosition.h"
#include "arena/menus/WeaponUpgradeUIPosition.h"
#include "engine/core/TextForm.h"
#include "uikit/AutoRect.h"
#include "uikit/UIResourceMgr.h"

using Dunmarsh::ColorName;

CashPanel::CashPanel() {
  auto material = UIResourceMgr::GetInstance().GetMaterial("ArenaMenu");
  WeaponUpgradeUIPosition layout;
  const engine::Rect& cell = ArenaMenuTexturePosition::Get().CashPanel;

  backPanel.SetTexture(material, cell, AutoRect::AutoSize(cell));
  backPanel.SetRect(AutoRect::AutoPos(layout.CashPanel));
  costPanel.SetTexture(material, cell, AutoRect::AutoSize(cell));
  costPanel.SetRect(AutoRect::AutoPos(layout.CostPanel));

  cashText.Set("font2", "", ColorName::fontColor_darkorange);
  cashText.SetAlignStyle(UIText::left);
  cashText.SetRect(AutoRect::AutoPos(TextRect(layout.CashPanel)));
  costText.Set("font2", "", ColorName::fontColor_red);
  costText.SetAlignStyle(UIText::center);
  costText.SetRect(AutoRect::AutoPos(TextRect(layout.CostPanel)));

  costPanel.SetVisible(false);
  // SetCost makes the plate visible again but does not enable it.
  costPanel.SetEnable(false);
  Add(&costPanel);
  Add(&costText);
}

// Works in design units, before AutoPos: a plate of (400, 550, 310, 79) gives its figure (440,
// 550, 186, 69).
engine::Rect CashPanel::TextRect(const engine::Rect& p) { return {p.x + 40, p.y, p.width * 0.6f, p.height - 10}; }

void CashPanel::SetCash(int cash) {
  cashText.SetText("$" + engine::FormatGrouped(cash));
}

void CashPanel::SetCost(int cost) {
  costPanel.SetVisible(true);
  costText.SetVisible(true);
  costText.SetText("-$" + engine::FormatGrouped(cost));
}

void CashPanel::DisableCost() {
  costPanel.SetVisible(false);
  costText.SetVisible(false);
}

// Expects a rectangle not yet passed through AutoPos, or it would be converted twice.
void CashPanel::SetCostPanelPosition(const engine::Rect& pos) {
  costPanel.SetRect(AutoRect::AutoPos(pos));
  costText.SetRect(AutoRect::AutoPos(TextRect(pos)));
}
