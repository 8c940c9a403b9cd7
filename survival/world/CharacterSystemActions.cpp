// The character's attacks, interaction, hand-over, saves and chat commands.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/net/NetworkConnection.h"
#include "engine/net/NetworkIdentity.h"
#include "engine/net/NetworkServer.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Runtime.h"
#include "survival/manage/Bastio.h"
#include "survival/manage/PlayerSave.h"
#include "survival/world/CharacterSystem.h"
#include "engine/core/Clock.h"
#include "survival/world/CharacterInventory.h"
#include "survival/world/DamageBase.h"
#include "survival/world/FPSItemPlacing.h"
#include "survival/world/FPSItemThrow.h"
#include "survival/world/FPSWeaponEquipment.h"
#include "survival/world/FPSRayActive.h"
#include "survival/world/ItemBackpack.h"
#include "survival/world/ItemData.h"
#include "survival/world/ItemManager.h"
#include "survival/world/ItemStocker.h"
#include "survival/world/ObjectPlacing.h"

#include "survival/manage/ChatLog.h"
#include "survival/manage/NetworkSyncObject.h"

using engine::Time;
using engine::Vector3;

namespace {
// Ray attacks resolve only while the invulnerability gate holds 1 or more.
bool GateOpen() { return engine::Prefs::GetInt("INVULNERAVEL", 0) >= 1; }
}  // namespace

// No gate test here: the command is always sent, and CmddoDamagebyItemIndex tests the gate on the
// server before it judges the shot.
void CharacterSystem::DoDamageByItemIndex(const Vector3& origin, const Vector3& direction, int itemid, uint8_t seed) {
  engine::CmdSend(this, "CmddoDamagebyItemIndex", origin, direction, itemid, seed);
}

// The melee blow from the character's own position. The command carries no values, so the server
// works out the blow from its own copy of the character in OriginDamage.
void CharacterSystem::DoDamage() {
  if (!GateOpen()) return;
  // On the server the command below already resolves the blow, so resolving it here as well would
  // land it twice. A plain client resolves its own copy at once, without waiting for the answer.
  if (!isServer())
    doDamage(transform()->position() - transform()->forward() * 0.01f + DamageOffset, transform()->forward(), 1, 0, 1,
             Damage, DamageLength, Penetrate, NetID, Team);
  engine::CmdSend(this, "CmdOriginDamage");
}

// Only origin, direction and seed of this call count on the server. CmddoDamage ignores the other
// arguments and takes damage, reach, penetration and owner from the held weapon or from the
// character's own fields.
void CharacterSystem::DoDamage(const Vector3& origin, const Vector3& direction, uint8_t num, uint8_t spread,
                               uint8_t seed, uint8_t damage, float distance, uint8_t penetrate, int id, uint8_t team) {
  if (GateOpen())
    engine::CmdSend(this, "CmddoDamage", origin, direction, num, spread, seed, damage, distance, penetrate, id, team);
}

// The local OverlapTest only decides whether the sound plays here; the attack itself goes through
// CmddoOverlapDamage, which accepts it from the host alone and only for a character whose NetID is
// -1.
void CharacterSystem::DoOverlapDamage(const Vector3& origin, const Vector3& direction, uint8_t damage, float distance,
                                      float dot, int id, uint8_t team) {
  if (FPSRayActive* ray = rayActive.get(); ray && ray->OverlapTest(origin, direction, damage, distance, dot, id, team))
    PlayDamageSound();
  engine::CmdSend(this, "CmddoOverlapDamage", origin, direction, damage, distance, dot, id, team);
}

// The type is kept in AttackType so the overload without arguments can repeat it. It travels as a
// byte, so it must stay within 0 to 255; 256 would arrive as 0.
void CharacterSystem::AttackAnimation(int attacktype) {
  AttackType = attacktype;
  engine::CmdSend(this, "CmdAttackAnimation", static_cast<uint8_t>(attacktype));
}
void CharacterSystem::AttackAnimation() { AttackAnimation(AttackType); }
// Unlike CmdAttackAnimation, the handler of this command sends no Rpc: it plays the animation on
// the server's copy and leaves the direction unused.
void CharacterSystem::AttackTo(const Vector3& direction, uint8_t attacktype) {
  engine::CmdSend(this, "CmdattackTo", direction, attacktype);
}

// Purely local: the ray is checked on this machine and nothing is sent.
void CharacterSystem::Checking(const Vector3& origin, const Vector3& direction) {
  if (FPSRayActive* ray = rayActive.get()) ray->CheckingRay(origin, direction);
}

