// The equipping half of CharacterInventory: equipment points, the item in the hands and the
// first-person object.
#include "engine/core/Log.h"
#include "engine/scene/GameObjectCore.h"
#include "survival/manage/Bastio.h"
#include "survival/world/CharacterInventory.h"
#include "survival/world/CharacterSystem.h"
#include "survival/world/FPSItemEquipment.h"
#include "survival/world/ItemData.h"
#include "survival/world/ItemManager.h"
#include "survival/world/ItemSticker.h"

namespace {

// Null comes back for an empty slot pointer, a slot without an item and an item without equipment
// alike, so callers need one test to know that nothing can be equipped.
ItemEquipment* EquipOf(const ItemCollector* slot) {
  return slot && slot->Item ? slot->Item->ItemEquip.get() : nullptr;
}

// The offset is added axis by axis to the Euler angles before the quaternion is built; it is not a
// second rotation applied on top of the first.
engine::Quaternion PointRotation(const ItemSticker* point) {
  return engine::Quaternion::Euler(point->transform()->eulerAngles() + point->RotationOffset);
}

// A copy of a template placed on a point, as its child.
engine::GameObject* PlaceCopy(const engine::GameObject* original, ItemSticker* point) {
  engine::GameObject* copy =
      engine::GameObject::Instantiate(original, point->transform()->position(), PointRotation(point));
  if (copy) copy->transform()->SetParent(point->transform(), true);
  return copy;
}

}  // namespace

// Objects leave the point at once, so that the point reads empty before their destruction at the
// end of the frame.
void CharacterInventory::ClearObjects(ItemSticker* sticker, bool detach) {
  if (!sticker) return;
  // The list is copied first, because detaching a child inside the loop changes the point's own
  // children.
  std::vector<engine::Transform*> children = sticker->transform()->children();
  for (engine::Transform* child : children) {
    if (detach) child->SetParent(nullptr, true);
    engine::Object::Destroy(child->gameObject());
  }
}

ItemSticker* CharacterInventory::GetItemSticker(EquipType Type, const std::string& tag) const {
  for (const auto& sticker : itemStickers)
    if (sticker && sticker->equipType == Type && sticker->Tag == tag) return sticker.get();
  return nullptr;
}

ItemSticker* CharacterInventory::GetStickerByItemCollector(const ItemCollector* collector) const {
  // EquipIndex is written from a point's Index and read here as a position in itemStickers, so
  // each point's Index has to equal its place in that list. An unequipped slot holds -1 and yields
  // null.
  if (!collector || collector->EquipIndex < 0 || collector->EquipIndex >= static_cast<int>(itemStickers.size()))
    return nullptr;
  return itemStickers[collector->EquipIndex].get();
}

ItemCollector* CharacterInventory::GetItemCollectorByEquipIndex(int index) const {
  if (!Bastio::itemManager) return nullptr;
  for (const auto& slot : Items)
    if (slot->EquipIndex == index) return slot.get();
  return nullptr;
}

// Fills the point with a copy of the equipment but does not record which slot it shows: callers
// set ItemIndex and itemCollector themselves, after this returns.
void CharacterInventory::AttachSticker(ItemSticker* sticker, ItemEquipment* equip) {
  if (!sticker || !equip) return;
  RemoveSticker(sticker);
  engine::GameObject* copy = PlaceCopy(equip->gameObject(), sticker);
  if (!copy) return;
  // TDEquipment refers to the placed copy, not to the template, and EquipmentOnAction later acts
  // through it.
  if (sticker->equipType == EquipType::PrimaryUse) TDEquipment = copy->GetComponent<ItemEquipment>();
  sticker->gameObject()->SendMessage("OnAttached", std::any(copy), engine::SendMessageOptions::DontRequireReceiver);
  gameObject()->SendMessage("OnEquipChanged", std::any(equip->UsingType), engine::SendMessageOptions::DontRequireReceiver);
  Raise();
}

// Leaves itemCollector as it was; a caller that wants the point to forget its slot resets that
// too, as SwapEquppedSticker does.
void CharacterInventory::RemoveSticker(ItemSticker* sticker) {
  Raise();
  if (!sticker) return;
  sticker->ItemIndex = -1;
  ClearObjects(sticker, true);
}

// Clears the first-person view whichever point is given, even a null one. With FPSObject itself as
// the argument, the second clearing finds the children already detached.
void CharacterInventory::RemoveEquippedItem(ItemSticker* sticker) {
  Raise();
  if (sticker) {
    sticker->ItemIndex = -1;
    ClearObjects(sticker, true);
  }
  ClearObjects(FPSObject.get(), true);
}

