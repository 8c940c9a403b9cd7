#pragma once
// A small item catalogue on top of the survival game kit: a hosted game with a playing hero whose
// body has equipment points, and the templates
//   0 Wood, 1 Stone (stacking), 2 Knife (not stacking), 3 Hat (head, stays off the hands),
//   4 Rifle (back, taken into the hands, first-person object), 5 Food (pocket, used from the
//   hands: its effect gives 10 food, water and health), 6 Cap (head, equipped when picked up).
#include <string>

#include "engine/net/NetworkIdentity.h"
#include "engine/net/NetworkServer.h"
#include "engine/scene/GameObjectCore.h"
#include "survival/world/ApplyFood.h"
#include "survival/world/CharacterInventory.h"
#include "survival/world/FPSItemEquipment.h"
#include "survival/world/GUIItemCollector.h"
#include "survival/world/FPSItemUsing.h"
#include "survival/world/ItemCrafterManager.h"
#include "survival/world/ItemData.h"
#include "survival/world/ItemEquipment.h"
#include "survival/world/ItemManager.h"
#include "survival/world/ItemSticker.h"
#include "survival/world/ItemStocker.h"
#include "tests/survival/SurvivalKit.h"

namespace item_kit {

using namespace survival_kit;

enum Item { Wood, Stone, Knife, Hat, Rifle, Food, Cap, Count };

struct Def {
  const char* name;
  bool stack;
  EquipType kind;
  bool autoToggle;
  bool autoEquip;
  bool fps;
};
inline const Def kDefs[Count] = {
    {"Wood", true, EquipType::None, false, false, false},
    {"Stone", true, EquipType::None, false, false, false},
    {"Knife", false, EquipType::None, false, false, false},
    {"Hat", false, EquipType::Head, false, false, false},
    {"Rifle", false, EquipType::PrimaryGun, true, false, true},
    {"Food", true, EquipType::Use, true, false, true},
    {"Cap", false, EquipType::Head, false, true, false},
};

inline void DefineTemplates(Runtime& rt) {
  rt.DefineTemplate("FoodEffect", [] {
    GameObject::Create("FoodEffect")->AddComponent<ApplyFood>();
  });
  rt.DefineTemplate("Hands", [] { GameObject::Create("Hands")->AddComponent<FPSItemEquipment>(); });
  for (int i = 0; i < Count; ++i) {
    const Def& d = kDefs[i];
    rt.DefineTemplate(d.name, [&d, &rt] {
      GameObject* go = GameObject::Create(d.name);
      go->AddComponent<NetworkIdentity>();
      auto* item = go->AddComponent<ItemData>();
      item->ItemName = d.name;
      item->Stack = d.stack;
      if (d.kind != EquipType::None) {
        GameObject* body = GameObject::Create(std::string(d.name) + "Body");
        auto* equip = body->AddComponent<ItemEquipment>();
        equip->itemType = d.kind;
        equip->AutoToggle = d.autoToggle;
        equip->AutoEquip = d.autoEquip;
        item->ItemEquip = equip;
      }
      if (d.fps) {
        GameObject* fps = GameObject::Create(std::string(d.name) + "FPS");
        if (d.kind == EquipType::Use) {
          auto* use = fps->AddComponent<FPSItemUsing>();
          use->Item = rt.GetTemplate("FoodEffect");
          use->ItemUsed = item;
        } else {
          fps->AddComponent<FPSItemEquipment>();
        }
        item->ItemFPS = fps->GetComponent<FPSItemEquipment>();
      }
    });
  }
}

inline ItemData* Template(Item i) { return Runtime::Current().GetTemplate(kDefs[i].name)->GetComponent<ItemData>(); }

// A storage box spawned on the network: its inventory and the stocker that opens it to a
// character.
inline ItemStocker* StorageBox(const Vector3& at = Vector3()) {
  GameObject* go = GameObject::Create("Box");
  go->transform()->SetPosition(at);
  go->AddComponent<NetworkIdentity>();
  go->AddComponent<CharacterInventory>();
  auto* stocker = go->AddComponent<ItemStocker>();
  NetworkServer::Spawn(go);
  return stocker;
}

// A slot view of the screens of `type` showing slot `at` of `of`.
inline GUIItemCollector* SlotView(CharacterInventory* of, size_t at, const std::string& type) {
  auto* view = GameObject::Create("View")->AddComponent<GUIItemCollector>();
  view->currentInventory = of;
  view->Item = of->Items.at(at).get();
  view->Type = type;
  return view;
}

// The catalogue, and the crafting manager beside it, as a scene would hold them.
inline ItemManager* MakeCatalogue() {
  GameObject* go = GameObject::Create("ItemManager");
  auto* catalogue = go->AddComponent<ItemManager>();
  for (int i = 0; i < Count; ++i) catalogue->ItemsList.emplace_back(Template(static_cast<Item>(i)));
  catalogue->Awake();
  Bastio::itemManager = catalogue;
  Bastio::itemCraftManager = go->AddComponent<ItemCrafterManager>();
  return catalogue;
}

class ItemGame : public SurvivalGame {
 protected:
  CharacterSystem* hero = nullptr;
  CharacterInventory* inv = nullptr;
  ItemManager* catalogue = nullptr;

  void SetUp() override {
    SurvivalGame::SetUp();
    DefineTemplates(sim.rt());
    hero = Play();
    ASSERT_NE(hero, nullptr);
    inv = hero->inventory.get();
    ASSERT_NE(inv, nullptr);
    catalogue = MakeCatalogue();
    // Equipment points: the hand, two heads, the back, the pocket and the first-person view.
    const std::pair<const char*, EquipType> points[] = {
        {"Hand", EquipType::PrimaryUse}, {"Head1", EquipType::Head},   {"Head2", EquipType::Head},
        {"Back", EquipType::PrimaryGun}, {"Pocket", EquipType::Use},   {"View", EquipType::FPSItemView}};
    for (const auto& [name, kind] : points) {
      GameObject* go = GameObject::Create(name, hero->transform());
      auto* sticker = go->AddComponent<ItemSticker>();
      sticker->equipType = kind;
      sticker->Tag = name;
    }
    inv->DefaultHand = sim.rt().GetTemplate("Hands")->GetComponent<FPSItemEquipment>();
    inv->Awake();
    inv->RemoveAllItem();
    sim.Frames(1);
  }
  void TearDown() override { Bastio::itemManager = nullptr; }

  ItemSticker* Point(const std::string& name) const { return GameObject::Find(name)->GetComponent<ItemSticker>(); }
  int Num(Item i) const { return inv->GetItemNum(Template(i)); }
  // Every world item of that name and the amounts they carry, summed.
  static int InWorld(Item i) {
    int n = 0;
    for (GameObject* go : GameObject::FindGameObjectsWithTag("Item"))
      if (auto* item = go->GetComponent<ItemData>(); item && item->ItemName == kDefs[i].name && !item->taken())
        n += item->Quantity.get();
    return n;
  }
  // A world item carrying num, spawned on the server; null when it is gone after its first frame.
  ItemData* Lay(Item i, int num, const Vector3& at = Vector3(0, 0.1f, 1)) {
    Ref<GameObject> go = Bastio::gameNetwork->RequestSpawnItem(Template(i)->gameObject(), -1, num, at, Quaternion::identity());
    sim.Frames(1);
    return go ? go->GetComponent<ItemData>() : nullptr;
  }
};

}  // namespace item_kit
