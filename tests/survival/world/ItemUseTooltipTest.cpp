// The use tooltip (use, unequip, drop; a press elsewhere closes it), the tooltips manager's
// lookups, the slot click's sound, shortcut drags and the stock dialog.
#include "engine/audio/AudioJournal.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/net/NetworkServer.h"
#include "engine/ui/InputField.h"
#include "survival/manage/MouseLock.h"
#include "survival/manage/PanelInstance.h"
#include "survival/world/DragShortcut.h"
#include "survival/world/DropStockArea.h"
#include "survival/world/DropSwapItem.h"
#include "survival/world/DropSwapShortcut.h"
#include "survival/world/GUIIStockItemLoader.h"
#include "survival/world/GUIItemCollector.h"
#include "survival/world/ItemStocker.h"
#include "survival/world/NPCDialogManager.h"
#include "survival/world/PlayerHUDCanvas.h"
#include "survival/world/TooltipTrade.h"
#include "survival/world/TooltipTrigger.h"
#include "survival/world/TooltipUsing.h"
#include "survival/world/TooltipsManager.h"
#include "tests/survival/world/ItemKit.h"

namespace {

using namespace item_kit;

// Drives the smaller item tools around a slot: the use tooltip, the trigger that tells a click
// from a long press, the tooltips manager, shortcut swaps and the stock dialog. Pointer input
// comes either from a script run by the simulation or from handlers called directly, and frames
// run before most results are read. Much of it meets through static state, such as the pointer
// lock and the registered tooltips, so the setup and some tests set that state themselves.
class ItemUseTooltipTest : public ItemGame {
 protected:
  TooltipUsing* use = nullptr;

