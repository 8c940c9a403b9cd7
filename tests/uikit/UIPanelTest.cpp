// Panels inside a running screen: showing, hiding, drawing and touch order, event forwarding.
#include <gtest/gtest.h>

#include "UikitTestSupport.h"
#include "uikit/UIClickButton.h"
#include "uikit/UIImage.h"
#include "uikit/UIPanel.h"

namespace {

using engine::Rect;
using uikit_test::Began;
using uikit_test::Ended;
using uikit_test::MakeMaterial;
using uikit_test::RecordingHandler;
using uikit_test::ScreenTest;

class UIPanelTest : public ScreenTest {
 protected:
  // The panel takes ownership through Adopt, so the returned reference is good only while the
  // panel keeps the button. The material name is what the tests look for in Drawn() to tell the
  // quads apart.
  UIClickButton& AddButton(UIPanel& panel, Rect rect, const char* material) {
    auto b = std::make_unique<UIClickButton>();
    b->SetTexture(UIButtonBase::Normal, MakeMaterial(material), Rect(0, 0, 8, 8));
    b->SetRect(rect);
    return *panel.Adopt(std::move(b));
  }
  // Sends a whole press and release at one point with finger 0, but returns only whether the Began
  // was taken; the answer to the Ended is dropped.
  bool Tap(float x, float y) {
    bool began = manager->HandleInput(Began(x, y));
    manager->HandleInput(Ended(x, y));
    return began;
  }
};

TEST_F(UIPanelTest, HiddenUntilShownAndChildrenKeepTheirFlags) {
  UIPanel panel;
  EXPECT_FALSE(panel.Visible());
  EXPECT_FALSE(panel.Enable());
  UIClickButton& visible = AddButton(panel, Rect(0, 0, 50, 50), "A");
  UIClickButton& invisible = AddButton(panel, Rect(100, 0, 50, 50), "B");
  invisible.SetVisible(false);
  manager->Add(&panel);

  sim->Frames(1);
  EXPECT_TRUE(Drawn().empty());
  EXPECT_FALSE(Tap(10, 10));
  EXPECT_TRUE(handler.events.empty());

  panel.Show();
  sim->Frames(1);
  ASSERT_EQ(Drawn().size(), 1u);
  EXPECT_EQ(Drawn()[0]->Material()->name, "A");
  panel.Hide();
  EXPECT_TRUE(visible.Visible());  // Hide touches only the panel's flags
  panel.Show();
  sim->Frames(1);
  EXPECT_EQ(Drawn().size(), 1u);
  EXPECT_FALSE(invisible.Visible());
  // x = 110 lies only in the second button's rect, 100 to 150, so no other child can have taken
  // it.
  EXPECT_TRUE(Tap(110, 10));  // hidden but enabled: still takes touches
}

TEST_F(UIPanelTest, LaterChildrenDrawOnTopAndAreOfferedFirst) {
  UIPanel panel;
  UIClickButton& under = AddButton(panel, Rect(0, 0, 100, 100), "Under");
  UIClickButton& over = AddButton(panel, Rect(50, 0, 100, 100), "Over");
  // Added last and covering both others, so it would be offered each touch first if being disabled
  // did not rule it out.
  UIClickButton& disabled = AddButton(panel, Rect(0, 0, 200, 100), "Disabled");
  disabled.SetEnable(false);
  panel.SetUIHandler(&handler);
  manager->Add(&panel);
  panel.Show();

  sim->Frames(1);
  ASSERT_EQ(Drawn().size(), 3u);  // a disabled child is still drawn
  EXPECT_EQ(Drawn()[0]->Material()->name, "Under");
  EXPECT_EQ(Drawn()[1]->Material()->name, "Over");

  Tap(75, 50);  // where both overlap
  ASSERT_EQ(handler.events.size(), 1u);
  EXPECT_EQ(handler.events[0].control, &over);
  EXPECT_EQ(under.GetState(), UIButtonBase::Normal);
  // x = 25 is left of where the upper button starts, at 50, so the touch falls through to the
  // lower one.
  Tap(25, 50);
  EXPECT_EQ(handler.events.back().control, &under);
}

TEST_F(UIPanelTest, EventsGoToTheHandlerOrClimbWithThePanelAsSource) {
  UIPanel outer, inner;
  UIClickButton& button = AddButton(inner, Rect(0, 0, 100, 100), "A");
  outer.Add(&inner);
  manager->Add(&outer);
  outer.Show();
  inner.Show();

  Tap(10, 10);  // no handler on either panel: reaches the screen as the outer panel
  ASSERT_EQ(handler.events.size(), 1u);
  // Each panel without a handler puts itself in as the source, button to inner to outer, while the
  // command passes through unchanged.
  EXPECT_EQ(handler.events[0].control, &outer);
  EXPECT_EQ(handler.events[0].command, UIClickButton::Click);

  RecordingHandler own;
  inner.SetUIHandler(&own);
  Tap(10, 10);
  ASSERT_EQ(own.events.size(), 1u);
  EXPECT_EQ(own.events[0].control, &button);
  // The count stays at 1 because an event given to a panel's own handler does not climb further.
  EXPECT_EQ(handler.events.size(), 1u);

  inner.SetUIHandler(nullptr);
  outer.SetUIHandler(&own);
  Tap(10, 10);
  ASSERT_EQ(own.events.size(), 2u);
  EXPECT_EQ(own.events[1].control, &inner);
}

TEST_F(UIPanelTest, AChildAddedTwiceIsListedTwice) {
  UIPanel panel;
  UIImage image;
  image.SetTexture(MakeMaterial("A"), Rect(0, 0, 4, 4));
  panel.Add(&image);
  // Add does not look for duplicates: one image gets two list entries and is drawn once for each.
  panel.Add(&image);
  EXPECT_EQ(panel.Controls().size(), 2u);
  EXPECT_EQ(image.Parent(), &panel);
  manager->Add(&panel);
  panel.Show();
  sim->Frames(1);
  EXPECT_EQ(Drawn().size(), 2u);
}

}  // namespace
