#include "arena/menus/CashPanel.h"

#include <cstdlib>

#include "arena/core/ColorName.h"
#include "arena/menus/ArenaMenuTexturePosition.h"
#include "arena/menus/WeaponUpgradeUIPosition.h"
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
  costPanel.SetEnable(false);
  Add(&costPanel);
  Add(&costText);
}

engine::Rect CashPanel::TextRect(const engine::Rect& p) { return {p.x + 40, p.y, p.width * 0.6f, p.height - 10}; }

std::string CashPanel::GroupDigits(int n) {
  std::string digits = std::to_string(std::llabs(static_cast<long long>(n)));
  std::string grouped;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i && (digits.size() - i) % 3 == 0) grouped += ',';
    grouped += digits[i];
  }
  return (n < 0 ? "-" : "") + grouped;
}

void CashPanel::SetCash(int cash) {
  cashText.SetText("$" + GroupDigits(cash));
}

void CashPanel::SetCost(int cost) {
  costPanel.SetVisible(true);
  costText.SetVisible(true);
  costText.SetText("-$" + GroupDigits(cost));
}

void CashPanel::DisableCost() {
  costPanel.SetVisible(false);
  costText.SetVisible(false);
}

void CashPanel::SetCostPanelPosition(const engine::Rect& pos) {
  costPanel.SetRect(AutoRect::AutoPos(pos));
  costText.SetRect(AutoRect::AutoPos(TextRect(pos)));
}
