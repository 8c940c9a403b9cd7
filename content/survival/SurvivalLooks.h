#pragma once
// The survival mode's looks: zombies and wolves with bodies that face their way, the
// character's own body, hit boxes unseen, the worlds' ground, buildings and props by kind.
#include <memory>
#include <string>

namespace engine {
struct Sprite;
}  // namespace engine

namespace content {

void AddSurvivalLooks();

// What an item of the catalogue is, for its inventory icon.
enum class ItemLook { Log, Stone, Can, Bottle, Gun, LongGun, Ammo, Axe, RawMeat, CookedMeat, Planks, Box, Cap, Grenade, FuelCan, Other };
ItemLook ItemLookOf(const std::string& name, const std::string& fps, const std::string& equip, bool melee);
// The item's icon, painted by the program (32 x 32, transparent around the shape); null in a run that draws nothing, so headless runs keep no pixels.
std::shared_ptr<engine::Sprite> ItemIcon(const std::string& name, ItemLook look);

}  // namespace content
