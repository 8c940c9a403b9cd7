#pragma once
// The arena menus' cash display.
#include <string>

class CashPanel {
 public:
  CashPanel();
  // Shows "$" and the cash with thousands separators: 1234567 -> "$1,234,567".
  void SetCash(int cash);

 private:
  std::string cashText_;
};