// One use runs along two paths: the server casts ActiveRay from the same origin and direction,
// while this machine runs ActiveLocalRay for its own part. Copies of other players' characters
// must not start either.
void CharacterSystem::Interactive(const Vector3& origin, const Vector3& direction) {
  if (!IsMine) return;
  engine::CmdSend(this, "CmdInteractive", origin, direction);
  if (FPSRayActive* ray = rayActive.get()) ray->ActiveLocalRay(origin, direction);
}

// The object is named by its network id, the only form the server can look up, so a target without
// a NetworkIdentity is silently ignored.
void CharacterSystem::Interactive(engine::GameObject* target) {
  if (!target) return;
  if (auto* identity = target->GetComponent<engine::NetworkIdentity>())
    engine::CmdSend(this, "CmdDirectObjectInteractive", identity->netId());
}

namespace {
// The upper bound handed to RangeI is the clip count, which must itself never be drawn: with three
// clips the valid picks are 0, 1 and 2. An empty list has no valid pick at all, hence the early
// return.
void PlayOneOf(engine::AudioSource* source, const std::vector<std::shared_ptr<engine::AudioClip>>& clips) {
  if (!source || clips.empty()) return;
  source->PlayOneShot(clips[engine::Random::RangeI(0, static_cast<int>(clips.size()))], 1);
}
}  // namespace

void CharacterSystem::PlayDamageSound() { PlayOneOf(Audiosource.get(), DamageSound); }
void CharacterSystem::PlayIdleSound() { PlayOneOf(Audiosource.get(), SoundIdle); }

// ---- resolution ----

void CharacterSystem::doDamage(const Vector3& origin, const Vector3& direction, uint8_t num, uint8_t spread,
                               uint8_t seed, uint8_t damage, float distance, uint8_t penetrate, int id, uint8_t team) {
  engine::Debug::Log(std::to_string(damage));
  // Tested again although most callers have done so, because this is the single point through
  // which all ray attacks pass, on server and clients alike.
  if (!GateOpen()) return;
  if (FPSRayActive* ray = rayActive.get()) {
    // Clamped before the cast because ShootRay takes a byte: 300 becomes 255 and -5 becomes 0,
    // where a bare cast would turn 300 into 44.
    const auto defence = static_cast<uint8_t>(std::clamp(Dificuldade, 0, 255));
    if (ray->ShootRay(origin, direction, num, spread, seed, damage, distance, penetrate, id, team, defence))
      PlayDamageSound();
  }
  // Runs whether or not the ray hit anything, so a miss still shows on the equipment.
  EquipmentAction(direction, num, spread, seed);
}

// The gate that stops doDamage does not apply to overlap attacks. The equipment gets fixed values:
// one projectile, no spread, seed 0.
void CharacterSystem::doOverlapDamage(const Vector3& origin, const Vector3& direction, uint8_t damage, float distance,
                                      float dot, int id, uint8_t team) {
  if (FPSRayActive* ray = rayActive.get(); ray && ray->Overlap(origin, direction, damage, distance, dot, id, team))
    PlayDamageSound();
  EquipmentAction(direction, 1, 0, 0);
}

// Only copies of characters that are not this machine's own get the equipment action; the owner's
// copy is left out.
void CharacterSystem::EquipmentAction(const Vector3& direction, uint8_t num, uint8_t spread, uint8_t seed) {
  if (CharacterInventory* items = inventory.get(); items && !IsMine) items->EquipmentOnAction(direction, num, spread, seed);
}

// Each machine that runs this reads position and facing from its own copy of the character, since
// neither CmdOriginDamage nor RpcOriginDamage carries them.
void CharacterSystem::OriginDamage() {
  doDamage(transform()->position() + DamageOffset, transform()->forward(), 1, 0, 1, Damage, DamageLength, Penetrate,
           NetID, Team);
}

// ---- hand-over of what the character picked up on the server ----

// The server's copy of a peer's inventory takes what the peer is handed, as the peer's client
// does; the host's own character is that copy itself and is handed its items directly.
void CharacterSystem::PickupItemCallback(ItemData* item) {
  // A character without a client connection has nobody to hand the item to, so nothing is taken,
  // not even into the server's copy.
  if (!item || !connectionToClient()) return;
  // This is a plain local call, not a message: it runs the client's handler on the server, which
  // ignores the connection argument. JudgeShot and UseUpOne look into the copy filled here, so
  // without it a peer's shots and throws with the new item would be refused.
  if (!FromHost(connectionToClient())) TargetReciveItem(nullptr, item->ItemID, item->NumTag.get(), item->Quantity.get());
  engine::TargetSend(this, connectionToClient(), "TargetReciveItem", item->ItemID, item->NumTag.get(),
                     item->Quantity.get());
}

