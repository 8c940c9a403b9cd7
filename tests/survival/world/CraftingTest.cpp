// Crafting from the own inventory over time, and cooking in a station on the server.
#include "engine/net/NetworkServer.h"
#include "survival/world/ItemCooker.h"
#include "tests/survival/world/ItemKit.h"

namespace {

using namespace item_kit;

class CraftingTest : public ItemGame {
 protected:
  ItemCrafterManager* crafter = nullptr;
  ItemCrafter axe;  // 2 wood and 1 stone make a knife in 2 s
  void SetUp() override {
    ItemGame::SetUp();
    crafter = Bastio::itemCraftManager.get();
    axe.ItemResult = Template(Knife);
    // The last need has no item. It must be skipped, or no craft here could ever start.
    axe.ItemNeeds = {{Template(Wood), 2}, {Template(Stone), 1}, {nullptr, 5}};
    axe.CraftTime = 2;
    crafter->CraftSelected(&axe);
  }
};

TEST_F(CraftingTest, ACraftTakesItsTimeThenSwapsTheIngredientsForTheResult) {
  EXPECT_FALSE(crafter->Craft(inv));  // nothing held
  EXPECT_FALSE(crafter->crafting);
  inv->AddItemByItemData(Template(Wood), 3, -1, -1);
  inv->AddItemByItemData(Template(Stone), 1, -1, -1);
  ASSERT_TRUE(crafter->Craft(inv));
  sim.Frames(1);
  // This value counts the time left, not the time done: 1 at the start, 0.5 after one of the two
  // seconds, and 0 once finished.
  EXPECT_NEAR(crafter->CraftingDurationNormalize, 1, 0.02);
  sim.Seconds(1);
  EXPECT_NEAR(crafter->CraftingDurationNormalize, 0.5, 0.02);
  EXPECT_EQ(Num(Knife), 0);
  // The ingredients stay in the inventory during the craft and are taken at its end, when 3 wood
  // become 1.
  EXPECT_EQ(Num(Wood), 3);
  sim.Seconds(1.05);
  EXPECT_FALSE(crafter->crafting);
  EXPECT_EQ(Num(Knife), 1);
  EXPECT_EQ(Num(Wood), 1);
  EXPECT_EQ(Num(Stone), 0);
  EXPECT_EQ(crafter->CraftingDurationNormalize, 0);
  EXPECT_FALSE(crafter->Craft(inv));  // the recipe was cleared
}

TEST_F(CraftingTest, AnIngredientLeavingStopsTheCraftAndKeepsTheRest) {
  inv->AddItemByItemData(Template(Wood), 2, -1, -1);
  inv->AddItemByItemData(Template(Stone), 1, -1, -1);
  ASSERT_TRUE(crafter->Craft(inv));
  sim.Seconds(1);
  // The craft depends on the ingredients still being held, so taking the stone halfway must stop
  // it. The two seconds that follow run past its planned end.
  inv->RemoveItem(Template(Stone), 1);
  sim.Seconds(2);
  EXPECT_FALSE(crafter->crafting);
  EXPECT_TRUE(sim.log().Contains("stop crafting"));
  EXPECT_EQ(Num(Wood), 2);
  EXPECT_EQ(Num(Knife), 0);
  // Cancelled by hand, too, nothing changes hands.
  inv->AddItemByItemData(Template(Stone), 1, -1, -1);
  // The recipe is chosen again before the second attempt, so that attempt does not rely on what
  // the stopped craft left selected.
  crafter->CraftSelected(&axe);
  ASSERT_TRUE(crafter->Craft(inv));
  crafter->CancelCraft();
  sim.Seconds(3);
  EXPECT_EQ(Num(Wood), 2);
  EXPECT_EQ(Num(Knife), 0);
}

TEST_F(CraftingTest, AResultThatDoesNotFitLeavesTheIngredientsAndAManyResultMakesEveryOne) {
  inv->Limited = true;
  // Wood and stone fill both slots. Using up the wood would free one, yet the craft must fail:
  // room for the result is judged while the ingredients are still held.
  inv->LimitedSlot = 2;
  inv->AddItemByItemData(Template(Wood), 2, -1, -1);
  inv->AddItemByItemData(Template(Stone), 5, -1, -1);
  ASSERT_TRUE(crafter->Craft(inv));
  sim.Seconds(2.1);
  EXPECT_FALSE(crafter->crafting);
  EXPECT_EQ(Num(Knife), 0);
  EXPECT_EQ(Num(Wood), 2);
  EXPECT_EQ(Num(Stone), 5);

  inv->Limited = false;
  axe.NumResult = 3;
  // Selected again after the change to three results, and with the slot limit lifted there is room
  // for them.
  crafter->CraftSelected(&axe);
  ASSERT_TRUE(crafter->Craft(inv));
  sim.Seconds(2.1);
  // The first list holds the items and the second their numbers: 4 stones are left of 5, the wood
  // is gone, and the three knives take a slot each instead of stacking.
  EXPECT_EQ(inv->GetItemDataText(), "QK1,QK2,QK2,QK2,|4,1,1,1,|-1,-1,-1,-1,|-1,-1,-1,-1,");
}

class CookingTest : public ItemGame {
 protected:
  CharacterInventory* station = nullptr;
  ItemCooker* cooker = nullptr;
  void SetUp() override {
    ItemGame::SetUp();
    GameObject* go = GameObject::Create("Station");
    go->AddComponent<NetworkIdentity>();
    station = go->AddComponent<CharacterInventory>();
    cooker = go->AddComponent<ItemCooker>();
    ItemCrafter stew;  // wood and stone cook into food in 3 s
    stew.ItemResult = Template(Food);
    stew.ItemNeeds = {{Template(Wood), 1}, {Template(Stone), 1}};
    stew.CraftTime = 3;
    ItemCrafter cap;  // wood alone cooks into a knife
    cap.ItemResult = Template(Knife);
    cap.ItemNeeds = {{Template(Wood), 1}};
    cap.CraftTime = 3;
    // The order matters: both recipes can use the same wood, and the one listed first gets it. The
    // list is filled before the spawn, so the cooker starts with its recipes in place.
    cooker->ItemMixes = {stew, cap};
    NetworkServer::Spawn(go);
    sim.Frames(1);
  }
  int In(Item i) const { return station->GetItemNum(Template(i)); }
};

TEST_F(CookingTest, ARecipeCooksOnlyOnceEveryIngredientIsInTheStation) {
  // Leaves the stew alone; otherwise the second recipe could use up the wood added later.
  cooker->ItemMixes.pop_back();
  station->AddItemByItemData(Template(Stone), 1, -1, -1);
  // Longer than the 3 s cooking time, so a recipe that ignored its missing wood would have
  // finished by now.
  sim.Seconds(5);
  EXPECT_EQ(In(Food), 0);
  EXPECT_FALSE(cooker->ItemMixes[0].StartBuild);
  station->AddItemByItemData(Template(Wood), 1, -1, -1);
  // The recipe never completed, so it is ready at the next check, an interval at most.
  sim.Seconds(1.1);
  EXPECT_EQ(In(Food), 1);
  EXPECT_EQ(In(Wood), 0);
  EXPECT_EQ(In(Stone), 0);
}

TEST_F(CookingTest, TwoRecipesSharingTheLastIngredientCookOnlyOneOfThem) {
  station->AddItemByItemData(Template(Wood), 1, -1, -1);
  station->AddItemByItemData(Template(Stone), 1, -1, -1);
  // Both recipes are ready at once with a single wood between them. The stew comes first and takes
  // it, so the needs must be checked again before the second recipe, or a knife would appear
  // without wood.
  sim.Seconds(5);
  EXPECT_EQ(In(Food) + In(Knife), 1);
  EXPECT_EQ(In(Food), 1);
  EXPECT_EQ(In(Wood), 0);
}

}  // namespace
