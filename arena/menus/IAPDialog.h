#pragma once
// The arena's "short on money" dialog: the standard arena dialog in "font1" dark orange with,
// in the yes-or-no mode, the "ArenaMenu" close button as its only button (a close reports No).
#include "uikit/GameDialog.h"

class IAPDialog : public GameDialog {
 public:
  static constexpr const char* NOT_ENOUGH_CASH = "\n\n\n  SHORT ON MONEY!";
  static constexpr const char* NOT_AVAILABLE = "\n\n\nUNAVAILABLE WEAPON!";

  explicit IAPDialog(DialogMode mode);
};