void CharacterSystem::PickupItemBackpackCallback(ItemBackpack* item) {
  if (!item || !connectionToClient()) return;
  if (!FromHost(connectionToClient())) TargetReciveItemBackpack(nullptr, item->SyncItemdata);
  engine::TargetSend(this, connectionToClient(), "TargetReciveItemBackpack", item->SyncItemdata);
}

namespace {
// Each inventory points at the other, so both sides can reach their trade partner. Server and
// client each make this link between their own copies, in PickupStockCallback and
// TargetReciveStock.
void LinkForTrade(CharacterInventory* mine, ItemStocker* stocker) {
  if (!mine || !stocker || !stocker->inventory) return;
  mine->PeerTrade = stocker->inventory;
  stocker->inventory->PeerTrade = mine;
}
}  // namespace

void CharacterSystem::PickupStockCallback(ItemStocker* stocker) {
  if (!stocker) return;
  LinkForTrade(inventory.get(), stocker);
  // Only the id is sent; the client finds its own copy of the stocker by it.
  if (connectionToClient()) engine::TargetSend(this, connectionToClient(), "TargetReciveStock", stocker->netId());
}

// The animation goes from the owner through the server to the clients, where the Rpc plays it.
void CharacterSystem::CmdAttackAnimation(uint8_t attacktype) { engine::RpcSend(this, "RpcAttackAnimation", attacktype); }
void CharacterSystem::RpcAttackAnimation(uint8_t attacktype) { PlayAttackAnimation(true, attacktype); }
void CharacterSystem::CmdattackTo(Vector3, uint8_t attacktype) { PlayAttackAnimation(true, attacktype); }
namespace {
bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
}  // namespace

