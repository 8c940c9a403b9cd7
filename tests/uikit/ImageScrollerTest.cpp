// The image scroller on a running screen at 64 frames per second (exact binary time steps):
// dragging, the glide and snap after a release, long press and pull-out, layout, clipping and
// drawing order.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "UikitTestSupport.h"
#include "uikit/UIImageScroller.h"

namespace {

using engine::Rect;
using engine::Vector2;
using uikit_test::Began;
using uikit_test::Ended;
using uikit_test::Event;
using uikit_test::MakeMaterial;
using uikit_test::Moved;
using uikit_test::ScreenTest;

// Also notes the scroller's selection at the moment each event arrives.
class SelectionProbe : public UIHandler {
 public:
  const UIImageScroller* scroller = nullptr;
  std::vector<Event> events;
  std::vector<int> selectionAtEvent;
  void HandleEvent(UIControl* control, int command, float wparam, float lparam) override {
    events.push_back({control, command, wparam, lparam});
    selectionAtEvent.push_back(scroller->GetSelection());
  }
  std::vector<int> Commands() const {
    std::vector<int> out;
    for (const Event& e : events) out.push_back(e.command);
    return out;
  }
};

// A vertical scroller over the clip rectangle (100, 100, 200, 300) with 100 x 100 icons: the
// centre slot is at y 200, and image i is on it when the scroll position is 200 + 100 i.
class ImageScrollerTest : public ScreenTest {
 protected:
  ImageScrollerTest() : ScreenTest(64) {}
  static constexpr Rect kClip{100, 100, 200, 300};

  void SetUp() override {
    ScreenTest::SetUp();
    probe.scroller = nullptr;
    manager->SetUIHandler(&probe);
  }

  UIImageScroller& Build(int images, ScrollerDir dir = ScrollerDir::Vertical,
                         Rect clip = kClip, bool scalable = false) {
    scroller = std::make_unique<UIImageScroller>(clip, clip, 1, Vector2(100, 100), dir, scalable);
    scroller->SetImageSpacing({100, 100});
    for (int i = 0; i < images; ++i) {
      auto image = std::make_unique<UIImage>();
      image->SetTexture(MakeMaterial("img" + std::to_string(i)), Rect(0, 0, 100, 100));
      scroller->Adopt(std::move(image));
    }
    scroller->EnableScroll();
    scroller->AddOverlay(MakeMaterial("lock"), Rect(0, 0, 40, 40));
    scroller->SetMaskImage(MakeMaterial("mask"), Rect(0, 0, 100, 100));
    scroller->SetCenterFrameTexture(MakeMaterial("frame"), Rect(0, 0, 120, 120));
    manager->Add(scroller.get());
    scroller->Show();
    probe.scroller = scroller.get();
    return *scroller;
  }
  void Touch(const UITouchInner& t) { manager->HandleInput(t); }
  std::vector<std::string> DrawnNames() const {
    std::vector<std::string> names;
    for (Sprite* s : Drawn()) names.push_back(s->Material() ? s->Material()->name : "-");
    return names;
  }

