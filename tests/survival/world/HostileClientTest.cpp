// A second client that plays against the host with forged commands for its own character: the
// host judges each by what it keeps (the character's place and speed, its team, the weapon in
// its hands and the bullets left, the inventory it handed over), refuses what is not possible,
// tells that client, and nothing else changes; the host's own player goes on unaffected.
#include <cmath>
#include <limits>

#include "engine/net/NetworkClient.h"
#include "engine/core/TextForm.h"
#include "engine/net/NetworkConnection.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "survival/world/CharacterItemDroper.h"
#include "survival/world/DamageBase.h"
#include "survival/world/FPSItemThrow.h"
#include "survival/world/FPSRayActive.h"
#include "survival/world/FPSWeaponEquipment.h"
#include "survival/world/ItemBackpack.h"
#include "survival/world/ItemSticker.h"
#include "survival/world/ItemStocker.h"
#include "tests/survival/world/ItemKit.h"

namespace {

using namespace item_kit;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

class Target : public Behaviour {
  ENGINE_MESSAGES(Target, Behaviour, {"OnHit", &Target::OnHit})

 public:
  std::vector<DamagePackage> got;
  void OnHit(DamagePackage p) { got.push_back(p); }
};

// What the host holds that a forged command could change.
struct HostState {
  std::string anaItems, eveItems, boxItems;
  int anaHP, eveHP, eveTeam;
  Vector3 anaPlace, evePlace;
  int inWorld, backpacks;
  bool operator==(const HostState&) const = default;
};

class HostileClientTest : public SurvivalGame {
 protected:
  CharacterSystem* hero = nullptr;  // the host's own player
  ItemManager* catalogue = nullptr;
  NetworkClient* other = nullptr;
  CharacterSystem* eve = nullptr;        // the server's character of the second client
  CharacterSystem* eveClient = nullptr;  // that client's copy, which sends the commands
  ItemStocker* box = nullptr;
  int gun = -1;
  ItemData* pebble = nullptr;

  void SetUp() override {
    sim.rt().DefineTemplate("Backpack", [] {
      GameObject* go = GameObject::Create("Backpack");
      go->AddComponent<NetworkIdentity>();
      go->AddComponent<ItemBackpack>();
    });
    // The second player's kind: the hero with a hand and a first-person point, the ray tool and
    // the backpack dropper.
    sim.rt().DefineTemplate("Survivor", [this] {
      GameObject* go = GameObject::Create("Survivor");
      HeroBody(go);
      go->AddComponent<FPSRayActive>();
      go->AddComponent<CharacterItemDroper>()->Backpack = sim.rt().GetTemplate("Backpack");
      for (auto [name, kind] : {std::pair{"EveHand", EquipType::PrimaryUse}, {"EveView", EquipType::FPSItemView}}) {
        auto* sticker = GameObject::Create(name, go->transform())->AddComponent<ItemSticker>();
        sticker->equipType = kind;
        sticker->Tag = name;
      }
    });
    extraLand = [this] {
      CharacterPreset preset;
      preset.CharacterPrefab = sim.rt().GetTemplate("Survivor");
      preset.Name = "Survivor";
      GameObject::FindObjectOfType<CharacterManager>()->CharacterPresets.push_back(preset);
    };
    SurvivalGame::SetUp();
    DefineTemplates(sim.rt());
    // A host that takes a second player.
    sim.Frames(1);
    CharacterManager* characters = Bastio::characterManager.get();
    characters->SelectCreateCharacter(0);
    ASSERT_TRUE(characters->CreateCharacter("Ana"));
    characters->SetupCharacter(PlayerSave::LoadAllCharacters().back());
    Bastio::gameNetwork->onlineScene = "Land";
    Bastio::gameNetwork->StartHost(ConnectionConfig{}, 2);
    sim.Seconds(1.5);
    hero = Playing();
    ASSERT_NE(hero, nullptr);
    for (const char* spawnable : {"Survivor", "Backpack"})
      Bastio::gameNetwork->spawnPrefabs.emplace_back(sim.rt().GetTemplate(spawnable));
    catalogue = MakeCatalogue();
    AddGun();

    other = NetworkServer::ConnectInProcessClient();
    ASSERT_NE(other, nullptr);
    ASSERT_TRUE(other->Ready());
    ASSERT_TRUE(other->AddPlayer(0));
    PlayerConnector* connector = nullptr;
    for (auto& pc : other->localPlayers())
      if (pc.IsValid()) connector = pc.gameObject->GetComponent<PlayerConnector>();
    ASSERT_NE(connector, nullptr);
    connector->AutoSpawn = false;
    CmdSend(connector, "CmdRequestSpawnPlayer", Vector3::zero(), 0, std::string("U-eve"), std::string("Eve"), 1,
            std::string("K-eve"), -1);
    sim.Frames(2);
    for (CharacterSystem* c : GameObject::FindObjectsOfType<CharacterSystem>())
      if (c->isServer() && c->UserName.get() == "Eve") eve = c;
    ASSERT_NE(eve, nullptr);
    sim.Frames(1);
    GameObject* copy = other->FindLocalObject(eve->netId());
    ASSERT_NE(copy, nullptr);
    eveClient = copy->GetComponent<CharacterSystem>();
    ASSERT_NE(eveClient, nullptr);
    ASSERT_FALSE(eveClient->isServer());
    eve->Motor->SetEnabled(false);
    eveClient->Motor->SetEnabled(false);
    hero->Motor->SetEnabled(false);
    // The host's player stands well away; the client's copy replays shots as effects only, and
    // here, sharing this process's physics, it would hit the server's targets a second time.
    hero->transform()->SetPosition(eve->transform()->position() + Vector3(20, 0, 0));
    eveClient->rayActive = nullptr;
    Prefs::SetInt("INVULNERAVEL", 1);
    box = StorageBox(eve->transform()->position() + Vector3(1, 0, 0));
    sim.Frames(1);
  }

