#pragma once
// The items of a character, storage box or cooking station: an ordered list of slots, the items
// text that stores them ("|"-joined lists of ids, amounts, tags and shortcuts), and the
// equipment text that tells every client what each equipment point shows. The inventory lives
// on the owner's client; only the equipment text is synchronised, and trades with a storage box
// and drops into the world go to the server as commands.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/net/NetworkBehaviour.h"
#include "engine/scene/Transform.h"
#include "survival/world/ItemCollector.h"
#include "survival/world/ItemEquipment.h"

class CharacterSystem;
class FPSItemEquipment;
class ItemSticker;
class PlayerView;

class CharacterInventory : public engine::NetworkBehaviour {
  ENGINE_MESSAGES(CharacterInventory, engine::NetworkBehaviour, {"OnViewChanged", &CharacterInventory::OnViewChanged})
  ENGINE_NETWORK_CALLS(CharacterInventory, engine::NetworkBehaviour,
                       engine::NetCommand("CmdAddItemSync", &CharacterInventory::CmdAddItemSync),
                       engine::NetCommand("CmdRemoveItemSync", &CharacterInventory::CmdRemoveItemSync),
                       engine::NetCommand("CmdDropitem", &CharacterInventory::CmdDropitem),
                       engine::NetCommand("CmdPutCollector", &CharacterInventory::CmdPutCollector),
                       engine::NetCommand("CmdUpdateOtherInventory", &CharacterInventory::CmdUpdateOtherInventory, 1))

 public:
  CharacterInventory() = default;
  // A copy owns copies of the slots.
  CharacterInventory(const CharacterInventory& other);

  engine::Ref<CharacterSystem> character;  // on the same object, found when it wakes
  engine::Ref<FPSItemEquipment> DefaultHand;  // the bare-hands first-person object
  std::vector<engine::Ref<ItemSticker>> itemStickers;  // equipment points among the children
  std::vector<std::unique_ptr<ItemCollector>> Items;   // the slots; never an empty entry
  engine::Ref<PlayerView> playerView;
  engine::Ref<FPSItemEquipment> FPSEquipment;  // first-person object in the hands
  engine::Ref<ItemEquipment> TDEquipment;      // body object of the item in the hands
  engine::SyncVar<std::string> StickerTextData{this, std::string(), &CharacterInventory::OnInventoryChanged};
  bool Toggle = false;
  std::vector<ItemDataPackage> StarterItems;  // items a fresh character receives
  engine::SyncVar<int32_t> UpdateCount{this, 0};  // raised by every change
  bool Limited = false;        // with LimitedSlot slots filled no new slot is made
  int32_t LimitedSlot = 30;
  bool IsReady = false;        // the equipment text may be sent
  engine::Ref<ItemSticker> FPSObject;  // the first-person equipment point
  engine::Ref<engine::Transform> Pointer;  // the camera's aiming point
  bool EquipStarter = false;   // give the starter items at start
  engine::Ref<CharacterInventory> PeerTrade;  // the other inventory of an open trade
  engine::Ref<ItemSticker> stickerTarget;
  ItemCollector* previousPrimaryItem = nullptr;    // a slot of Items, valid within a frame
  ItemCollector* collectorAttachedTemp = nullptr;  // a slot of Items, valid within a frame
  int32_t LateUpdateCount = 0;  // the UpdateCount of the last equipment text sent

  // ---- adding (each returns the slot that received the items, or null) ----
  ItemCollector* AddItemByItemData(ItemData* item, int num, int numtag, int shortcut);
  ItemCollector* AddItemByItemDataNoLimit(ItemData* item, int num, int numtag, int shortcut);
  ItemCollector* AddItemByIndex(int index, int num, int numtag);
  ItemCollector* AddItemByCollector(const ItemCollector& item);
  ItemCollector* AddItemByCollector(const ItemCollector& item, int num);
  ItemCollector* AddItemByCollector(const ItemCollector& item, int num, int shortcut);
  bool AddItemTest(ItemData* itemdata, int num) const;
  bool AddItemTest(const ItemCollector& item, int num) const;
  void AddItemFromText(const std::string& itemdatatext);
  void SetItemsFromText(const std::string& itemdatatext);
  void SetupStarterItem();
  void ApplyStarterItem();

  // ---- removing (true when items were taken) ----
  bool RemoveItem(ItemData* itemdata, int num);
  bool RemoveItemByIndex(int index, int num);
  bool RemoveItemByCollector(ItemCollector* itemcollector, int num);
  bool RemoveItemByCollectorIndex(int index, int num);
  void RemoveAllItem();

  // ---- counting and finding ----
  int GetItemNum(ItemData* itemdata) const;
  int GetItemNumByIndex(int index) const;
  bool CheckItem(ItemData* itemdata, int num) const;
  bool CheckItemByIndex(int index, int num) const;
  ItemCollector* GetItemCollectorByItemIndex(int index) const;
  ItemCollector* GetItemCollectorByShortCutIndex(int index) const;
  ItemCollector* GetLatestItemCollector() const;
  // The slot held in the hands as its place in Items, -1 when none.
  int GetCollectorInHandIndex() const;

  // A new slot for every world item within radius of the character; the inventory is unchanged.
  std::vector<std::unique_ptr<ItemCollector>> GetAllItemAround(float radius) const;

