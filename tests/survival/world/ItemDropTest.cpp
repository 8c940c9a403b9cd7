// Dropping slot views: swaps within and across the player's inventory and a stock, and moving an
// amount to or from the stock through the trade prompt.
#include "engine/net/NetworkServer.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "survival/world/DragIconHanddle.h"
#include "survival/world/DragItem.h"
#include "survival/world/DropShortcut.h"
#include "survival/world/DropStockArea.h"
#include "survival/world/DropSwapItem.h"
#include "survival/world/GUIIStockItemLoader.h"
#include "survival/world/GUIItemCollector.h"
#include "survival/world/ItemStocker.h"
#include "survival/world/PlayerHUDCanvas.h"
#include "survival/manage/MouseLock.h"
#include "survival/world/TooltipTrade.h"
#include "tests/survival/world/ItemKit.h"

namespace {

using namespace item_kit;

// Drops slot views on their targets by calling Drop directly, then compares what the player's
// inventory and a storage box hold, written out as text. A test sets both inventories with Fill,
// builds views over the new slots, drops, and runs frames before it reads the contents. In the
// trade fixture a drop on an area moves nothing yet: it opens a shared prompt, and the amount
// moves when Ok accepts it. The drag image and shortcut tests use the same inventories but check
// the icon's place and the slots' bindings instead.
class ItemDropTest : public ItemGame {
 protected:
  CharacterInventory* box = nullptr;

  // The box stands one unit from the hero and runs two frames before it is opened. The assert
  // checks that opening it made it the hero's PeerTrade. If it fails, the test body does not run,
  // but a derived SetUp that called this one still carries on.
  void SetUp() override {
    ItemGame::SetUp();
    ItemStocker* stocker = StorageBox(hero->transform()->position() + Vector3(1, 0, 0));
    box = stocker->GetComponent<CharacterInventory>();
    sim.Frames(2);
    stocker->PickUpStock(hero);
    ASSERT_EQ(inv->PeerTrade.get(), box);
  }

