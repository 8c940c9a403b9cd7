// The character's attacks behind the invulnerability gate, resolved once on the host, and what
// its interaction brings back: items and backpacks reach its inventory through the server; the
// bare hands' blow.
#include "engine/physics/Physics.h"
#include "survival/world/FPSController.h"
#include "survival/world/FPSRayActive.h"
#include "survival/world/FPSWeaponEquipment.h"
#include "survival/world/ItemBackpack.h"
#include "tests/survival/world/ItemKit.h"

namespace {

using namespace item_kit;

class Dummy : public Behaviour {
  ENGINE_MESSAGES(Dummy, Behaviour, {"OnHit", &Dummy::OnHit})

 public:
  std::vector<DamagePackage> got;
  void OnHit(DamagePackage p) { got.push_back(p); }
};

class AttackTest : public ItemGame {
 protected:
  FPSRayActive* ray = nullptr;
  Dummy* dummy = nullptr;

  void SetUp() override {
    ItemGame::SetUp();
    hero->Motor->SetEnabled(false);
    hero->transform()->SetPositionAndRotation(Vector3::zero(), Quaternion::identity());
    ray = hero->gameObject()->AddComponent<FPSRayActive>();
    hero->rayActive = ray;
    sim.Author([this] {
      GameObject* go = GameObject::Create("Dummy");
      go->transform()->SetPosition(Vector3(0, 1, 0.8f));
      go->AddComponent<BoxCollider>()->size = Vector3(0.4f, 0.4f, 0.4f);
      dummy = go->AddComponent<Dummy>();
    });
    Physics::SyncTransforms();
  }
};

TEST_F(AttackTest, RayAttacksWaitForTheGateAndHitOnceOnTheHostWhileTheMeleeConeNeverWaits) {
  enum Attack { Own, Shot, Melee };
  struct Case {
    Attack attack;
    int gate;
    size_t hits;
  };
  const Case cases[] = {{Own, 1, 1}, {Own, 0, 0}, {Shot, 1, 1}, {Shot, 0, 0}, {Melee, 1, 1}, {Melee, 0, 1}};
  hero->Damage = 25;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.attack) + " with the gate at " + std::to_string(c.gate));
    Prefs::SetInt("INVULNERAVEL", c.gate);
    dummy->got.clear();
    switch (c.attack) {
      case Own:
        hero->DoDamage();
        break;
      case Shot:
        engine::CmdSend(hero, "CmddoDamage", Vector3(0, 1, 0), Vector3::forward(), uint8_t{1}, uint8_t{0},
                        uint8_t{1}, uint8_t{40}, 5.0f, uint8_t{1}, 99, uint8_t{7});
        break;
      case Melee: {
        // The leap is the AI's: the character plays an animal of the server for it.
        const int id = hero->NetID;
        hero->NetworkNetID(-1);
        hero->DoOverlapDamage(Vector3(0, 1, 0), Vector3::forward(), 30, 2, 0.5f, 5, 3);
        hero->NetworkNetID(id);
        break;
      }
    }
    ASSERT_EQ(dummy->got.size(), c.hits);
    if (c.hits == 0) continue;
    const DamagePackage& p = dummy->got[0];
    // A shot with the bare hands is the character's own blow, whatever damage the client named.
    EXPECT_EQ(p.Damage, c.attack == Melee ? 30 : 25);
    // A shot hits for the sending character, whatever id and team the client named.
    EXPECT_EQ(p.ID, c.attack == Melee ? -1 : hero->NetID.get());
    EXPECT_EQ(p.Team, hero->Team.get());
  }
}

