#pragma once
// The arena hub's panels by index: the hub keeps them in this order and its panels reach each
// other through ArenaMenuUI::GetPanel with these numbers.
struct MenuName {
  static constexpr int ARENA = 0;
  static constexpr int UPGRADE = 1;
  static constexpr int EQUIPMENT = 2;
  static constexpr int AVATAR = 3;
  static constexpr int SHOP = 4;
  static constexpr int MENU_COUNT = 5;
};
