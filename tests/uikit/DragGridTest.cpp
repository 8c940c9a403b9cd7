// The drag grid on a running screen: an icon follows the finger, and its release reports an
// exchange with the slot beneath or a drop outside every slot.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UikitTestSupport.h"
#include "uikit/UIClickButton.h"
#include "uikit/UIDragGrid.h"

namespace {

using engine::Rect;
using engine::Vector2;
using uikit_test::Began;
using uikit_test::Ended;
using uikit_test::MakeMaterial;
using uikit_test::Moved;
using uikit_test::ScreenTest;

// Three slots; the last one is larger, so a dragged icon takes its size (120 x 120).
class DragGridTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    grid = std::make_unique<UIDragGrid>(3);
    const Rect slots[] = {{100, 100, 100, 100}, {250, 100, 100, 100}, {400, 100, 120, 120}};
    for (int i = 0; i < 3; ++i) {
      grid->AddGrid(slots[i], MakeMaterial("back"), Rect(0, 0, 50, 50));
      grid->SetGridTexture(i, MakeMaterial("icon" + std::to_string(i)), Rect(0, 0, 64, 64));
    }
    manager->Add(grid.get());
    grid->Show();
  }
  Rect IconRect(int slot) const { return grid->Slot(slot)->m_Image->Rect(); }
  void Drag(std::vector<Vector2> path) {
    manager->HandleInput(Began(path.front().x, path.front().y));
    for (size_t i = 1; i < path.size(); ++i) manager->HandleInput(Moved(path[i].x, path[i].y));
    manager->HandleInput(Ended(path.back().x, path.back().y));
  }

  std::unique_ptr<UIDragGrid> grid;
};

TEST_F(DragGridTest, IconFollowsTheFingerCentredWithTheLastSlotsSize) {
  manager->HandleInput(Began(150, 150));
  manager->HandleInput(Moved(160, 150));  // the drag area's first step: Move only
  EXPECT_EQ(IconRect(0), Rect(100, 100, 100, 100));
  manager->HandleInput(Moved(300, 170));
  EXPECT_EQ(IconRect(0), Rect(240, 110, 120, 120));
  EXPECT_TRUE(handler.events.empty());
  sim->Frames(1);
  std::vector<std::string> names;
  for (Sprite* s : Drawn()) names.push_back(s->Material()->name);
  // Every background, then every icon, so the dragged icon lies over the other slots.
  EXPECT_EQ(names, (std::vector<std::string>{"back", "back", "back", "icon0", "icon1", "icon2"}));
  EXPECT_EQ(Drawn()[3]->Size(), Vector2(200, 200));  // 200 x 200 at every sprite scale
}

TEST_F(DragGridTest, ReleaseReportsExchangeOrDropOutside) {
  struct Case {
    const char* what;
    std::vector<Vector2> path;
    int command;
    float from, to;
    Rect iconAfter;
  };
  const Case cases[] = {
      {"drop on another slot", {{150, 150}, {160, 150}, {300, 150}}, UIDragGrid::DragExchange, 0,
       1, Rect(250, 100, 100, 100)},
      {"tap without moving", {{150, 150}}, UIDragGrid::DragExchange, 0, 0,
       Rect(100, 100, 100, 100)},
      {"lower-left corner of a slot", {{150, 150}, {160, 150}, {400, 100}},
       UIDragGrid::DragExchange, 0, 2, Rect(400, 100, 120, 120)},
      {"right edge of a slot", {{150, 150}, {160, 150}, {350, 150}}, UIDragGrid::DragOutSide, 0, 0,
       Rect(-1000, -1000, 200, 200)},
      {"upper edge of a slot", {{150, 150}, {160, 150}, {300, 200}}, UIDragGrid::DragOutSide, 0, 0,
       Rect(-1000, -1000, 200, 200)},
      {"outside every slot", {{150, 150}, {160, 150}, {700, 500}}, UIDragGrid::DragOutSide, 0, 0,
       Rect(-1000, -1000, 200, 200)},
  };
  for (const Case& c : cases) {
    handler.events.clear();
    grid->SetGridTexturePosition(0, 0);  // as an owner puts the slot back after a report
    Drag(c.path);
    ASSERT_EQ(handler.events.size(), 1u) << c.what;
    EXPECT_EQ(handler.events[0].control, grid.get()) << c.what;
    EXPECT_EQ(handler.events[0].command, c.command) << c.what;
    EXPECT_EQ(handler.events[0].wparam, c.from) << c.what;
    EXPECT_EQ(handler.events[0].lparam, c.to) << c.what;
    EXPECT_EQ(IconRect(0), c.iconAfter) << c.what;
    // The target's own icon has not moved.
    EXPECT_EQ(IconRect(1), Rect(250, 100, 100, 100)) << c.what;
  }
}

TEST_F(DragGridTest, OwnerRebuildsASwapFromTheReport) {
  // The owner's answer to an exchange: swap the pictures and put both icons home.
  Drag({{420, 120}, {430, 120}, {150, 150}});
  ASSERT_EQ(handler.events.size(), 1u);
  EXPECT_EQ(handler.events[0].wparam, 2);
  EXPECT_EQ(handler.events[0].lparam, 0);
  EXPECT_EQ(IconRect(2), Rect(100, 100, 100, 100));
  grid->SetGridTexture(0, MakeMaterial("icon2"), Rect(0, 0, 64, 64));
  grid->SetGridTexture(2, MakeMaterial("icon0"), Rect(0, 0, 64, 64));
  grid->SetGridTexturePosition(2, 2);
  EXPECT_EQ(IconRect(2), Rect(400, 100, 120, 120));

  // And to a drop outside: the slot is emptied.
  Drag({{150, 150}, {160, 150}, {800, 600}});
  grid->HideGridTexture(0);
  grid->SetGridTexturePosition(0, 0);
  sim->Frames(1);
  std::vector<std::string> icons;
  for (Sprite* s : Drawn())
    if (s->Material()->name != "back") icons.push_back(s->Material()->name);
  EXPECT_EQ(icons, (std::vector<std::string>{"icon1", "icon0"}));

  grid->Hide();
  sim->Frames(1);
  EXPECT_TRUE(Drawn().empty());
}

TEST_F(DragGridTest, OverlapGoesToTheLaterSlotAndTouchesReachControlsBeneath) {
  UIClickButton beneath;
  beneath.SetRect(Rect(0, 0, 960, 640));
  manager->RemoveAll();
  manager->Add(&beneath);
  UIDragGrid overlapping(2);
  overlapping.AddGrid(Rect(0, 0, 100, 100), MakeMaterial("back"), Rect(0, 0, 10, 10));
  overlapping.AddGrid(Rect(50, 0, 100, 100), MakeMaterial("back"), Rect(0, 0, 10, 10));
  manager->Add(&overlapping);
  overlapping.Show();

  manager->HandleInput(Began(20, 20));
  EXPECT_EQ(beneath.GetState(), UIButtonBase::Pressed);  // the press went on beneath
  manager->HandleInput(Moved(30, 20));
  manager->HandleInput(Moved(75, 50));
  manager->HandleInput(Ended(75, 50));
  ASSERT_FALSE(handler.events.empty());
  EXPECT_EQ(handler.events[0].control, &overlapping);
  EXPECT_EQ(handler.events[0].command, UIDragGrid::DragExchange);
  EXPECT_EQ(handler.events[0].wparam, 0);
  EXPECT_EQ(handler.events[0].lparam, 1);
  EXPECT_EQ(overlapping.GridCount(), 2);
}

}  // namespace