// A held gun's shot resolves on the server with the catalogue weapon's damage raised by the
// character's bonus (never past a byte), once on the host; an item with no weapon shoots nothing.
TEST_F(AttackTest, AWeaponShotHitsWithTheGunsDamageAndTheBonusOnceOnTheHost) {
  sim.rt().DefineTemplate("Gun", [] {
    GameObject* go = GameObject::Create("Gun");
    go->AddComponent<NetworkIdentity>();
    auto* item = go->AddComponent<ItemData>();
    item->ItemName = "Gun";
    auto* weapon = GameObject::Create("GunFPS")->AddComponent<FPSWeaponEquipment>();
    weapon->Damage = 30;
    weapon->Spread = 0;
    weapon->Distance = 5;
    item->ItemFPS = weapon;
    auto* body = GameObject::Create("GunBody")->AddComponent<ItemEquipment>();
    body->itemType = EquipType::PrimaryGun;
    item->ItemEquip = body;
  });
  catalogue->ItemsList.emplace_back(sim.rt().GetTemplate("Gun")->GetComponent<ItemData>());
  catalogue->Awake();
  const int gun = static_cast<int>(catalogue->ItemsList.size()) - 1;
  inv->AddItemByItemData(catalogue->GetItem(gun), 1, -1, -1);
  inv->EquipItemByCollector(inv->GetItemCollectorByItemIndex(gun));
  ASSERT_NE(inv->FPSEquipment.get(), nullptr);
  Prefs::SetInt("INVULNERAVEL", 1);
  struct Case {
    int item, bonus;
    size_t hits;
    int damage;
  };
  const Case cases[] = {{gun, 0, 1, 30}, {gun, 12, 1, 42}, {gun, 250, 1, 255}, {Stone, 0, 0, 0}, {-1, 0, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE("item " + std::to_string(c.item) + ", bonus " + std::to_string(c.bonus));
    hero->Dano = c.bonus;
    dummy->got.clear();
    sim.Seconds(0.1);  // the gun's interval
    hero->DoDamageByItemIndex(Vector3(0, 1, 0), Vector3::forward(), c.item, 1);
    ASSERT_EQ(dummy->got.size(), c.hits);
    if (c.hits) {
      EXPECT_EQ(dummy->got[0].Damage, c.damage);
    }
  }
}

// With the bare hands the primary trigger is the character's own attack, one blow a press, at
// the ray tool's least damage; an item taken into the hands gets the trigger instead.
TEST_F(AttackTest, TheBareHandsStrikeOnceAPressAndAHeldItemTakesTheTrigger) {
  Prefs::SetInt("INVULNERAVEL", 1);
  auto* fps = hero->GetComponent<FPSController>();
  ASSERT_NE(fps, nullptr);
  hero->Damage = 2;
  const bool presses[] = {true, true, true, false, true, false};
  for (bool fire : presses) fps->Trigger1(fire);
  ASSERT_EQ(dummy->got.size(), 2u);
  EXPECT_EQ(dummy->got[0].Damage, 10);
  EXPECT_EQ(dummy->got[0].ID, hero->NetID.get());

  inv->AddItemByItemData(Template(Food), 2, -1, -1);
  inv->EquipItemByCollector(inv->GetItemCollectorByItemIndex(Food));
  ASSERT_NE(inv->FPSEquipment.get(), nullptr);
  fps->Trigger1(true);
  EXPECT_TRUE(inv->FPSEquipment->OnFire1);
  fps->Trigger1(false);
  EXPECT_EQ(dummy->got.size(), 2u);
}

// A press that eats the last can leaves the bare hands in its place; the same press strikes no
// blow, however many frames it is held. The next press does.
TEST_F(AttackTest, APressThatUsesUpTheLastItemStrikesNoBlow) {
  Prefs::SetInt("INVULNERAVEL", 1);
  auto* fps = hero->GetComponent<FPSController>();
  ASSERT_NE(fps, nullptr);
  inv->AddItemByItemData(Template(Food), 1, -1, -1);
  inv->EquipItemByCollector(inv->GetItemCollectorByItemIndex(Food));
  sim.Frames(30);
  for (int frame = 0; frame < 3; ++frame) {
    fps->Trigger1(true);
    sim.Frames(1);
  }
  fps->Trigger1(false);
  EXPECT_EQ(inv->GetItemNum(Template(Food)), 0);
  EXPECT_TRUE(dummy->got.empty());
  fps->Trigger1(true);
  EXPECT_EQ(dummy->got.size(), 1u);
}

TEST_F(AttackTest, APickedUpItemReachesThePickersInventoryThroughTheServer) {
  ItemData* wood = Lay(Wood, 3, Vector3(0, 1, 1.5f));
  ASSERT_NE(wood, nullptr);
  wood->gameObject()->AddComponent<BoxCollider>();
  Physics::SyncTransforms();
  dummy->gameObject()->SetActive(false);
  hero->Interactive(Vector3(0, 1, 0), Vector3::forward());
  sim.Frames(1);
  EXPECT_EQ(Num(Wood), 3);
  EXPECT_EQ(InWorld(Wood), 0);

  // Out of the interaction ray's reach nothing is taken, nor by naming it directly.
  ItemData* stone = Lay(Stone, 2, Vector3(0, 1, 5));
  stone->gameObject()->AddComponent<BoxCollider>();
  Physics::SyncTransforms();
  hero->Interactive(Vector3(0, 1, 0), Vector3::forward());
  hero->Interactive(stone->gameObject());
  sim.Frames(1);
  EXPECT_EQ(Num(Stone), 0);
  EXPECT_EQ(InWorld(Stone), 2);
  EXPECT_TRUE(sim.log().Contains("out of reach", LogLevel::Warning));
  // Nor from a ray that starts elsewhere than at the character.
  hero->Interactive(Vector3(0, 1, 4), Vector3::forward());
  sim.Frames(1);
  EXPECT_EQ(Num(Stone), 0);
  EXPECT_TRUE(sim.log().Contains("CmdInteractive refused", LogLevel::Warning));
  stone->transform()->SetPosition(Vector3(0, 0, 2));
  hero->Interactive(stone->gameObject());
  sim.Frames(1);
  EXPECT_EQ(Num(Stone), 2);
}

TEST_F(AttackTest, ABackpackGivesWhatItCarriesAndAnEmptyOneNothing) {
  inv->AddItemByItemData(Template(Stone), 4, -1, -1);
  inv->AddItemByItemData(Template(Knife), 1, -1, -1);
  const std::string carried = inv->GetItemDataText();
  inv->RemoveAllItem();
  ASSERT_EQ(Num(Stone), 0);
  for (const std::string& text : {carried, std::string()}) {
    SCOPED_TRACE("backpack '" + text + "'");
    GameObject* go = nullptr;
    sim.Author([&] {
      go = GameObject::Create("Backpack");
      go->transform()->SetPosition(Vector3(0, 0, 1));
      go->AddComponent<NetworkIdentity>();
      go->AddComponent<ItemBackpack>()->SetDropItem(text);
    });
    ASSERT_TRUE(NetworkServer::Spawn(go));
    engine::Ref<GameObject> bag(go);
    hero->Interactive(go);
    sim.Frames(1);
    EXPECT_FALSE(bag);
  }
  EXPECT_EQ(Num(Stone), 4);
  EXPECT_EQ(Num(Knife), 1);
}

}  // namespace
