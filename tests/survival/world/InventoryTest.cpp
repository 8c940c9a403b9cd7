// The item catalogue and the character inventory: ids, stacking and the slot limit, the items
// text read from saves and peers, and amounts that stay whole on pick-ups and drops.
#include <climits>

#include "tests/survival/world/ItemKit.h"

namespace {

using namespace item_kit;

using InventoryTest = ItemGame;

TEST_F(InventoryTest, TheCatalogueGivesIdsByPlaceAndFindsTemplatesByIdNameAndIndex) {
  // An id is "QK" and the place in the list, so the template at place 4, the Rifle, is "QK4".
  for (int i = 0; i < Count; ++i) EXPECT_EQ(catalogue->ItemsList[i]->ItemID, "QK" + std::to_string(i));
  EXPECT_EQ(catalogue->GetItemDataByID("QK4"), Template(Rifle));
  EXPECT_EQ(catalogue->GetIndexByName("Food"), 5);
  // An index outside the list on either side gives null, and an unknown id below gives -1, which
  // GetItem in turn answers with null.
  EXPECT_EQ(catalogue->GetItem(-1), nullptr);
  EXPECT_EQ(catalogue->GetItem(Count), nullptr);
  EXPECT_EQ(catalogue->GetIndexByID("QK99"), -1);
  EXPECT_EQ(catalogue->GetItemDataByName("Nothing"), nullptr);
  EXPECT_NE(catalogue->GetFPSitem(Rifle), nullptr);
  EXPECT_EQ(catalogue->GetFPSitem(Wood), nullptr);
  // A world copy is known by its id; a moved template takes the id of its new place.
  ItemData* laid = Lay(Stone, 2);
  ASSERT_NE(laid, nullptr);
  EXPECT_EQ(catalogue->CloneItemData(laid), Template(Stone));
  // Swapping alone leaves the ids as they were; Awake writes them anew. Template() still finds
  // each item after the move, so it does not go by the place in the list.
  std::swap(catalogue->ItemsList[0], catalogue->ItemsList[1]);
  catalogue->Awake();
  EXPECT_EQ(Template(Stone)->ItemID, "QK0");
  EXPECT_EQ(Template(Wood)->ItemID, "QK1");
}

TEST_F(InventoryTest, StacksAddUpAndTheSlotLimitRefusesNewSlotsWhole) {
  EXPECT_NE(inv->AddItemByItemData(Template(Wood), 3, -1, -1), nullptr);
  EXPECT_NE(inv->AddItemByItemData(Template(Wood), 3, -1, -1), nullptr);
  ASSERT_EQ(inv->Items.size(), 1u);
  // The second call finds the slot of the first and adds to it, 3 + 3, instead of opening another.
  EXPECT_EQ(inv->Items[0]->Num, 6);
  // Three of an item that does not stack are three slots of one, none lost.
  inv->AddItemByItemData(Template(Knife), 3, -1, -1);
  ASSERT_EQ(inv->Items.size(), 4u);
  for (size_t i = 1; i < 4; ++i) EXPECT_EQ(inv->Items[i]->Num, 1);

  inv->RemoveAllItem();
  // Wood and Stone fill both slots. A Knife would need a third and is refused, while 50 more Wood
  // need no new slot and bring the stack to 1 + 50.
  inv->Limited = true;
  inv->LimitedSlot = 2;
  inv->AddItemByItemData(Template(Wood), 1, -1, -1);
  inv->AddItemByItemData(Template(Stone), 1, -1, -1);
  EXPECT_FALSE(inv->AddItemTest(Template(Knife), 1));
  EXPECT_EQ(inv->AddItemByItemData(Template(Knife), 1, -1, -1), nullptr);
  EXPECT_TRUE(inv->AddItemTest(Template(Wood), 50));
  EXPECT_NE(inv->AddItemByItemData(Template(Wood), 50, -1, -1), nullptr);
  EXPECT_EQ(Num(Wood), 51);
  // Two knives into one free slot: refused whole, not one of them.
  inv->RemoveItem(Template(Stone), 1);
  EXPECT_FALSE(inv->AddItemTest(Template(Knife), 2));
  EXPECT_EQ(inv->AddItemByItemData(Template(Knife), 2, -1, -1), nullptr);
  EXPECT_EQ(inv->Items.size(), 1u);
  // A stack never wraps past the largest amount.
  inv->RemoveAllItem();
  // The amount is an int, so one more on top of INT_MAX would overflow; the add is refused and the
  // stack stays as it is.
  inv->AddItemByItemData(Template(Wood), INT_MAX, -1, -1);
  EXPECT_FALSE(inv->AddItemTest(Template(Wood), 1));
  EXPECT_EQ(inv->AddItemByItemData(Template(Wood), 1, -1, -1), nullptr);
  EXPECT_EQ(Num(Wood), INT_MAX);
}

TEST_F(InventoryTest, RemovingTakesWhatTheSlotHoldsAndCountsEveryChange) {
  inv->AddItemByItemData(Template(Stone), 4, -1, -1);
  const int before = inv->UpdateCount.get();
  EXPECT_FALSE(inv->RemoveItem(Template(Wood), 1));
  EXPECT_FALSE(inv->RemoveItem(Template(Stone), 0));
  // Asking for 10 of the 4 held still succeeds: it takes the 4 and the empty slot goes away.
  EXPECT_TRUE(inv->RemoveItem(Template(Stone), 10));
  EXPECT_TRUE(inv->Items.empty());
  // The three RemoveItem calls raise the counter by three in total, although only the last one
  // takes anything.
  EXPECT_EQ(inv->UpdateCount.get(), before + 3);
  EXPECT_FALSE(inv->RemoveItemByCollectorIndex(5, 1));
}

TEST_F(InventoryTest, TheItemsTextRoundTripsAndHostileTextsNeitherCrashNorInventItems) {
  // The last two arguments end up in the third and fourth list of the text. Wood reads QK0, 5, -1,
  // 0 down the four lists, and the Rifle QK4, 1, 30, -1.
  inv->AddItemByItemData(Template(Wood), 5, -1, 0);
  inv->AddItemByItemData(Template(Rifle), 1, 30, -1);
  const std::string text = inv->GetItemDataText();
  EXPECT_EQ(text, "QK0,QK4,|5,1,|-1,30,|0,-1,");
  inv->RemoveAllItem();
  // An empty inventory still writes its three bars, so the text has four lists and can be read
  // back; an empty string has not, and leaves the inventory unchanged.
  EXPECT_EQ(inv->GetItemDataText(), "|||");
  inv->SetItemsFromText(text);
  EXPECT_EQ(inv->GetItemDataText(), text);

  struct Case {
    const char* name;
    std::string text;
    std::string after;  // the inventory's text afterwards; it held "QK1,|7,|-1,|-1," before
  };
  // QK2 does not stack, so each of the 3000 entries asks for a slot of its own; a stacking id
  // would merge into one and never reach the ceiling. The last two lists are there but empty.
  const std::string many = [] {
    std::string ids, nums;
    for (int i = 0; i < 3000; ++i) ids += "QK2,", nums += "1,";
    return ids + "|" + nums + "||";
  }();
  // Entries are matched by position, and a skipped id still uses up its place: in "ZZ1,QK0,,QK77,"
  // the amounts 9,2,4,5 give QK0 the 2. A number must be a plain whole one, so abc, 1e3 and 2.5
  // all read 0, and an amount of 0 adds no slot.
  const Case cases[] = {
      {"empty: not four lists, kept", "", "QK1,|7,|-1,|-1,"},
      {"three lists, kept", "QK0,|1,|-1,", "QK1,|7,|-1,|-1,"},
      {"empty inventory", "|||", "|||"},
      {"one stack twice merges", "QK0,QK0,|2,3,|-1,-1,|-1,-1,", "QK0,|5,|-1,|-1,"},
      {"unknown ids skipped", "ZZ1,QK0,,QK77,|9,2,4,5,|0,0,0,0,|0,0,0,0,", "QK0,|2,|0,|0,"},
      {"unreadable numbers read 0", "QK0,QK1,|abc,3,|x,1e3,|?,2.5,", "QK1,|3,|0,|0,"},
      {"no amounts: nothing", "QK0,QK1,||||", "|||"},
      {"negative amounts add nothing", "QK0,QK1,|-5,2,|-1,-1,|-1,-1,", "QK1,|2,|-1,|-1,"},
      {"no wrap past the largest amount", "QK0,QK0,|2147483647,5,|-1,-1,|-1,-1,", "QK0,|2147483647,|-1,|-1,"},
      {"out of range numbers read 0", "QK0,|99999999999,|-1,|-1,", "|||"},
      {"a non-stacking entry is one item", "QK2,|5,|-1,|3,", "QK2,|1,|-1,|3,"},
      {"extra lists ignored", "QK0,|1,|-1,|-1,|junk|more", "QK0,|1,|-1,|-1,"},
      {"separators only", ",,,|,,,|,,,|,,,", "|||"},
      {"markup and blanks are unknown ids", "<b>QK0</b>, QK0,|1,1,|-1,-1,|-1,-1,", "|||"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    inv->RemoveAllItem();
    // Seven Stone are put in before each text, so a text that was refused (QK1 still there) can be
    // told from one that was read and emptied the inventory.
    inv->AddItemByItemData(Template(Stone), 7, -1, -1);
    inv->SetItemsFromText(c.text);
    EXPECT_EQ(inv->GetItemDataText(), c.after);
  }
  // A flood of entries stops at the inventory's ceiling.
  inv->SetItemsFromText(many);
  EXPECT_EQ(static_cast<int>(inv->Items.size()), CharacterInventory::kSlotCeiling);
  // A bag's text adds to what is held.
  inv->RemoveAllItem();
  inv->AddItemByItemData(Template(Wood), 1, -1, -1);
  // Unlike SetItemsFromText, this takes a text of three lists, and the new slots get the shortcut
  // -1. Wood grows from 1 to 3; the two-list text further down is ignored and leaves it there.
  inv->AddItemFromText("QK0,QK1,|2,3,|-1,-1,");
  EXPECT_EQ(inv->GetItemDataText(), "QK0,QK1,|3,3,|-1,-1,|-1,-1,");
  inv->AddItemFromText("QK0,|2,");
  EXPECT_EQ(Num(Wood), 3);
}

TEST_F(InventoryTest, ADropLargerThanTheSlotPutsOnlyWhatItHeldIntoTheWorld) {
  inv->AddItemByItemData(Template(Stone), 4, -1, -1);
  // The slot holds 4, so 4 and not 10 may appear in the world; otherwise a drop would create
  // items. The slot is gone afterwards, so its pointer must not be used again.
  inv->DropItemByCollector(inv->Items[0].get(), 10);
  sim.Frames(1);
  EXPECT_EQ(Num(Stone), 0);
  EXPECT_EQ(InWorld(Stone), 4);
  inv->AddItemByItemData(Template(Wood), 3, -1, -1);
  inv->DropItem(Template(Wood), 2, -1);
  sim.Frames(1);
  EXPECT_EQ(Num(Wood), 1);
  EXPECT_EQ(InWorld(Wood), 2);
  // Nothing held, nothing dropped.
  inv->DropItem(Template(Knife), 1, -1);
  sim.Frames(1);
  EXPECT_EQ(InWorld(Knife), 0);
}

TEST_F(InventoryTest, APickUpIntoAFullInventoryLeavesTheItemLyingAndATakenItemIsNotHandedTwice) {
  inv->Limited = true;
  inv->LimitedSlot = 1;
  inv->AddItemByItemData(Template(Wood), 1, -1, -1);
  ItemData* stone = Lay(Stone, 3);
  ASSERT_NE(stone, nullptr);
  // The Wood takes the only slot and Stone cannot join it, so the pick-up fails and the item must
  // not be marked as taken.
  stone->Pickup(hero);
  sim.Frames(1);
  EXPECT_EQ(InWorld(Stone), 3);
  EXPECT_FALSE(stone->taken());
  // With room it goes, once however often it is asked.
  ItemData* wood = Lay(Wood, 2);
  // Wood joins the stack already held, so the slot limit does not stand in the way. The item is
  // marked as taken at once, before any frame runs, which is how the second call can tell.
  wood->Pickup(hero);
  EXPECT_TRUE(wood->taken());
  wood->Pickup(hero);
  sim.Frames(1);
  EXPECT_EQ(InWorld(Wood), 0);
}

TEST_F(InventoryTest, ShortcutsMoveBetweenSlotsAndPutsOverwriteOnlySlotsThatExist) {
  inv->AddItemByItemData(Template(Wood), 1, -1, 2);
  inv->AddItemByItemData(Template(Stone), 1, -1, -1);
  // Despite its name this moves the shortcut: the slot passed in gets 2, and the Wood that had it
  // falls back to -1.
  inv->DeleteShortcut(inv->Items[1].get(), 2);
  EXPECT_EQ(inv->Items[0]->Shortcut, -1);
  EXPECT_EQ(inv->Items[1]->Shortcut, 2);
  EXPECT_EQ(inv->GetItemCollectorByShortCutIndex(2), inv->Items[1].get());
  // Slot 0 turns from one Wood into four of QK5. There is no slot 7, so the second call changes
  // nothing and adds no slot, and the Stone keeps its shortcut 2.
  inv->putCollector("QK5", 0, 4, -1);
  inv->putCollector("QK5", 7, 4, -1);
  EXPECT_EQ(inv->GetItemDataText(), "QK5,QK1,|4,1,|-1,-1,|-1,2,");
}

}  // namespace
