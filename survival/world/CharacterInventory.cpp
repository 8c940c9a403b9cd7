/*
 * Keeps a character's or box's list of item slots and moves items in and out of it. Adds funnel
 * through SlotsNeeded and Add, removals through TakeFrom and EraseSlot, so limits, stacking and
 * the clearing of references each sit in one place. Changes raise UpdateCount; the local player's
 * Update compares it with LateUpdateCount and sends the equipment text, which other clients turn
 * back into stickers in onReceivedStickers. Trades and drops are checked on the owner's client
 * first and then sent as commands, and the server checks a peer's command again against its own
 * copy. Slot pointers last only until the slot is erased, so code here reads what it needs before
 * taking items.
 */
#include "survival/world/CharacterInventory.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/TextForm.h"
#include "engine/net/NetworkIdentity.h"
#include "engine/net/NetworkServer.h"
#include "engine/scene/GameObject.h"
#include "survival/manage/Bastio.h"
#include "survival/world/CharacterSystem.h"
#include "survival/world/FPSItemEquipment.h"
#include "survival/world/ItemData.h"
#include "survival/world/ItemManager.h"
#include "survival/world/ItemSticker.h"
#include "survival/world/ItemStocker.h"

namespace {

// Keeps empty pieces: "a,b," gives "a", "b" and "", and an empty text gives one empty piece.
// Readers of the lists therefore skip empty entries instead of trusting the count.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    size_t at = text.find(separator, start);
    parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) return parts;
    start = at + 1;
  }
}

// A list that is too short and an entry that is not a number both read as 0, so a damaged text
// cannot index past the end.
int EntryOr0(const std::vector<std::string>& list, size_t i) {
  return i < list.size() ? engine::ParseInt(list[i]).value_or(0) : 0;
}

// May be null, so callers test it before use.
ItemManager* Catalogue() { return Bastio::itemManager.get(); }

}  // namespace

// The slots are cloned one by one because Items owns them. previousPrimaryItem and
// collectorAttachedTemp are left out on purpose of the list: they point into the other inventory's
// slots, and here they start as null.
CharacterInventory::CharacterInventory(const CharacterInventory& other)
    : NetworkBehaviour(other),
      character(other.character),
      DefaultHand(other.DefaultHand),
      itemStickers(other.itemStickers),
      playerView(other.playerView),
      FPSEquipment(other.FPSEquipment),
      TDEquipment(other.TDEquipment),
      StickerTextData(other.StickerTextData),
      Toggle(other.Toggle),
      StarterItems(other.StarterItems),
      UpdateCount(other.UpdateCount),
      Limited(other.Limited),
      LimitedSlot(other.LimitedSlot),
      IsReady(other.IsReady),
      FPSObject(other.FPSObject),
      Pointer(other.Pointer),
      EquipStarter(other.EquipStarter),
      PeerTrade(other.PeerTrade),
      stickerTarget(other.stickerTarget),
      LateUpdateCount(other.LateUpdateCount) {
  for (const auto& slot : other.Items) Items.push_back(std::make_unique<ItemCollector>(*slot));
}

// ---- component life ----

void CharacterInventory::Awake() {
  character = GetComponent<CharacterSystem>();
  itemStickers.clear();
  std::vector<ItemSticker*> found = gameObject()->GetComponentsInChildren<ItemSticker>(true);
  // The position found here becomes the sticker's Index and its place in the equipment text, so
  // sender and receiver must find the equipment points in the same order.
  for (size_t i = 0; i < found.size(); ++i) {
    ItemSticker* sticker = found[i];
    // -1 stands for "shows nothing", the same value GenStickerTextData writes for an empty point.
    sticker->ItemIndex = -1;
    sticker->Index = static_cast<int32_t>(i);
    itemStickers.emplace_back(sticker);
    if (sticker->equipType == EquipType::FPSItemView) FPSObject = sticker;
  }
}

void CharacterInventory::Start() {
  if (EquipStarter) ApplyStarterItem();
}

void CharacterInventory::Update() {
  // Erasing a slot shifts the ones behind it, so the stored positions are refreshed every frame.
  // Between a removal and the next Update they can be out of date; PositionOf gives the current
  // place.
  for (size_t i = 0; i < Items.size(); ++i) Items[i]->InventoryIndex = static_cast<int32_t>(i);
  // Comparing counters merges changes: ten raises within one frame lead to one text. IsReady holds
  // the text back until the equipment has been set up.
  if (isLocalPlayer() && IsReady && UpdateCount.get() != LateUpdateCount) {
    engine::CmdSend(this, "CmdUpdateOtherInventory", GenStickerTextData());
    LateUpdateCount = UpdateCount.get();
  }
  // Covers a text that was already there before this copy was ready. onReceivedStickers sets
  // IsReady for a text that is not empty, so this stops after the first one applied.
  if (!IsReady && StickerTextData.get() != GenStickerTextData()) onReceivedStickers(StickerTextData.get());
}

// Remote copies never hold first-person objects, so only the local player gets bare hands.
void CharacterInventory::LateUpdate() {
  if (isLocalPlayer()) FreeHandsChecker();
}