  void SetUp() override {
    ItemGame::SetUp();
    use = GameObject::Create("Using")->AddComponent<TooltipUsing>();
    sim.Frames(1);
    // Set after the frame, since a locked pointer closes the tooltip that the tests are about to
    // open.
    MouseLock::mouseLocked = false;  // an inventory page is open
  }
  void TearDown() override {
    MouseLock::mouseLocked = false;
    ItemGame::TearDown();
  }
  static GUIItemCollector* View(CharacterInventory* of, size_t at, const std::string& type = "Inventory") {
    return SlotView(of, at, type);
  }
  // Opens the tooltip at (100, 100), while Press below works at (10, 10). The slot must exist:
  // at() throws on a bad index.
  void Open(size_t slot) { use->ShowTooltip(inv->Items.at(slot).get(), Vector3(100, 100, 0), "Using"); }
  // A press of the pointer held for a few frames; during its release frame `onRelease` runs as
  // the GUI pass would run a button's click.
  void Press(const std::function<void()>& onRelease = {}) {
    // Called at frame 10, this presses at 11 and releases at 14; the four frames end on the
    // release, where onRelease runs. The two frames after it give the tooltip time to close.
    // Without onRelease it is a press that hits no button.
    ASSERT_TRUE(sim.Script(std::vector<std::string>{sim.At(sim.frame() + 1) + "down 0 10 10",
                                                    sim.At(sim.frame() + 4) + "up 0"}));
    sim.Frames(4);
    if (onRelease) onRelease();
    sim.Frames(2);
  }
};

TEST_F(ItemUseTooltipTest, ItsButtonsUseUnequipAndDropTheWholeStackAndAPressElsewhereClosesIt) {
  inv->AddItemByItemData(Template(Hat), 1, -1, -1);
  inv->AddItemByItemData(Template(Wood), 4, -1, -1);
  sim.Frames(1);
  ASSERT_FALSE(use->Shown());
  ItemCollector* hat = inv->Items[0].get();

  Open(0);
  ASSERT_TRUE(use->Shown());
  Press([this] { use->Use(); });
  EXPECT_NE(hat->EquipIndex, -1);
  EXPECT_FALSE(use->Shown());

  Open(0);
  Press([this] { use->Unequip(); });
  EXPECT_EQ(hat->EquipIndex, -1);
  EXPECT_FALSE(use->Shown());

  // A press that ends on none of its buttons closes it; so does a locked pointer.
  Open(1);
  // Two frames without a press show that the tooltip does not close by itself, so the press that
  // follows is what closes it.
  sim.Frames(2);
  EXPECT_TRUE(use->Shown());
  Press();
  EXPECT_FALSE(use->Shown());
  Open(1);
  MouseLock::mouseLocked = true;
  sim.Frames(2);
  EXPECT_FALSE(use->Shown());
  MouseLock::mouseLocked = false;

  Open(1);
  Press([this] { use->Delete(); });
  // The whole stack leaves the inventory and lies in the world with its amount kept: 0 held, 4 on
  // the ground.
  EXPECT_EQ(Num(Wood), 0);
  EXPECT_EQ(InWorld(Wood), 4);
  EXPECT_FALSE(use->Shown());
  // Its slot is gone: the buttons do nothing more.
  use->Delete();
  use->Use();
  sim.Frames(1);
  // A second drop of the same stack would bring the world's sum to 8.
  EXPECT_EQ(InWorld(Wood), 4);
}

TEST_F(ItemUseTooltipTest, AClickOnASlotEquipsWithTheClickSoundAndALongPressOpensTheUseTooltip) {
  inv->AddItemByItemData(Template(Hat), 1, -1, -1);
  sim.Frames(1);
  GameObject* hudObject = GameObject::Create("GameManager");
  auto* hud = hudObject->AddComponent<PlayerHUDCanvas>();
  GameObject* page = GameObject::Create("Inventory", hudObject->transform());
  hud->Pages.emplace_back(page->AddComponent<PanelInstance>());
  auto* source = hudObject->AddComponent<engine::AudioSource>();
  // Keeps the source silent at start, so a sound in the journal can only come from a click.
  source->playOnAwake = false;
  GUIItemCollector* view = View(inv, 0);
  auto* trigger = view->gameObject()->AddComponent<TooltipTrigger>();
  trigger->SourceAudio = source;
  trigger->ButtonAudio = std::make_shared<engine::AudioClip>(engine::AudioClip{"SlotClick", 0.1f});
  sim.Frames(1);
  trigger->phud = hud;
  hud->OpenPanelByName("Inventory");
  // Cleared once everything is set up, so the counts below cover the two clicks alone.
  engine::AudioJournal::Clear();

  engine::PointerEventData press;
  press.position = Vector2(300, 200);
  trigger->OnPointerDown(press);
  // Holding for 0.6 s makes the click that follows a long press. It opens the use tooltip where
  // the pointer went down, and it neither equips the Hat, plays the sound nor closes the page.
  sim.Seconds(0.6);
  trigger->OnPointerClick(press);
  EXPECT_TRUE(use->Shown());
  EXPECT_EQ(use->Item, inv->Items[0].get());
  EXPECT_EQ(use->transform()->position(), Vector3(300, 200, 0));
  EXPECT_EQ(inv->Items[0]->EquipIndex, -1);
  EXPECT_TRUE(hud->IsPanelOpened("Inventory"));
  EXPECT_TRUE(engine::AudioJournal::Of("SlotClick").empty());

  trigger->OnPointerDown(press);
  // The same calls with only 0.1 s between them are a plain click: the Hat is equipped, the sound
  // plays once and the page closes.
  sim.Seconds(0.1);
  trigger->OnPointerClick(press);
  sim.Frames(2);
  EXPECT_NE(inv->Items[0]->EquipIndex, -1);
  ASSERT_EQ(engine::AudioJournal::Of("SlotClick").size(), 1u);
  EXPECT_TRUE(engine::AudioJournal::Of("SlotClick")[0].oneShot);
  EXPECT_FALSE(hud->IsPanelOpened("Inventory"));
}

TEST_F(ItemUseTooltipTest, TheManagerFindsATradePromptThatHasNotStartedYet) {
  ItemStocker* stocker = StorageBox();
  CharacterInventory* box = stocker->GetComponent<CharacterInventory>();
  sim.Frames(2);
  stocker->PickUpStock(hero);
  inv->AddItemByItemData(Template(Wood), 5, -1, -1);
  sim.Frames(1);

  // The prompt sits on a page never opened: it has not registered itself.
  GameObject* page = GameObject::Create("Page");
  GameObject* tip = GameObject::Create("TradePrompt", page->transform());
  auto* prompt = tip->AddComponent<TooltipTrade>();
  prompt->Number = tip->AddComponent<engine::InputField>();
  // Turned off before any frame runs, so the prompt never starts.
  page->SetActive(false);
  auto* area = GameObject::Create("Area")->AddComponent<DropStockArea>();
  auto* grid = area->gameObject()->AddComponent<GUIIStockItemLoader>();
  grid->currentInventory = box;
  area->loader = grid;
  area->Type = "Stock";
  // A prompt registered by an earlier test could otherwise still be found here and hide the case
  // being tested.
  TooltipTrade::tooltip = nullptr;

  area->Drop(View(inv, 0));
  EXPECT_FALSE(prompt->trading);  // no manager: nothing asks
  auto* manager = GameObject::Create("Tooltips")->AddComponent<TooltipsManager>();
  sim.Frames(1);
  ASSERT_EQ(manager->AllToolTips.size(), 2u);  // the use tooltip, and the prompt found hidden
  EXPECT_EQ(TooltipsManager::First<TooltipTrade>(), prompt);
  // The same drop as before now opens the trade, as the area can reach the unregistered prompt
  // through the manager. It offers the full stack of 5.
  area->Drop(View(inv, 0));
  EXPECT_TRUE(prompt->trading);
  EXPECT_EQ(prompt->Number->text(), "5");
}

TEST_F(ItemUseTooltipTest, ShortcutsChangeNumbersByDropsAndADraggedShortcutMovesNoSlot) {
  inv->AddItemByItemData(Template(Wood), 2, -1, -1);
  inv->AddItemByItemData(Template(Hat), 1, -1, -1);
  sim.Frames(1);
  ItemCollector* wood = inv->Items[0].get();
  ItemCollector* hat = inv->Items[1].get();
  wood->Shortcut = 0;
  hat->Shortcut = 3;
  GUIItemCollector* bound = View(inv, 0);
  auto* swap = bound->gameObject()->AddComponent<DropSwapShortcut>();
  sim.Frames(1);
  // Both slots have a number, so they trade: Wood goes from 0 to 3 and Hat from 3 to 0. The slots
  // themselves keep their places.
  EXPECT_TRUE(swap->Drop(View(inv, 1)));
  EXPECT_EQ(wood->Shortcut, 3);
  EXPECT_EQ(hat->Shortcut, 0);

  // A shortcut button dragged onto a slot of the grid: the slots stay where they are.
  GUIItemCollector* slot = View(inv, 1);
  auto* target = slot->gameObject()->AddComponent<DropSwapItem>();
  GUIItemCollector* shortcut = View(inv, 0);
  // This component marks the dragged view as a shortcut button. The drop goes through OnDrop
  // because the event carries the dragged object, where the mark can be seen; a plain slot view
  // would have swapped Wood and Hat.
  shortcut->gameObject()->AddComponent<DragShortcut>();
  sim.Frames(1);
  engine::PointerEventData drop;
  drop.pointerDrag = shortcut->gameObject();
  target->OnDrop(drop);
  sim.Frames(1);
  EXPECT_EQ(inv->Items[0]->Item->ItemName, "Wood");
  EXPECT_EQ(inv->Items[1]->Item->ItemName, "Hat");
}

TEST_F(ItemUseTooltipTest, TheStockDialogShowsTheStockOnItsPage) {
  ItemStocker* stocker = StorageBox();
  CharacterInventory* box = stocker->GetComponent<CharacterInventory>();
  GameObject* hudObject = GameObject::Create("HUD");
  auto* hud = hudObject->AddComponent<PlayerHUDCanvas>();
  GameObject* page = GameObject::Create("InventoryStock", hudObject->transform());
  hud->Pages.emplace_back(page->AddComponent<PanelInstance>());
  auto* dialog = page->AddComponent<NPCDialogManager>();
  dialog->SecondItemLoader = GameObject::Create("Second", page->transform())->AddComponent<GUIIStockItemLoader>();
  sim.Frames(2);
  // The dialog was given no HUD; it has to find the one above its page during these frames.
  ASSERT_EQ(dialog->HUD.get(), hud);
  // Closing first gives a known state, so the opened page below is the work of OpenStock, and it
  // shows that closing with no stock open does no harm.
  dialog->CloseStock();
  EXPECT_FALSE(hud->IsPanelOpened("InventoryStock"));
  dialog->OpenStock(stocker);
  EXPECT_TRUE(hud->IsPanelOpened("InventoryStock"));
  EXPECT_EQ(dialog->SecondItemLoader->currentInventory.get(), box);
  EXPECT_EQ(dialog->SecondItemLoader->Type, "Stock");
  // A null stocker must be tolerated, and CloseStock has to close the page after it all the same.
  dialog->OpenStock(nullptr);
  dialog->CloseStock();
  EXPECT_FALSE(hud->IsPanelOpened("InventoryStock"));
}

}  // namespace