  void TearDown() override { Bastio::itemManager = nullptr; }

  void AddGun() {
    sim.rt().DefineTemplate("Gun", [] {
      GameObject* go = GameObject::Create("Gun");
      go->AddComponent<NetworkIdentity>();
      auto* item = go->AddComponent<ItemData>();
      item->ItemName = "Gun";
      item->Stack = false;
      auto* weapon = GameObject::Create("GunFPS")->AddComponent<FPSWeaponEquipment>();
      weapon->Damage = 30;
      weapon->Spread = 0;
      weapon->Distance = 20;
      weapon->FireRate = 0.5f;
      weapon->Ammo = 2;
      weapon->AmmoMax = 2;
      item->ItemFPS = weapon;
      auto* body = GameObject::Create("GunBody")->AddComponent<ItemEquipment>();
      body->itemType = EquipType::PrimaryGun;
      item->ItemEquip = body;
    });
    // A throwable that uses itself up.
    sim.rt().DefineTemplate("PebbleThrown", [] {
      GameObject* go = GameObject::Create("PebbleThrown");
      go->AddComponent<NetworkIdentity>();
      go->AddComponent<DamageBase>();
    });
    sim.rt().DefineTemplate("Pebble", [this] {
      GameObject* go = GameObject::Create("Pebble");
      go->AddComponent<NetworkIdentity>();
      auto* item = go->AddComponent<ItemData>();
      item->ItemName = "Pebble";
      auto* thrower = GameObject::Create("PebbleFPS")->AddComponent<FPSItemThrow>();
      thrower->Item = sim.rt().GetTemplate("PebbleThrown");
      thrower->ItemUsed = item;
      item->ItemFPS = thrower;
    });
    catalogue->ItemsList.emplace_back(sim.rt().GetTemplate("Gun")->GetComponent<ItemData>());
    catalogue->ItemsList.emplace_back(sim.rt().GetTemplate("Pebble")->GetComponent<ItemData>());
    catalogue->Awake();
    gun = static_cast<int>(catalogue->ItemsList.size()) - 2;
    pebble = catalogue->GetItem(gun + 1);
  }

  // Hands Eve n of an item the way the game does: it lies beside her and she picks it up.
  void Give(ItemData* templ, int n) {
    Ref<GameObject> go = Bastio::gameNetwork->RequestSpawnItem(templ->gameObject(), -1, n,
                                                               eve->transform()->position() + Vector3(0, 0.1f, 1),
                                                               Quaternion::identity());
    ASSERT_TRUE(go);
    sim.Frames(1);
    CmdSend(eveClient, "CmdDirectObjectInteractive", go->GetComponent<NetworkIdentity>()->netId());
    sim.Frames(1);
  }