// ---- finding ----

int CharacterInventory::FindById(const std::string& itemid) const {
  // The first match wins. Slots whose Item is null are passed over, as putCollector can leave such
  // slots in the list.
  for (size_t i = 0; i < Items.size(); ++i)
    if (Items[i]->Item && Items[i]->Item->ItemID == itemid) return static_cast<int>(i);
  return -1;
}

int CharacterInventory::FindByItemIndex(int index) const {
  for (size_t i = 0; i < Items.size(); ++i)
    if (Items[i]->Item && Items[i]->ItemIndex == index) return static_cast<int>(i);
  return -1;
}

// Compares addresses and does not read through slot, so null or a slot of another inventory simply
// gives -1. Callers use this as the ownership test before they touch the slot.
int CharacterInventory::PositionOf(const ItemCollector* slot) const {
  for (size_t i = 0; i < Items.size(); ++i)
    if (Items[i].get() == slot) return static_cast<int>(i);
  return -1;
}

// ---- adding ----

int CharacterInventory::SlotsNeeded(ItemData* itemdata, int num, bool limited) const {
  // Shared by Add and AddItemTest, so a test and the add that follows it judge by the same rules.
  ItemManager* catalogue = Catalogue();
  if (!catalogue || !itemdata || num < 1) return -1;
  ItemData* templ = catalogue->CloneItemData(itemdata);
  if (!templ) return -1;
  if (templ->Stack) {
    int at = FindById(templ->ItemID);
    // Joining a stack needs no slot, so the limit does not matter, only the sum. The test
    // subtracts because Num + num could itself overflow; num is at least 1 here, so INT_MAX - num
    // cannot.
    if (at >= 0) return Items[at]->Num > INT_MAX - num ? -1 : 0;
  }
  const int needed = templ->Stack ? 1 : num;
  int filled = 0;
  for (const auto& slot : Items)
    if (slot->Item) ++filled;
  // Only slots with an item count towards the limit. With LimitedSlot 30 and 28 filled, three
  // items that do not stack need 28 + 3 = 31 and are refused whole, while a new stack of any size
  // needs 29.
  if (limited && Limited && filled + needed > LimitedSlot) return -1;
  // Unlike the limit, this counts slots without an item too, and it applies to adds that ignore
  // the limit.
  if (static_cast<int>(Items.size()) + needed > kSlotCeiling) return -1;
  return needed;
}

ItemCollector* CharacterInventory::Add(ItemData* item, int num, int numtag, int shortcut, bool limited,
                                       bool oneSlotOnly) {
  // Raised before the checks, so a refused add also moves UpdateCount; the cost is one more
  // equipment text, not a wrong one.
  Raise();
  ItemManager* catalogue = Catalogue();
  if (!catalogue || !item || num < 1) return nullptr;
  ItemData* templ = catalogue->CloneItemData(item);
  if (!templ) return nullptr;
  // Used when reading texts, where each entry describes one slot: an entry with amount 5 for an
  // item that does not stack makes one slot, not five.
  if (!templ->Stack && oneSlotOnly) num = 1;
  // Decided before anything changes, so the loop below cannot stop halfway: the whole amount goes
  // in or none of it.
  if (SlotsNeeded(templ, num, limited) < 0) return nullptr;
  if (templ->Stack) {
    int at = FindById(templ->ItemID);
    // An existing stack keeps its own NumTag and Shortcut; the ones passed in are dropped.
    if (at >= 0) {
      Items[at]->Num += num;
      return Items[at].get();
    }
  }
  // A stack makes one slot of num; an item that does not stack makes num slots of one each.
  const int slots = templ->Stack ? 1 : num;
  ItemCollector* first = nullptr;
  for (int k = 0; k < slots; ++k) {
    auto slot = std::make_unique<ItemCollector>();
    slot->ItemIndex = catalogue->GetItemIndexByItemData(templ);
    slot->Item = templ;
    slot->NumTag = numtag;
    // A shortcut belongs to one slot, so only the first of several new slots gets it.
    slot->Shortcut = k == 0 ? shortcut : -1;
    slot->EquipIndex = -1;
    slot->Num = templ->Stack ? num : 1;
    slot->InventoryIndex = static_cast<int32_t>(Items.size());
    // The address stays valid after the move, and when Items grows later, because the vector moves
    // only the owning pointers and not the slots.
    ItemCollector* made = slot.get();
    Items.push_back(std::move(slot));
    if (!first) first = made;
  }
  return first;
}

ItemCollector* CharacterInventory::AddItemByItemData(ItemData* item, int num, int numtag, int shortcut) {
  // A larger size afterwards means new slots were made. Joining a stack leaves the size as it was,
  // and then nothing is equipped again.
  const size_t before = Items.size();
  ItemCollector* slot = Add(item, num, numtag, shortcut, true, false);
  if (slot && Items.size() > before && slot->Item) {
    ItemEquipment* equip = slot->Item->ItemEquip.get();
    // Only AutoEquip counts on this path; AddItemByIndex and AddItemByCollector also accept
    // AutoToggle.
    if (equip && equip->AutoEquip)
      for (size_t i = before; i < Items.size(); ++i) EquipItemByCollector(Items[i].get());
  }
  return slot;
}