  std::unique_ptr<UIImageScroller> scroller;
  SelectionProbe probe;
};

TEST_F(ImageScrollerTest, FlickGlidesOneFrameClampedThenSnaps) {
  UIImageScroller& s = Build(5);
  sim->Frames(1);
  EXPECT_FLOAT_EQ(s.ScrollerPos(), 200);

  Touch(Began(150, 250));
  Touch(Moved(150, 260));  // the first movement: Move alone
  Touch(Moved(150, 310));  // a last step of 50
  EXPECT_FLOAT_EQ(s.ScrollerPos(), 260);
  Touch(Ended(150, 310));
  EXPECT_EQ(s.Velocity(), Vector2(0, 30));  // clamped to 30

  // One frame of glide at 30 less friction (29.0625 x 1/64 x 100 = 45.41 px) brings image 1
  // within half a spacing of the centre: its selection stops the glide and the snap lands on it.
  sim->Frames(1);
  EXPECT_FLOAT_EQ(s.ScrollerPos(), 300);
  EXPECT_EQ(s.Velocity(), Vector2(0, 0));
  EXPECT_EQ(s.GetSelection(), 1);
  ASSERT_EQ(probe.events.size(), 1u);
  EXPECT_EQ(probe.events[0].control, &s);
  EXPECT_EQ(probe.events[0].command, UIImageScroller::ScrollSelect);
  EXPECT_EQ(probe.events[0].wparam, 1);
  EXPECT_EQ(probe.selectionAtEvent[0], 0);  // reported before the selection changed

  sim->Frames(3);
  EXPECT_FLOAT_EQ(s.ScrollerPos(), 300);
  EXPECT_EQ(probe.events.size(), 1u);
}

TEST_F(ImageScrollerTest, FarOffStripMovesAt1000PixelsPerSecondAndLandsExactly) {
  UIImageScroller& s = Build(3);
  s.SetImageSpacing({300, 300});  // image 0 stays the selection while 100 px off
  Touch(Began(150, 250));
  Touch(Moved(150, 350));  // +100
  Touch(Moved(150, 350));  // a last step of 0: no glide
  Touch(Ended(150, 350));
  EXPECT_FLOAT_EQ(s.ScrollerPos(), 300);

  const float expected[] = {284.375f, 268.75f, 253.125f, 237.5f, 221.875f, 206.25f, 200, 200};
  for (float pos : expected) {
    sim->Frames(1);
    EXPECT_FLOAT_EQ(s.ScrollerPos(), pos);
  }
  EXPECT_EQ(s.GetSelection(), 0);
  EXPECT_TRUE(probe.events.empty());
}

TEST_F(ImageScrollerTest, DraggingUpReportsEachImageAndStopsAtTheEnds) {
  UIImageScroller& s = Build(5);
  Touch(Began(150, 250));
  Touch(Moved(150, 200));  // downward past the first image
  sim->Frames(1);
  EXPECT_FLOAT_EQ(s.ScrollerPos(), 200);  // clamped

  float y = 200;
  for (int step = 0; step < 14; ++step) {
    y += 40;
    Touch(Moved(150, y));
    sim->Frames(1);
  }
  EXPECT_FLOAT_EQ(s.ScrollerPos(), 600);  // clamped at the last image
  std::vector<float> reported;
  for (const Event& e : probe.events) {
    EXPECT_EQ(e.command, UIImageScroller::ScrollSelect);
    reported.push_back(e.wparam);
  }
  EXPECT_EQ(reported, (std::vector<float>{1, 2, 3, 4}));
  EXPECT_EQ(s.GetSelection(), 4);

  Touch(Ended(150, y));
  sim->Frames(2);
  EXPECT_FLOAT_EQ(s.ScrollerPos(), 600);
  EXPECT_EQ(probe.events.size(), 4u);
}

TEST_F(ImageScrollerTest, SetSelectionJumpsWithoutAnEvent) {
  UIImageScroller& s = Build(5);
  s.SetSelection(3);
  EXPECT_FLOAT_EQ(s.ScrollerPos(), 500);
  sim->Frames(2);
  EXPECT_EQ(s.GetSelection(), 3);
  EXPECT_FLOAT_EQ(s.ScrollerPos(), 500);
  EXPECT_TRUE(probe.events.empty());
  EXPECT_EQ(s.GetCenterRect(), Rect(150, 200, 100, 100));

  engine::LogCapture log;
  s.SetSelection(5);  // no such image: refused
  EXPECT_EQ(s.GetSelection(), 3);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
}

TEST_F(ImageScrollerTest, LayoutStacksAtTheEdgesClipsAndDrawsTheSelectionOnTop) {
  UIImageScroller& s = Build(5);
  s.SetOverlay(2, 0);
  s.SetOverlay(0, 0);
  s.Controls()[3]->SetVisible(false);  // the scroller draws its images whatever their flags
  sim->Frames(1);

  // Image 0 on the centre slot, image 1 one slot lower, the rest waiting at 1.5 slots.
  const float ys[] = {200, 100, 50, 50, 50};
  for (int i = 0; i < 5; ++i) {
    auto* image = static_cast<UIImage*>(s.Controls()[static_cast<size_t>(i)]);
    EXPECT_EQ(image->Rect(), Rect(150, ys[i], 100, 100)) << i;
    for (UIImage* part : {image, s.OverlayImage(i), s.MaskImage(i)}) {
      EXPECT_TRUE(part->GetSprite(0)->Clip()) << i;
      EXPECT_EQ(part->GetSprite(0)->ClipRect(), kClip) << i;
      EXPECT_EQ(part->GetSprite(0)->Position(), Vector2(200, ys[i] + 50)) << i;
    }
  }
  EXPECT_EQ(s.CenterFrameImage()->Rect(), Rect(140, 190, 120, 120));

  EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"img4", "mask", "img3", "mask", "img2", "lock",
                                                    "mask", "img1", "mask", "frame", "img0",
                                                    "lock"}));

  // While a finger drags, the frame goes under the strip.
  Touch(Began(150, 250));
  Touch(Moved(150, 252));
  sim->Frames(1);
  EXPECT_EQ(DrawnNames().front(), "frame");
  EXPECT_EQ(DrawnNames().back(), "lock");

  s.Hide();
  sim->Frames(1);
  EXPECT_TRUE(Drawn().empty());
}