// Decides whether a shot may happen and pays for it. Origin and direction are changed in place, so
// callers must go on with the changed values. A true result has already spent the bullet and the
// firing credit, so call it exactly once per shot; a false one has already reported its refusal.
bool CharacterSystem::JudgeShot(engine::NetworkConnection* from, const char* command, Vector3& origin,
                                Vector3& direction, int itemid) {
  auto refuse = [&](const std::string& why) {
    RefuseCommand(from, command, why);
    return false;
  };
  // The squared length must exceed 1e-12, that is a length above 0.000001, so that normalizing
  // below has something to work with.
  if (!Finite(origin) || !Finite(direction) || !(direction.sqrMagnitude() > 1e-12f)) return refuse("has no direction");
  if (!IsAlive) return refuse("from a dead character");
  direction = direction.normalized();
  // A shot leaves from the eyes, wherever the client says it starts.
  const Vector3 eyes = Eyes();
  // The character may have moved while the command travelled, so the eyes are also placed at the
  // recorded position. With the body at x 10, its eyes 1.6 above it and a record at x 9, a shot
  // may start near x 10 or x 9, both at height 1.6.
  const Vector3 lastEyes = hostRecord.place + (eyes - transform()->position());
  // An origin too far from both places does not lose the shot: it is moved to the present eyes and
  // fired from there.
  if (!(Vector3::Distance(origin, eyes) <= kEyeReach || Vector3::Distance(origin, lastEyes) <= kEyeReach)) origin = eyes;
  if (itemid != HeldItemIndex()) return refuse("item " + std::to_string(itemid) + " is not in the hands");
  // A negative index means bare hands, which have no slot, firing rate or ammunition to check.
  if (itemid < 0) return true;
  ItemManager* catalogue = Bastio::itemManager.get();
  // The catalogue's weapon supplies the fixed values such as FireRate and AmmoMax; the slot found
  // below holds the state of the one this character carries.
  auto* weapon = catalogue ? dynamic_cast<FPSWeaponEquipment*>(catalogue->GetFPSitem(itemid)) : nullptr;
  if (!weapon) return refuse("item " + std::to_string(itemid) + " is no weapon");
  CharacterInventory* items = inventory.get();
  ItemCollector* slot = items ? items->GetItemCollectorByItemIndex(itemid) : nullptr;
  if (!slot) return refuse("item " + std::to_string(itemid) + " is not in the inventory");

  HostRecord& r = hostRecord;
  const float now = Time::time();
  const float interval = weapon->FireRate;
  // Firing credit refills with time, one full shot per FireRate, and is capped at 1 so a long
  // pause saves up no burst. With a FireRate of 0.5 and no credit left, 0.2 seconds later it
  // stands at 0.4.
  if (interval > 0) r.shotCredit = std::min(1.0f, r.shotCredit + (now - r.shotTime) / interval);
  // Moved on even if the shot is refused next, because the time up to now is already in the credit
  // and would otherwise be counted twice.
  r.shotTime = now;
  // The slack lets a shot through that arrives slightly early, yet a full 1 is charged for it
  // below. With a slack of 0.1, a credit of 0.92 passes and drops to -0.08, so the next shot must
  // wait longer and the average rate holds.
  if (interval > 0 && r.shotCredit < 1 - kShotSlack) return refuse("faster than the weapon fires");
  if (!weapon->InfinityAmmo) {
    auto* hands = dynamic_cast<FPSWeaponEquipment*>(items->FPSEquipment.get());
    // The host's own hands count their bullets themselves; a peer's are counted here, from the
    // bullets its slot held and the ammunition of the inventory the server keeps.
    if (!(FromHost(from) && hands && hands->ItemIndex == itemid)) {
      // The count is started only when the peer shoots with another item than last time; until
      // then the running count in the record is the one that matters.
      if (r.ammoItem != itemid) {
        r.ammoItem = itemid;
        // A tag of 0 or more is the slot's own bullet count, cut to the magazine: 45 with an
        // AmmoMax of 30 gives 30. A negative tag means no count was stored, so the weapon's
        // default Ammo is used.
        r.loaded = slot->NumTag >= 0 ? std::min(slot->NumTag, weapon->AmmoMax) : weapon->Ammo;
      }
      // An empty weapon is refilled from the carried ammunition, up to one magazine: with an
      // AmmoMax of 30 and 12 carried, 12 are loaded and the shot below leaves 11. Bullets count
      // only once RemoveItem has really taken them.
      if (r.loaded < 1 && weapon->ItemUsed) {
        const int take = std::min(weapon->AmmoMax, items->GetItemNum(weapon->ItemUsed.get()));
        if (take > 0 && items->RemoveItem(weapon->ItemUsed.get(), take)) r.loaded += take;
      }
      if (r.loaded < 1) return refuse("no ammunition");
      --r.loaded;
      // Written back to the slot so that the count survives a change of weapon and is read again
      // when this one returns.
      slot->NumTag = r.loaded;
    }
  }
  // Charged last, so a shot refused for lack of ammunition costs no firing credit.
  if (interval > 0) r.shotCredit -= 1;
  return true;
}