// Ignores LimitedSlot but not kSlotCeiling, and does not equip what it adds.
ItemCollector* CharacterInventory::AddItemByItemDataNoLimit(ItemData* item, int num, int numtag, int shortcut) {
  return Add(item, num, numtag, shortcut, false, false);
}

ItemCollector* CharacterInventory::AddItemByIndex(int index, int num, int numtag) {
  ItemManager* catalogue = Catalogue();
  ItemData* item = catalogue ? catalogue->GetItem(index) : nullptr;
  if (!item) {
    // Add is not reached on this path, so the count is raised here to match its behaviour on a
    // refused add.
    Raise();
    return nullptr;
  }
  const size_t before = Items.size();
  ItemCollector* slot = Add(item, num, numtag, -1, true, false);
  if (slot && Items.size() > before) {
    ItemEquipment* equip = item->ItemEquip.get();
    if (equip && (equip->AutoEquip || equip->AutoToggle))
      for (size_t i = before; i < Items.size(); ++i) EquipItemByCollector(Items[i].get());
  }
  return slot;
}

ItemCollector* CharacterInventory::AddItemByCollector(const ItemCollector& item) {
  return AddItemByCollector(item, item.Num, item.Shortcut);
}

ItemCollector* CharacterInventory::AddItemByCollector(const ItemCollector& item, int num) {
  return AddItemByCollector(item, num, item.Shortcut);
}

// The other two overloads end here. The source slot is only read, so a caller that moves items
// must also take them from where they came.
ItemCollector* CharacterInventory::AddItemByCollector(const ItemCollector& item, int num, int shortcut) {
  const size_t before = Items.size();
  ItemCollector* slot = Add(item.Item.get(), num, item.NumTag, shortcut, true, false);
  if (slot && Items.size() > before && slot->Item) {
    ItemEquipment* equip = slot->Item->ItemEquip.get();
    if (equip && (equip->AutoEquip || equip->AutoToggle))
      for (size_t i = before; i < Items.size(); ++i) EquipItemByCollector(Items[i].get());
  }
  return slot;
}

// True means that a limited add of the same amount would succeed as long as the inventory does not
// change in between.
bool CharacterInventory::AddItemTest(ItemData* itemdata, int num) const { return SlotsNeeded(itemdata, num, true) >= 0; }

bool CharacterInventory::AddItemTest(const ItemCollector& item, int num) const {
  return SlotsNeeded(item.Item.get(), num, true) >= 0;
}

// ---- texts ----

std::string CharacterInventory::GetItemDataText() const {
  // Two slots give a text such as "a,b,|3,1,|-1,-1,|0,-1,": entry i of each list belongs to the
  // same slot. The format relies on ItemIDs that contain neither ',' nor '|'.
  std::string ids, nums, tags, shortcuts;
  for (const auto& slot : Items) {
    // Skipped in all four lists at once, which keeps them aligned.
    if (!slot->Item) continue;
    ids += slot->Item->ItemID + ",";
    nums += std::to_string(slot->Num) + ",";
    tags += std::to_string(slot->NumTag) + ",";
    shortcuts += std::to_string(slot->Shortcut) + ",";
  }
  return ids + "|" + nums + "|" + tags + "|" + shortcuts;
}

void CharacterInventory::SetItemsFromText(const std::string& itemdatatext) {
  Raise();
  ItemManager* catalogue = Catalogue();
  if (!catalogue) return;
  std::vector<std::string> parts = Split(itemdatatext, '|');
  // Checked before RemoveAllItem, so a text with too few lists leaves the present items alone.
  if (parts.size() < 4) return;
  RemoveAllItem();
  std::vector<std::string> ids = Split(parts[0], ','), nums = Split(parts[1], ','), tags = Split(parts[2], ','),
                           shortcuts = Split(parts[3], ',');
  for (size_t i = 0; i < ids.size(); ++i) {
    if (ids[i].empty()) continue;
    ItemData* templ = catalogue->GetItemDataByID(ids[i]);
    // An id the catalogue does not know loses only its own entry; i still advances, so later
    // entries keep their amounts and tags.
    if (!templ) continue;
    // A missing or unreadable amount becomes 0, which Add refuses, so that entry is dropped. The
    // limit is off, so a stored inventory loads even when it has more slots than LimitedSlot.
    if (ItemCollector* slot =
            Add(templ, EntryOr0(nums, i), EntryOr0(tags, i), EntryOr0(shortcuts, i), false, true))
      slot->Active = true;
  }
}

// Adds to what is there instead of replacing it. Three lists are enough; a fourth is ignored, and
// new slots get no shortcut that could clash with one in use.
void CharacterInventory::AddItemFromText(const std::string& itemdatatext) {
  Raise();
  ItemManager* catalogue = Catalogue();
  if (!catalogue) return;
  std::vector<std::string> parts = Split(itemdatatext, '|');
  if (parts.size() < 3) return;
  std::vector<std::string> ids = Split(parts[0], ','), nums = Split(parts[1], ','), tags = Split(parts[2], ',');
  for (size_t i = 0; i < ids.size(); ++i) {
    if (ids[i].empty()) continue;
    ItemData* templ = catalogue->GetItemDataByID(ids[i]);
    if (!templ) continue;
    if (ItemCollector* slot = Add(templ, EntryOr0(nums, i), EntryOr0(tags, i), -1, false, true)) slot->Active = true;
  }
}