  // ---- moving within the inventory and across a trade ----
  void SwarpCollector(ItemCollector* item1, ItemCollector* item2);
  static void CopyCollector(ItemCollector* item, const ItemCollector* source);
  void SwarpShortcut(ItemCollector* item1, ItemCollector* item2);
  static void CopyShortcut(ItemCollector* item, const ItemCollector* source);
  void DeleteShortcut(ItemCollector* itemCollector, int shortcut);
  void PutCollector(const ItemCollector* item, int invindex);
  void putCollector(const std::string& itemid, int invid, int num, int numtag);
  void PutCollectorSync(const ItemCollector* item, int invindex);
  void AddItemByCollectorSync(const ItemCollector* item);
  void AddItemByCollectorSync(const ItemCollector* item, int num, int shortcut);
  void RemoveItemByCollectorSync(const ItemCollector* itemcollector, int num);
  // Moves num of one of this inventory's slots into the trade partner (a storage box), or of one
  // of the partner's slots into this inventory. Either is refused whole when the receiving side
  // cannot take it all, so nothing is lost on the way; false then.
  bool TradeToPeer(ItemCollector* slot, int num);
  bool TradeFromPeer(ItemCollector* peerSlot, int num);

  // ---- equipping (equipment points and hands) ----
  void EquipItemByCollector(ItemCollector* item);
  void EquipItem(ItemCollector* itemCollector);
  bool EquipItem(ItemCollector* itemCollector, const std::string& tag);
  bool EquipItemToStickerByCollector(ItemCollector* itemCollector, const std::string& Tag);
  bool EquipItemToStickerByCollector(ItemCollector* itemCollector, ItemSticker* sticker);
  void EquipItemByItemIndex(int index);
  ItemSticker* GetItemSticker(EquipType Type, const std::string& tag) const;
  ItemSticker* GetStickerByItemCollector(const ItemCollector* collector) const;
  ItemCollector* GetItemCollectorByEquipIndex(int index) const;
  void AttachSticker(ItemSticker* sticker, ItemEquipment* equip);
  void RemoveSticker(ItemSticker* sticker);
  void RemoveEquippedItem(ItemSticker* sticker);
  void UnEquippedItem(ItemSticker* sticker);
  void RemoveEquipItemByCollector(ItemCollector* item);
  void UnEquipItem(ItemCollector* itemCollector);
  void RemovePrimaryEquip(ItemCollector* item);
  void clearEquippedIndex(int slot);
  void clearUsedEquipped();
  void EquipPrimaryItem(ItemCollector* itemCollector);
  void AttachFPSItemViewAndCollector(FPSItemEquipment* item, ItemCollector* itemcollector);
  void AttachFPSItemView(FPSItemEquipment* item);
  void ToggleUseEquipped(ItemCollector* collector);
  void ToggleInUseEquipped();
  void EquipPreviousPrimary();
  // Receiver of "OnViewChanged": rebuilds the first-person object of the item in use.
  void OnViewChanged();
  bool IsFreeHanded() const;
  void MeleeMode();
  void FreeHandsChecker();
  void IsPrimaryCollectorStillExist();
  void EquipmentOnAction(const engine::Vector3& direction, uint8_t num, uint8_t spread, uint8_t seed);
  void SwapEquppedSticker(ItemSticker* sticker1, ItemSticker* sticker2);

  // ---- dropping into the world ----
  void DropItem(ItemData* itemdata, int num, int numtag);
  void DropItemByCollector(ItemCollector* item, int num);
  bool DropItemBySticker(ItemSticker* sticker);
  bool DropItemBySameEquipType(ItemData* itemdata);

  // ---- texts and synchronisation ----
  std::string GetItemDataText() const;
  std::string GenStickerTextData() const;
  void UpdateSticker(const std::string& text);
  void UpdateInventoryToAll();
  void OnInventoryChanged(const std::string& text);
  void onReceivedStickers(const std::string& text);

  // ---- network messages ----
  // A peer's trades and drops move only what the server's copy of its inventory holds (see the
  // definitions); each refusal is answered to the sender.
  void CmdAddItemSync(engine::NetworkConnection* from, std::string itemid, int num, int numtag, int shortcut);
  void CmdRemoveItemSync(engine::NetworkConnection* from, int index, int num);
  void CmdDropitem(engine::NetworkConnection* from, std::string itemid, int numtag, int num, engine::Vector3 position,
                   engine::Quaternion rotation);
  void CmdPutCollector(engine::NetworkConnection* from, std::string itemid, int invid, int num, int numtag);
  void CmdUpdateOtherInventory(std::string text);

  // Most slots an inventory ever holds, whatever its limit: a text or a peer cannot make it
  // grow without bound.
  static constexpr int kSlotCeiling = 1024;
  // Farthest from the owner that a drop may land.
  static constexpr float kDropReach = 5;

  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;

 private:
  void Raise() { UpdateCount = UpdateCount.get() + 1; }
  // How many slots an add of num would make (0 when it goes onto a stack); -1 when it cannot.
  int SlotsNeeded(ItemData* itemdata, int num, bool limited) const;
  ItemCollector* Add(ItemData* item, int num, int numtag, int shortcut, bool limited, bool oneSlotOnly);
  // Takes num from the slot at position i (everything when it holds less); returns what was taken.
  int TakeFrom(size_t i, int num);
  // Removes the slot from Items and forgets every reference to it.
  void EraseSlot(ItemCollector* slot);
  int FindById(const std::string& itemid) const;
  int FindByItemIndex(int index) const;
  int PositionOf(const ItemCollector* slot) const;
  // Drops what was actually taken from the slot at position i.
  bool DropFrom(size_t i, int num, int numtag, const engine::Quaternion& rotation);
  void ClearObjects(ItemSticker* sticker, bool detach);
  void Refuse(engine::NetworkConnection* from, const std::string& command, const std::string& why);
  // The open trade's other inventory when it is within reach of the character; else null, refused.
  CharacterInventory* TradePeer(engine::NetworkConnection* from, const std::string& command);
};
