#include <gtest/gtest.h>

#include <array>

#include "arena/menus/EquipmentUI.h"
#include "tests/arena/menus/HubFixture.h"

namespace {

using hub_test::HubTest;
using Dunmarsh::WeaponExistState;

// A new game's slots: the MP5 (0) in slot 0 and the chainsaw (8) in slot 1.
class HubEquipmentTest : public HubTest {
 protected:
  void SetUp() override {
    HubTest::SetUp();
    OpenHub();
    WeaponAt(1).SetExist(WeaponExistState::Owned);  // the M4
    Click("Canvas/EquipBtn");
    ASSERT_TRUE(Equipment()->Visible());
  }
  EquipmentUI* Equipment() { return Panel<EquipmentUI>(MenuName::EQUIPMENT); }
  static std::array<int, 3> Slots() { return State().GetRectToWeaponMap(); }
  void Grid(int command, int from, int to) {
    Equipment()->HandleEvent(&Equipment()->BattleWeaponGrid(), command, static_cast<float>(from), static_cast<float>(to));
  }
  engine::GameObject* Model() { return Equipment()->AvatarFrame().GetModel(); }
};

TEST_F(HubEquipmentTest, ALiftedLogoDropsOnTheSlotUnderTheFingerAndReplacesWhatWasThere) {
  EquipmentUI& panel = *Equipment();
  // The list holds the owned weapons; the current one is the first it shows.
  EXPECT_EQ(panel.CurrentSelectionWeaponIndex(), 0);
  panel.HandleEvent(&panel.WeaponScroller(), UIImageScroller::ScrollSelect, 1, 0);
  EXPECT_EQ(panel.CurrentSelectionWeaponIndex(), 1);
  panel.HandleEvent(&panel.WeaponScroller(), UIImageScroller::PressSelect, 1, 0);
  EXPECT_EQ(panel.SelectionImage().Rect(), panel.WeaponScroller().GetCenterRect());
  // Dropped outside the slots: nothing changes, and the icon leaves the screen.
  panel.HandleEvent(&panel.WeaponScroller(), UIImageScroller::PressEnd, 5, 600);
  EXPECT_EQ(Slots(), (std::array<int, 3>{0, 8, -1}));
  EXPECT_EQ(panel.SelectionImage().Rect(), engine::Rect(-1000, -1000, 200, 200));
  // Onto slot 0: the M4 replaces the MP5, which leaves battle.
  engine::Rect slot0 = panel.SelectionRect(0);
  panel.HandleEvent(&panel.WeaponScroller(), UIImageScroller::PressEnd, slot0.x + 5, slot0.y + 5);
  EXPECT_EQ(Slots(), (std::array<int, 3>{1, 8, -1}));
  EXPECT_TRUE(WeaponAt(1).IsSelectedForBattle());
  EXPECT_FALSE(WeaponAt(0).IsSelectedForBattle());
  EXPECT_TRUE(panel.BattleWeaponGrid().Slot(0)->m_Image->Visible());
  // A weapon already in a slot stays where it is when dropped on another.
  panel.SelectWeapon(8, 2);
  EXPECT_EQ(Slots(), (std::array<int, 3>{1, 8, -1}));
}

TEST_F(HubEquipmentTest, SlotsSwapByDragAndTheModelIsBuiltAnewForItsFirstWeapon) {
  engine::Ref<engine::GameObject> before(Model());
  Grid(UIDragGrid::DragExchange, 0, 1);
  EXPECT_EQ(Slots(), (std::array<int, 3>{8, 0, -1}));
  sim->Frames(1);
  EXPECT_FALSE(before) << "the old model is destroyed";
  ASSERT_NE(Model(), nullptr);
  EXPECT_NE(Model()->transform()->Find("Bip01/Bip01 Pelvis/Bip01 Spine/Bip01 Spine1/Bip01 Neck/Bip01 R Clavicle/"
                                       "Bip01 R UpperArm/Bip01 R Forearm/Bip01 R Hand/Weapon_Dummy/Saw(Clone)"),
            nullptr);
  // Onto the empty slot: it moves there; the empty slot dragged onto a filled one swaps back.
  Grid(UIDragGrid::DragExchange, 1, 2);
  EXPECT_EQ(Slots(), (std::array<int, 3>{8, -1, 0}));
  EXPECT_FALSE(Equipment()->BattleWeaponGrid().Slot(1)->m_Image->Visible());
  Grid(UIDragGrid::DragExchange, 1, 2);
  EXPECT_EQ(Slots(), (std::array<int, 3>{8, 0, -1}));
  // Onto itself: nothing changes but the model.
  engine::Ref<engine::GameObject> same(Model());
  Grid(UIDragGrid::DragExchange, 0, 0);
  EXPECT_EQ(Slots(), (std::array<int, 3>{8, 0, -1}));
  EXPECT_NE(Model(), same.get());
}

TEST_F(HubEquipmentTest, AWeaponLeavesBattleOutOfTheGridExceptTheLastOneCountedBySlots) {
  Grid(UIDragGrid::DragOutSide, 1, 0);
  EXPECT_EQ(Slots(), (std::array<int, 3>{0, -1, -1}));
  EXPECT_FALSE(WeaponAt(8).IsSelectedForBattle());
  // Flags out of step with the slots (an old save) cannot empty the last slot.
  WeaponAt(8).SetSelectedForBattle(true);
  WeaponAt(1).SetSelectedForBattle(true);
  Grid(UIDragGrid::DragOutSide, 0, 0);
  EXPECT_EQ(Slots(), (std::array<int, 3>{0, -1, -1}));
  EXPECT_TRUE(WeaponAt(0).IsSelectedForBattle());
}

TEST_F(HubEquipmentTest, ShowStartsOnTheFirstOwnedWeaponAndTheReturnSavesTheSlots) {
  Click("ArenaMenuUI/Equipment/ReturnButton");
  EXPECT_TRUE(SaveExists());
  EXPECT_TRUE(Hub()->GetPanel(MenuName::ARENA)->Visible());
  EXPECT_TRUE(On("MapBtn"));
  EXPECT_FALSE(Model()->activeSelf()) << "a hidden panel's model is off";
  // Without the MP5 the list begins with the M4, and so does a lift before any scroll.
  WeaponAt(0).SetExist(WeaponExistState::Unlocked);
  Click("Canvas/EquipBtn");
  EXPECT_EQ(Equipment()->CurrentSelectionWeaponIndex(), 1);
  EXPECT_TRUE(Model()->activeSelf());
  // The list was filled again: two owned weapons now.
  int images = 0;
  for (UIControl* c : Equipment()->WeaponScroller().Controls()) images += dynamic_cast<UIImage*>(c) != nullptr;
  EXPECT_EQ(images, 2);
}

}  // namespace
