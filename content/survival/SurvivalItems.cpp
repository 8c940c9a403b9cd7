/*
 * Turns the survival item catalogue into engine templates and then into scene objects.
 * DefineSurvivalItemTemplates has to run first, because the later steps find an item by its
 * template name through Template. When an item's template is built it takes links to its equipment
 * and first-person templates, and writes itself back into the first-person one as the thing to use
 * up. AddSurvivalEquipment gives a character its attachment points and starter items, and
 * BuildSurvivalItems fills the scene's managers before it builds the scene's own map table. The
 * catalogue is loaded once and shared by all of them.
 */
#include "content/survival/SurvivalItems.h"

#include <optional>
#include <vector>

#include "content/kit/Kit.h"
#include "content/survival/SurvivalItemsProbe.h"
#include "content/survival/SurvivalSupplies.h"
#include "engine/net/NetworkIdentity.h"
#include "survival/world/ApplyFood.h"
#include "survival/world/CharacterInventory.h"
#include "survival/world/FPSItemEquipment.h"
#include "survival/world/FPSItemPlacing.h"
#include "survival/world/FPSItemThrow.h"
#include "survival/world/FPSItemUsing.h"
#include "survival/world/FPSWeaponEquipment.h"
#include "survival/world/FuelApplying.h"
#include "survival/world/ItemCooker.h"
#include "survival/world/ItemCrafterManager.h"
#include "survival/world/ItemData.h"
#include "survival/world/ItemEquipment.h"
#include "survival/world/ItemManager.h"
#include "survival/world/ItemSpawner.h"
#include "survival/world/ItemSticker.h"
#include "survival/world/ItemStocker.h"
#include "survival/world/ObjectPlacing.h"

