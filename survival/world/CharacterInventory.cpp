#include "survival/world/CharacterInventory.h"

#include "survival/world/CharacterSystem.h"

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

void CharacterInventory::Awake() { character = GetComponent<CharacterSystem>(); }

ItemCollector* CharacterInventory::AddItemByItemData(ItemData*, int, int, int) { return nullptr; }
ItemCollector* CharacterInventory::AddItemByItemDataNoLimit(ItemData*, int, int, int) { return nullptr; }
ItemCollector* CharacterInventory::AddItemByIndex(int, int, int) { return nullptr; }
ItemCollector* CharacterInventory::AddItemByCollector(const ItemCollector&) { return nullptr; }
ItemCollector* CharacterInventory::AddItemByCollector(const ItemCollector&, int) { return nullptr; }
ItemCollector* CharacterInventory::AddItemByCollector(const ItemCollector&, int, int) { return nullptr; }
bool CharacterInventory::AddItemTest(ItemData*, int) const { return false; }
bool CharacterInventory::AddItemTest(const ItemCollector&, int) const { return false; }
void CharacterInventory::AddItemFromText(const std::string&) {}
void CharacterInventory::SetItemsFromText(const std::string&) {}
void CharacterInventory::SetupStarterItem() {}
void CharacterInventory::ApplyStarterItem() {}
bool CharacterInventory::RemoveItem(ItemData*, int) { return false; }
bool CharacterInventory::RemoveItemByIndex(int, int) { return false; }
bool CharacterInventory::RemoveItemByCollector(ItemCollector*, int) { return false; }
bool CharacterInventory::RemoveItemByCollectorIndex(int, int) { return false; }
void CharacterInventory::RemoveAllItem() { Items.clear(); }
int CharacterInventory::GetItemNum(ItemData*) const { return 0; }
int CharacterInventory::GetItemNumByIndex(int) const { return 0; }
bool CharacterInventory::CheckItem(ItemData*, int) const { return false; }
bool CharacterInventory::CheckItemByIndex(int, int) const { return false; }
ItemCollector* CharacterInventory::GetItemCollectorByItemIndex(int) const { return nullptr; }
ItemCollector* CharacterInventory::GetItemCollectorByShortCutIndex(int) const { return nullptr; }
ItemCollector* CharacterInventory::GetLatestItemCollector() const { return Items.empty() ? nullptr : Items.back().get(); }
int CharacterInventory::GetCollectorInHandIndex() const {
  for (size_t i = 0; i < Items.size(); ++i)
    if (Items[i]->InUse) return static_cast<int>(i);
  return -1;
}
void CharacterInventory::EquipItemByCollector(ItemCollector* item) {
  if (item) item->InUse = true;
}
void CharacterInventory::DropItem(ItemData*, int, int) {}
void CharacterInventory::DropItemByCollector(ItemCollector*, int) {}
std::string CharacterInventory::GetItemDataText() const { return "|||"; }
std::string CharacterInventory::GenStickerTextData() const { return std::string(); }
void CharacterInventory::UpdateSticker(const std::string& text) {
  StickerTextData = text;
  IsReady = true;
}
void CharacterInventory::UpdateInventoryToAll() { IsReady = true; }
void CharacterInventory::OnInventoryChanged(const std::string&) {}
void CharacterInventory::onReceivedStickers(const std::string&) {}
void CharacterInventory::CmdAddItemSync(std::string, int, int, int) {}
void CharacterInventory::CmdRemoveItemSync(int, int) {}
void CharacterInventory::CmdDropitem(std::string, int, int, engine::Vector3, engine::Quaternion) {}
void CharacterInventory::CmdPutCollector(std::string, int, int, int) {}
void CharacterInventory::CmdUpdateOtherInventory(std::string text) {
  if (text != StickerTextData.get()) StickerTextData = text;
}
