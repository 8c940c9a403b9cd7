// Survival commands: a host with its own player and a second client whose character sends the
// commands the input spells out, over the wire. However forged they are, the host keeps every
// place finite, and the items it holds (in the world, the box and the inventories it keeps)
// never add up to more than it handed out.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "engine/net/NetworkClient.h"
#include "engine/net/NetworkConnection.h"
#include "engine/net/NetworkIdentity.h"
#include "engine/net/NetworkServer.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/testing/Sim.h"
#include "fuzz/FuzzSupport.h"
#include "survival/manage/Bastio.h"
#include "survival/manage/BastioManager.h"
#include "survival/manage/GameManager.h"
#include "survival/manage/GameNetwork.h"
#include "survival/manage/PlayerConnector.h"
#include "survival/manage/PlayerManager.h"
#include "survival/manage/PlayerSave.h"
#include "survival/manage/PlayerSpawner.h"
#include "survival/world/CharacterDriver.h"
#include "survival/world/CharacterInventory.h"
#include "survival/world/CharacterItemDroper.h"
#include "survival/world/CharacterLiving.h"
#include "survival/world/CharacterManager.h"
#include "survival/world/CharacterMotor.h"
#include "survival/world/FPSController.h"
#include "survival/world/FPSRayActive.h"
#include "survival/world/FPSWeaponEquipment.h"
#include "survival/world/HumanCharacter.h"
#include "survival/world/ItemBackpack.h"
#include "survival/world/ItemData.h"
#include "survival/world/ItemEquipment.h"
#include "survival/world/ItemManager.h"
#include "survival/world/ItemSticker.h"
#include "survival/world/ItemStocker.h"

using namespace engine;