  // Gives the view a DropSwapItem, so the same helper makes both the target of a drop and the view
  // that is dragged.
  static GUIItemCollector* View(CharacterInventory* of, size_t at, const std::string& type) {
    GUIItemCollector* view = SlotView(of, at, type);
    view->gameObject()->AddComponent<DropSwapItem>();
    return view;
  }
  // Writes the slots in order, each as name, amount and a space: 2 Wood before 1 Knife gives
  // "Wood2 Knife1 ". Expected texts need that last space, and because order counts, a swap within
  // one inventory shows as well.
  static std::string Content(const CharacterInventory* of) {
    std::string out;
    for (const auto& slot : of->Items) out += slot->Item->ItemName + std::to_string(slot->Num) + " ";
    return out;
  }
  // Replaces the contents of both inventories; slots come out in the order of the lists, which the
  // tests' indexes rely on. Views made before the call still point at removed slots, so build new
  // ones after it.
  void Fill(std::initializer_list<std::pair<Item, int>> mine, std::initializer_list<std::pair<Item, int>> stock) {
    inv->RemoveAllItem();
    box->RemoveAllItem();
    for (auto [i, n] : mine) inv->AddItemByItemData(Template(i), n, -1, -1);
    for (auto [i, n] : stock) box->AddItemByItemData(Template(i), n, -1, -1);
    sim.Frames(1);
  }
};

TEST_F(ItemDropTest, ASlotDroppedOnAnotherChangesPlacesWithinAndAcrossInventories) {
  // The flags choose the inventory of each view and the numbers its slot; the two texts are what
  // both inventories hold after the drop.
  struct Case {
    bool targetMine;
    size_t target;
    bool draggedMine;
    size_t dragged;
    const char* mine;
    const char* stock;
  };
  // Every row starts from Wood2 Knife1 against Stone4 Food3. The first two drop the same pair in
  // opposite directions and must end alike: Wood and Stone trade places as whole stacks, each
  // taking the other's position. The last two swap slots 0 and 1 inside one inventory and leave
  // the other as it was.
  const Case cases[] = {
      {true, 0, false, 0, "Stone4 Knife1 ", "Wood2 Food3 "},
      {false, 0, true, 0, "Stone4 Knife1 ", "Wood2 Food3 "},
      {true, 0, true, 1, "Knife1 Wood2 ", "Stone4 Food3 "},
      {false, 0, false, 1, "Wood2 Knife1 ", "Food3 Stone4 "},
  };
  for (const Case& c : cases) {
    Fill({{Wood, 2}, {Knife, 1}}, {{Stone, 4}, {Food, 3}});
    GUIItemCollector* target = View(c.targetMine ? inv : box, c.target, c.targetMine ? "Inventory" : "Stock");
    GUIItemCollector* dragged = View(c.draggedMine ? inv : box, c.dragged, c.draggedMine ? "Inventory" : "Stock");
    EXPECT_TRUE(target->GetComponent<DropSwapItem>()->Drop(dragged));
    sim.Frames(2);
    EXPECT_EQ(Content(inv), c.mine) << c.targetMine << c.target << c.draggedMine << c.dragged;
    EXPECT_EQ(Content(box), c.stock) << c.targetMine << c.target << c.draggedMine << c.dragged;
  }
  // A shop's slot is never dropped into an inventory.
  Fill({{Wood, 2}}, {{Stone, 4}});
  // This is the slot pair of the first row above, which did swap; only the dragged view's type
  // differs, so the type alone causes the refusal.
  EXPECT_FALSE(View(inv, 0, "Inventory")->GetComponent<DropSwapItem>()->Drop(View(box, 0, "Shop")));
  sim.Frames(2);
  EXPECT_EQ(Content(inv), "Wood2 ");
  EXPECT_EQ(Content(box), "Stone4 ");
}

class TradePromptTest : public ItemDropTest {
 protected:
  TooltipTrade* prompt = nullptr;
  DropStockArea* toStock = nullptr;
  DropStockArea* toMine = nullptr;