// On the host the server already resolved a hit in the command: its own client only repeats
// the effects there, so a hit is never applied twice.
void CharacterSystem::CmddoDamage(engine::NetworkConnection* from, Vector3 origin, Vector3 direction, uint8_t,
                                  uint8_t, uint8_t seed, uint8_t, float, uint8_t, int, uint8_t) {
  if (!GateOpen()) return;
  // The server reads the held item itself, because this command does not name one; JudgeShot's
  // test for the item in the hands therefore compares like with like.
  const int held = HeldItemIndex();
  if (!JudgeShot(from, "CmddoDamage", origin, direction, held)) return;
  // With a weapon in the hands this command ends up as the same shot CmddoDamagebyItemIndex makes,
  // so both ways of firing obey the same weapon values.
  if (held >= 0) {
    engine::RpcSend(this, "RpcdoDamagebyItemIndex", origin, direction, held, seed);
    ShootWeapon(origin, direction, held, seed, static_cast<uint8_t>(std::clamp(Dano, 0, 255)));
    return;
  }
  // The bare hands: the character's own blow, for the sending character whatever it names.
  engine::RpcSend(this, "RpcdoDamage", origin, direction, uint8_t{1}, uint8_t{0}, seed, Damage, DamageLength,
                  Penetrate, NetID.get(), Team.get());
  // Uses the origin and direction as JudgeShot left them, the same ones the clients were just
  // sent.
  doDamage(origin, direction, 1, 0, seed, Damage, DamageLength, Penetrate, NetID, Team);
}
void CharacterSystem::RpcdoDamage(Vector3 origin, Vector3 direction, uint8_t num, uint8_t spread, uint8_t seed,
                                  uint8_t damage, float distance, uint8_t penetrate, int id, uint8_t team) {
  if (isServer() || !GateOpen()) return;
  doDamage(origin, direction, num, spread, seed, damage, distance, penetrate, id, team);
}
void CharacterSystem::CmddoDamagebyItemIndex(engine::NetworkConnection* from, Vector3 origin, Vector3 direction,
                                             int itemid, uint8_t seed) {
  if (!GateOpen()) return;
  if (!JudgeShot(from, "CmddoDamagebyItemIndex", origin, direction, itemid)) return;
  engine::RpcSend(this, "RpcdoDamagebyItemIndex", origin, direction, itemid, seed);
  // The character's damage bonus counts on the server only, and never wraps past a byte.
  engine::Debug::Log("Dano " + std::to_string(Dano));
  ShootWeapon(origin, direction, itemid, seed, static_cast<uint8_t>(std::clamp(Dano, 0, 255)));
}
void CharacterSystem::RpcdoDamagebyItemIndex(Vector3 origin, Vector3 direction, int itemid, uint8_t seed) {
  if (isServer() || !GateOpen()) return;
  // The bonus is 0 here, so a client's repeat runs with the weapon's plain damage.
  ShootWeapon(origin, direction, itemid, seed, 0);
}
// The shared end of a weapon shot on server and clients. Only index, seed, origin and direction
// travel; the rest is read from each machine's own catalogue, and an index that is no weapon does
// nothing.
void CharacterSystem::ShootWeapon(const Vector3& origin, const Vector3& direction, int itemid, uint8_t seed,
                                  uint8_t bonus) {
  ItemManager* items = Bastio::itemManager.get();
  auto* weapon = items ? dynamic_cast<FPSWeaponEquipment*>(items->GetFPSitem(itemid)) : nullptr;
  if (!weapon) return;
  // The sum is formed as an int and then capped: 200 plus a bonus of 100 gives 255, where a byte
  // would wrap to 44.
  const auto damage = static_cast<uint8_t>(std::min(255, weapon->Damage + bonus));
  doDamage(origin, direction, weapon->BulletNum, weapon->Spread, seed, damage, weapon->Distance, weapon->MaxPenetrate,
           NetID, Team);
}
void CharacterSystem::CmdOriginDamage() {
  if (!GateOpen()) return;
  engine::RpcSend(this, "RpcOriginDamage");
  OriginDamage();
}
void CharacterSystem::RpcOriginDamage() {
  if (isServer() || !GateOpen()) return;
  OriginDamage();
}
// The leap is the server's own AI's: a client's character may not send it. Its attacker is the
// character itself, whatever the call names.
void CharacterSystem::CmddoOverlapDamage(engine::NetworkConnection* from, Vector3 origin, Vector3 direction,
                                         uint8_t damage, float distance, float dot, int, uint8_t) {
  // Both conditions must hold: the call comes from the host, and this character's NetID is -1.
  if (!FromHost(from) || NetID != -1) return RefuseCommand(from, "CmddoOverlapDamage", "it is the AI's attack");
  if (!Finite(origin) || !Finite(direction) || !std::isfinite(distance) || !std::isfinite(dot))
    return RefuseCommand(from, "CmddoOverlapDamage", "not a place");
  // Read once from the server's copy, so the clients and the server's own resolution get the same
  // attacker and team.
  const int id = NetID;
  const uint8_t team = Team;
  engine::RpcSend(this, "RpcdoOverlapDamage", origin, direction, damage, distance, dot, id, team);
  doOverlapDamage(origin, direction, damage, distance, dot, id, team);
}
void CharacterSystem::RpcdoOverlapDamage(Vector3 origin, Vector3 direction, uint8_t damage, float distance, float dot,
                                         int id, uint8_t team) {
  if (isServer()) return;
  doOverlapDamage(origin, direction, damage, distance, dot, id, team);
}
// Only what lies within the interaction ray's reach of the character may be used.
void CharacterSystem::CmdDirectObjectInteractive(engine::NetworkConnection* from, engine::NetworkInstanceId objectid) {
  engine::GameObject* target = engine::NetworkServer::FindLocalObject(objectid);
  if (!target) return RefuseCommand(from, "CmdDirectObjectInteractive", "no such object");
  if (!WithinReach(target->transform()->position(), FPSRayActive::InteractDistance))
    return RefuseCommand(from, "CmdDirectObjectInteractive", target->name + " is out of reach");
  // Whatever handles Pickup on the target receives this character; an object without such a
  // handler is left alone without an error.
  target->SendMessage("Pickup", this, engine::SendMessageOptions::DontRequireReceiver);
}
// The ray must start at the character: a client cannot reach things from elsewhere.
void CharacterSystem::CmdInteractive(engine::NetworkConnection* from, Vector3 origin, Vector3 direction) {
  if (!Finite(direction) || !WithinReach(origin, FPSRayActive::InteractDistance))
    return RefuseCommand(from, "CmdInteractive", "the ray starts away from " + gameObject()->name);
  // The server casts its own ray and so finds the target itself; the client never says what it
  // hit.
  if (FPSRayActive* ray = rayActive.get()) ray->ActiveRay(origin, direction);
}
void CharacterSystem::TargetReciveItem(engine::NetworkConnection*, std::string itemid, int numtag, int num) {
  ItemManager* catalogue = Bastio::itemManager.get();
  ItemData* item = catalogue ? catalogue->GetItemDataByID(itemid) : nullptr;
  CharacterInventory* items = inventory.get();
  // The room is tested for the whole amount before anything is added. If the item is unknown or
  // does not fit, the inventory stays as it is and no sound plays.
  if (!item || !items || !items->AddItemTest(item, num)) return;
  items->AddItemByItemData(item, num, numtag, -1);
  // The server's copy of a peer's inventory takes it silently.
  if (item->SoundPickup && (!isServer() || IsMine))
    engine::AudioSource::PlayClipAtPoint(item->SoundPickup, transform()->position());
}

