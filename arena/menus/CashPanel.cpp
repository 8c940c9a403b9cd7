#include "arena/menus/CashPanel.h"

#include <cstdlib>

CashPanel::CashPanel() = default;

void CashPanel::SetCash(int cash) {
  std::string digits = std::to_string(std::llabs(static_cast<long long>(cash)));
  std::string grouped;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i && (digits.size() - i) % 3 == 0) grouped += ',';
    grouped += digits[i];
  }
  cashText_ = (cash < 0 ? "$-" : "$") + grouped;
}