void CharacterInventory::UnEquippedItem(ItemSticker* sticker) {
  Raise();
  if (!sticker) return;
  ItemSticker* fps = FPSObject.get();
  // The view goes only if it shows the same slot as this point, so taking off one item leaves
  // another in the hands. The null test keeps two unset links from counting as a match.
  if (fps && sticker->itemCollector && fps->itemCollector == sticker->itemCollector) ClearObjects(fps, true);
  ClearObjects(sticker, true);
  sticker->ItemIndex = -1;
}

void CharacterInventory::RemoveEquipItemByCollector(ItemCollector* item) {
  if (!item) return;
  // The point is looked up through EquipIndex, so this has to come before clearEquippedIndex
  // resets that index to -1.
  if (ItemSticker* sticker = GetStickerByItemCollector(item)) {
    RemovePrimaryEquip(item);
    UnEquippedItem(sticker);
    clearEquippedIndex(sticker->Index);
    Raise();
  }
  // The item in the hands goes with its slot even when no point of its kind showed it.
  ItemSticker* fps = FPSObject.get();
  // UnEquippedItem destroys the view's objects but keeps its itemCollector, so an item that was in
  // view still matches here and the link is dropped as well.
  if (item->InUse || (fps && fps->itemCollector == item)) {
    RemovePrimaryEquip(item);
    if (fps && fps->itemCollector == item) {
      ClearObjects(fps, true);
      fps->itemCollector = nullptr;
    }
    // A flag left set would let ToggleInUseEquipped put the item back into the hands.
    item->InUse = false;
    Raise();
  }
}

void CharacterInventory::UnEquipItem(ItemCollector* itemCollector) {
  if (itemCollector) RemoveEquipItemByCollector(itemCollector);
}

void CharacterInventory::RemovePrimaryEquip(ItemCollector* item) {
  for (const auto& sticker : itemStickers)
    if (sticker && sticker->equipType == EquipType::PrimaryUse && sticker->itemCollector == item) {
      sticker->ItemIndex = -1;
      ClearObjects(sticker.get(), true);
      sticker->itemCollector = nullptr;
    }
}

// Resets every slot that claims this point, which keeps at most one slot per point when the caller
// then assigns a new one.
void CharacterInventory::clearEquippedIndex(int slot) {
  for (const auto& item : Items)
    if (item->EquipIndex == slot) item->EquipIndex = -1;
}

void CharacterInventory::clearUsedEquipped() {
  for (const auto& item : Items) item->InUse = false;
}

void CharacterInventory::EquipItemByCollector(ItemCollector* item) {
  if (!item || item->ItemIndex == -1 || item->Num < 1) return;
  EquipItem(item);
}

// Takes the first empty point of the item's kind, or the last point of that kind when none is
// empty. With points 2, 4 and 5 of one kind and only 4 empty, the item goes to 4; with all three
// occupied it replaces the one on 5.
void CharacterInventory::EquipItem(ItemCollector* itemCollector) {
  ItemEquipment* equip = EquipOf(itemCollector);
  if (!equip) return;
  ItemSticker* point = nullptr;
  ItemSticker* last = nullptr;
  for (const auto& sticker : itemStickers) {
    if (!sticker || sticker->equipType != equip->itemType) continue;
    if (!point && sticker->IsEmpty()) point = sticker.get();
    last = sticker.get();
  }
  if (!point) point = last;
  if (!point) return;
  Raise();
  // Clearing comes first: in the other order it would also wipe the index just given to
  // itemCollector.
  clearEquippedIndex(point->Index);
  itemCollector->EquipIndex = point->Index;
  AttachSticker(point, equip);
  // Set after AttachSticker, which calls RemoveSticker and so resets ItemIndex to -1.
  point->ItemIndex = itemCollector->ItemIndex;
  point->itemCollector = itemCollector;
  if (equip->AutoToggle) ToggleUseEquipped(itemCollector);
}

bool CharacterInventory::EquipItem(ItemCollector* itemCollector, const std::string& tag) {
  ItemEquipment* equip = EquipOf(itemCollector);
  if (!equip) return false;
  for (const auto& sticker : itemStickers)
    if (sticker && sticker->Tag == tag && sticker->equipType == equip->itemType)
      return EquipItemToStickerByCollector(itemCollector, sticker.get());
  return false;
}