  // The loader's inventory is the one that receives, so toStock is built over the box and toMine
  // over the player's inventory.
  DropStockArea* Area(CharacterInventory* of, const std::string& type) {
    GameObject* go = GameObject::Create("Area");
    auto* grid = go->AddComponent<GUIIStockItemLoader>();
    grid->currentInventory = of;
    auto* area = go->AddComponent<DropStockArea>();
    area->loader = grid;
    area->Type = type;
    return area;
  }
  void SetUp() override {
    ItemDropTest::SetUp();
    GameObject* go = GameObject::Create("TradePrompt");
    prompt = go->AddComponent<TooltipTrade>();
    prompt->Number = go->AddComponent<InputField>();
    prompt->Refusal = GameObject::Create("Refusal", go->transform())->AddComponent<Text>();
    toStock = Area(box, "Stock");
    toMine = Area(inv, "Inventory");
    // The prompt needs a frame to register itself as the static tooltip and to hide. The areas
    // reach it through that static, and the tests tell an opened prompt by its being active.
    sim.Frames(1);
    ASSERT_EQ(TooltipTrade::tooltip.get(), prompt);
    ASSERT_FALSE(prompt->gameObject()->activeSelf());
  }
  // Replaces the offered number instead of adding to it: "2" typed over an offered 7 is read as 2.
  void Type(const std::string& text) { prompt->Number->SetText(text); }
};

TEST_F(TradePromptTest, TheTypedAmountMovesAtMostTheStackAndCancelMovesNothing) {
  Fill({{Wood, 3}, {Knife, 1}}, {{Stone, 7}});
  toStock->Drop(View(inv, 0, "Inventory"));
  ASSERT_TRUE(prompt->gameObject()->activeSelf());
  EXPECT_EQ(prompt->Number->text(), "3");
  // Five is more than the 3 Wood held, so the amount is cut to the stack. Ok still succeeds, the
  // emptied slot goes, and the stock gains Wood3 behind Stone7.
  Type("5");
  EXPECT_TRUE(prompt->Ok());
  sim.Frames(2);
  EXPECT_FALSE(prompt->gameObject()->activeSelf());
  EXPECT_EQ(Content(inv), "Knife1 ");
  EXPECT_EQ(Content(box), "Stone7 Wood3 ");

  toMine->Drop(View(box, 0, "Stock"));
  EXPECT_EQ(prompt->Number->text(), "7");
  // Part of a stack splits it: 7 - 2 leaves Stone5 in its old place, and the 2 open a new slot at
  // the end of the player's inventory.
  Type("2");
  EXPECT_TRUE(prompt->Ok());
  sim.Frames(2);
  EXPECT_EQ(Content(inv), "Knife1 Stone2 ");
  EXPECT_EQ(Content(box), "Stone5 Wood3 ");

  toMine->Drop(View(box, 0, "Stock"));
  // Cancel ends the trade itself, not just the display, so a later Ok finds nothing to move and
  // returns false.
  prompt->Cancel();
  EXPECT_FALSE(prompt->Ok());
  sim.Frames(2);
  EXPECT_EQ(Content(inv), "Knife1 Stone2 ");
  EXPECT_EQ(Content(box), "Stone5 Wood3 ");
}

TEST_F(TradePromptTest, ATextThatIsNoAmountIsRefusedAndTheStacksStayWhole) {
  Fill({{Wood, 3}}, {{Stone, 7}});
  toStock->Drop(View(inv, 0, "Inventory"));
  // Each text fails in its own way: no digits, nothing typed, zero, negative, a letter after the
  // digits, and a number beyond 32 bits. "2x" must be refused rather than read as 2. The prompt
  // stays open after each refusal, so one drop serves the whole loop and the corrected amount
  // after it.
  for (const char* bad : {"abc", "", "0", "-2", "2x", "99999999999999"}) {
    Type(bad);
    EXPECT_FALSE(prompt->Ok()) << bad;
    EXPECT_TRUE(prompt->gameObject()->activeSelf()) << bad;
    EXPECT_EQ(prompt->Refusal->text, "Type a whole number of at least 1") << bad;
  }
  sim.Frames(2);
  EXPECT_EQ(Content(inv), "Wood3 ");
  EXPECT_EQ(Content(box), "Stone7 ");
  Type("1");  // corrected, it goes through
  EXPECT_TRUE(prompt->Ok());
  sim.Frames(2);
  EXPECT_EQ(Content(inv), "Wood2 ");
  EXPECT_EQ(Content(box), "Stone7 Wood1 ");
}

TEST_F(TradePromptTest, AFullInventoryRefusesAStockMoveWhole) {
  Fill({{Knife, 1}}, {{Stone, 7}});
  // The Knife already fills the single slot allowed. No Stone is held that the 7 could stack on,
  // so they would need a second slot, and Ok refuses without moving a part.
  inv->Limited = true;
  inv->LimitedSlot = 1;
  toMine->Drop(View(box, 0, "Stock"));
  EXPECT_FALSE(prompt->Ok());
  sim.Frames(2);
  EXPECT_EQ(Content(inv), "Knife1 ");
  EXPECT_EQ(Content(box), "Stone7 ");
}

TEST_F(ItemDropTest, TheDragImageFollowsThePointerAndGoesWhenTheDragEndsOrThePointerLocks) {
  MouseLock::mouseLocked = false;
  GameObject* canvas = GameObject::Create("Canvas");
  RectTransform::Of(canvas)->sizeDelta = Vector2(800, 600);
  canvas->AddComponent<engine::Canvas>();
  GameObject* hudObject = GameObject::Create("Hud");
  auto* hud = hudObject->AddComponent<PlayerHUDCanvas>();
  GameObject* drag = GameObject::Create("ImageDrag", canvas->transform());
  RectTransform::Of(drag);
  hud->ImageDrag = drag->AddComponent<engine::Image>();
  drag->SetActive(false);
  Bastio::Hud = hud;
  Fill({{Wood, 2}}, {});
  GameObject* view = GameObject::Create("Slot", canvas->transform());
  RectTransform::Of(view)->sizeDelta = Vector2(60, 60);
  auto* slot = view->AddComponent<GUIItemCollector>();
  slot->currentInventory = inv;
  slot->Item = inv->Items[0].get();
  slot->Icon = GameObject::Create("Icon", view->transform())->AddComponent<engine::Image>();
  auto* dragger = view->AddComponent<DragItem>();
  sim.Frames(1);
  // Unlocked again after the frame and right before the drag, since a locked pointer hides the
  // image, as the end of this test shows.
  MouseLock::mouseLocked = false;

  engine::PointerEventData event;
  event.position = Vector2(400, 300);
  dragger->OnBeginDrag(event);
  ASSERT_TRUE(drag->activeSelf());
  EXPECT_EQ(drag->GetComponent<DragIconHanddle>()->Owner.get(), canvas);
  // The image takes the size of the dragged slot's view, 60 by 60.
  EXPECT_EQ(drag->GetComponent<RectTransform>()->sizeDelta, Vector2(60, 60));
  // Only the movement is compared, so the image may sit at an offset from the pointer. Going from
  // (400, 300) to (450, 320) must shift it by 50 and 20.
  const Vector3 first = drag->transform()->position();
  event.position = Vector2(450, 320);
  dragger->OnDrag(event);
  const Vector3 moved = drag->transform()->position() - first;
  EXPECT_NEAR(moved.x, 50, 0.01);
  EXPECT_NEAR(moved.y, 20, 0.01);
  dragger->OnEndDrag(event);
  EXPECT_FALSE(drag->activeSelf());

  // No OnEndDrag follows this second drag, so the lock alone has to hide the image.
  dragger->OnBeginDrag(event);
  MouseLock::mouseLocked = true;  // the in-game menu opened mid-drag
  sim.Frames(1);
  EXPECT_FALSE(drag->activeSelf());
  MouseLock::mouseLocked = false;
  // Hud is static and would otherwise still point at this test's object when the next test runs.
  Bastio::Hud = nullptr;
}

TEST_F(ItemDropTest, ASlotDroppedOnAShortcutButtonIsBoundToItAndTheButtonUsesIt) {
  Fill({{Wood, 2}, {Hat, 1}}, {{Stone, 4}});
  GameObject* go = GameObject::Create("Shortcut2");
  go->AddComponent<GUIItemCollector>();
  auto* button = go->AddComponent<DropShortcut>();
  button->ShortcutIndex = 2;
  sim.Frames(1);
  ItemCollector* wood = inv->Items[0].get();
  ItemCollector* hat = inv->Items[1].get();
  // Wood is bound first so that the Hat's drop has a binding to displace; one number must not end
  // up on two slots.
  EXPECT_TRUE(button->Drop(View(inv, 0, "Inventory")));
  EXPECT_EQ(wood->Shortcut, 2);
  EXPECT_TRUE(button->Drop(View(inv, 1, "Inventory")));
  sim.Frames(1);
  EXPECT_EQ(hat->Shortcut, 2);
  EXPECT_EQ(wood->Shortcut, -1);  // it took the hat's former binding: none
  EXPECT_EQ(button->guiItem->Item, hat);
  // A stock's slot is no shortcut of the player's.
  EXPECT_FALSE(button->Drop(View(box, 0, "Stock")));
  EXPECT_EQ(box->Items[0]->Shortcut, -1);
  button->UseItem();
  sim.Frames(2);
  // EquipIndex is -1 while an item is not equipped, so any other value shows that the button used
  // the Hat now bound to it.
  EXPECT_NE(hat->EquipIndex, -1);
}

}  // namespace
