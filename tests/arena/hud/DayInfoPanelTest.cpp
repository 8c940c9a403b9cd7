#include <gtest/gtest.h>

#include <array>

#include "arena/hud/DayInfoPanel.h"
#include "arena/hud/GameUITexturePosition.h"
#include "engine/core/Clock.h"
#include "tests/arena/menus/FrontFixture.h"
#include "uikit/UISprite.h"

namespace {

// The banner on a 1440 x 720 screen, where the toolkit shifts design places by (32, 64): the
// label rests at 332 + 32 + 500 = 864 and digit slot i at 512 + 59 i + 32 + 500.
class DayInfoPanelTest : public front_test::FrontTest {
 protected:
  void SetUp() override {
    Fresh(1440, 720);
    panel = std::make_unique<DayInfoPanel>();
    panel->SetDay(42);
    panel->Show();
    shownAt = sim->frame();
  }
  // Runs to `frames` frames after Show, animating every frame as the HUD does.
  void At(int frames) {
    while (sim->frame() < shownAt + frames) {
      sim->Frames(1);
      panel->UpdateAnimation();
    }
  }
  float LabelX() const { return panel->DayImage().Rect().x; }
  float SlotX(int i) const { return panel->NumberImage(i).Rect().x; }
  engine::Vector2 LabelSize() const { return panel->DayImage().GetSprite(0)->Size(); }
  engine::Vector2 SlotSize(int i) const { return panel->NumberImage(i).GetSprite(0)->Size(); }

  std::unique_ptr<DayInfoPanel> panel;
  int shownAt = 0;
};

TEST_F(DayInfoPanelTest, SlidesInPopsRestsAndSlidesOut) {
  struct Step {
    int frame;
    float label, slot0, slot2;
  } steps[] = {
      {15, 1364, 2544, 4662},   // t 0.25: everything still on its way in at 2000 px/s
      {36, 864, 1844, 3962},    // t 0.6: the label at rest
      {66, 864, 1044, 2962},    // t 1.1: the first digit at rest
      {180, 864, 1044, 1162},   // t 3: all at rest
      {255, 300, 480, 598},     // t 4.25: sliding out to the left
  };
  for (const Step& s : steps) {
    At(s.frame);
    EXPECT_NEAR(LabelX(), s.label, 0.1) << s.frame;
    EXPECT_NEAR(SlotX(0), s.slot0, 0.1) << s.frame;
    EXPECT_NEAR(SlotX(2), s.slot2, 0.1) << s.frame;
    EXPECT_EQ(panel->DayImage().Rect().y, 350) << s.frame;
  }
}

TEST_F(DayInfoPanelTest, EachSpritePopsToOneAndAHalfTimesItsCellWhenItArrives) {
  const engine::Rect digit = GameUITexturePosition::GetNumberRect(0);
  At(29);  // t just under 0.5: not arrived, no pop yet
  EXPECT_EQ(LabelSize(), engine::Vector2(210, 108));
  At(36);  // t 0.6: 0.1 s after arriving
  EXPECT_NEAR(LabelSize().x, 315, 0.5);
  EXPECT_NEAR(LabelSize().y, 162, 0.5);
  At(66);  // t 1.1: the first digit's pop
  EXPECT_NEAR(SlotSize(0).x, 1.5f * digit.width, 0.5);
  EXPECT_NEAR(SlotSize(0).y, 1.5f * digit.height, 0.5);
  At(180);
  EXPECT_NEAR(LabelSize().x, 210, 20);
}

TEST_F(DayInfoPanelTest, StandsStillWhileTimeIsFrozenAndStopsAfterFifteenSeconds) {
  At(15);
  float x = LabelX();
  engine::Time::SetTimeScale(0);
  At(75);
  EXPECT_EQ(LabelX(), x);
  engine::Time::SetTimeScale(1);
  At(60 * 15 + 75 - 2);
  float last = LabelX();
  At(60 * 15 + 75 + 60);
  EXPECT_EQ(LabelX(), last);
}

TEST_F(DayInfoPanelTest, DigitsFillTheSlotsFromTheLeftAndBlanksShowNothing) {
  struct Case {
    int day;
    std::array<int, 3> digits;
  } cases[] = {{7, {7, -1, -1}}, {42, {4, 2, -1}}, {105, {1, 0, 5}}, {999, {9, 9, 9}}, {1234, {9, 9, 9}}};
  for (const Case& c : cases) {
    panel->SetDay(c.day);
    for (int i = 0; i < 3; ++i) {
      int d = c.digits[static_cast<size_t>(i)];
      EXPECT_EQ(panel->Digit(i), d) << c.day << " slot " << i;
      EXPECT_EQ(panel->NumberImage(i).Visible(), d >= 0) << c.day << " slot " << i;
      if (d >= 0) {
        EXPECT_EQ(panel->NumberImage(i).GetSprite(0)->TextureRect(), GameUITexturePosition::GetNumberRect(d));
      }
    }
  }
}

}  // namespace