TEST_F(ImageScrollerTest, ScalableImagesShrinkAwayFromTheCentre) {
  UIImageScroller& s = Build(3, ScrollerDir::Vertical, kClip, true);
  sim->Frames(1);
  auto size = [&](int i) {
    return static_cast<UIImage*>(s.Controls()[static_cast<size_t>(i)])->GetSprite(0)->Size();
  };
  EXPECT_EQ(size(0), Vector2(100, 100));
  // Image 1's centre is 100 below the clip centre: k = 1 - 100 / 300.
  const float k = 1 - 100.0f / 300.0f;
  EXPECT_NEAR(size(1).x, 100 * k, 1e-4);
  EXPECT_NEAR(s.MaskImage(1)->GetSprite(0)->Size().y, 100 * k, 1e-4);
  EXPECT_NEAR(s.OverlayImage(1)->GetSprite(0)->Size().x, 40 * k, 1e-4);
}

TEST_F(ImageScrollerTest, HorizontalStripShrinksTheOthersAndLeavesMasksUnclipped) {
  const Rect clip(100, 100, 400, 100);
  UIImageScroller& s = Build(3, ScrollerDir::Horizontal, clip);
  EXPECT_FLOAT_EQ(s.CenterPos(), 250);
  sim->Frames(1);
  for (int i = 0; i < 3; ++i) {
    auto* image = static_cast<UIImage*>(s.Controls()[static_cast<size_t>(i)]);
    EXPECT_EQ(image->Rect(), Rect(250 + 100.0f * static_cast<float>(i), 100, 100, 100)) << i;
    const float k = i == 0 ? 1.0f : 0.7f;
    EXPECT_NEAR(image->GetSprite(0)->Size().x, 100 * k, 1e-4) << i;
    EXPECT_NEAR(s.OverlayImage(i)->GetSprite(0)->Size().x, 40 * k, 1e-4) << i;
    EXPECT_TRUE(image->GetSprite(0)->Clip());
    EXPECT_FALSE(s.MaskImage(i)->GetSprite(0)->Clip());
  }
  // Dragging left brings higher indices to the centre. The glide moves in whole pixels:
  // trunc(-29.0625 x 1/64 x 100) = -45 from 150, then the snap toward 150 adds 15.625.
  Touch(Began(300, 150));
  Touch(Moved(200, 150));
  Touch(Ended(200, 150));
  sim->Frames(1);
  EXPECT_EQ(s.GetSelection(), 1);
  EXPECT_FLOAT_EQ(s.ScrollerPos(), 120.625f);
  sim->Frames(2);
  EXPECT_FLOAT_EQ(s.ScrollerPos(), 150);
}

class LongPressTest : public ImageScrollerTest {
 protected:
  void SetUp() override {
    ImageScrollerTest::SetUp();
    Build(5).EnableLongPress();
    sim->Frames(1);
  }
};

TEST_F(LongPressTest, HoldingTheCentreImageForMoreThanASecondPicksItUp) {
  scroller->SetSelection(2);
  sim->Frames(1);
  Touch(Began(160, 210));  // on the centre slot
  sim->Frames(64);         // exactly 1 s: not yet
  EXPECT_TRUE(probe.events.empty());
  sim->Frames(1);
  ASSERT_EQ(probe.Commands(), (std::vector<int>{UIImageScroller::PressSelect}));
  EXPECT_EQ(probe.events[0].wparam, 2);
  EXPECT_EQ(scroller->LongPressSelectionIndex(), 2);
  sim->Frames(30);
  EXPECT_EQ(probe.events.size(), 1u);  // reported once

  // Picked up: moves report the finger and no longer scroll.
  const float pos = scroller->ScrollerPos();
  Touch(Moved(160, 240));  // the first movement brings Move alone
  Touch(Moved(220, 300));
  sim->Frames(1);
  EXPECT_FLOAT_EQ(scroller->ScrollerPos(), pos);
  ASSERT_EQ(probe.events.size(), 2u);
  EXPECT_EQ(probe.events[1].command, UIImageScroller::DragMove);
  EXPECT_EQ(Vector2(probe.events[1].wparam, probe.events[1].lparam), Vector2(220, 300));

  Touch(Ended(400, 500));
  ASSERT_EQ(probe.events.size(), 3u);
  EXPECT_EQ(probe.events[2].command, UIImageScroller::PressEnd);
  EXPECT_EQ(Vector2(probe.events[2].wparam, probe.events[2].lparam), Vector2(400, 500));
  EXPECT_EQ(scroller->LongPressSelectionIndex(), -1);
}

