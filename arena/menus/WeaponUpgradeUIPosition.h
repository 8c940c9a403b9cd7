#pragma once
// Design rectangles of the armory, also read by the cash panel. Built anew by every user: the
// background takes the screen size at that moment.
#include "engine/core/Rect.h"
#include "engine/render/Screen.h"

struct WeaponUpgradeUIPosition {
  engine::Rect Background{-25, -75, static_cast<float>(engine::Screen::width()),
                          static_cast<float>(engine::Screen::height())};
  engine::Rect ReturnButton{24, 6, 130, 70};
  engine::Rect CashPanel{1550, 870, 314, 60};
  engine::Rect CostPanel{1588, 356, 314, 60};
};