void CharacterInventory::SetupStarterItem() {
  RemoveAllItem();
  int k = 0;
  for (const ItemDataPackage& package : StarterItems) {
    if (!package.item) continue;
    // k advances only for packages with an item, so an empty package uses up no shortcut number.
    // The add is limited and may already equip the item.
    AddItemByItemData(package.item.get(), package.Num, -1, k++);
  }
  for (const auto& owned : Items) {
    ItemCollector* slot = owned.get();
    ItemEquipment* equip = slot->Item ? slot->Item->ItemEquip.get() : nullptr;
    if (!equip) continue;
    if (equip->itemType != EquipType::PrimaryGun && equip->itemType != EquipType::SecondaryGun &&
        equip->itemType != EquipType::MeleeWeapon)
      continue;
    if (equip->AutoEquip || equip->AutoToggle) {
      EquipItemByCollector(slot);
      if (slot->Item && slot->Item->ItemFPS && PositionOf(slot) >= 0) {
        EquipPrimaryItem(slot);
        AttachFPSItemViewAndCollector(slot->Item->ItemFPS.get(), slot);
        Raise();
      }
    }
    // The first weapon in slot order ends the search whether or not it was equipped, so a later
    // weapon is not taken into the hands instead.
    break;
  }
}

void CharacterInventory::ApplyStarterItem() {
  Raise();
  IsReady = true;
  SetupStarterItem();
  // Sent at once instead of waiting for Update. LateUpdateCount is not moved, so the local
  // player's next Update sends the text once more.
  engine::CmdSend(this, "CmdUpdateOtherInventory", GenStickerTextData());
}

// ---- removing ----

void CharacterInventory::EraseSlot(ItemCollector* slot) {
  // Everything here that may point at the slot is cleared before the erase destroys it. A new
  // member that keeps a slot pointer needs a line here too. This does not take equipment off;
  // callers do that first through RemoveEquipItemByCollector.
  if (previousPrimaryItem == slot) previousPrimaryItem = nullptr;
  if (collectorAttachedTemp == slot) collectorAttachedTemp = nullptr;
  for (const auto& sticker : itemStickers)
    if (sticker && sticker->itemCollector == slot) sticker->itemCollector = nullptr;
  if (FPSEquipment && FPSEquipment->CollectorSlot == slot) FPSEquipment->CollectorSlot = nullptr;
  int at = PositionOf(slot);
  if (at >= 0) Items.erase(Items.begin() + at);
}

// Needs i below Items.size(), which callers check. A slot with 3 asked for 5 gives 3 and is
// erased, so afterwards pointers to it are dead and later positions are one lower. UpdateCount is
// left to the callers.
int CharacterInventory::TakeFrom(size_t i, int num) {
  ItemCollector* slot = Items[i].get();
  if (slot->Num < 1) {
    engine::Debug::Log((slot->Item ? slot->Item->ItemName : std::string()) + " Is no more");
    return 0;
  }
  const int taken = slot->Num < num ? slot->Num : num;
  slot->Num -= taken;
  if (slot->Num < 1) {
    // Must come before EraseSlot, because it works on the slot, which no longer exists afterwards.
    RemoveEquipItemByCollector(slot);
    EraseSlot(slot);
  }
  return taken;
}

bool CharacterInventory::RemoveItem(ItemData* itemdata, int num) {
  Raise();
  if (!Catalogue() || !itemdata || num < 1) return false;
  int at = FindById(itemdata->ItemID);
  // Takes from the first slot with this ItemID only. True means something was taken, not that the
  // full num was: with 3 in that slot and num 5, three go and the answer is still true.
  return at >= 0 && TakeFrom(at, num) > 0;
}

bool CharacterInventory::RemoveItemByIndex(int index, int num) {
  Raise();
  if (!Catalogue() || num < 1) return false;
  int at = FindByItemIndex(index);
  return at >= 0 && TakeFrom(at, num) > 0;
}

bool CharacterInventory::RemoveItemByCollector(ItemCollector* itemcollector, int num) {
  Raise();
  if (!Catalogue() || num < 1) return false;
  int at = PositionOf(itemcollector);
  return at >= 0 && TakeFrom(at, num) > 0;
}

bool CharacterInventory::RemoveItemByCollectorIndex(int index, int num) {
  Raise();
  if (!Catalogue() || num < 1 || index < 0 || index >= static_cast<int>(Items.size())) return false;
  return TakeFrom(index, num) > 0;
}

void CharacterInventory::RemoveAllItem() {
  Raise();
  if (Catalogue()) {
    // Each removal may touch the others' equipment, so walk a snapshot.
    std::vector<ItemCollector*> slots;
    for (const auto& slot : Items) slots.push_back(slot.get());
    for (ItemCollector* slot : slots) {
      slot->Num = 0;
      RemoveEquipItemByCollector(slot);
    }
  }
  while (!Items.empty()) EraseSlot(Items.back().get());
}