// Checks that the slot holds something, then has EquipItem find the first point with this tag and
// the item's kind, which leads to the overload below.
bool CharacterInventory::EquipItemToStickerByCollector(ItemCollector* itemCollector, const std::string& Tag) {
  if (!itemCollector || itemCollector->ItemIndex == -1 || itemCollector->Num < 1) return false;
  return EquipItem(itemCollector, Tag);
}

// Replaces whatever the given point shows. Unlike the EquipItem that chooses a point itself, it
// does not look at AutoToggle, so the item is not taken into the hands here.
bool CharacterInventory::EquipItemToStickerByCollector(ItemCollector* itemCollector, ItemSticker* sticker) {
  ItemEquipment* equip = EquipOf(itemCollector);
  if (!equip || !sticker || sticker->equipType != equip->itemType) return false;
  Raise();
  clearEquippedIndex(sticker->Index);
  itemCollector->EquipIndex = sticker->Index;
  AttachSticker(sticker, equip);
  sticker->ItemIndex = itemCollector->ItemIndex;
  sticker->itemCollector = itemCollector;
  return true;
}

void CharacterInventory::EquipItemByItemIndex(int index) {
  if (!Bastio::itemManager) return;
  if (ItemCollector* slot = GetItemCollectorByItemIndex(index)) EquipItem(slot);
}

// Puts the item into the hands and never takes it out: a second call with the same slot places it
// again. Without a first-person template in the catalogue nothing changes.
void CharacterInventory::ToggleUseEquipped(ItemCollector* collector) {
  ItemManager* catalogue = Bastio::itemManager.get();
  if (!catalogue || !collector) return;
  ItemData* templ = catalogue->GetItem(collector->ItemIndex);
  if (!templ || !templ->ItemFPS) return;
  EquipPrimaryItem(collector);
  AttachFPSItemViewAndCollector(templ->ItemFPS.get(), collector);
  Raise();
}

void CharacterInventory::EquipPrimaryItem(ItemCollector* itemCollector) {
  ItemEquipment* equip = EquipOf(itemCollector);
  if (!equip) return;
  for (const auto& sticker : itemStickers) {
    if (!sticker || sticker->equipType != EquipType::PrimaryUse) continue;
    // Only items marked SavePreviousUse are remembered. After a marked item and then an unmarked
    // one, EquipPreviousPrimary goes back to the marked one.
    if (itemCollector->Item->SavePreviousUse) previousPrimaryItem = itemCollector;
    Raise();
    // All flags are cleared before one is set, so a single slot is in use at a time.
    clearUsedEquipped();
    itemCollector->InUse = true;
    AttachSticker(sticker.get(), equip);
    sticker->ItemIndex = itemCollector->ItemIndex;
    sticker->itemCollector = itemCollector;
    // Only the first PrimaryUse point is filled.
    break;
  }
  // The item in the hands disappears from its place on the body.
  for (const auto& sticker : itemStickers) {
    if (!sticker || !sticker->itemCollector) continue;
    if (sticker->equipType == EquipType::PrimaryUse || sticker->equipType == EquipType::FPSItemView) continue;
    // This works both ways: an item that has just left the hands has InUse false and shows on the
    // body again.
    sticker->Visible(!sticker->itemCollector->InUse);
  }
}

// A null itemcollector is allowed and means a view that belongs to no slot, such as the default
// hands. A null item returns before the removal, so the current view stays.
void CharacterInventory::AttachFPSItemViewAndCollector(FPSItemEquipment* item, ItemCollector* itemcollector) {
  Raise();
  ItemSticker* fps = FPSObject.get();
  if (!item || !fps) return;
  // The old view must go before the copy is placed, or the new copy would be destroyed with it.
  RemoveEquippedItem(fps);
  engine::GameObject* copy = PlaceCopy(item->gameObject(), fps);
  if (!copy) return;
  FPSEquipment = copy->GetComponent<FPSItemEquipment>();
  collectorAttachedTemp = itemcollector;
  fps->gameObject()->SendMessage("OnAttached", std::any(copy), engine::SendMessageOptions::DontRequireReceiver);
  fps->itemCollector = itemcollector;
  if (FPSEquipment) FPSEquipment->CollectorSlot = itemcollector;
}

void CharacterInventory::AttachFPSItemView(FPSItemEquipment* item) { AttachFPSItemViewAndCollector(item, nullptr); }

void CharacterInventory::ToggleInUseEquipped() {
  // The slots in use are gathered first, because ToggleUseEquipped rewrites the InUse flags of all
  // slots while it runs.
  std::vector<ItemCollector*> inUse;
  for (const auto& slot : Items)
    if (slot->InUse) inUse.push_back(slot.get());
  for (ItemCollector* slot : inUse)
    if (PositionOf(slot) >= 0) ToggleUseEquipped(slot);
}

