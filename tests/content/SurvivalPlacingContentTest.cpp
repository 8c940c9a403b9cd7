// The zombie land's placeable items as played: what they put on the build pad, and the storage
// box a player places.
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/GameObject.h"
#include "survival/manage/Bastio.h"
#include "survival/manage/PlayerManager.h"
#include "survival/world/CharacterInventory.h"
#include "survival/world/CharacterSystem.h"
#include "survival/world/FPSItemPlacing.h"
#include "survival/world/ItemData.h"
#include "survival/world/ItemManager.h"
#include "survival/world/ItemStocker.h"
#include "survival/world/ObjectPlacing.h"
#include "survival/world/PlacingArea.h"
#include "tests/content/ZombielandPlayed.h"

namespace {

using engine::GameObject;

// Adds nothing to the shared fixture but a suite name; every test starts two seconds into a hosted
// solo game.
class ZombielandPlacing : public content_suite::ZombielandPlayed {};

// Crafted or found, each placeable item goes into the hands and onto the build pad, and what it
// puts there knows its item and unique id.
TEST_F(ZombielandPlacing, EveryPlaceableItemGoesIntoTheHandsAndOntoTheBuildPad) {
  ItemManager* catalogue = Bastio::itemManager.get();
  ASSERT_NE(catalogue, nullptr);
  GameObject* padObject = GameObject::Find("BuildPad");
  ASSERT_NE(padObject, nullptr);
  auto* pad = padObject->GetComponent<PlacingArea>();
  for (const char* name : {"Wooden Crate", "Wooden Wall", "Wooden Floor", "Storage Box"}) {
    SCOPED_TRACE(name);
    ItemData* item = catalogue->GetItemDataByName(name);
    ASSERT_NE(item, nullptr);
    EXPECT_NE(item->ItemEquip.get(), nullptr);
    // The cast gives null when the item held in the hands is of another kind, and the next line
    // stops the test before it is used.
    auto* placer = dynamic_cast<FPSItemPlacing*>(item->ItemFPS.get());
    ASSERT_NE(placer, nullptr);
    // The link has to lead back to the same catalogue entry, since the placer is reached from the
    // item and must know which item it uses up.
    EXPECT_EQ(placer->ItemUsed.get(), item);
    // The pad takes a placer only if their keys fit, so an item with the wrong key could be held
    // but not built here.
    EXPECT_TRUE(pad->KeyPairChecker(placer->KeyPair));
    ASSERT_NE(placer->Item.get(), nullptr);
    EXPECT_NE(placer->Item->GetComponent<ObjectPlacing>(), nullptr);
  }
}

TEST_F(ZombielandPlacing, APlacedStorageBoxKeepsItsItemsUnderItsUniqueIdAndOpensForThePlayer) {
  CharacterSystem* hero = PlayerManager::Playing();
  ASSERT_NE(hero, nullptr);
  ItemData* box = Bastio::itemManager->GetItemDataByName("Storage Box");
  ASSERT_NE(box, nullptr);
  // The spot is 0.4 up and 1.5 along the world's z axis from the player, whichever way the
  // character faces.
  hero->CmdRequestSpawnObject(nullptr, hero->transform()->position() + engine::Vector3(0, 0.4f, 1.5f),
                              engine::Quaternion::identity(), box->ItemID, "");
  sim.Frames(2);
  ItemStocker* stock = nullptr;
  // The world may hold other stockers, so the placed box is known by its item id and not by being
  // the first one found.
  for (ItemStocker* s : GameObject::FindObjectsOfType<ItemStocker>())
    if (auto* placed = s->GetComponent<ObjectPlacing>(); placed && placed->ItemID.get() == box->ItemID) stock = s;
  ASSERT_NE(stock, nullptr);
  const std::string uid = stock->GetComponent<ObjectPlacing>()->ItemUID.get();
  EXPECT_TRUE(ObjectPlacing::IsUniqueID(uid));
  // The stock is filed under the object's own unique id, which keeps the contents of two boxes of
  // the same item apart.
  EXPECT_EQ(stock->StockID, uid);
  hero->Interactive(stock->gameObject());
  sim.Frames(1);
  // An opened box shows as the trade partner of the player's inventory.
  EXPECT_EQ(hero->inventory->PeerTrade.get(), stock->inventory.get());
}

}  // namespace