  // Eve takes the gun in her hands and tells everybody, as her client does.
  void HoldGun() {
    Give(catalogue->GetItem(gun), 1);
    ASSERT_EQ(eve->inventory->GetItemNumByIndex(gun), 1);
    CmdSend(eveClient->inventory.get(), "CmdUpdateOtherInventory", std::to_string(gun) + ",-1,");
    sim.Frames(1);
    ASSERT_EQ(eve->HeldItemIndex(), gun);
  }

  Target* TargetAt(const Vector3& at) {
    Target* t = nullptr;
    sim.Author([&] {
      GameObject* go = GameObject::Create("Target");
      go->transform()->SetPosition(at);
      go->AddComponent<BoxCollider>()->size = Vector3(0.6f, 0.6f, 0.6f);
      t = go->AddComponent<Target>();
    });
    Physics::SyncTransforms();
    return t;
  }

  HostState Snapshot() const {
    HostState s{hero->inventory->GetItemDataText(),
                eve->inventory->GetItemDataText(),
                box->inventory->GetItemDataText(),
                hero->HP.get(),
                eve->HP.get(),
                eve->Team.get(),
                hero->transform()->position(),
                eve->positionSync.get(),
                0,
                0};
    for (ItemData* item : GameObject::FindObjectsOfType<ItemData>())
      if (item->isServer() && !item->taken()) {
        s.inWorld += item->Quantity.get();
        if (dynamic_cast<ItemBackpack*>(item)) ++s.backpacks;
      }
    return s;
  }