void CharacterSystem::TargetReciveItemBackpack(engine::NetworkConnection*, std::string itemdata) {
  if (CharacterInventory* items = inventory.get(); items && !itemdata.empty()) items->AddItemFromText(itemdata);
}

void CharacterSystem::TargetReciveStock(engine::NetworkConnection*, engine::NetworkInstanceId objectid) {
  // The id is resolved among the objects this client knows; if the stocker is not among them, no
  // trade is opened.
  const engine::NetObjectLookup* lookup = Lookup();
  engine::GameObject* go = lookup ? lookup->FindLocalObject(objectid) : nullptr;
  ItemStocker* stocker = go ? go->GetComponent<ItemStocker>() : nullptr;
  if (!stocker) return;
  // Linked before PickUpStock, so that PeerTrade is already set on both inventories when it runs.
  LinkForTrade(inventory.get(), stocker);
  stocker->PickUpStock(this);
}
namespace {

// On the client of a refused request: the item it would have used up stays. A refusal that comes
// while the request is still being sent (the host) stops the use; a later one gives the item back.
template <class Held>
void KeepRefusedItem(CharacterInventory* items, const std::string& itemID) {
  if (!items) return;
  // Refuse returning true means the use was stopped before the item was spent. Going on would then
  // hand out an extra one.
  if (auto* held = dynamic_cast<Held*>(items->FPSEquipment.get()); held && held->Refuse()) return;
  ItemManager* catalogue = Bastio::itemManager.get();
  ItemData* item = catalogue ? catalogue->GetItemDataByID(itemID) : nullptr;
  auto* fps = item && item->ItemFPS ? dynamic_cast<Held*>(item->ItemFPS.get()) : nullptr;
  // Only an item that is really consumed comes back: with InfinityAmmo, or with no ItemUsed,
  // nothing was spent.
  ItemData* used = fps && !fps->InfinityAmmo ? fps->ItemUsed.get() : nullptr;
  if (used && items->AddItemTest(used, 1)) items->AddItemByItemData(used, 1, -1, -1);
}

// A peer's placing or throw uses up one of what the server keeps for it, as its client does;
// false when that copy holds none.
bool UseUpOne(CharacterInventory* items, ItemData* used, bool infinite) {
  // Things that consume nothing pass without a look at the inventory, so they work even when the
  // character has none.
  if (!used || infinite) return true;
  return items && items->GetItemNum(used) >= 1 && items->RemoveItem(used, 1);
}

}  // namespace

