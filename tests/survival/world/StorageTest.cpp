// Storage boxes: trading with the player's inventory without losing anything, the content shared
// as a text and kept under a placed box's unique id, and boxes that vanish when emptied.
#include "engine/net/NetworkServer.h"
#include "engine/prefs/Prefs.h"
#include "survival/world/ItemStocker.h"
#include "survival/world/ObjectPlacing.h"
#include "tests/survival/world/ItemKit.h"

namespace {

using namespace item_kit;

class StorageTest : public ItemGame {
 protected:
  // A box at the hero's side; uid empty: a scene box that is never kept.
  ItemStocker* Box(const std::string& uid, bool starter = false) {
    GameObject* go = GameObject::Create("Box", nullptr);
    go->transform()->SetPosition(hero->transform()->position() + Vector3(1, 0, 0));
    go->AddComponent<NetworkIdentity>();
    auto* inventory = go->AddComponent<CharacterInventory>();
    if (starter) {
      ItemDataPackage p;
      p.item = Template(Stone);
      p.Num = 2;
      inventory->StarterItems.push_back(p);
    }
    if (!uid.empty()) go->AddComponent<ObjectPlacing>()->ItemUID = uid;
    auto* box = go->AddComponent<ItemStocker>();
    box->AddStarterItem = starter;
    NetworkServer::Spawn(go);
    sim.Frames(2);
    return box;
  }
  void Open(ItemStocker* box) {
    box->PickUpStock(hero);
    ASSERT_EQ(inv->PeerTrade.get(), box->inventory.get());
  }
  static int In(ItemStocker* box, Item i) { return box->inventory->GetItemNum(Template(i)); }
};

TEST_F(StorageTest, TradesMoveItemsBothWaysAndAFullSideRefusesThemWhole) {
  ItemStocker* box = Box("");
  Open(box);
  inv->AddItemByItemData(Template(Wood), 5, -1, -1);
  inv->AddItemByItemData(Template(Knife), 1, -1, -1);
  EXPECT_TRUE(inv->TradeToPeer(inv->GetItemCollectorByItemIndex(Wood), 3));
  EXPECT_EQ(Num(Wood), 2);
  EXPECT_EQ(In(box, Wood), 3);
  // A full box takes no new item: both sides keep their counts.
  box->inventory->Limited = true;
  box->inventory->LimitedSlot = 1;
  EXPECT_FALSE(inv->TradeToPeer(inv->GetItemCollectorByItemIndex(Knife), 1));
  EXPECT_EQ(Num(Knife), 1);
  EXPECT_EQ(box->inventory->GetItemDataText(), "QK0,|3,|-1,|-1,");
  // More than the slot holds moves only what it holds.
  EXPECT_TRUE(inv->TradeToPeer(inv->GetItemCollectorByItemIndex(Wood), 50));
  EXPECT_EQ(Num(Wood), 0);
  EXPECT_EQ(In(box, Wood), 5);
  // Back to a full inventory: refused whole.
  inv->Limited = true;
  inv->LimitedSlot = 1;
  EXPECT_FALSE(inv->TradeFromPeer(box->inventory->Items[0].get(), 2));
  EXPECT_EQ(In(box, Wood), 5);
  inv->Limited = false;
  EXPECT_TRUE(inv->TradeFromPeer(box->inventory->Items[0].get(), 2));
  EXPECT_EQ(Num(Wood), 2);
  EXPECT_EQ(In(box, Wood), 3);
  // The box shares its new content as its text.
  sim.Frames(1);
  EXPECT_EQ(box->DataText.get(), "QK0,|3,|-1,|-1,");
  // Walking away closes the trade.
  hero->transform()->SetPosition(hero->transform()->position() + Vector3(0, 0, 5));
  sim.Frames(1);
  EXPECT_EQ(inv->PeerTrade.get(), nullptr);
  EXPECT_FALSE(inv->TradeToPeer(inv->GetItemCollectorByItemIndex(Wood), 1));
}

TEST_F(StorageTest, APlacedBoxKeepsItsContentUnderItsIdAndAnUnplacedBoxStartsAfresh) {
  ItemStocker* box = Box("1A-2B-3C");
  box->inventory->AddItemByItemData(Template(Stone), 4, -1, -1);
  sim.Frames(1);
  EXPECT_EQ(Prefs::GetString("1A-2B-3C"), "QK1,|4,|-1,|-1,");
  Object::Destroy(box->gameObject());
  sim.Frames(1);
  // Another box with that id, even one that gives starter items, has the kept content.
  ItemStocker* again = Box("1A-2B-3C", true);
  EXPECT_EQ(again->inventory->GetItemDataText(), "QK1,|4,|-1,|-1,");
  sim.Frames(1);
  EXPECT_EQ(Prefs::GetString("1A-2B-3C"), "QK1,|4,|-1,|-1,");
  // A new placed box with starter items keeps those.
  ItemStocker* fresh = Box("1A-2B-3D", true);
  sim.Frames(1);
  EXPECT_EQ(Prefs::GetString("1A-2B-3D"), "QK1,|2,|-1,|0,");
  // An unplaced box has only its starter items each time, and is never kept.
  ItemStocker* plain = Box("", true);
  plain->inventory->AddItemByItemData(Template(Wood), 1, -1, -1);
  sim.Frames(1);
  EXPECT_EQ(Prefs::GetString("mybox", "none"), "none");
  EXPECT_EQ(Box("", true)->inventory->GetItemDataText(), "QK1,|2,|-1,|0,");
  (void)fresh;
}

TEST_F(StorageTest, AnIdThatIsNoPlacedObjectIdNeverReachesTheStore) {
  Prefs::SetInt("Coin", 500);
  ItemStocker* box = Box("Coin");
  box->inventory->AddItemByItemData(Template(Stone), 4, -1, -1);
  sim.Frames(2);
  EXPECT_EQ(Prefs::GetInt("Coin"), 500);
  for (const char* bad : {"1A-2B", "1a-2b-3c", "1A--3C", "1A-2B-3C-4D", ""})
    EXPECT_FALSE(ObjectPlacing::IsUniqueID(bad)) << bad;
  EXPECT_TRUE(ObjectPlacing::IsUniqueID("6B2E9300-411B-39EE8B91"));
}

TEST_F(StorageTest, ABoxThatEmptiesItselfVanishesOneDelayAfterItsLastItemGoes) {
  ItemStocker* box = Box("");
  box->inventory->AddItemByItemData(Template(Stone), 1, -1, -1);
  box->DestroyIfEmpty = true;
  box->DestroyDelay = 1;
  sim.Seconds(2);
  ASSERT_NE(GameObject::Find("Box"), nullptr);
  box->inventory->RemoveItem(Template(Stone), 1);
  sim.Seconds(0.9);
  EXPECT_NE(GameObject::Find("Box"), nullptr);
  sim.Seconds(0.2);
  EXPECT_EQ(GameObject::Find("Box"), nullptr);
}

}  // namespace