namespace content {
namespace {

using engine::GameObject;
using kit::MapEntry;

constexpr const char* kCatalogue = "survival/items";
constexpr const char* kHands = "Survival/FPS/Hands";

// Loaded on the first call and kept until the program ends. The template lambdas hold references
// to its entries, so the table has to stay static; with a local table those references would
// dangle.
const kit::MapTable& Catalogue() {
  static const kit::MapTable table = kit::MapTable::Load(kCatalogue);
  return table;
}

// The match is exact and case-sensitive: "Head" gives EquipType::Head, while "head" gives nullopt,
// which DefineSurvivalItemTemplates reports as an error of the entry.
std::optional<EquipType> EquipKind(const std::string& name) {
  static const std::pair<const char*, EquipType> kinds[] = {
      {"PrimaryUse", EquipType::PrimaryUse}, {"Head", EquipType::Head},
      {"Armor", EquipType::Armor},           {"BackPack", EquipType::BackPack},
      {"Foot", EquipType::Foot},             {"FPSItemView", EquipType::FPSItemView},
      {"PrimaryGun", EquipType::PrimaryGun}, {"SecondaryGun", EquipType::SecondaryGun},
      {"MeleeWeapon", EquipType::MeleeWeapon}, {"Grenade", EquipType::Grenade},
      {"Use", EquipType::Use}};
  for (const auto& [n, kind] : kinds)
    if (name == n) return kind;
  return std::nullopt;
}

// Looks in the runtime's templates, so the item has to be defined already. The result is null when
// the name has no template or the template has no ItemData; WorldItem turns that into a table
// error.
ItemData* Template(const std::string& itemName) {
  GameObject* go = engine::Runtime::Current().GetTemplate(SurvivalItemTemplate(itemName));
  return go ? go->GetComponent<ItemData>() : nullptr;
}

// The body object of an item: what its equipment point shows.
void BuildEquip(const MapEntry& e, EquipType kind) {
  GameObject* go = kit::Marker(e.name + "Equip", engine::Vector3());
  auto* equip = go->AddComponent<ItemEquipment>();
  equip->itemType = kind;
  equip->AutoToggle = e.BoolOr("autotoggle", true);
  equip->AutoEquip = e.BoolOr("autoequip", false);
  equip->UsingType = e.IntOr("usingtype", 0);
}

// The entry's "fps" word picks the component: food and fuel share one, and a word not tested here
// gets the plain FPSItemEquipment. ItemUsed is not set here, since the item template may not exist
// yet; BuildItem fills it in.
void BuildFPS(const MapEntry& e) {
  const std::string name = e.name;
  const std::string fps = e.Text("fps");
  GameObject* go = kit::Marker(name + "FPS", engine::Vector3());
  if (fps == "food" || fps == "fuel") {
    auto* using_ = go->AddComponent<FPSItemUsing>();
    // The effect template is defined for "food" and "fuel" alone, the same two words that lead to
    // this branch, so the two tests have to change together.
    using_->Item = engine::Runtime::Current().GetTemplate("Survival/Effect/" + name);
  } else if (fps == "placing") {
    auto* placing = go->AddComponent<FPSItemPlacing>();
    engine::Runtime& rt = engine::Runtime::Current();
    placing->Item = rt.GetTemplate(SurvivalPlacedTemplate(name));
    placing->ItemIndicator = rt.GetTemplate(SurvivalPlacedTemplate(name) + "/Preview");
    placing->PlacingNormal = e.BoolOr("normal", placing->PlacingNormal);
    placing->KeyPair.clear();
    std::string key;
    // The added comma closes the last key: "a,b" is read as "a,b," and gives "a" and "b". Spaces
    // stay part of a key, and an empty text gives a single empty key.
    for (char c : e.TextOr("keys", "") + ",") {
      if (c != ',') {
        key += c;
        continue;
      }
      placing->KeyPair.push_back(key);
      key.clear();
    }
  } else if (fps == "throw") {
    auto* throwable = go->AddComponent<FPSItemThrow>();
    throwable->Item = engine::Runtime::Current().GetTemplate(SurvivalThrownTemplate(name));
    throwable->Force1 = e.FloatOr("force", throwable->Force1);
    throwable->Force2 = e.FloatOr("softforce", throwable->Force2);
  } else if (fps == "weapon") {
    auto* gun = go->AddComponent<FPSWeaponEquipment>();
    // One number sets all three, so the gun starts full: clip 30 gives a clip, a maximum and a
    // current load of 30. Without "clip" the component's own AmmoMax is used for all three.
    gun->ClipSize = gun->AmmoMax = gun->Ammo = e.IntOr("clip", gun->AmmoMax);
    gun->CurtaDistancia = e.BoolOr("melee", false);
    gun->Axe = e.BoolOr("axe", false);
    // An entry without "ammo" never runs out. This is the same test that decides in BuildItem
    // whether the gun gets an ammo item to use up.
    gun->InfinityAmmo = !e.Has("ammo");
    gun->HoldFire = e.BoolOr("holdfire", false);
    gun->FireRate = e.FloatOr("firerate", 0.3f);
    // The cast keeps the low eight bits, so table values belong in 0 to 255; 300 would become 44.
    gun->Damage = static_cast<uint8_t>(e.IntOr("damage", gun->Damage));
  } else {
    go->AddComponent<FPSItemEquipment>();
  }
}

// Defined for food and fuel entries only, so whatever is not fuel here is food.
void BuildEffect(const MapEntry& e) {
  GameObject* go = kit::Marker(e.name + "Effect", engine::Vector3());
  if (e.Text("fps") == "fuel") {
    auto* fuel = go->AddComponent<FuelApplying>();
    fuel->FuelPlus = e.FloatOr("fuel", fuel->FuelPlus);
    fuel->MinDistance = e.FloatOr("reach", fuel->MinDistance);
    return;
  }
  auto* food = go->AddComponent<ApplyFood>();
  // Each value left out of the table counts as 10, not 0. An entry that gives only food="25" also
  // restores 10 drink and 10 health; a plain food has to set the others to 0.
  food->FoodPlus = static_cast<uint8_t>(e.IntOr("food", 10));
  food->DrinkPlus = static_cast<uint8_t>(e.IntOr("drink", 10));
  food->HealthPlus = static_cast<uint8_t>(e.IntOr("health", 10));
}

void BuildItem(const MapEntry& e) {
  const std::string name = e.name;
  kit::BoxDef def;
  def.name = name;
  def.tag = "Item";
  def.size = engine::Vector3(0.4f, 0.2f, 0.4f);
  def.trigger = true;
  GameObject* go = kit::Box(def);
  go->AddComponent<engine::NetworkIdentity>();
  auto* item = go->AddComponent<ItemData>();
  item->ItemName = name;
  item->Description = e.TextOr("description", "");
  item->Price = e.IntOr("price", 0);
  item->Stack = e.BoolOr("stack", true);
  item->UniqueItem = e.BoolOr("unique", false);
  item->NumTag = e.IntOr("numtag", -1);
  engine::Runtime& rt = engine::Runtime::Current();
  if (e.Has("equip")) {
    // The template is missing when the entry's equipment kind was unknown; the item then keeps the
    // default ItemEquip.
    if (GameObject* equip = rt.GetTemplate("Survival/Equip/" + name)) item->ItemEquip = equip->GetComponent<ItemEquipment>();
  }
  if (e.Has("fps"))
    if (GameObject* fps = rt.GetTemplate("Survival/FPS/" + name)) {
      item->ItemFPS = fps->GetComponent<FPSItemEquipment>();
      // What the hands use up is the item itself.
      if (auto* using_ = fps->GetComponent<FPSItemUsing>()) using_->ItemUsed = item;
      if (auto* placing = fps->GetComponent<FPSItemPlacing>()) placing->ItemUsed = item;
      if (auto* throwable = fps->GetComponent<FPSItemThrow>()) throwable->ItemUsed = item;
      // A gun uses up its ammo item instead of itself, so ItemUsed is looked up by the "ammo" name
      // and is left alone for a gun with infinite ammo.
      if (auto* gun = fps->GetComponent<FPSWeaponEquipment>(); gun && e.Has("ammo")) gun->ItemUsed = Template(e.Text("ammo"));
    }
}

// Reads the "Need" children in table order and skips other elements. A need without "num" asks for
// one piece.
std::vector<ItemNeeded> Needs(const MapEntry& recipe) {
  std::vector<ItemNeeded> needs;
  for (const MapEntry& need : recipe.children) {
    if (need.element != "Need") continue;
    ItemNeeded n;
    n.Item = Template(need.Text("item"));
    n.Num = need.IntOr("num", 1);
    needs.push_back(n);
  }
  return needs;
}

// Serves both the "Recipe" entries of the crafting manager and the "Cook" entries of the cooking
// stations, so the two read the same attributes and defaults.
ItemCrafter Recipe(const MapEntry& e) {
  ItemCrafter recipe;
  recipe.ItemResult = Template(e.Text("result"));
  recipe.NumResult = e.IntOr("num", 1);
  recipe.CraftTime = e.FloatOr("time", 2);
  recipe.ItemNeeds = Needs(e);
  return recipe;
}

GameObject* WorldItem(const MapEntry& e, engine::Transform* parent) {
  ItemData* templ = Template(e.Text("item"));
  if (!templ) {
    e.Error("no such item");
    // The empty marker stands in for the item, so the builder still gets an object with the
    // entry's name, place and tag.
    return kit::Marker(e.name, e.position, parent, e.tag);
  }
  GameObject* go = GameObject::Instantiate(templ->gameObject(), e.position, engine::Quaternion::identity());
  go->name = e.name;
  if (parent) go->transform()->SetParent(parent, true);
  // Set on the new instance, so the count in the map does not touch the template that other items
  // are made from.
  go->GetComponent<ItemData>()->Quantity = e.IntOr("count", 1);
  return go;
}

// What a placeable item puts into the world: a box of its "size" that knows its item and unique
// id; a "stock" one keeps items, under its unique id once placed.
void BuildPlaced(const MapEntry& e) {
  kit::BoxDef def;
  def.name = e.name;
  def.size = e.Vec3Or("size", engine::Vector3(0.8f, 0.8f, 0.8f));
  GameObject* go = kit::Box(def);
  go->AddComponent<engine::NetworkIdentity>();
  go->AddComponent<ObjectPlacing>();
  if (e.BoolOr("stock", false)) {
    go->AddComponent<CharacterInventory>();
    auto* stocker = go->AddComponent<ItemStocker>();
    stocker->DistanceLimit = e.FloatOr("distance", 3);
  }
}

// The common base of storage boxes and cooking stations: a networked box with an inventory. The
// map kinds add the component that makes it one or the other.
GameObject* ItemBox(const MapEntry& e, engine::Transform* parent) {
  GameObject* go = kit::Box(kit::ToBoxDef(e, parent));
  go->AddComponent<engine::NetworkIdentity>();
  go->AddComponent<CharacterInventory>();
  return go;
}

}  // namespace

std::string SurvivalItemTemplate(const std::string& itemName) { return "Survival/Item/" + itemName; }
std::string SurvivalPlacedTemplate(const std::string& itemName) { return "Survival/Placed/" + itemName; }

void DefineSurvivalItemTemplates(engine::Runtime& runtime) {
  runtime.DefineTemplate(kHands, [] { kit::Marker("Hands", engine::Vector3())->AddComponent<FPSItemEquipment>(); });
  for (const MapEntry& e : Catalogue().entries()) {
    if (e.element != "Item") continue;
    const std::string name = e.name;
    // Capturing e by reference is sound because it points into the static catalogue, which
    // outlives the templates' builders.
    runtime.DefineTemplate(SurvivalItemTemplate(name), [&e] { BuildItem(e); });
    if (e.Has("equip")) {
      std::optional<EquipType> kind = EquipKind(e.Text("equip"));
      // Only the equipment template is left out for an unknown kind; the item's other templates
      // are still defined.
      if (!kind)
        e.Error("unknown equipment kind");
      else
        runtime.DefineTemplate("Survival/Equip/" + name, [&e, k = *kind] { BuildEquip(e, k); });
    }
    if (e.Has("fps")) runtime.DefineTemplate("Survival/FPS/" + name, [&e] { BuildFPS(e); });
    // Read with an empty default because "fps" is optional; an entry without it matches none of
    // the tests below.
    const std::string fps = e.TextOr("fps", "");
    if (fps == "food" || fps == "fuel") runtime.DefineTemplate("Survival/Effect/" + name, [&e] { BuildEffect(e); });
    if (fps == "throw") DefineSurvivalThrownTemplate(runtime, e);
    if (fps == "placing") {
      runtime.DefineTemplate(SurvivalPlacedTemplate(name), [&e] { BuildPlaced(e); });
      // BuildFPS looks the preview up under this same "/Preview" name, so the suffix has to agree
      // in both places.
      runtime.DefineTemplate(SurvivalPlacedTemplate(name) + "/Preview",
                             [name] { kit::Marker(name + " Preview", engine::Vector3()); });
    }
  }
}

void AddSurvivalEquipment(GameObject* character) {
  struct Point {
    const char* name;
    EquipType kind;
    engine::Vector3 at;
  };
  // Offsets are relative to the character, with y as the height: the belt and holster sit at 0.9
  // and the head at 1.75. Each name also becomes the sticker's Tag.
  const Point points[] = {{"RightHand", EquipType::PrimaryUse, {0.3f, 1.1f, 0.3f}},
                          {"Back", EquipType::PrimaryGun, {0, 1.3f, -0.2f}},
                          {"Holster", EquipType::SecondaryGun, {0.25f, 0.9f, 0}},
                          {"Belt", EquipType::MeleeWeapon, {-0.25f, 0.9f, 0}},
                          {"Pocket", EquipType::Use, {0.2f, 0.8f, 0.1f}},
                          {"Head", EquipType::Head, {0, 1.75f, 0}},
                          {"FPSItemView", EquipType::FPSItemView, {0.2f, 1.5f, 0.4f}}};
  for (const Point& p : points) {
    GameObject* go = kit::Marker(p.name, p.at, character->transform());
    auto* sticker = go->AddComponent<ItemSticker>();
    sticker->equipType = p.kind;
    sticker->Tag = p.name;
  }
  // The inventory has to be on the character before this call. Without one the equipment points
  // are still made, but neither the bare hands nor the starter items are set.
  auto* inventory = character->GetComponent<CharacterInventory>();
  if (!inventory) return;
  if (GameObject* hands = engine::Runtime::Current().GetTemplate(kHands))
    inventory->DefaultHand = hands->GetComponent<FPSItemEquipment>();
  const std::pair<const char*, int> starter[] = {{"Canned Food", 1}, {"Water Bottle", 1}};
  for (const auto& [name, num] : starter) {
    ItemDataPackage package;
    package.item = Template(name);
    package.Num = num;
    inventory->StarterItems.push_back(package);
  }
}

void BuildSurvivalItems(const std::string& scene) {
  const kit::MapTable& catalogue = Catalogue();
  GameObject* go = GameObject::Create("ItemManager");
  auto* items = go->AddComponent<ItemManager>();
  items->Suffix = catalogue.root().TextOr("suffix", "QK");
  auto* crafting = go->AddComponent<ItemCrafterManager>();
  go->AddComponent<SurvivalItemsProbe>();
  std::vector<ItemCrafter> cooking;
  // One pass sorts the catalogue by element: items to the item manager, recipes to the crafting
  // manager, cooking mixes to the local list. The items keep their table order in ItemsList.
  for (const MapEntry& e : catalogue.entries()) {
    if (e.element == "Item") items->ItemsList.emplace_back(Template(e.name));
    if (e.element == "Recipe") crafting->ItemCraftList.push_back(Recipe(e));
    if (e.element == "Cook") cooking.push_back(Recipe(e));
  }

  kit::MapTable table = kit::MapTable::Load("survival/maps/" + scene + "_items");
  kit::MapBuilder builder;
  builder.On("item", WorldItem)
      .On("storagebox", [](const MapEntry& e, engine::Transform* p) {
        GameObject* box = ItemBox(e, p);
        // The box comes from the map and is not placed by a player, so its unique id is read from
        // the table.
        box->AddComponent<ObjectPlacing>()->ItemUID = e.Text("uid");
        auto* stocker = box->AddComponent<ItemStocker>();
        stocker->DistanceLimit = e.FloatOr("distance", stocker->DistanceLimit);
        return box;
      })
      .On("cooker", [cooking](const MapEntry& e, engine::Transform* p) {
        GameObject* station = ItemBox(e, p);
        // The lambda captured the mixes by value when the kind was added, so the catalogue pass
        // above has to be finished by then. Every station gets its own list.
        station->AddComponent<ItemCooker>()->ItemMixes = cooking;
        return station;
      })
      .On("itemspawner", [](const MapEntry& e, engine::Transform* p) {
        kit::BoxDef def = kit::ToBoxDef(e, p);
        // The box only marks where items appear, so it must not block anything.
        def.collider = false;
        GameObject* spot = kit::Box(def);
        spot->AddComponent<engine::NetworkIdentity>();
        auto* spawner = spot->AddComponent<ItemSpawner>();
        spawner->Item.emplace_back(Template(e.Text("item")));
        spawner->ItemMax = e.IntOr("max", spawner->ItemMax);
        spawner->timeSpawn = e.FloatOr("every", spawner->timeSpawn);
        return spot;
      });
  // Runs last, once the managers are filled and all four kinds are known to the builder.
  builder.Build(table);
}

}  // namespace content