// Checks a placing request, takes the item and spawns the object. The reach is measured from the
// body with 2 to spare, so a Ranged of 4 allows up to 6. That test is written negated so that a
// position with NaN, which fails every comparison, is refused too.
void CharacterSystem::CmdRequestSpawnObject(engine::NetworkConnection* from, Vector3 position,
                                            engine::Quaternion rotation, std::string itemID, std::string itemData) {
  auto refuse = [&](const std::string& why) {
    engine::Debug::LogWarning("CmdRequestSpawnObject refused: " + itemID + " " + why);
    if (engine::NetworkConnection* to = from ? from : connectionToClient())
      engine::TargetSend(this, to, "TargetPlaceRefused", itemID);
  };
  ItemManager* items = Bastio::itemManager.get();
  ItemData* item = items ? items->GetItemDataByID(itemID) : nullptr;
  auto* placing = item && item->ItemFPS ? dynamic_cast<FPSItemPlacing*>(item->ItemFPS.get()) : nullptr;
  if (!placing || !placing->Item) return refuse("is not placeable");
  // Only where the placer could have aimed: the aim starts at the eyes and reaches Ranged.
  if (!((position - transform()->position()).magnitude() <= placing->Ranged + 2)) return refuse("is out of reach");
  // One sum tests all four parts, since a NaN or an infinity in any of them leaves the sum not
  // finite.
  if (!std::isfinite(rotation.x + rotation.y + rotation.z + rotation.w)) return refuse("has no rotation");
  // Keep this as the last check: it takes the item from the server's copy, so a refusal after it
  // would cost the peer something it never placed.
  if (!FromHost(from) && !UseUpOne(inventory.get(), placing->ItemUsed.get(), placing->InfinityAmmo))
    return refuse("is not carried");
  engine::GameObject* go = engine::GameObject::Instantiate(placing->Item.get(), position, rotation);
  if (!go) return;
  // The ids and data are set before Spawn, so the object already has them when the clients learn
  // of it.
  if (auto* placed = go->GetComponent<ObjectPlacing>()) {
    placed->SetItemUID(ObjectPlacing::GetUniqueID());
    placed->SetItemID(itemID);
    placed->SetItemData(itemData);
  }
  engine::NetworkServer::Spawn(go);
}
// Follows the same order as the placing request, with the item taken only after every refusal is
// past. In addition, the thrower must be alive and the force is limited.
void CharacterSystem::CmdRequestThrowObject(engine::NetworkConnection* from, Vector3 position,
                                            engine::Quaternion rotation, std::string itemID, Vector3 force) {
  auto refuse = [&](const std::string& why) {
    engine::Debug::LogWarning("CmdRequestThrowObject refused: " + itemID + " " + why);
    if (engine::NetworkConnection* to = from ? from : connectionToClient())
      engine::TargetSend(this, to, "TargetThrowRefused", itemID);
  };
  ItemManager* items = Bastio::itemManager.get();
  ItemData* item = items ? items->GetItemDataByID(itemID) : nullptr;
  auto* thrower = item && item->ItemFPS ? dynamic_cast<FPSItemThrow*>(item->ItemFPS.get()) : nullptr;
  if (!thrower || !thrower->Item) return refuse("is not a throwable");
  if (!IsAlive) return refuse("from a dead character");
  // The throw leaves from the aiming point, which rides with the character.
  if (!((position - transform()->position()).magnitude() <= FPSRayActive::InteractDistance))
    return refuse("is thrown from out of reach");
  // The length is not finite if any part of the force is not, so this one number checks the whole
  // vector before it is scaled.
  const float strength = force.magnitude();
  if (!std::isfinite(strength) || !std::isfinite(rotation.x + rotation.y + rotation.z + rotation.w))
    return refuse("has no direction");
  if (!FromHost(from) && !UseUpOne(inventory.get(), thrower->ItemUsed.get(), thrower->InfinityAmmo))
    return refuse("is not carried");
  // The stronger of the two throws is the limit. With 10 and 20, a force of length 50 is scaled by
  // 0.4 to length 20 and keeps its direction; a weaker one passes unchanged.
  const float most = std::max(thrower->Force1, thrower->Force2);
  if (strength > most) force = force * (most / strength);
  engine::GameObject* go = engine::GameObject::Instantiate(thrower->Item.get(), position, rotation);
  if (!go) return;
  // The owner comes from the server's copy of the character and is set before Spawn, so the thrown
  // object never exists for others without it.
  if (auto* carrier = go->GetComponent<DamageBase>()) {
    carrier->OwnerID = NetID.get();
    carrier->OwnerTeam = Team.get();
  }
  engine::NetworkServer::Spawn(go);
  if (auto* body = go->GetComponent<engine::Rigidbody>()) body->AddForce(force, engine::ForceMode::Impulse);
}

