// World items: their start in the world (tag, 20-second life, handing themselves to the player)
// and the spawner that keeps a few of them lying about a spot.
#include "engine/ui/Text.h"
#include "survival/world/ItemBackpack.h"
#include "survival/world/ItemSpawner.h"
#include "survival/world/PlayerHUDCanvas.h"
#include "tests/survival/world/ItemKit.h"

namespace {

using namespace item_kit;

using WorldItemTest = ItemGame;

TEST_F(WorldItemTest, AnItemThatTimesOutVanishesTwentySecondsAfterItAppears) {
  // The flag is on the shared template only while Lay runs: clearing it straight after keeps it
  // from later stones, yet the one already laid still times out.
  Template(Stone)->TimeTodestroy = true;
  ItemData* stone = Lay(Stone, 1);
  Template(Stone)->TimeTodestroy = false;
  ASSERT_NE(stone, nullptr);
  EXPECT_TRUE(stone->CompareTag("Item"));
  // 19.8 seconds, then 0.3 more, make 20.1, so the two counts sit on either side of the 20-second
  // life.
  sim.Seconds(19.8);
  EXPECT_EQ(InWorld(Stone), 1);
  sim.Seconds(0.3);
  EXPECT_EQ(InWorld(Stone), 0);
}

TEST_F(WorldItemTest, AnItemForThePlayerGoesToTheFirstPlayerAtOnceAndWaitsWhenThereIsNone) {
  Template(Wood)->Diario = true;
  Lay(Wood, 2);
  EXPECT_EQ(InWorld(Wood), 0);
  // Without the player tag the hero is no longer found, so the same Lay now leaves its wood in the
  // world.
  hero->gameObject()->tag = "Untagged";
  Lay(Wood, 2);
  Template(Wood)->Diario = false;
  EXPECT_EQ(InWorld(Wood), 2);
}

TEST_F(WorldItemTest, ASpawnerTopsUpOneItemEveryIntervalCountedFromWhenOneWentMissing) {
  GameObject* spot = GameObject::Create("Spot");
  spot->transform()->SetPosition(Vector3(5, 3, 5));
  spot->AddComponent<NetworkIdentity>();
  auto* spawner = spot->AddComponent<ItemSpawner>();
  spawner->Item.emplace_back(Template(Stone));
  spawner->timeSpawn = 2;
  NetworkServer::Spawn(spot);
  // Ten seconds hold five intervals of 2, yet three stones lie there: the spawner stops at its
  // limit, left here at its default.
  sim.Seconds(10);
  EXPECT_EQ(InWorld(Stone), 3);
  EXPECT_TRUE(spawner->full);
  // A spawner of scale 1 spawns at its own x and z, on the ground below it.
  for (const auto& go : spawner->itemList) {
    ASSERT_TRUE(go);
    EXPECT_EQ(go->transform()->position(), Vector3(5, 0.1f, 5));
  }
  sim.Seconds(10);
  EXPECT_EQ(InWorld(Stone), 3);
  spawner->itemList[1]->GetComponent<ItemData>()->RemoveItem();
  // The interval starts at the removal: 1.9 seconds is too early and 2.1 is enough. A timer that
  // ran on while the spot was full would refill it sooner.
  sim.Seconds(1.9);
  EXPECT_EQ(InWorld(Stone), 2);
  sim.Seconds(0.2);
  EXPECT_EQ(InWorld(Stone), 3);
  // Nothing below: the point stays where it is.
  EXPECT_EQ(spawner->DetectGround(Vector3(500, 3, 500)), Vector3(500, 3, 500));
}

}  // namespace

namespace {

using namespace item_kit;

TEST_F(WorldItemTest, APickedUpBagGivesItsWholeTextAndAPickedUpItemArrivesInTheInventory) {
  GameObject* go = GameObject::Create("Bag");
  go->transform()->SetPosition(Vector3(0, 0.1f, 1));
  go->AddComponent<NetworkIdentity>();
  auto* bag = go->AddComponent<ItemBackpack>();
  bag->SetDropItem("QK0,QK1,QK9,|2,3,4,|-1,-1,-1,");
  NetworkServer::Spawn(go);
  sim.Frames(1);
  inv->AddItemByItemData(Template(Wood), 1, -1, 0);
  bag->Pickup(hero);
  // The second Pickup comes before a frame has run and must add nothing, or the counts below would
  // be 5 and 6.
  bag->Pickup(hero);
  sim.Frames(1);
  EXPECT_EQ(GameObject::Find("Bag"), nullptr);
  // Wood merges, 1 + 2 = 3, and keeps the 0 it was added with; QK1 gets a new entry with -1, and
  // QK9 leaves none.
  EXPECT_EQ(inv->GetItemDataText(), "QK0,QK1,|3,3,|-1,-1,|0,-1,");
  ItemData* rifle = Lay(Rifle, 1);
  rifle->NetworkNumTag(7);
  rifle->Pickup(hero);
  sim.Frames(1);
  EXPECT_EQ(InWorld(Rifle), 0);
  EXPECT_EQ(inv->GetItemDataText(), "QK0,QK1,QK4,|3,3,1,|-1,-1,7,|0,-1,-1,");
}

}  // namespace

namespace {

using namespace item_kit;

TEST_F(WorldItemTest, TheInformationRayShowsTheItemsNameAndCount) {
  GameObject* hudObject = GameObject::Create("Hud");
  auto* hud = hudObject->AddComponent<PlayerHUDCanvas>();
  hud->Info = GameObject::Create("Info", hudObject->transform())->AddComponent<engine::Text>();
  Bastio::Hud = hud;
  ItemData* stone = Lay(Stone, 3);
  stone->SendMessage("GetInfo");
  EXPECT_EQ(hud->Info->text, "Stone x 3");
  // The pointer is static and outlasts this test, so it is cleared before the hud it points to
  // goes away.
  Bastio::Hud = nullptr;
}

}  // namespace
