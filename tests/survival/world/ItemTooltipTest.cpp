// The details tooltip of a slot: shown once the pointer rests 0.2 s on it, just below the pointer
// and following it; and a click on a slot using its item.
#include "engine/input/Input.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "survival/manage/MouseLock.h"
#include "survival/world/GUIItemCollector.h"
#include "survival/world/TooltipDetails.h"
#include "survival/world/TooltipTrigger.h"
#include "tests/survival/world/ItemKit.h"

namespace {

using namespace item_kit;

// Sends pointer events by hand to the trigger of a slot holding a Hat, lets simulated time pass,
// and checks whether the details tooltip shows, where, and with what text. The trigger times the
// rest and the tooltip then follows the mouse position set through Input. Both depend on the
// static pointer lock, which must be off for the tooltip to show.
class ItemTooltipTest : public ItemGame {
 protected:
  TooltipDetails* details = nullptr;
  TooltipTrigger* trigger = nullptr;
  engine::PointerEventData event;

  void SetUp() override {
    ItemGame::SetUp();
    GameObject* tip = GameObject::Create("Details");
    details = tip->AddComponent<TooltipDetails>();
    details->Header = GameObject::Create("Header", tip->transform())->AddComponent<Text>();
    details->Content = GameObject::Create("Content", tip->transform())->AddComponent<Text>();
    Template(Hat)->Description = "Keeps the sun off";
    inv->AddItemByItemData(Template(Hat), 1, -1, -1);
    GameObject* view = GameObject::Create("Slot");
    auto* slot = view->AddComponent<GUIItemCollector>();
    slot->currentInventory = inv;
    slot->Item = inv->Items[0].get();
    trigger = view->AddComponent<TooltipTrigger>();
    engine::Input::SetMousePosition(Vector2(200, 300));
    sim.Frames(1);
    MouseLock::mouseLocked = false;  // the inventory page is open
    ASSERT_EQ(TooltipDetails::tooltip.get(), details);
  }
  // The lock is static and a test here turns it on, so it is reset before the next one.
  void TearDown() override {
    MouseLock::mouseLocked = false;
    ItemGame::TearDown();
  }
  bool Shown() const { return details->gameObject()->activeSelf(); }
};

TEST_F(ItemTooltipTest, AShortRestShowsNothingAndALongerOneShowsTheItemBelowThePointer) {
  // The pointer leaves after 0.1 s, short of the 0.2 s needed. The 0.3 s that follow prove that
  // leaving cancelled the wait instead of letting it run out.
  trigger->OnPointerEnter(event);
  sim.Seconds(0.1);
  trigger->OnPointerExit(event);
  sim.Seconds(0.3);
  EXPECT_FALSE(Shown());

  trigger->OnPointerEnter(event);
  sim.Seconds(0.3);
  ASSERT_TRUE(Shown());
  EXPECT_EQ(details->Header->text, "Hat");
  EXPECT_EQ(details->Content->text, "Keeps the sun off");
  // The tooltip keeps 18 below the pointer: 300 - 18 = 282 here, and 100 - 18 = 82 after the move.
  EXPECT_EQ(details->transform()->position(), Vector3(200, 282, 0));
  engine::Input::SetMousePosition(Vector2(240, 100));
  sim.Frames(2);
  EXPECT_EQ(details->transform()->position(), Vector3(240, 82, 0));

  MouseLock::mouseLocked = true;  // the in-game menu opened
  sim.Frames(2);
  EXPECT_FALSE(Shown());
  MouseLock::mouseLocked = false;
  // With the lock off again, the tooltip could come back if the slot still counted as hovered;
  // leaving must clear that too.
  trigger->OnPointerExit(event);
  sim.Frames(2);
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(details->hover);
}

TEST_F(ItemTooltipTest, TheTooltipLetsGoOfASlotWhoseItemsWent) {
  trigger->OnPointerEnter(event);
  sim.Seconds(0.3);
  ASSERT_TRUE(Shown());
  // Removes the slot while the tooltip shows it, so the tooltip must drop its pointer within the
  // next frames.
  inv->RemoveAllItem();
  sim.Frames(2);
  EXPECT_EQ(details->Item, nullptr);
  EXPECT_EQ(details->Header->text, "Hat");  // the last shown text stays until it shows another
}

TEST_F(ItemTooltipTest, ClickingASlotEquipsItsItem) {
  ItemCollector* hat = inv->Items[0].get();
  ASSERT_EQ(hat->EquipIndex, -1);
  trigger->OnPointerClick(event);
  sim.Frames(2);
  EXPECT_NE(hat->EquipIndex, -1);
}

}  // namespace