// ---- counting and finding ----

int CharacterInventory::GetItemNum(ItemData* itemdata) const {
  if (!Catalogue() || !itemdata) return 0;
  int at = FindById(itemdata->ItemID);
  // The amount in the first matching slot, not a total over several slots of the same item.
  return at >= 0 ? Items[at]->Num : 0;
}

int CharacterInventory::GetItemNumByIndex(int index) const {
  if (!Catalogue()) return 0;
  int at = FindByItemIndex(index);
  return at >= 0 ? Items[at]->Num : 0;
}

bool CharacterInventory::CheckItem(ItemData* itemdata, int num) const {
  if (!Catalogue() || !itemdata || num < 1) return false;
  // One slot alone must hold num. Two slots of one each do not satisfy a check for 2.
  for (const auto& slot : Items)
    if (slot->Item && slot->Item->ItemID == itemdata->ItemID && slot->Num >= num) return true;
  return false;
}

bool CharacterInventory::CheckItemByIndex(int index, int num) const {
  if (!Catalogue() || num < 1) return false;
  for (const auto& slot : Items)
    if (slot->Item && slot->ItemIndex == index && slot->Num >= num) return true;
  return false;
}

ItemCollector* CharacterInventory::GetItemCollectorByItemIndex(int index) const {
  int at = FindByItemIndex(index);
  return at >= 0 ? Items[at].get() : nullptr;
}

ItemCollector* CharacterInventory::GetItemCollectorByShortCutIndex(int index) const {
  if (!Catalogue()) return nullptr;
  for (const auto& slot : Items)
    if (slot->Shortcut == index) return slot.get();
  return nullptr;
}

ItemCollector* CharacterInventory::GetLatestItemCollector() const { return Items.empty() ? nullptr : Items.back().get(); }

int CharacterInventory::GetCollectorInHandIndex() const {
  for (size_t i = 0; i < Items.size(); ++i)
    if (Items[i]->InUse) return static_cast<int>(i);
  return -1;
}

std::vector<std::unique_ptr<ItemCollector>> CharacterInventory::GetAllItemAround(float radius) const {
  std::vector<std::unique_ptr<ItemCollector>> around;
  const engine::Vector3 here = transform()->position();
  for (engine::GameObject* go : engine::GameObject::FindGameObjectsWithTag("Item")) {
    ItemData* item = go->GetComponent<ItemData>();
    // An item exactly at radius is kept.
    if (!item || engine::Vector3::Distance(here, go->transform()->position()) > radius) continue;
    auto slot = std::make_unique<ItemCollector>();
    // Refers to the object lying in the world, not to a catalogue entry, and the new slot belongs
    // to the caller's list and not to Items.
    slot->Item = item;
    slot->ItemIndex = item->ItemIndex;
    slot->Num = item->Quantity;
    slot->NumTag = item->NumTag;
    around.push_back(std::move(slot));
  }
  return around;
}

// ---- moving ----

void CharacterInventory::CopyCollector(ItemCollector* item, const ItemCollector* source) {
  // Copies what the slot holds. InventoryIndex, InUse and Active are not copied and stay with the
  // slot itself.
  if (!item || !source) return;
  item->ItemIndex = source->ItemIndex;
  item->Item = source->Item;
  item->Num = source->Num;
  item->NumTag = source->NumTag;
  item->Shortcut = source->Shortcut;
  item->EquipIndex = source->EquipIndex;
}

void CharacterInventory::SwarpCollector(ItemCollector* item1, ItemCollector* item2) {
  if (!item1 || !item2) return;
  // The contents change places and the slots do not, so a pointer held elsewhere stays valid but
  // afterwards finds the other item behind it.
  ItemCollector temp;
  CopyCollector(&temp, item1);
  CopyCollector(item1, item2);
  CopyCollector(item2, &temp);
  Raise();
}

void CharacterInventory::CopyShortcut(ItemCollector* item, const ItemCollector* source) {
  if (item && source) item->Shortcut = source->Shortcut;
}

void CharacterInventory::SwarpShortcut(ItemCollector* item1, ItemCollector* item2) {
  if (!item1 || !item2) return;
  std::swap(item1->Shortcut, item2->Shortcut);
  Raise();
}

void CharacterInventory::DeleteShortcut(ItemCollector* itemCollector, int shortcut) {
  if (!Catalogue() || !itemCollector) return;
  // Takes the shortcut from every other slot before giving it to this one, so that one slot at
  // most answers to it.
  for (const auto& slot : Items)
    if (slot.get() != itemCollector && slot->Shortcut == shortcut) slot->Shortcut = -1;
  itemCollector->Shortcut = shortcut;
}

