// Hit testing and the touch controls: click, push and select buttons, images, drag areas and
// the touch-swallowing block.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "UikitTestSupport.h"
#include "uikit/UIBlock.h"
#include "uikit/UIClickButton.h"
#include "uikit/UIImage.h"
#include "uikit/UIMove.h"
#include "uikit/UIPanel.h"
#include "uikit/UIPushButton.h"
#include "uikit/UISelectButton.h"

namespace {

using engine::Rect;
using engine::Vector2;
using uikit_test::Began;
using uikit_test::Ended;
using uikit_test::MakeMaterial;
using uikit_test::MakeTouch;
using uikit_test::Moved;
using uikit_test::RecordingContainer;
using uikit_test::RecordingHandler;

// A point is inside when x <= px < x + width, and likewise for y. For Rect(10, 20, 30, 40) px runs
// from 10 up to but not including 40, so neighbours sharing an edge never both claim it, and a
// zero side leaves no point to hit.
TEST(HitTest, LeftAndLowerEdgesBelongToTheRectangle) {
  struct Case {
    Rect rect;
    Vector2 point;
    bool inside;
  };
  const Case cases[] = {
      {Rect(10, 20, 30, 40), {10, 20}, true},  // lower-left corner
      {Rect(10, 20, 30, 40), {39.9f, 59.9f}, true},
      {Rect(10, 20, 30, 40), {40, 30}, false},  // right edge
      {Rect(10, 20, 30, 40), {20, 60}, false},  // upper edge
      {Rect(10, 20, 30, 40), {9.99f, 30}, false},
      {Rect(10, 20, 0, 40), {10, 30}, false},  // zero width is never hit
      {Rect(10, 20, 30, 0), {20, 20}, false},
  };
  for (const Case& c : cases) {
    UIControl control;
    control.SetRect(c.rect);
    EXPECT_EQ(control.PtInRect(c.point), c.inside) << c.point.x << "," << c.point.y;
  }

  UIControl clipped;
  clipped.SetRect(Rect(0, 0, 100, 100));
  // The clip narrows the hit area as well as the drawing, and by the same edge rule: x = 50 is
  // already outside it.
  clipped.SetClip(Rect(0, 0, 50, 50));
  EXPECT_TRUE(clipped.PtInRect({49, 49}));
  EXPECT_FALSE(clipped.PtInRect({50, 10}));  // inside the rectangle, outside the clip
  clipped.ClearClip();
  EXPECT_TRUE(clipped.PtInRect({50, 10}));
}

TEST(UIControlVisibleTest, ClipReachesEveryQuadAndBadIndicesAreLogged) {
  UIImage image;
  image.SetClip(Rect(0, 0, 5, 5));
  EXPECT_TRUE(image.GetSprite(0)->Clip());
  EXPECT_EQ(image.GetSprite(0)->ClipRect(), Rect(0, 0, 5, 5));
  image.ClearClip();
  EXPECT_FALSE(image.GetSprite(0)->Clip());
  EXPECT_FALSE(image.Clip());

  // The capture has to exist before the bad call, because it counts what is logged from here on.
  // Index 3 is past the image's quads and costs one error, not a crash.
  engine::LogCapture log;
  image.SetSpriteSize(3, {1, 1});
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
  image.CreateSprite(0);
  EXPECT_EQ(image.SpriteCount(), 0);
}

// One control of each kind under test, parented to a recording container.
class ControlTest : public ::testing::Test {
 protected:
  // The parent and the caller get plain pointers and references, while owned keeps the control
  // alive for the whole test. Moving the unique_ptr into the vector does not move the control
  // itself, so ref stays valid, also when the vector grows.
  template <class T>
  T& Make(Rect rect) {
    auto control = std::make_unique<T>();
    control->SetRect(rect);
    T& ref = *control;
    parent.Add(&ref);
    owned.push_back(std::move(control));
    return ref;
  }
  std::vector<int> Commands() const {
    std::vector<int> out;
    for (auto& e : parent.events) out.push_back(e.command);
    return out;
  }
  RecordingContainer parent;
  std::vector<std::unique_ptr<UIControl>> owned;
};

TEST_F(ControlTest, ClickButtonFollowsItsFinger) {
  struct Case {
    const char* what;
    std::vector<UITouchInner> touches;
    int clicks;
  };
  const Case cases[] = {
      {"tap inside", {Began(10, 10), Ended(10, 10)}, 1},
      {"slide out and release", {Began(10, 10), Moved(200, 10), Ended(200, 10)}, 0},
      {"slide out and back", {Began(10, 10), Moved(200, 10), Moved(20, 10), Ended(20, 10)}, 1},
      {"press outside, slide in", {Began(200, 10), Moved(10, 10), Ended(10, 10)}, 0},
      {"another finger's release", {Began(10, 10, 0), Ended(10, 10, 1)}, 0},
  };
  // All rows share one parent, so its events are cleared each time. Buttons of earlier rows stay
  // in it at the same place, but touches go straight to b and never reach them.
  for (const Case& c : cases) {
    parent.events.clear();
    auto& b = Make<UIClickButton>(Rect(0, 0, 100, 50));
    for (const UITouchInner& t : c.touches) b.HandleInput(t);
    EXPECT_EQ(static_cast<int>(parent.events.size()), c.clicks) << c.what;
  }

  auto& b = Make<UIClickButton>(Rect(0, 0, 100, 50));
  EXPECT_FALSE(b.HandleInput(Began(200, 10)));
  EXPECT_TRUE(b.HandleInput(Began(10, 10)));
  EXPECT_EQ(b.GetState(), UIButtonBase::Pressed);
  EXPECT_FALSE(b.HandleInput(Moved(10, 10, 3)));  // not its finger
  EXPECT_TRUE(b.HandleInput(MakeTouch(engine::TouchPhase::Stationary, 10, 10)));
  // Leaving the rectangle drops the pressed look but not the finger. That is why the release
  // outside is still taken, without a click, and why sliding back in before the release does
  // click.
  EXPECT_TRUE(b.HandleInput(Moved(300, 10)));
  EXPECT_EQ(b.GetState(), UIButtonBase::Normal);
  EXPECT_TRUE(b.HandleInput(Ended(300, 10)));  // taken even outside
  b.HandleInput(Began(10, 10));
  // Reset forgets the finger too, so the release that follows is no longer the button's and is
  // refused.
  b.Reset();
  EXPECT_EQ(b.GetState(), UIButtonBase::Normal);
  EXPECT_FALSE(b.HandleInput(Ended(10, 10)));
}

TEST_F(ControlTest, PushButtonTogglesOnEachRelease) {
  auto& b = Make<UIPushButton>(Rect(0, 0, 100, 50));
  auto tap = [&] {
    EXPECT_TRUE(b.HandleInput(Began(10, 10)));
    EXPECT_TRUE(b.HandleInput(Moved(12, 10)));
    EXPECT_TRUE(b.HandleInput(Ended(12, 10)));
  };
  b.HandleInput(Began(10, 10));
  EXPECT_FALSE(b.Get());  // the look does not change on press
  b.HandleInput(Ended(10, 10));
  EXPECT_TRUE(b.Get());
  tap();
  EXPECT_FALSE(b.Get());
  // Set changes the state without an event. The taps report Down, then Up, and after this silent
  // change to down the next tap reports Up again, which gives two Up in a row.
  b.Set(true);
  tap();
  EXPECT_EQ(Commands(), (std::vector<int>{UIPushButton::Down, UIPushButton::Up, UIPushButton::Up}));

  b.HandleInput(Began(10, 10));
  // The button keeps its finger outside the rectangle and takes the release, but neither toggles
  // nor reports: the count stays at 3.
  EXPECT_TRUE(b.HandleInput(Ended(300, 10)));  // released outside: nothing changes
  EXPECT_EQ(parent.events.size(), 3u);
  EXPECT_FALSE(b.Get());
}

TEST_F(ControlTest, SelectButtonLatchesUntilCodeClearsIt) {
  auto& b = Make<UISelectButton>(Rect(0, 0, 100, 50));
  auto tap = [&] {
    b.HandleInput(Began(10, 10));
    b.HandleInput(Ended(10, 10));
  };
  tap();
  tap();  // already selected: nothing
  EXPECT_EQ(Commands(), (std::vector<int>{UISelectButton::Select}));
  EXPECT_EQ(b.GetState(), UIButtonBase::Pressed);
  // Clearing by code sends nothing, so the second Select in the list comes from the tap after it.
  b.Set(false);
  tap();
  EXPECT_EQ(Commands(), (std::vector<int>{UISelectButton::Select, UISelectButton::Select}));
  EXPECT_FALSE(b.HandleInput(Ended(10, 10)));  // finger forgotten
}

TEST_F(ControlTest, ImageClicksOnAReleaseOfAnyFingerItWasOffered) {
  auto& image = Make<UIImage>(Rect(0, 0, 50, 50));
  // The image notes a finger wherever it lands but returns false, so controls beneath are still
  // offered the touch. Only the place of the release decides: inside is a click and is taken,
  // outside is neither.
  EXPECT_FALSE(image.HandleInput(Began(300, 300)));  // remembered, not taken
  EXPECT_FALSE(image.HandleInput(Moved(10, 10)));
  EXPECT_TRUE(image.HandleInput(Ended(10, 10)));
  EXPECT_EQ(Commands(), (std::vector<int>{UIImage::Click}));
  EXPECT_FALSE(image.HandleInput(Ended(10, 10)));  // forgotten
  image.HandleInput(Began(10, 10));
  EXPECT_FALSE(image.HandleInput(Ended(60, 10)));
  EXPECT_EQ(parent.events.size(), 1u);
}

TEST_F(ControlTest, DragAreaStartsPastItsThresholds) {
  auto& move = Make<UIMove>(Rect(0, 0, 100, 100));
  move.SetMinX(10);
  move.SetMinY(10);
  // The press reports Begin yet returns false, which lets a button under the drag area be pressed
  // by the same finger.
  EXPECT_FALSE(move.HandleInput(Began(20, 20)));
  // The way is measured from the press at x = 20. Moves to 24 and 28 cover 4 and 8, not more than
  // 10, so they are taken but send nothing. At 32 the way is 12 and one Move carries all of it,
  // with no MovePos.
  EXPECT_TRUE(move.HandleInput(Moved(24, 20)));
  EXPECT_TRUE(move.HandleInput(Moved(28, 20)));
  EXPECT_TRUE(move.HandleInput(Moved(32, 20)));  // 12 > 10: one Move of the whole way
  // From here Move carries the step since the last touch, (35 - 32, 21 - 20) = (3, 1), and MovePos
  // the position itself.
  EXPECT_TRUE(move.HandleInput(Moved(35, 21)));  // under way: Move then MovePos
  EXPECT_FALSE(move.HandleInput(MakeTouch(engine::TouchPhase::Stationary, 35, 21)));
  // End is reported but the release is not taken, so it passes on to whatever lies beneath.
  EXPECT_FALSE(move.HandleInput(Ended(40, 22)));
  const std::vector<uikit_test::Event>& e = parent.events;
  ASSERT_EQ(e.size(), 5u);
  EXPECT_EQ(e[0].command, UIMove::Begin);
  EXPECT_EQ(e[0].wparam, 20);
  EXPECT_EQ(e[1].command, UIMove::Move);
  EXPECT_EQ(e[1].wparam, 12);
  EXPECT_EQ(e[1].lparam, 0);
  EXPECT_EQ(e[2].command, UIMove::Move);
  EXPECT_EQ(e[2].wparam, 3);
  EXPECT_EQ(e[2].lparam, 1);
  EXPECT_EQ(e[3].command, UIMove::MovePos);
  EXPECT_EQ(e[3].wparam, 35);
  EXPECT_EQ(e[4].command, UIMove::End);
  EXPECT_EQ(e[4].wparam, 40);
  EXPECT_EQ(e[4].lparam, 22);

  parent.events.clear();
  // Zero thresholds still need some movement: the move to the same point sends nothing, and half a
  // pixel is enough.
  move.SetMinX(0);
  move.SetMinY(0);
  move.HandleInput(Began(20, 20));
  move.HandleInput(Moved(20, 20));  // not strictly more than 0
  move.HandleInput(Moved(20.5f, 20));
  EXPECT_EQ(Commands(), (std::vector<int>{UIMove::Begin, UIMove::Move}));
  EXPECT_FALSE(move.HandleInput(Began(200, 20)));  // outside: nothing
  EXPECT_EQ(parent.events.size(), 2u);
}

// Controls in one shown panel: routing between siblings as a screen sees it.
class StackTest : public ::testing::Test {
 protected:
  // Events of the panel's controls arrive at the handler and their quads at root, so the tests
  // read touches from the one and drawing from the other.
  void SetUp() override {
    root.Add(&panel);
    panel.SetUIHandler(&handler);
    panel.Show();
  }
  RecordingContainer root;
  UIPanel panel;
  RecordingHandler handler;
};

TEST_F(StackTest, DragAreaOverAButtonSharesTapsAndKeepsDrags) {
  UIClickButton button;
  button.SetRect(Rect(0, 0, 100, 100));
  UIMove move;
  move.SetRect(Rect(0, 0, 100, 100));
  panel.Add(&button);
  // The control added last lies on top and is offered touches first. Its refusal of the press and
  // the release lets both go on to the button, hence the order Begin, End, Click.
  panel.Add(&move);

  panel.HandleInput(Began(10, 10));
  panel.HandleInput(Ended(10, 10));
  ASSERT_EQ(handler.events.size(), 3u);  // Begin, End from the drag area, Click from the button
  EXPECT_EQ(handler.events[0].control, &move);
  EXPECT_EQ(handler.events[1].command, UIMove::End);
  EXPECT_EQ(handler.events[2].control, &button);

  handler.events.clear();
  panel.HandleInput(Began(10, 10));
  panel.HandleInput(Moved(60, 10));  // taken by the drag area: the button never sees it
  panel.HandleInput(Moved(60, 90));
  EXPECT_EQ(button.GetState(), UIButtonBase::Pressed);
  // The button saw only the press and now this release. As (60, 90) is inside its rectangle, it
  // clicks in spite of the drag between them.
  panel.HandleInput(Ended(60, 90));
  EXPECT_EQ(handler.events.back().control, &button);  // its release still clicks it
}

TEST_F(StackTest, ImageAboveAButtonTakesTheReleaseOverIt) {
  UIClickButton button;
  button.SetRect(Rect(0, 0, 100, 100));
  UIImage image;
  // The image covers x from 80 to 180, so it overlaps the button between 80 and 100. The press at
  // 10 is on the button alone; the release at 90 is on both, and the image, being on top, gets it
  // first.
  image.SetRect(Rect(80, 0, 100, 100));
  panel.Add(&button);
  panel.Add(&image);
  panel.HandleInput(Began(10, 10));  // the image remembers it, the button captures it
  EXPECT_TRUE(panel.HandleInput(Ended(90, 10)));
  ASSERT_EQ(handler.events.size(), 1u);
  EXPECT_EQ(handler.events[0].control, &image);
  EXPECT_EQ(button.GetState(), UIButtonBase::Pressed);  // never saw the release
}

TEST_F(StackTest, BlockMakesTheAreaBeneathDeaf) {
  UIClickButton button;
  button.SetRect(Rect(0, 0, 100, 100));
  UIBlock block;
  block.SetRect(Rect(0, 0, 960, 640));
  panel.Add(&button);
  panel.Add(&block);
  // The block takes every phase, so nothing is left for the button. At x = 970, past its width of
  // 960, a press is not taken.
  for (auto t : {Began(10, 10), Moved(11, 10), Ended(11, 10)}) EXPECT_TRUE(panel.HandleInput(t));
  EXPECT_EQ(button.GetState(), UIButtonBase::Normal);
  EXPECT_TRUE(handler.events.empty());
  EXPECT_FALSE(panel.HandleInput(Began(970, 10)));
}

TEST_F(StackTest, ButtonLooksAndTheHoverQuad) {
  auto m = MakeMaterial("A");
  UIClickButton button;
  button.SetTexture(UIButtonBase::Normal, m, Rect(0, 0, 10, 10));
  button.SetTexture(UIButtonBase::Pressed, m, Rect(10, 0, 10, 10));
  button.SetTexture(UIButtonBase::Disabled, m, Rect(20, 0, 10, 10), {30, 30});
  button.SetRect(Rect(0, 0, 40, 20));
  button.SetHoverSprite(m, Rect(0, 10, 4, 4), {5, 0});
  panel.Add(&button);
  // Draws append to the list, so it is emptied first. The copy returned holds pointers to the
  // button's own quads, whose position and size can change later; each look is therefore checked
  // before the button is altered again.
  auto drawn = [&] {
    root.sprites.clear();
    panel.Draw();
    return root.sprites;
  };

  auto normal = drawn();
  ASSERT_EQ(normal.size(), 1u);
  EXPECT_EQ(normal[0]->TextureRect(), Rect(0, 0, 10, 10));
  // Quads are placed by their centre: (0 + 40 / 2, 0 + 20 / 2).
  EXPECT_EQ(normal[0]->Position(), Vector2(20, 10));

  button.HandleInput(Began(5, 5));
  button.SetRect(Rect(100, 0, 40, 20));  // the hover quad follows the rectangle
  auto pressed = drawn();
  ASSERT_EQ(pressed.size(), 2u);
  EXPECT_EQ(pressed[0]->TextureRect(), Rect(10, 0, 10, 10));
  EXPECT_EQ(pressed[1], button.HoverSprite());
  // The new centre is 100 + 20 = 120, and the hover offset of 5 makes 125. The quad is drawn after
  // the Pressed picture, so it lies over it.
  EXPECT_EQ(pressed[1]->Position(), Vector2(125, 10));

  button.SetEnable(false);
  auto disabled = drawn();
  // The finger is still down, yet a disabled button shows its Disabled picture alone, without the
  // hover quad.
  ASSERT_EQ(disabled.size(), 1u);
  EXPECT_EQ(disabled[0]->Size(), Vector2(30, 30));

  button.SetRotate(0.5f);
  EXPECT_EQ(button.GetRotate(), 0.5f);
  // Rotation leaves the hover quad upright, while a clip does reach it.
  EXPECT_EQ(button.HoverSprite()->Rotation(), 0);
  button.SetClip(Rect(0, 0, 1, 1));
  EXPECT_TRUE(button.HoverSprite()->Clip());
}

// A control set through its base moves and cuts its sprites as one set through its own kind.
TEST(ControlSetters, ThroughTheBaseActAsThroughTheKind) {
  auto m = MakeMaterial("A");
  struct Case {
    const char* kind;
    // Each call builds a fresh control, so a row can supply two equal ones: one set through its
    // own type, one through the base.
    std::function<std::unique_ptr<UIControl>()> make;
  };
  const Case cases[] = {
      {"image",
       [&] {
         auto c = std::make_unique<UIImage>();
         c->SetTexture(m, Rect(0, 0, 10, 10));
         return c;
       }},
      {"click button",
       [&] {
         auto c = std::make_unique<UIClickButton>();
         c->SetTexture(UIButtonBase::Normal, m, Rect(0, 0, 10, 10));
         c->SetHoverSprite(m, Rect(0, 10, 4, 4), {5, 0});
         return c;
       }},
      {"push button",
       [&] {
         auto c = std::make_unique<UIPushButton>();
         c->SetTexture(UIButtonBase::Normal, m, Rect(0, 0, 10, 10));
         return c;
       }},
  };
  const Rect rect(100, 40, 60, 20), clip(0, 0, 120, 50);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    RecordingContainer root;
    auto direct = c.make();
    auto viaBase = c.make();
    root.Add(direct.get());
    root.Add(viaBase.get());
    // The concrete setter, named on the concrete type.
    if (auto* image = dynamic_cast<UIImage*>(direct.get())) image->SetRect(rect);
    // A cast to a kind the control is not gives null, and that line is skipped.
    if (auto* click = dynamic_cast<UIClickButton*>(direct.get())) click->SetRect(rect);
    if (auto* push = dynamic_cast<UIPushButton*>(direct.get())) push->SetRect(rect);
    UIControl& base = *viaBase;
    // This has to reach the override of the concrete kind. If the base merely stored the
    // rectangle, hit testing would follow but the quads would stay behind, and the positions
    // compared below would differ.
    base.SetRect(rect);
    base.SetClip(clip);
    static_cast<UIControlVisible*>(direct.get())->SetClip(clip);

    direct->Draw();
    // Both controls draw into the same list, so the first half belongs to direct and the second to
    // viaBase, and sprite half + i is the twin of sprite i.
    size_t half = root.sprites.size();
    viaBase->Draw();
    ASSERT_EQ(root.sprites.size(), 2 * half);
    // Without this a kind that drew nothing would pass, as the loop would compare no sprites.
    ASSERT_GT(half, 0u);
    for (size_t i = 0; i < half; ++i) {
      EXPECT_EQ(root.sprites[half + i]->Position(), root.sprites[i]->Position());
      EXPECT_TRUE(root.sprites[half + i]->Clip());
      EXPECT_EQ(root.sprites[half + i]->ClipRect(), clip);
    }
    base.ClearClip();
    // Emptied so that the list holds only the control whose clip was cleared; direct still has its
    // own.
    root.sprites.clear();
    viaBase->Draw();
    for (UISprite* sprite : root.sprites) EXPECT_FALSE(sprite->Clip());
  }
}

}  // namespace