// The template argument picks which kind of held item can be stopped or given back; it must match
// the command that was refused.
void CharacterSystem::TargetThrowRefused(engine::NetworkConnection*, std::string itemID) {
  KeepRefusedItem<FPSItemThrow>(inventory.get(), itemID);
}
void CharacterSystem::TargetPlaceRefused(engine::NetworkConnection*, std::string itemID) {
  KeepRefusedItem<FPSItemPlacing>(inventory.get(), itemID);
}
// The client sends only what was typed; the name in front is the one the server knows.
void CharacterSystem::CmdSendMessage(std::string text) {
  if (text.empty()) return;
  // The line is put together once on the server, so all clients log the same finished text.
  engine::RpcSend(this, "RpcGotMessage", ChatLog::ChatLine(UserName, text));
}
void CharacterSystem::RpcGotMessage(std::string text) {
  if (NetworkSyncObject* sync = Bastio::NetworkObject())
    if (auto* chat = sync->GetComponent<ChatLog>()) chat->AddLog(text);
}

// ---- saves ----

std::string CharacterSystem::SaveKey() const {
  // Built from the same three values, in the same order, as the call in RemoveCharacterData.
  return PlayerSave::Suffix(UserID, CharacterKey, UserName);
}

// With saveToHost the text goes to CmdSaveCharacterData, which may replace its items before
// storing it; otherwise it is written on this machine as it stands.
void CharacterSystem::SaveCharacterData(bool saveToHost) {
  PlayerSave* save = Bastio::playerSave.get();
  if (!save) return;
  std::string text = save->GetPlayerSaveToText(this);
  if (saveToHost)
    engine::CmdSend(this, "CmdSaveCharacterData", text);
  else
    save->SaveToLocal(text);
}

// A local save is applied at once. One from the host comes later, when CmdGetSaveData answers
// through TargetGetData, so the data is not yet in place when this returns.
void CharacterSystem::LoadCharacterData(bool saveToHost) {
  if (!IsMine) return;
  std::string key = SaveKey();
  if (saveToHost) {
    engine::CmdSend(this, "CmdGetSaveData", key);
  } else if (PlayerSave* save = Bastio::playerSave.get()) {
    save->ReceiveDataAndApply(save->GetDataFromLocal(key), this);
  }
}

void CharacterSystem::RemoveCharacterData() {
  if (isServer()) PlayerSave::DeleteSave(UserID, CharacterKey, UserName);
}

void CharacterSystem::CmdSaveCharacterData(engine::NetworkConnection* from, std::string savedata) {
  PlayerSave* save = Bastio::playerSave.get();
  if (!save) return;
  if (!FromHost(from)) {
    // A peer's stored state from now on is this session's: loading it again brings no items.
    hostRecord.loadOpen = false;
    // What a peer carries is what the server handed it, whatever its text says.
    if (CharacterInventory* items = inventory.get()) {
      // The peer's text is taken apart, its items are replaced by those in the server's copy and
      // it is put together again; the other fields stay as sent.
      PlayerSaveData data = PlayerSave::GetSaveDataFromText(savedata);
      data.ItemData = items->GetItemDataText();
      savedata = PlayerSave::PlayerSaveDataText(data);
    }
  }
  save->SaveToServer(savedata, *this);
}

void CharacterSystem::CmdGetSaveData(engine::NetworkConnection* from, std::string hasKey) {
  // Without a UserID no answer is sent at all, so the client must not count on TargetGetData
  // arriving.
  if (UserID.get().empty()) return;
  PlayerSave* save = Bastio::playerSave.get();
  if (!save) return;
  const std::string data = save->GetDataFromServer(hasKey, *this);
  // The server's copy of a peer's inventory starts from the items the server stored for it, once,
  // before this session stores anything.
  if (CharacterInventory* items = inventory.get();
      items && hostRecord.loadOpen && !FromHost(from ? from : connectionToClient())) {
    // Closed before the items are set, so a second request still gets its data but leaves the
    // server's copy alone. Filling it again would bring back items already used up in this
    // session.
    hostRecord.loadOpen = false;
    items->SetupStarterItem();
    items->SetItemsFromText(PlayerSave::GetSaveDataFromText(data).ItemData);
  }
  engine::TargetSend(this, from ? from : connectionToClient(), "TargetGetData", data);
}

// Ends in the same ReceiveDataAndApply as a local load, so both sources are applied in the same
// way.
void CharacterSystem::TargetGetData(engine::NetworkConnection*, std::string data) {
  if (PlayerSave* save = Bastio::playerSave.get()) save->ReceiveDataAndApply(data, this);
}