void CharacterInventory::putCollector(const std::string& itemid, int invid, int num, int numtag) {
  Raise();
  if (invid < 0 || invid >= static_cast<int>(Items.size())) return;
  ItemManager* catalogue = Catalogue();
  ItemData* templ = catalogue ? catalogue->GetItemDataByID(itemid) : nullptr;
  ItemCollector* slot = Items[invid].get();
  // Overwrites the slot without regard to what it held; a caller that wants the old content must
  // copy it first, as CmdPutCollector does. An unknown id leaves a slot without an item, which the
  // searches by item skip.
  slot->Item = templ;
  if (templ) slot->ItemIndex = templ->ItemIndex;
  slot->Num = num;
  slot->NumTag = numtag;
  slot->Shortcut = -1;
}

void CharacterInventory::PutCollector(const ItemCollector* item, int invindex) {
  if (!item) return;
  putCollector(item->Item ? item->Item->ItemID : std::string(), invindex, item->Num, item->NumTag);
  Raise();
}

void CharacterInventory::PutCollectorSync(const ItemCollector* item, int invindex) {
  if (!item) return;
  // Changes nothing here. The item travels as its id, and invindex means a slot of the trade
  // partner on the server.
  engine::CmdSend(this, "CmdPutCollector", item->Item ? item->Item->ItemID : std::string(), invindex, item->Num,
                  item->NumTag);
}

void CharacterInventory::AddItemByCollectorSync(const ItemCollector* item) {
  if (!item) return;
  engine::CmdSend(this, "CmdAddItemSync", item->Item ? item->Item->ItemID : std::string(), item->Num, item->NumTag,
                  item->Shortcut);
}

void CharacterInventory::AddItemByCollectorSync(const ItemCollector* item, int num, int shortcut) {
  if (!item) return;
  engine::CmdSend(this, "CmdAddItemSync", item->Item ? item->Item->ItemID : std::string(), num, item->NumTag,
                  shortcut);
}

void CharacterInventory::RemoveItemByCollectorSync(const ItemCollector* itemcollector, int num) {
  // A pointer means nothing to the server, so the slot is sent as its place in the partner's list;
  // both sides must hold that list in the same order. Without a partner it stays -1, which the
  // server refuses.
  int position = -1;
  if (CharacterInventory* peer = PeerTrade.get()) position = peer->PositionOf(itemcollector);
  engine::CmdSend(this, "CmdRemoveItemSync", position, num);
}

bool CharacterInventory::TradeToPeer(ItemCollector* slot, int num) {
  CharacterInventory* peer = PeerTrade.get();
  // PositionOf is tested before slot->Item is read, which also keeps a null slot out.
  if (!peer || PositionOf(slot) < 0 || num < 1 || !slot->Item) return false;
  // Asked for 10 from a slot of 3, the trade goes on with 3. The second test for num < 1 catches a
  // slot that holds 0.
  if (num > slot->Num) num = slot->Num;
  if (num < 1 || !peer->AddItemTest(*slot, num)) return false;
  // Sent before the removal, because taking the last item destroys the slot whose id and tag the
  // command carries.
  AddItemByCollectorSync(slot, num, -1);
  return RemoveItemByCollector(slot, num);
}

bool CharacterInventory::TradeFromPeer(ItemCollector* peerSlot, int num) {
  CharacterInventory* peer = PeerTrade.get();
  if (!peer || peer->PositionOf(peerSlot) < 0 || num < 1 || !peerSlot->Item) return false;
  if (num > peerSlot->Num) num = peerSlot->Num;
  if (num < 1 || !AddItemTest(*peerSlot, num)) return false;
  // The items are added here first, and only a successful add asks the server to take them from
  // the partner. The partner's local slot is not changed by this method.
  if (!AddItemByCollector(*peerSlot, num, -1)) return false;
  RemoveItemByCollectorSync(peerSlot, num);
  return true;
}

// ---- dropping ----

bool CharacterInventory::DropFrom(size_t i, int num, int numtag, const engine::Quaternion& rotation) {
  ItemCollector* slot = Items[i].get();
  if (!slot->Item) return false;
  // Copied now because TakeFrom may destroy the slot.
  const std::string itemid = slot->Item->ItemID;
  // Only what the slot really gave up goes into the world.
  const int taken = TakeFrom(i, num);
  if (taken < 1) return false;
  engine::CmdSend(this, "CmdDropitem", itemid, numtag, taken, transform()->position(), rotation);
  return true;
}

void CharacterInventory::DropItem(ItemData* itemdata, int num, int numtag) {
  Raise();
  if (!Catalogue() || !itemdata || num < 1) return;
  int at = FindById(itemdata->ItemID);
  if (at < 0) return;
  DropFrom(at, num, numtag, itemdata->transform()->rotation());
}

void CharacterInventory::DropItemByCollector(ItemCollector* item, int num) {
  Raise();
  if (!Catalogue() || num < 1) return;
  int at = PositionOf(item);
  // The ownership test must come first: item is read only once it is known to be a slot of this
  // inventory.
  if (at < 0 || !item->Item) return;
  DropFrom(at, num, item->NumTag, item->Item->transform()->rotation());
}

// ---- synchronisation ----

std::string CharacterInventory::GenStickerTextData() const {
  std::string text;
  for (const auto& sticker : itemStickers) {
    // A hidden item is reported as -1 like an empty point. Three points of which only the second
    // shows item 7 give "-1,7,-1,".
    const bool shows = sticker && !sticker->IsEmpty() && sticker->IsVisible;
    text += std::to_string(shows ? sticker->ItemIndex : -1) + ",";
  }
  return text;
}