  // The host logged the refusal once and the sending client was told.
  void ExpectRefused(const std::string& command) {
    EXPECT_EQ(Count(command + " refused"), 1) << command;
    EXPECT_TRUE(sim.log().Contains("The host refused " + command)) << command;
    sim.log().Clear();
  }
  int Count(const std::string& text) {
    int n = 0;
    for (const LogLine& line : sim.log().Lines())
      if (line.level == LogLevel::Warning && line.text.find(text) != std::string::npos) ++n;
    return n;
  }
};

TEST_F(HostileClientTest, AForgedCommandChangesNothingOnTheHost) {
  Give(Template(Wood), 3);
  const HostState before = Snapshot();
  const Vector3 here = eve->positionSync.get();
  struct Forged {
    const char* command;
    std::function<void()> send;
  };
  CharacterInventory* items = eveClient->inventory.get();
  const Forged forged[] = {
      {"CmdRespawn", [&] { CmdSend(eveClient, "CmdRespawn", uint8_t{2}, -1); }},
      {"CmdOnDead", [&] { CmdSend(eveClient, "CmdOnDead", 99, hero->NetID.get(), std::string("Kill")); }},
      {"CmdUpdateTransform", [&] { CmdSend(eveClient, "CmdUpdateTransform", Vector3(kNaN, kNaN, kNaN), 0.0f); }},
      {"CmdUpdateTransform", [&] { CmdSend(eveClient, "CmdUpdateTransform", here, kNaN); }},
      {"CmdOnSpawned", [&] { CmdSend(eveClient, "CmdOnSpawned", Vector3(3e38f, 0, 0)); }},
      {"CmddoOverlapDamage",
       [&] {
         CmdSend(eveClient, "CmddoOverlapDamage", hero->transform()->position(), Vector3::forward(), uint8_t{255},
                 50.0f, -1.0f, 424242, uint8_t{0});
       }},
      {"CmddoDamagebyItemIndex",
       [&] { CmdSend(eveClient, "CmddoDamagebyItemIndex", here + Vector3(0, 1.5f, 0), Vector3::forward(), gun, uint8_t{1}); }},
      {"CmddoDamage",
       [&] {
         CmdSend(eveClient, "CmddoDamage", Vector3(kNaN, 0, 0), Vector3::forward(), uint8_t{50}, uint8_t{0}, uint8_t{1},
                 uint8_t{255}, 100.0f, uint8_t{255}, 0, uint8_t{0});
       }},
      {"CmdDropItem",
       [&] { CmdSend(eveClient->GetComponent<CharacterItemDroper>(), "CmdDropItem", std::string("QK0,|1000000,|-1,|-1,")); }},
      {"CmdDropitem",
       [&] {
         CmdSend(items, "CmdDropitem", Template(Stone)->ItemID, -1, 1000000, here, Quaternion::identity());
       }},
      {"CmdDropitem",
       [&] { CmdSend(items, "CmdDropitem", Template(Wood)->ItemID, -1, 4, here, Quaternion::identity()); }},
      {"CmdDropitem",
       [&] { CmdSend(items, "CmdDropitem", Template(Wood)->ItemID, -1, 1, Vector3(kNaN, 0, 0), Quaternion::identity()); }},
      {"CmdAddItemSync", [&] { CmdSend(items, "CmdAddItemSync", Template(Wood)->ItemID, 1, -1, -1); }},
      {"CmdPutCollector", [&] { CmdSend(items, "CmdPutCollector", Template(Wood)->ItemID, 0, 1, -1); }},
      {"CmdInteractive",
       [&] { CmdSend(eveClient, "CmdInteractive", hero->transform()->position() + Vector3(0, 1, 0), Vector3::forward()); }},
      {"CmdDirectObjectInteractive", [&] { CmdSend(eveClient, "CmdDirectObjectInteractive", hero->netId()); }},
      {"CmdDrive", [&] { CmdSend(eveClient->GetComponent<CharacterDriver>(), "CmdDrive", Vector2(kNaN, 1), false); }},
  };
  sim.log().Clear();
  for (const Forged& f : forged) {
    SCOPED_TRACE(f.command);
    f.send();
    sim.Frames(1);
    ExpectRefused(f.command);
    EXPECT_EQ(Snapshot(), before);
  }
}

TEST_F(HostileClientTest, APlaceFartherThanTheCharacterCouldGoIsClampedAndTheClientPutBack) {
  sim.Seconds(1);
  const Vector3 start = eve->positionSync.get();
  const Vector3 anaAt = hero->transform()->position();
  // 420 units in a second: held to what a sprint covers, and the client is told where it stands.
  CmdSend(eveClient, "CmdUpdateTransform", start + Vector3(420, 0, 0), 90.0f);
  sim.Frames(1);
  const float went = Vector3::Distance(eve->positionSync.get(), start);
  EXPECT_GT(went, 0.5f);
  EXPECT_LE(went, eve->SidewaysSpeedLimit() + 1.001f);
  EXPECT_EQ(Count("CmdUpdateTransform clamped"), 1);
  EXPECT_LT(Vector3::Distance(eveClient->transform()->position(), eve->positionSync.get()), 0.01f);
  // Sending the same place over and over in one frame gains nothing more.
  const Vector3 held = eve->positionSync.get();
  for (int i = 0; i < 20; ++i) CmdSend(eveClient, "CmdUpdateTransform", start + Vector3(420, 0, 0), 90.0f);
  EXPECT_LT(Vector3::Distance(eve->positionSync.get(), held), 1.0f);
  // A walk is taken as sent, steps of a fifth of a second at two units a second.
  sim.Seconds(1);
  Vector3 p = eve->positionSync.get();
  sim.log().Clear();
  for (int i = 0; i < 5; ++i) {
    sim.Seconds(0.2);
    p = p + Vector3(0, 0, 0.4f);
    CmdSend(eveClient, "CmdUpdateTransform", p, 0.0f);
    EXPECT_EQ(eve->positionSync.get(), p);
  }
  EXPECT_EQ(Count("clamped"), 0);
  // A fall is as fast as a fall can be, a rise only as a jump.
  sim.Seconds(1);
  p = eve->positionSync.get();
  CmdSend(eveClient, "CmdUpdateTransform", p + Vector3(0, 200, 0), 0.0f);
  EXPECT_LE(eve->positionSync.get().y - p.y, CharacterSystem::kRiseSpeed + 1.001f);
  EXPECT_EQ(hero->transform()->position(), anaAt);
}

TEST_F(HostileClientTest, OnlyARespawnBringsBackTheDeadAndOnlyInTheTeamTheServerGave) {
  eve->NetworkTeam(2);
  CmdSend(eveClient, "CmdRespawn", uint8_t{2}, -1);  // alive
  ExpectRefused("CmdRespawn");
  eve->ApplyDamage(255, Vector3::up(), hero->NetID, 0);
  ASSERT_EQ(eve->HP.get(), 0);
  // Healing does not bring the dead back either.
  CmdSend(eveClient->GetComponent<CharacterLiving>(), "CmdHealthUpdate", uint8_t{255});
  ExpectRefused("CmdHealthUpdate");
  EXPECT_EQ(eve->HP.get(), 0);
  EXPECT_FALSE(eve->IsAlive);
  CmdSend(eveClient, "CmdRespawn", uint8_t{1}, -1);
  ExpectRefused("CmdRespawn");
  EXPECT_EQ(eve->HP.get(), 0);
  EXPECT_EQ(eve->Team.get(), 2);
  CmdSend(eveClient, "CmdRespawn", uint8_t{2}, -1);
  EXPECT_EQ(eve->HP.get(), eve->HPmax);
  EXPECT_EQ(eve->Team.get(), 2);
  // Its owner puts it on a spawn point of its choice, however far that is.
  const Vector3 point = PlayerManager::FindASpawnPoint(2);
  CmdSend(eveClient, "CmdUpdateTransform", point, 0.0f);
  EXPECT_EQ(eve->positionSync.get(), point);
}

TEST_F(HostileClientTest, AShotIsTheHeldWeaponsOwnFromTheEyesAtItsRateWhileItHasBullets) {
  sim.Seconds(1);
  const Vector3 eyes = eve->Eyes();
  Target* near = TargetAt(eyes + Vector3(0, 0, 0.7f));
  Target* far = TargetAt(eyes + Vector3(0, 0, 60));
  // Bare hands: fifty rays of 255 from beside the far target are one blow of the character's own.
  CmdSend(eveClient, "CmddoDamage", far->transform()->position() - Vector3(0, 0, 1), Vector3::forward(), uint8_t{50},
          uint8_t{0}, uint8_t{1}, uint8_t{255}, 100.0f, uint8_t{255}, 7, uint8_t{3});
  EXPECT_TRUE(far->got.empty());
  ASSERT_EQ(near->got.size(), 1u);
  EXPECT_EQ(near->got[0].ID, eve->NetID.get());
  EXPECT_LE(near->got[0].Damage, std::max<int>(eve->Damage, 10));
  near->got.clear();

  // A gun not in the hands fires nothing; the one in the hands fires once however often it is asked in one frame.
  CmdSend(eveClient, "CmddoDamagebyItemIndex", eyes, Vector3::forward(), gun, uint8_t{1});
  ExpectRefused("CmddoDamagebyItemIndex");
  HoldGun();
  sim.Seconds(1);
  sim.log().Clear();
  for (int i = 0; i < 5; ++i) CmdSend(eveClient, "CmddoDamagebyItemIndex", eyes, Vector3::forward(), gun, uint8_t{1});
  EXPECT_EQ(near->got.size(), 1u);
  EXPECT_EQ(Count("CmddoDamagebyItemIndex refused"), 4);
  EXPECT_EQ(near->got[0].Damage, 30);
  // The second bullet, then none left: the gun holds two and no ammunition is carried.
  sim.Seconds(0.6);
  CmdSend(eveClient, "CmddoDamagebyItemIndex", eyes, Vector3::forward(), gun, uint8_t{1});
  EXPECT_EQ(near->got.size(), 2u);
  sim.Seconds(0.6);
  sim.log().Clear();
  CmdSend(eveClient, "CmddoDamagebyItemIndex", eyes, Vector3::forward(), gun, uint8_t{1});
  EXPECT_EQ(near->got.size(), 2u);
  EXPECT_TRUE(sim.log().Contains("no ammunition", LogLevel::Warning));
}

TEST_F(HostileClientTest, DropsAndTradesMoveOnlyWhatTheServerHandedOver) {
  Give(Template(Wood), 3);
  ASSERT_EQ(eve->inventory->GetItemNum(Template(Wood)), 3);
  EXPECT_EQ(eveClient->inventory->GetItemNum(Template(Wood)), 3);
  CharacterInventory* items = eveClient->inventory.get();
  const Vector3 here = eve->transform()->position();
  const int lying = Snapshot().inWorld;

  // A drop of what it holds goes into the world, and the server's copy gives up exactly that.
  CmdSend(items, "CmdDropitem", Template(Wood)->ItemID, -1, 1, here, Quaternion::identity());
  sim.Frames(1);
  EXPECT_EQ(Snapshot().inWorld, lying + 1);
  EXPECT_EQ(eve->inventory->GetItemNum(Template(Wood)), 2);

  // Trading with an open box: two billion are refused, what it holds goes over.
  CmdSend(eveClient, "CmdDirectObjectInteractive", box->netId());
  sim.Frames(1);
  ASSERT_EQ(eve->inventory->PeerTrade.get(), box->inventory.get());
  CmdSend(items, "CmdAddItemSync", Template(Wood)->ItemID, 2000000000, -1, -1);
  ExpectRefused("CmdAddItemSync");
  EXPECT_EQ(box->inventory->GetItemNum(Template(Wood)), 0);
  CmdSend(items, "CmdAddItemSync", Template(Wood)->ItemID, 2, -1, -1);
  EXPECT_EQ(box->inventory->GetItemNum(Template(Wood)), 2);
  EXPECT_EQ(eve->inventory->GetItemNum(Template(Wood)), 0);
  // A slot of the box cannot be filled with what the character does not carry.
  CmdSend(items, "CmdPutCollector", Template(Rifle)->ItemID, 0, 1, -1);
  ExpectRefused("CmdPutCollector");
  EXPECT_EQ(box->inventory->GetItemNum(Template(Wood)), 2);
  // Taking back from the box comes into the server's copy.
  CmdSend(items, "CmdRemoveItemSync", 0, 1);
  EXPECT_EQ(box->inventory->GetItemNum(Template(Wood)), 1);
  EXPECT_EQ(eve->inventory->GetItemNum(Template(Wood)), 1);

  // At death the backpack holds what the server's copy holds, whatever text the client sends.
  Give(Template(Stone), 2);
  eve->ApplyDamage(255, Vector3::up(), hero->NetID, 0);
  ASSERT_EQ(eve->HP.get(), 0);
  const std::string expected = eve->inventory->GetItemDataText();
  CmdSend(eveClient->GetComponent<CharacterItemDroper>(), "CmdDropItem", std::string("QK0,|1000000,|-1,|-1,"));
  sim.Frames(1);
  ItemBackpack* bag = nullptr;
  for (ItemBackpack* b : GameObject::FindObjectsOfType<ItemBackpack>())
    if (b->isServer()) bag = b;
  ASSERT_NE(bag, nullptr);
  EXPECT_EQ(bag->SyncItemdata, expected);
  EXPECT_TRUE(eve->inventory->Items.empty());
  // Only once.
  CmdSend(eveClient->GetComponent<CharacterItemDroper>(), "CmdDropItem", expected);
  ExpectRefused("CmdDropItem");
}

TEST_F(HostileClientTest, AThrowUsesUpWhatTheServerHandedOver) {
  auto thrown = [] {
    size_t n = 0;
    for (DamageBase* d : GameObject::FindObjectsOfType<DamageBase>()) n += d->isServer() ? 1 : 0;
    return n;
  };
  auto send = [&] {
    CmdSend(eveClient, "CmdRequestThrowObject", eve->Eyes(), Quaternion::identity(), pebble->ItemID,
            Vector3(0, 0, 5));
  };
  send();
  EXPECT_EQ(thrown(), 0u);
  EXPECT_EQ(Count("CmdRequestThrowObject refused"), 1);
  Give(pebble, 2);
  ASSERT_EQ(eve->inventory->GetItemNum(pebble), 2);
  send();
  send();
  EXPECT_EQ(thrown(), 2u);
  EXPECT_EQ(eve->inventory->GetItemNum(pebble), 0);
  sim.log().Clear();
  send();
  EXPECT_EQ(thrown(), 2u);
  EXPECT_EQ(Count("CmdRequestThrowObject refused"), 1);
}

TEST_F(HostileClientTest, ASavedPlaceOffTheMapIsStoredAsASpawnPoint) {
  struct Case {
    const char* place;
    bool kept;
  };
  const Case cases[] = {{"3,0.1,4", true}, {"3e38,0,0", false}, {"0,-500,0", false}, {"0,0,5000", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.place);
    const std::string text = "U-eve^Eve^^^0^" + std::string(c.place) + "^Land^50^50^50^K-eve";
    CmdSend(eveClient, "CmdSaveCharacterData", text);
    const std::string stored = Prefs::GetString("POS" + eve->SaveKey());
    if (c.kept) {
      EXPECT_EQ(stored, c.place);
    } else {
      bool atSpawn = false;
      for (int i = 0; i < 3; ++i) {
        const Vector3 p = PlayerManager::FindASpawnPoint(i);
        atSpawn = atSpawn || stored == FormatFloat(p.x) + "," + FormatFloat(p.y) + "," + FormatFloat(p.z);
      }
      EXPECT_TRUE(atSpawn) << stored;
      EXPECT_TRUE(sim.log().Contains("off the map", LogLevel::Warning));
    }
    sim.log().Clear();
  }
}

}  // namespace
