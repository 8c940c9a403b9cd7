#pragma once
// The survival menu's gun and skin shops: their data (the tables survival/guns and
// survival/skins), the two shop windows over the welcome page with their confirmation panels,
// the menu's character model and the gold display with its video button.
#include <memory>
#include <string>
#include <vector>

#include "content/kit/CanvasBuilder.h"
#include "content/kit/MapTable.h"
#include "engine/assets/Texture.h"

class MainMenuManager;

namespace content {

// One gun of the gun shop: a weapon of the item catalogue sold for gold.
struct GunDef {
  std::string name;  // shown, the owned-flag key and the name of its models
  std::string item;  // the catalogue item
  int itemIndex = -1;
  int price = 0;
};

struct GunShopData {
  int damageMax = 100;  // full-bar values
  int fireRateMax = 1;
  std::vector<GunDef> guns;  // carousel order; the first is the one given before any choice
};

// One skin of the skin shop: a look with the damage, speed and life its wearer gets.
struct SkinDef {
  std::string name;
  std::shared_ptr<engine::Texture> texture;
  int price = 0;
  int damage = 0;
  float speed = 0;
  int life = 0;
};

struct SkinShopData {
  int damageMax = 100;
  int lifeMax = 255;
  float speedMax = 1;
  std::vector<SkinDef> skins;  // carousel order; the first is the free one
};

// Reads the gun table against the item catalogue. Every fault is an error of the table naming
// its file and element (see kit::MapTable); a faulty gun is left out.
GunShopData ReadGunShop(const kit::MapTable& table, const kit::MapTable& catalogue);
// Reads the skin table; a skin may not share a name with a gun, since both are owned-flag keys.
// Textures are loaded by name. A faulty skin is left out.
SkinShopData ReadSkinShop(const kit::MapTable& table, const GunShopData& guns);

// Authors the shops into the menu being built: the buttons that open them on its "Welcome" page.
void BuildSurvivalShops(kit::CanvasBuilder& canvas, MainMenuManager* menu);

}  // namespace content