namespace {

// The input, read front to back; past its end every read gives zeros.
struct Input {
  // The next unread byte. The buffer belongs to the caller and must outlive this reader.
  const uint8_t* p;
  size_t n;
  bool empty() const { return n == 0; }
  // The count is tested before the pointer is touched, so an empty input with a null pointer is
  // never read.
  uint8_t Byte() {
    if (!n) return 0;
    --n;
    return *p++;
  }
  // Takes the high byte first: 0, 0, 1, 2 gives 258. If the input ends midway the missing low
  // bytes are zeros, so a lone 1 gives 16777216. The shifts are done unsigned to keep clear of
  // signed overflow.
  int32_t Int() {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v = v << 8 | Byte();
    return static_cast<int32_t>(v);
  }
  // Small numbers most of the time, any bit pattern (NaN and infinities too) otherwise.
  float Float() {
    const uint8_t how = Byte();
    // Bytes 0 to 191 give -24 to 23.75 in steps of a quarter: 96 gives 0 and 100 gives 1. Byte 0,
    // which is also what an exhausted input reads as, gives -24. From 192 up, four more bytes are
    // used.
    if (how < 192) return (static_cast<int>(how) - 96) / 4.0f;
    uint32_t bits = static_cast<uint32_t>(Int());
    float f;
    // Copying the bytes is the defined way to view an integer's bits as a float; a pointer cast
    // would break the aliasing rules.
    std::memcpy(&f, &bits, sizeof f);
    return f;
  }
  Vector3 Vec() {
    // Declarators are evaluated left to right, so x, y and z take their bytes in that order.
    // Reading inside the constructor call would leave the order open.
    const float x = Float(), y = Float(), z = Float();
    return Vector3(x, y, z);
  }
  std::string Text() {
    // The length is 0 to 23, so a byte of 30 gives 6. The loop also stops when the input runs out,
    // which gives a shorter text instead of one padded with zeros.
    const size_t len = Byte() % 24;
    std::string s;
    for (size_t i = 0; i < len && n; ++i) s += static_cast<char>(Byte());
    return s;
  }
};

// Builds the body of either character template. The host's Hero stops at the common parts; the
// Survivor, whose client sends the commands, also gets the ray, the item dropper and the two
// stickers that some of those commands need.
void Body(GameObject* go, bool peer) {
  go->tag = "Player";
  go->AddComponent<NetworkIdentity>()->localPlayerAuthority = true;
  auto* capsule = go->AddComponent<CharacterController>();
  capsule->height = 1.8f;
  capsule->radius = 0.3f;
  capsule->center = Vector3(0, 0.9f, 0);
  go->AddComponent<CharacterMotor>();
  auto* human = go->AddComponent<HumanCharacter>();
  human->HPmax = 100;
  // The step loop holds plain pointers to the characters across its steps, so a body must stay
  // when its character dies.
  human->DestroyOnDead = false;
  go->AddComponent<CharacterLiving>();
  go->AddComponent<CharacterInventory>();
  go->AddComponent<CharacterDriver>();
  go->AddComponent<FPSController>();
  if (!peer) return;
  go->AddComponent<FPSRayActive>();
  // Looked up by name while the body is built, so the Backpack template has to be defined before a
  // Survivor is made.
  go->AddComponent<CharacterItemDroper>()->Backpack = Runtime::Current().GetTemplate("Backpack");
  for (auto [name, kind] : {std::pair{"Hand", EquipType::PrimaryUse}, {"View", EquipType::FPSItemView}}) {
    auto* sticker = GameObject::Create(name, go->transform())->AddComponent<ItemSticker>();
    sticker->equipType = kind;
  }
}

// Builds one item template. A gun also makes two objects of its own, a view weapon and a worn
// body, and links them to the item; other items leave both links unset.
void Item(const char* name, bool stack, bool gun) {
  GameObject* go = GameObject::Create(name);
  go->AddComponent<NetworkIdentity>();
  auto* item = go->AddComponent<ItemData>();
  item->ItemName = name;
  item->Stack = stack;
  if (!gun) return;
  auto* weapon = GameObject::Create(std::string(name) + "FPS")->AddComponent<FPSWeaponEquipment>();
  weapon->Ammo = 3;
  weapon->AmmoMax = 3;
  item->ItemFPS = weapon;
  auto* body = GameObject::Create(std::string(name) + "Body")->AddComponent<ItemEquipment>();
  body->itemType = EquipType::PrimaryGun;
  item->ItemEquip = body;
}

// Fills either scene. Both get the network, character and save managers; only the world gets the
// ground, spawn points, item catalogue and box. BastioManager is added last on both paths, once
// the other managers exist. The templates named here must be defined before it runs.
void Managers(testing::Sim& sim, bool world) {
  GameObject* go = GameObject::Create("GameManager");
  go->AddComponent<GameManager>();
  auto* network = go->AddComponent<GameNetwork>();
  network->offlineScene = "Menu";
  network->playerPrefab = sim.rt().GetTemplate("Connector");
  auto* characters = go->AddComponent<CharacterManager>();
  GameObject::Create("PlayerSave")->AddComponent<PlayerSave>();
  // The order gives the preset numbers: Hero is 0, which the host selects for its own character,
  // and Survivor is 1.
  for (const char* kind : {"Hero", "Survivor"}) {
    CharacterPreset preset;
    preset.CharacterPrefab = sim.rt().GetTemplate(kind);
    preset.Name = kind;
    characters->CharacterPresets.push_back(preset);
  }
  for (const char* spawnable : {"Backpack", "Survivor"})
    network->spawnPrefabs.emplace_back(sim.rt().GetTemplate(spawnable));
  if (!world) {
    GameObject::Create("BastioManager")->AddComponent<BastioManager>();
    return;
  }
  GameObject::Create("PlayerManager")->AddComponent<PlayerManager>();
  GameObject* ground = GameObject::Create("Ground");
  ground->layer = 8;
  // The box is 1 high and centred at -0.5, so its top lies at y = 0 and the spawn points at 0.1
  // start just above it.
  ground->transform()->SetPosition(Vector3(0, -0.5f, 0));
  ground->AddComponent<BoxCollider>()->size = Vector3(100, 1, 100);
  const Vector3 points[] = {{0, 0.1f, 0}, {10, 0.1f, 0}, {-10, 0.1f, 0}};
  for (int i = 0; i < 3; ++i) {
    GameObject* p = GameObject::Create("Spawn" + std::to_string(i));
    p->transform()->SetPosition(points[i]);
    p->AddComponent<PlayerSpawner>()->Index = i;
  }
  auto* catalogue = GameObject::Create("ItemManager")->AddComponent<ItemManager>();
  // The order is relied on later: entry 0 is Wood, the one item that stacks, and it is handed out
  // in fives.
  for (const char* name : {"Wood", "Knife", "Gun"})
    catalogue->ItemsList.emplace_back(sim.rt().GetTemplate(name)->GetComponent<ItemData>());
  // Called by hand because the list was still empty when the component was added.
  catalogue->Awake();
  GameObject* box = GameObject::Create("Box");
  box->AddComponent<NetworkIdentity>();
  box->AddComponent<CharacterInventory>();
  box->AddComponent<ItemStocker>();
  GameObject::Create("BastioManager")->AddComponent<BastioManager>();
}

// Items in a text of the inventories: the sum of its amounts.
int TextCount(const std::string& text) {
  // The amounts stand between the first and the second bar, each closed by a comma: "x,y,|2,3,|"
  // gives 5. A text without a bar holds nothing.
  const size_t a = text.find('|');
  if (a == std::string::npos) return 0;
  const size_t b = text.find('|', a + 1);
  int sum = 0;
  std::string number;
  // Without a second bar the amounts run to the end of the text.
  for (char c : text.substr(a + 1, b == std::string::npos ? std::string::npos : b - a - 1)) {
    // A number is added only when its comma comes, so "2,3" counts 2, and an empty field counts 0.
    // Each field must be an integer that fits an int, because std::stoi throws otherwise.
    if (c == ',') {
      sum += number.empty() ? 0 : std::stoi(number);
      number.clear();
    } else {
      number += c;
    }
  }
  return sum;
}

// Every item the host holds: in the world (bags counted by their text) and in the inventories
// it keeps itself.
long HostItems() {
  long total = 0;
  for (ItemData* item : GameObject::FindObjectsOfType<ItemData>()) {
    // Host and clients share one process, so the clients' copies are passed over or each item
    // would count more than once. A taken item is left out so that it isn't counted beside the
    // inventory that received it.
    if (!item->isServer() || item->taken()) continue;
    // A bag is an ItemData too, so the same search finds it, but what counts is its contents and
    // not its own quantity.
    if (auto* bag = dynamic_cast<ItemBackpack*>(item))
      total += TextCount(bag->SyncItemdata);
    else
      total += item->Quantity.get();
  }
  // Covers the players and the box alike. The second client's copies of these inventories are
  // skipped, since they are not the host's account.
  for (CharacterInventory* inv : GameObject::FindObjectsOfType<CharacterInventory>())
    if (inv->isServer())
      for (const auto& slot : inv->Items) total += slot->Num;
  return total;
}

bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

// Brings up a host with Ana, joins Eve as a second client, lays out items and then plays the input
// as commands, checking the rules after each one. A setup step that fails aborts as well, because
// the commands would have nobody to act on.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::QuietLog();
  Input in{data, size};
  testing::Sim sim;
  // The templates come before the first scene, because Managers looks them up by name.
  sim.rt().DefineTemplate("Connector", [] {
    GameObject* go = GameObject::Create("Connector");
    go->AddComponent<NetworkIdentity>()->localPlayerAuthority = true;
    go->AddComponent<PlayerConnector>();
  });
  sim.rt().DefineTemplate("Backpack", [] {
    GameObject* go = GameObject::Create("Backpack");
    go->AddComponent<NetworkIdentity>();
    go->AddComponent<ItemBackpack>();
  });
  sim.rt().DefineTemplate("Hero", [] { Body(GameObject::Create("Hero"), false); });
  sim.rt().DefineTemplate("Survivor", [] { Body(GameObject::Create("Survivor"), true); });
  sim.rt().DefineTemplate("Wood", [] { Item("Wood", true, false); });
  sim.rt().DefineTemplate("Knife", [] { Item("Knife", false, false); });
  sim.rt().DefineTemplate("Gun", [] { Item("Gun", false, true); });
  // The lambda holds sim by reference and runs when the host goes online, while the Menu scene is
  // built by the load that follows.
  sim.rt().RegisterScene("Land", [&] { Managers(sim, true); });
  sim.LoadScene("Menu", [&] { Managers(sim, false); });
  sim.Frames(1);