TEST_F(LongPressTest, SidewaysPullPicksUpTheSelectionFromAnyImage) {
  Touch(Began(160, 120));  // image 1, not the centre slot: no long press starts
  sim->Frames(80);
  EXPECT_TRUE(probe.events.empty());
  Touch(Moved(166, 120));
  Touch(Moved(170, 120));  // 10 px sideways: not more than 10
  EXPECT_TRUE(probe.events.empty());
  Touch(Moved(171, 120));
  ASSERT_EQ(probe.Commands(), (std::vector<int>{UIImageScroller::PressSelect}));
  EXPECT_EQ(probe.events[0].wparam, 0);
  Touch(Moved(250, 120));
  EXPECT_EQ(probe.Commands().back(), UIImageScroller::DragMove);
}

TEST_F(LongPressTest, VerticalPullScrollsAndCancelsThePendingPress) {
  Touch(Began(160, 210));
  sim->Frames(10);
  Touch(Moved(160, 240));
  Touch(Moved(161, 260));  // mostly vertical: no pull-out
  sim->Frames(80);
  EXPECT_TRUE(probe.events.empty() ||
              probe.Commands() == std::vector<int>(probe.events.size(),
                                                   UIImageScroller::ScrollSelect));
  EXPECT_EQ(scroller->LongPressSelectionIndex(), -1);
  EXPECT_GT(scroller->ScrollerPos(), 200);

  probe.events.clear();
  Touch(Ended(161, 260));  // every release reports, picked up or not
  EXPECT_EQ(probe.Commands(), (std::vector<int>{UIImageScroller::PressEnd}));
}

TEST_F(LongPressTest, HiddenScrollerLetsNoPressMature) {
  Touch(Began(160, 210));
  scroller->Hide();
  sim->Frames(100);
  EXPECT_TRUE(probe.events.empty());
  scroller->Show();
  sim->Frames(1);
  EXPECT_EQ(probe.Commands(), (std::vector<int>{UIImageScroller::PressSelect}));
}

TEST_F(ImageScrollerTest, ClearEmptiesTheStripForARefill) {
  UIImageScroller& s = Build(4);
  s.SetSelection(2);
  s.Clear();
  EXPECT_TRUE(s.Controls().empty());
  sim->Frames(1);  // nothing to draw, nothing breaks
  EXPECT_TRUE(Drawn().empty());
  engine::LogCapture log;
  s.SetOverlay(0, 0);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);

  for (int i = 0; i < 2; ++i) {
    auto image = std::make_unique<UIImage>();
    image->SetTexture(MakeMaterial("new" + std::to_string(i)), Rect(0, 0, 100, 100));
    s.Adopt(std::move(image));
  }
  s.EnableScroll();
  s.AddOverlay(MakeMaterial("badge"), Rect(0, 0, 40, 40));
  s.SetOverlay(1, 0);
  EXPECT_EQ(s.Controls().size(), 3u);
  EXPECT_EQ(s.Controls().back(), s.DragArea());
  EXPECT_EQ(s.GetSelection(), 0);
  sim->Frames(1);
  EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"new1", "badge", "mask", "frame", "new0"}));
}

// Refills the strip with fresh images from inside the scroller's own report.
class RefillOnSelect : public UIHandler {
 public:
  UIImageScroller* scroller = nullptr;
  int refills = 0;
  int images = 0;
  void HandleEvent(UIControl*, int command, float, float) override {
    if (command != UIImageScroller::ScrollSelect || refills++ > 0) return;
    scroller->Clear();
    for (int i = 0; i < images; ++i) {
      auto image = std::make_unique<UIImage>();
      image->SetTexture(MakeMaterial("re" + std::to_string(i)), Rect(0, 0, 100, 100));
      scroller->Adopt(std::move(image));
    }
    if (images > 0) scroller->EnableScroll();
  }
};

TEST_F(ImageScrollerTest, AHandlerMayClearOrRefillTheStripWhileItScrolls) {
  for (int images : {0, 2, 5}) {
    UIImageScroller& s = Build(5);
    RefillOnSelect refill;
    refill.scroller = &s;
    refill.images = images;
    manager->SetUIHandler(&refill);
    Touch(Began(150, 250));
    Touch(Moved(150, 260));
    Touch(Moved(150, 310));  // image 1 reaches the centre in the next frame step
    sim->Frames(1);
    EXPECT_EQ(refill.refills, 1) << images;
    EXPECT_EQ(s.Controls().size(), images > 0 ? static_cast<size_t>(images) + 1 : 0u) << images;
    Touch(Ended(150, 310));
    sim->Frames(2);
    auto names = DrawnNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), "re0"), images > 0 ? 1 : 0) << images;
    EXPECT_EQ(std::count(names.begin(), names.end(), "img1"), 0) << images;
    manager->Remove(&s);
    manager->SetUIHandler(&probe);
  }
}

}  // namespace