void CharacterInventory::UpdateSticker(const std::string& text) {
  StickerTextData = text;
  engine::CmdSend(this, "CmdUpdateOtherInventory", StickerTextData.get());
  IsReady = true;
}

void CharacterInventory::UpdateInventoryToAll() {
  IsReady = true;
  engine::CmdSend(this, "CmdUpdateOtherInventory", GenStickerTextData());
}

void CharacterInventory::OnInventoryChanged(const std::string& text) {
  // The local player's equipment is the source of this text, so applying it there would only
  // rebuild what is already shown.
  if (!isLocalPlayer()) onReceivedStickers(text);
}

void CharacterInventory::onReceivedStickers(const std::string& text) {
  // Returns before IsReady is set, so Update keeps looking until a real text arrives.
  if (text.empty()) return;
  IsReady = true;
  ItemManager* catalogue = Catalogue();
  std::vector<std::string> entries = Split(text, ',');
  for (size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].empty()) continue;
    std::optional<int> n = engine::ParseInt(entries[i]);
    // An entry that is not a number, or that lies beyond the equipment points, is passed over and
    // its neighbours still apply.
    if (!n || !catalogue || i >= itemStickers.size() || !itemStickers[i]) continue;
    ItemSticker* sticker = itemStickers[i].get();
    if (ItemData* item = catalogue->GetItem(*n)) {
      AttachSticker(sticker, item->ItemEquip.get());
      // Records what is shown, so that GenStickerTextData on this copy can give the same number
      // back.
      sticker->ItemIndex = *n;
    } else if (*n == -1) {
      RemoveSticker(sticker);
    }
  }
}

// ---- network messages ----

// The trade and drop commands come from the owner's client. The host's own inventory is the one
// its client changes itself; a peer's moves only what the server's copy of its inventory holds,
// and that copy changes by exactly what moved.

void CharacterInventory::Refuse(engine::NetworkConnection* from, const std::string& command, const std::string& why) {
  // Without a CharacterSystem the refusal goes to the log only.
  if (CharacterSystem* c = character.get())
    c->RefuseCommand(from, command, why);
  else
    engine::Debug::LogWarning(command + " refused for " + gameObject()->name + ": " + why);
}

CharacterInventory* CharacterInventory::TradePeer(engine::NetworkConnection* from, const std::string& command) {
  CharacterInventory* peer = PeerTrade.get();
  if (!peer) {
    Refuse(from, command, "no trade is open");
    return nullptr;
  }
  CharacterSystem* c = character.get();
  if (auto* box = peer->GetComponent<ItemStocker>(); box && c &&
      !c->WithinReach(box->transform()->position() - box->Offset, box->DistanceLimit + 1)) {
    Refuse(from, command, peer->gameObject()->name + " is out of reach");
    return nullptr;
  }
  return peer;
}

void CharacterInventory::CmdAddItemSync(engine::NetworkConnection* from, std::string itemid, int num, int numtag,
                                        int shortcut) {
  engine::Debug::Log("***Reciev Trad from " + itemid);
  ItemManager* catalogue = Catalogue();
  ItemData* templ = catalogue ? catalogue->GetItemDataByID(itemid) : nullptr;
  if (!templ) return Refuse(from, "CmdAddItemSync", "unknown item " + itemid);
  if (num < 1) return Refuse(from, "CmdAddItemSync", "nothing to put");
  CharacterInventory* peer = TradePeer(from, "CmdAddItemSync");
  if (!peer) return;
  // TradeToPeer has already taken the items from the host's own inventory, which is this one, so
  // only the partner's side is left to do. Taking them here as well would remove them twice.
  if (CharacterSystem::FromHost(from)) {
    peer->AddItemByItemData(templ, num, numtag, shortcut);
    return;
  }
  const int at = FindById(itemid);
  if (at < 0 || Items[at]->Num < num) return Refuse(from, "CmdAddItemSync", "holds fewer than " + std::to_string(num));
  // Room is tested before either side changes, so a full partner costs the sender nothing.
  if (!peer->AddItemTest(templ, num)) return Refuse(from, "CmdAddItemSync", peer->gameObject()->name + " is full");
  // The tag comes from the server's slot and not from the message, and it must be read before
  // TakeFrom, which may erase that slot.
  peer->AddItemByItemData(templ, num, Items[at]->NumTag, -1);
  TakeFrom(at, num);
  Raise();
}