  // The host and its own player.
  CharacterManager* characters = Bastio::characterManager.get();
  // Choose the preset, create the character, then set up the last one saved. Creation has to
  // succeed first, since back() on an empty list is undefined.
  characters->SelectCreateCharacter(0);
  if (!characters->CreateCharacter("Ana")) std::abort();
  characters->SetupCharacter(PlayerSave::LoadAllCharacters().back());
  // The online scene must be named before the host starts, as this is what takes it from the menu
  // to the land.
  Bastio::gameNetwork->onlineScene = "Land";
  Bastio::gameNetwork->StartHost(ConnectionConfig{}, 2);
  // Time for the scene change and for Ana to appear; Playing() is expected to return her right
  // after.
  sim.Seconds(1.5);
  CharacterSystem* ana = PlayerManager::Playing();
  if (!ana) std::abort();
  Prefs::SetInt("INVULNERAVEL", 1);

  // The second player.
  NetworkClient* other = NetworkServer::ConnectInProcessClient();
  if (!other || !other->Ready() || !other->AddPlayer(0)) std::abort();
  PlayerConnector* connector = nullptr;
  for (auto& pc : other->localPlayers())
    if (pc.IsValid()) connector = pc.gameObject->GetComponent<PlayerConnector>();
  if (!connector) std::abort();
  // Turned off so that Eve comes from the explicit request below, with a known name and keys.
  connector->AutoSpawn = false;
  CmdSend(connector, "CmdRequestSpawnPlayer", Vector3::zero(), 0, std::string("U-eve"), std::string("Eve"), 1,
          std::string("K-eve"), -1);
  sim.Frames(3);
  // Eve exists twice in this process: eve is the host's object and peer is the second client's
  // copy with the same network id. Commands leave through peer, while positions and keys are read
  // from eve. Each lookup depends on the one before, so testing peer alone covers the whole chain.
  CharacterSystem* eve = nullptr;
  for (CharacterSystem* c : GameObject::FindObjectsOfType<CharacterSystem>())
    if (c->isServer() && c->UserName.get() == "Eve") eve = c;
  GameObject* copy = eve ? other->FindLocalObject(eve->netId()) : nullptr;
  CharacterSystem* peer = copy ? copy->GetComponent<CharacterSystem>() : nullptr;
  if (!peer) std::abort();
  GameObject* box = GameObject::Find("Box");
  // Placed one unit from Eve, so that commands about the box are sent from close by.
  box->transform()->SetPosition(eve->transform()->position() + Vector3(1, 0, 0));