void CharacterInventory::EquipPreviousPrimary() {
  if (previousPrimaryItem) ToggleUseEquipped(previousPrimaryItem);
}

// Rebuilds the first-person object from the slots flagged InUse; the flags survive the removal,
// which touches only objects and ItemIndex.
void CharacterInventory::OnViewChanged() {
  RemoveEquippedItem(FPSObject.get());
  ToggleInUseEquipped();
}

bool CharacterInventory::IsFreeHanded() const { return FPSObject && FPSObject->IsEmpty(); }

void CharacterInventory::MeleeMode() {
  if (!DefaultHand || !FPSObject) return;
  AttachFPSItemView(DefaultHand.get());
}

void CharacterInventory::FreeHandsChecker() {
  if (IsFreeHanded()) MeleeMode();
}

// A slot in use whose count has fallen to 0 no longer counts, so using up the last piece clears
// the first-person view.
void CharacterInventory::IsPrimaryCollectorStillExist() {
  for (const auto& slot : Items)
    if (slot->InUse && slot->Num > 0) return;
  Raise();
  RemoveEquippedItem(FPSObject.get());
}

void CharacterInventory::EquipmentOnAction(const engine::Vector3& direction, uint8_t num, uint8_t spread, uint8_t seed) {
  if (ItemEquipment* equip = TDEquipment.get()) equip->Action(direction, num, spread, seed);
}

void CharacterInventory::SwapEquppedSticker(ItemSticker* sticker1, ItemSticker* sticker2) {
  if (!sticker1 || !sticker2) return;
  ItemCollector* c1 = sticker1->itemCollector;
  ItemCollector* c2 = sticker2->itemCollector;
  auto fits = [](ItemCollector* c, ItemSticker* s) {
    ItemEquipment* e = EquipOf(c);
    return !c || (e && e->itemType == s->equipType);
  };
  // Both directions are tested before anything changes, so a refused swap leaves both points as
  // they were. An empty side fits anywhere.
  if (!fits(c1, sticker2) || !fits(c2, sticker1)) return;
  // With c1 on point 0 and c2 on point 3, the first call sets c1's EquipIndex to -1 and c2's to 0.
  // The second then finds no slot left on 3 and gives 3 to c1.
  if (c2)
    EquipItemToStickerByCollector(c2, sticker1);
  else {
    RemoveSticker(sticker1);
    sticker1->itemCollector = nullptr;
  }
  if (c1)
    EquipItemToStickerByCollector(c1, sticker2);
  else {
    RemoveSticker(sticker2);
    sticker2->itemCollector = nullptr;
  }
  RemoveEquippedItem(FPSObject.get());
  ToggleInUseEquipped();
}

bool CharacterInventory::DropItemBySticker(ItemSticker* sticker) {
  if (!sticker) return false;
  ItemCollector* slot = GetItemCollectorByEquipIndex(sticker->Index);
  if (!slot) return false;
  DropItemByCollector(slot, slot->Num);
  return true;
}

// Drops at most one unique item of the given kind, preferring one that is on no point. Only if all
// of them are equipped does the second pass compare their number with the number of points.
bool CharacterInventory::DropItemBySameEquipType(ItemData* itemdata) {
  ItemEquipment* kind = itemdata ? itemdata->ItemEquip.get() : nullptr;
  if (!kind) return false;
  int n = 0;
  for (const auto& sticker : itemStickers)
    if (sticker && sticker->equipType == kind->itemType) ++n;
  auto sameKind = [&](const ItemCollector* slot) {
    ItemEquipment* e = EquipOf(slot);
    return slot->Item->UniqueItem && e && e->itemType == kind->itemType;
  };
  for (const auto& slot : Items)
    if (slot->Item && sameKind(slot.get()) && slot->EquipIndex == -1) {
      engine::Debug::Log("Drop from inventory" + slot->Item->ItemName);
      DropItemByCollector(slot.get(), slot->Num);
      return true;
    }
  int count = 0;
  for (const auto& slot : Items) {
    if (!slot->Item || !sameKind(slot.get())) continue;
    ++count;
    // With n = 2, the first equipped item gives count 1 and is kept, and the second gives 2 and is
    // dropped. If only one is held, nothing is dropped and the result is false.
    if (count >= n && slot->EquipIndex != -1) {
      engine::Debug::Log("Drop from slot" + slot->Item->ItemName);
      DropItemByCollector(slot.get(), slot->Num);
      return true;
    }
  }
  return false;
}