void CharacterInventory::CmdRemoveItemSync(engine::NetworkConnection* from, int index, int num) {
  CharacterInventory* peer = PeerTrade.get();
  engine::Debug::Log("Remove " + (peer ? peer->gameObject()->name : std::string()) + " index " + std::to_string(index));
  peer = TradePeer(from, "CmdRemoveItemSync");
  if (!peer) return;
  if (index < 0 || index >= static_cast<int>(peer->Items.size()) || num < 1 || !peer->Items[index]->Item)
    return Refuse(from, "CmdRemoveItemSync", "no such slot");
  if (CharacterSystem::FromHost(from)) {
    peer->RemoveItemByCollectorIndex(index, num);
    return;
  }
  ItemCollector* slot = peer->Items[index].get();
  // Item and tag are kept aside because the removal below may erase the slot.
  ItemData* item = slot->Item.get();
  const int numtag = slot->NumTag;
  // Limited to what the slot holds, so the room test, the removal and the add all use one number:
  // 10 asked from a slot of 4 moves 4.
  const int taken = std::min(num, slot->Num);
  if (taken < 1 || !AddItemTest(item, taken)) return Refuse(from, "CmdRemoveItemSync", "cannot take it");
  if (peer->RemoveItemByCollectorIndex(index, taken)) AddItemByItemData(item, taken, numtag, -1);
}

// A drop must carry something and land where the owner is.
void CharacterInventory::CmdDropitem(engine::NetworkConnection* from, std::string itemid, int numtag, int num,
                                     engine::Vector3 position, engine::Quaternion rotation) {
  ItemManager* catalogue = Catalogue();
  ItemData* templ = catalogue ? catalogue->GetItemDataByID(itemid) : nullptr;
  if (!templ) return Refuse(from, "CmdDropitem", "unknown item " + itemid);
  if (num < 1) return Refuse(from, "CmdDropitem", "nothing to drop");
  // One infinite or not-a-number part makes the whole sum non-finite, so a single test covers all
  // parts.
  if (!std::isfinite(position.x + position.y + position.z) ||
      !std::isfinite(rotation.x + rotation.y + rotation.z + rotation.w))
    return Refuse(from, "CmdDropitem", "not a place");
  // The host's DropFrom has already taken the items from this same inventory; for a peer they are
  // taken here, from the server's copy.
  if (!CharacterSystem::FromHost(from)) {
    const int at = FindById(itemid);
    if (at < 0 || Items[at]->Num < num) return Refuse(from, "CmdDropitem", "holds fewer than " + std::to_string(num));
    numtag = Items[at]->NumTag;
    TakeFrom(at, num);
    Raise();
  }
  // A place more than kDropReach away is replaced by the owner's position, so the drop still
  // happens. Written as "not within", so a distance that is not a number falls back as well.
  if (!(engine::Vector3::Distance(position, transform()->position()) <= kDropReach)) position = transform()->position();
  engine::GameObject* go = engine::GameObject::Instantiate(templ->gameObject(), position, rotation);
  if (!go) return;
  // Tag and amount are set before Spawn, so the object already carries them when it is announced.
  go->GetComponent<ItemData>()->SetupDrop(numtag, num);
  engine::NetworkServer::Spawn(go);
}

// A put either reorders the box (the item is already in another of its slots) or swaps one of
// the owner's slots with a slot of the box.
void CharacterInventory::CmdPutCollector(engine::NetworkConnection* from, std::string itemid, int invid, int num,
                                         int numtag) {
  ItemManager* catalogue = Catalogue();
  ItemData* templ = catalogue ? catalogue->GetItemDataByID(itemid) : nullptr;
  if (!templ || num < 1) return Refuse(from, "CmdPutCollector", "unknown item " + itemid);
  CharacterInventory* peer = TradePeer(from, "CmdPutCollector");
  if (!peer) return;
  if (invid < 0 || invid >= static_cast<int>(peer->Items.size())) return Refuse(from, "CmdPutCollector", "no such slot");
  for (size_t j = 0; j < peer->Items.size(); ++j) {
    const ItemCollector& slot = *peer->Items[j];
    // Item, amount and tag must all agree for a slot to count as the one being moved. The two
    // slots then swap, and nothing enters or leaves the box; if the match is already at invid
    // there is nothing to do.
    if (slot.Item.get() == templ && slot.Num == num && slot.NumTag == numtag) {
      if (static_cast<int>(j) != invid) peer->SwarpCollector(peer->Items[j].get(), peer->Items[invid].get());
      return;
    }
  }
  if (!CharacterSystem::FromHost(from)) {
    const int at = FindById(itemid);
    if (at < 0 || Items[at]->Num < num) return Refuse(from, "CmdPutCollector", "holds fewer than " + std::to_string(num));
    // The box's slot comes to the owner in exchange.
    ItemCollector old;
    // Copied before putCollector overwrites the slot, or the box's item would be lost.
    CopyCollector(&old, peer->Items[invid].get());
    numtag = Items[at]->NumTag;
    TakeFrom(at, num);
    // Given back without the limit, so a full inventory cannot make the exchanged item vanish. It
    // comes after TakeFrom, so a slot emptied by the put is already gone.
    if (old.Item && old.Num > 0) AddItemByItemDataNoLimit(old.Item.get(), old.Num, old.NumTag, -1);
    Raise();
  }
  peer->putCollector(itemid, invid, num, numtag);
}

void CharacterInventory::CmdUpdateOtherInventory(std::string text) {
  // UpdateCount also moves for changes that leave the equipment alone, so many texts arrive
  // unchanged; those are not assigned again.
  if (text != StickerTextData.get()) StickerTextData = text;
}