  // What the world holds to begin with: items lying by both players.
  ItemManager* catalogue = Bastio::itemManager.get();
  // Targets for the direct interaction command: the box, Ana and Eve, then each item that is
  // spawned.
  std::vector<NetworkInstanceId> things{box->GetComponent<NetworkIdentity>()->netId(), ana->netId(), eve->netId()};
  // Each player gets 5 Wood, 1 Knife and 1 Gun, 7 pieces each and 14 in all when every request
  // succeeds. A refused request just leaves its entry out.
  for (int i = 0; i < 3; ++i)
    for (CharacterSystem* by : {eve, ana})
      if (GameObject* go = Bastio::gameNetwork->RequestSpawnItem(catalogue->GetItem(i)->gameObject(), -1, i == 0 ? 5 : 1,
                                                                 by->transform()->position() + Vector3(0, 0.1f, 1),
                                                                 Quaternion::identity()))
        things.push_back(go->GetComponent<NetworkIdentity>()->netId());
  sim.Frames(1);
  // Measured instead of assumed, so it also takes in whatever the inventories start with and any
  // request that was refused.
  const long handedOut = HostItems();

  // Mostly a real item, such as 100 % 3 = 1 for the Knife; bytes from 200 up give free text, so
  // unknown ids are tried too.
  auto id = [&]() -> std::string {
    const uint8_t k = in.Byte();
    return k < 200 ? catalogue->GetItem(k % 3)->ItemID : in.Text();
  };
  // The client's copy of Eve's inventory, so commands sent through it cross the wire like the
  // others.
  CharacterInventory* items = peer->inventory.get();
  // At most 48 steps bound the run time. The last step may start with too few bytes, and its
  // remaining reads fall back on the zero bytes of Input.
  for (int step = 0; step < 48 && !in.empty(); ++step) {
    // Every argument is read into its own variable first: the order of reads in one call's
    // argument list is the compiler's.
    const int op = in.Byte() % 26;
    // Every argument is read whatever the command is, so changing only the command byte leaves the
    // later steps decoded as before.
    const Vector3 a = in.Vec(), b = in.Vec();
    const float f1 = in.Float(), f2 = in.Float();
    const uint8_t b1 = in.Byte(), b2 = in.Byte(), b3 = in.Byte(), b4 = in.Byte();
    const int i1 = in.Int(), i2 = in.Int();
    const std::string item = id(), t1 = in.Text();
    switch (op) {
      // An offset from Eve's last synchronised place gives believable moves; the next case sends
      // the raw point, which is often far away.
      case 0: CmdSend(peer, "CmdUpdateTransform", eve->positionSync.get() + a, f1); break;
      case 1: CmdSend(peer, "CmdUpdateTransform", a, f1); break;
      case 2: CmdSend(peer, "CmdOnSpawned", a); break;
      // The second argument runs from -1 to 254, so a negative index is covered as well.
      case 3: CmdSend(peer, "CmdRespawn", b1, static_cast<int>(b2) - 1); break;
      case 4: CmdSend(peer, "CmdOnDead", i1, i2, t1); break;
      case 5: CmdSend(peer, "CmddoDamage", eve->Eyes() + a, b, b1, b2, b3, b4, f1, b1, i1, b2); break;
      // The index runs from -1 to 3, one step past either end of the three-item catalogue.
      case 6: CmdSend(peer, "CmddoDamagebyItemIndex", eve->Eyes() + a, b, static_cast<int>(b1 % 5) - 1, b2); break;
      case 7: CmdSend(peer, "CmdOriginDamage"); break;
      case 8: CmdSend(peer, "CmddoOverlapDamage", a, b, b1, f1, f2, i1, b2); break;
      case 9: CmdSend(peer, "CmdDirectObjectInteractive", things[b1 % things.size()]); break;
      case 10: CmdSend(peer, "CmdInteractive", eve->Eyes() + a, b); break;
      case 11:
        // A forged save that claims i1 pieces of the item, in the same layout TextCount reads: an
        // i1 of 500 claims 500 pieces, which must not raise the host's total.
        CmdSend(peer, "CmdSaveCharacterData",
                "U-eve^Eve^" + item + ",|" + std::to_string(i1) + ",|-1,|-1,^^0^" + t1 + "^Land^1^1^1^K-eve");
        break;
      case 12: CmdSend(peer, "CmdGetSaveData", b1 & 1 ? eve->SaveKey() : t1); break;
      case 13: CmdSend(peer, "CmdRequestSpawnObject", a, Quaternion::identity(), item, t1); break;
      // An odd byte asks with Eve's own key, an even one with free text.
      case 14: CmdSend(peer, "CmdRequestThrowObject", a, Quaternion::identity(), item, b); break;
      case 15: CmdSend(peer, "CmdChangeState", b1); break;
      case 16: CmdSend(peer, "CmdSendMessage", t1); break;
      case 17: CmdSend(items, "CmdAddItemSync", item, i1, i2, -1); break;
      case 18: CmdSend(items, "CmdRemoveItemSync", static_cast<int>(b1 % 4) - 1, i1); break;
      // The full integer range goes through, so negative and huge amounts reach the host.
      case 19:
        CmdSend(items, "CmdDropitem", item, i2, i1, eve->transform()->position() + a, Quaternion(b.x, b.y, b.z, f1));
        // The rotation is built from raw parts, so it need not have unit length and may hold NaN.
        break;
      case 20: CmdSend(items, "CmdPutCollector", item, static_cast<int>(b1 % 4) - 1, i1, i2); break;
      // The text opens with a number from -1 to 3, then carries on freely.
      case 21: CmdSend(items, "CmdUpdateOtherInventory", std::to_string(static_cast<int>(b1 % 5) - 1) + "," + t1); break;
      case 22: CmdSend(peer->GetComponent<CharacterItemDroper>(), "CmdDropItem", t1); break;
      case 23: CmdSend(peer->GetComponent<CharacterDriver>(), "CmdDrive", Vector2(f1, f2), (b1 & 1) != 0); break;
      // Called on the host's object instead of being sent. The damage goes up to 255 against a
      // maximum health of 100, so commands from a dead character come within reach.
      case 24: eve->ApplyDamage(b1, Vector3::up(), ana->NetID, 0); break;  // the host's own hit
      // Lets 0 to just under 4 seconds pass, for whatever waits on time.
      case 25: sim.Seconds(b1 / 64.0); break;
    }
    // The frame lets the host handle the command before the rules are checked.
    sim.Frames(1);
    // Checks the clients' copies too, so a bad number that was passed on is caught on either side.
    for (CharacterSystem* c : GameObject::FindObjectsOfType<CharacterSystem>())
      if (!Finite(c->positionSync.get()) || !Finite(c->transform()->position())) std::abort();
    for (ItemData* item : GameObject::FindObjectsOfType<ItemData>())
      if (!Finite(item->transform()->position())) std::abort();
    // Only a rise is an error: items may be used up or lost, so the total can fall below the
    // starting one.
    if (HostItems() > handedOut) std::abort();
  }
  // The host stops while sim is still alive, and the extra frame lets the shutdown finish.
  Bastio::gameNetwork->StopHost();
  sim.Frames(1);
  return 0;
}
