#pragma once
// Two supplies on top of the item kit's catalogue: 7 FuelCan (used from the hands: its effect
// offers 30 fuel to the nearest car within 2) and 8 Grenade (thrown from the hands, 15 hard or 5
// softly; it blows up one second later). The first-person point rides at the eyes, in front of
// the body.
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "survival/world/CarControl.h"
#include "survival/world/Explosion.h"
#include "survival/world/FPSItemThrow.h"
#include "survival/world/FuelApplying.h"
#include "survival/world/Projectile.h"
#include "tests/survival/world/ItemKit.h"

namespace supply_kit {

using namespace item_kit;

inline GameObject* UsedFromTheHands(const char* name) {
  GameObject* go = GameObject::Create(name);
  go->AddComponent<NetworkIdentity>();
  auto* item = go->AddComponent<ItemData>();
  item->ItemName = name;
  auto* equip = GameObject::Create(std::string(name) + "Body")->AddComponent<ItemEquipment>();
  equip->itemType = EquipType::Use;
  item->ItemEquip = equip;
  return go;
}

inline void DefineSupplies(Runtime& rt) {
  rt.DefineTemplate("FuelBurst", [] { GameObject::Create("FuelBurst")->AddComponent<FuelApplying>()->FuelPlus = 30; });
  rt.DefineTemplate("FuelCan", [&rt] {
    GameObject* go = UsedFromTheHands("FuelCan");
    auto* use = GameObject::Create("FuelCanFPS")->AddComponent<FPSItemUsing>();
    use->Item = rt.GetTemplate("FuelBurst");
    use->ItemUsed = go->GetComponent<ItemData>();
    go->GetComponent<ItemData>()->ItemFPS = use;
  });
  rt.DefineTemplate("Boom", [] {
    auto* blast = GameObject::Create("Boom")->AddComponent<Explosion>();
    blast->Radius = 3;
    blast->Damage = 40;
  });
  rt.DefineTemplate("Pineapple", [&rt] {
    GameObject* go = GameObject::Create("Pineapple");
    go->AddComponent<NetworkIdentity>();
    go->AddComponent<SphereCollider>()->radius = 0.1f;
    go->AddComponent<Rigidbody>()->mass = 1;
    auto* fuse = go->AddComponent<Projectile>();
    fuse->Duration = 1;
    fuse->Spawn = rt.GetTemplate("Boom");
  });
  rt.DefineTemplate("Grenade", [&rt] {
    GameObject* go = UsedFromTheHands("Grenade");
    auto* hands = GameObject::Create("GrenadeFPS")->AddComponent<FPSItemThrow>();
    hands->Item = rt.GetTemplate("Pineapple");
    hands->ItemUsed = go->GetComponent<ItemData>();
    go->GetComponent<ItemData>()->ItemFPS = hands;
  });
}

inline ItemData* Supply(const char* name) { return Runtime::Current().GetTemplate(name)->GetComponent<ItemData>(); }

class SupplyGame : public ItemGame {
 protected:
  ItemData* fuelCan = nullptr;
  ItemData* grenade = nullptr;

  void SetUp() override {
    ItemGame::SetUp();
    DefineSupplies(sim.rt());
    fuelCan = Supply("FuelCan");
    grenade = Supply("Grenade");
    catalogue->ItemsList.emplace_back(fuelCan);
    catalogue->ItemsList.emplace_back(grenade);
    catalogue->Awake();
    catalogue->RegisterSpawnables();
    Point("View")->transform()->SetLocalPosition(Vector3(0, 1.5f, 0.4f));
  }
  // Takes n of the item and holds it in the hands; returns the first-person object.
  FPSItemEquipment* Hold(ItemData* item, int n) {
    inv->AddItemByItemData(item, n, -1, -1);
    inv->EquipItemByCollector(inv->GetItemCollectorByItemIndex(item->ItemIndex));
    sim.Frames(1);
    sim.Seconds(0.2);  // past the fire rate
    return inv->FPSEquipment.get();
  }
  // A car control on a networked object at `at`, under `parent` when given.
  CarControl* Car(const Vector3& at, Transform* parent = nullptr, float fuel = 40) {
    GameObject* go = nullptr;
    sim.Author([&] {
      go = GameObject::Create("Car");
      go->AddComponent<NetworkIdentity>();
      if (parent) go->transform()->SetParent(parent, false);
      go->transform()->SetPosition(at);
      go->AddComponent<CarControl>()->Fuel = fuel;
    });
    EXPECT_TRUE(NetworkServer::Spawn(go));
    return go->GetComponent<CarControl>();
  }
};

}  // namespace supply_kit
