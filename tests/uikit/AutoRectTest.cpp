// Design-space conversions on the three kinds of screen, and the small math helpers.
#include <gtest/gtest.h>

#include <string>

#include "UikitTestSupport.h"
#include "uikit/AutoRect.h"
#include "uikit/Math.h"

namespace {

using engine::Rect;
using engine::Vector2;

class AutoRectTest : public ::testing::Test {
 protected:
  // Screen size and ResolutionConstant::R are static, so they are reset on both sides of a test;
  // otherwise one test's screen would scale the next one's results.
  void SetUp() override { uikit_test::ResetToolkit(); }
  void TearDown() override { uikit_test::ResetToolkit(); }
};

TEST_F(AutoRectTest, ConversionsOnEachKindOfScreen) {
  struct Case {
    int w, h;
    float R;
    Rect pos;       // AutoPos of (100, 50, 200, 80)
    Vector2 point;  // AutoPos of (100, 50)
    float x0, y0;   // AutoX(0), AutoY(0)
    Rect tex;       // AutoTex of (100, 50, 200, 80)
    Platform platform;
    float fit = 1;  // the scale of a design fitted to the screen
  };
  // The rows follow from a 960x640 design. Shifted by (32, 64) it needs 992x704, which 1024x768
  // has and 1136x640 lacks. A fitted design takes the smaller ratio: for 800x480 that is
  // min(0.833, 0.75) = 0.75, making it 720 wide with a margin of (800 - 720) / 2 = 40, so x = 100
  // becomes 40 + 75 = 115.
  const Case cases[] = {
      {960, 640, 1, Rect(100, 50, 200, 80), {100, 50}, 0, 0, Rect(100, 50, 200, 80), Platform::iPhone4},
      {480, 320, 0.5f, Rect(50, 25, 100, 40), {50, 25}, 0, 0, Rect(50, 25, 100, 40), Platform::iPhone3GS},
      // Screens the (32, 64) shift fits.
      {1280, 720, 1, Rect(132, 114, 200, 80), {132, 114}, 32, 64, Rect(100, 50, 200, 80), Platform::IPad},
      {1024, 768, 1, Rect(132, 114, 200, 80), {132, 114}, 32, 64, Rect(100, 50, 200, 80), Platform::IPad},
      // Screens it does not: the design fitted and centred.
      {1136, 640, 1, Rect(188, 50, 200, 80), {188, 50}, 88, 0, Rect(100, 50, 200, 80), Platform::IPad},
      {800, 480, 1, Rect(115, 37.5f, 150, 60), {115, 37.5f}, 40, 0, Rect(100, 50, 200, 80), Platform::IPad, 0.75f},
      {960, 540, 1, Rect(75 + 84.375f, 42.1875f, 168.75f, 67.5f), {75 + 84.375f, 42.1875f}, 75, 0,
       Rect(100, 50, 200, 80), Platform::iPhone4, 0.84375f},
  };
  const Rect design(100, 50, 200, 80);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    engine::Screen::SetSize(c.w, c.h);
    // A scale that is wrong for each row, so the check of R below shows that AutoPos of a
    // rectangle sets it. That call has to come first, since the point overload can leave R as it
    // found it.
    ResolutionConstant::R = 0.75f;
    EXPECT_EQ(AutoRect::AutoPos(design), c.pos);
    EXPECT_EQ(ResolutionConstant::R, c.R);
    EXPECT_EQ(AutoRect::AutoPos(Vector2(100, 50)), c.point);
    EXPECT_EQ(AutoRect::AutoX(0), c.x0);
    EXPECT_EQ(AutoRect::AutoY(0), c.y0);
    EXPECT_EQ(AutoRect::AutoX(100), c.pos.x);
    EXPECT_EQ(AutoRect::AutoY(50), c.pos.y);
    EXPECT_EQ(AutoRect::AutoSize(design), Vector2(200, 80) * c.fit);  // unscaled unless fitted
    EXPECT_EQ(AutoRect::AutoSize(Vector2(200, 80)), Vector2(200, 80) * c.fit);
    EXPECT_EQ(AutoRect::AutoTex(design), c.tex);
    Rect value = AutoRect::AutoValuePos(design);
    // AutoValuePos scales but adds no shift or margin: on 800x480 x is 100 * 0.75 = 75, not 115.
    EXPECT_EQ(value, Rect(c.tex.x * c.fit, c.tex.y * c.fit, c.tex.width * c.fit, c.tex.height * c.fit));
    EXPECT_EQ(AutoRect::AutoTex(Vector2(100, 50)), c.tex.position());
    EXPECT_EQ(AutoRect::AutoValuePos(Vector2(100, 50)), c.tex.position() * c.fit);
    EXPECT_EQ(AutoRect::AutoValue(10), 10 * c.R * c.fit);
    EXPECT_EQ(AutoRect::GetPlatform(), c.platform);
  }
}

TEST_F(AutoRectTest, WhichOperationsResetTheScale) {
  engine::Screen::SetSize(960, 640);
  ResolutionConstant::R = 0.75f;  // as a screen may set it directly
  EXPECT_EQ(AutoRect::AutoValue(100), 75);
  AutoRect::GetPlatform();
  EXPECT_EQ(ResolutionConstant::R, 0.75f);
  // The point overload of AutoTex puts R back to 1 before it scales, so 100 stays 100 instead of
  // becoming 75.
  EXPECT_EQ(AutoRect::AutoTex(Vector2(100, 100)), Vector2(100, 100));
  EXPECT_EQ(ResolutionConstant::R, 1);

  // A point on an unknown width leaves the scale as it was.
  engine::Screen::SetSize(1024, 768);
  ResolutionConstant::R = 0.5f;
  EXPECT_EQ(AutoRect::AutoPos(Vector2(0, 0)), Vector2(32, 64));
  EXPECT_EQ(ResolutionConstant::R, 0.5f);
  // Unlike the point overload just above, the rectangle one resets R first: 32 + 100 = 132, where
  // a scale of 0.5 would give 82.
  EXPECT_EQ(AutoRect::AutoPos(Rect(100, 50, 200, 80)), Rect(132, 114, 200, 80));
  EXPECT_EQ(ResolutionConstant::R, 1);

  engine::Screen::SetSize(320, 480);
  AutoRect::ResetResolution();
  EXPECT_EQ(ResolutionConstant::R, 0.5f);
  engine::Screen::SetSize(640, 960);
  EXPECT_EQ(AutoRect::GetPlatform(), Platform::iPhone4);
  AutoRect::ResetResolution();
  EXPECT_EQ(ResolutionConstant::R, 1);
}

TEST(MathTest, SignificantFiguresCutsDigits) {
  struct Case {
    float value;
    int digits;
    float expected;
  };
  // The digit count covers every character of the printed number, sign and point included: 12.3456
  // cut to four is "12.3", -12.345 is "-12." and 0.5 cut to two is "0.". The rest is dropped, not
  // rounded, so 9.99999 gives 9.99. Widened to double, 0.45f is 0.44999998..., which would be cut
  // to 0.44.
  const Case cases[] = {
      {12.3456f, 4, 12.3f}, {0.12345f, 4, 0.12f}, {123.45f, 4, 123}, {1234.5f, 4, 1234},
      {9.99999f, 4, 9.99f}, {-12.345f, 4, -12},   {0.5f, 2, 0},      {5, 4, 5},
      // Cut from the single's own shortest digits, not from its widening to double.
      {0.45f, 4, 0.45f},    {0.5f - 0.05f, 4, 0.45f}, {1.1f, 4, 1.1f},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Math::SignificantFigures(c.value, c.digits), c.expected) << c.value;
}

TEST(MathTest, AddRectAndRandomRate) {
  EXPECT_EQ(Math::AddRect(Rect(1, 2, 3, 4), Rect(10, 20, -30, 40)), Rect(11, 22, -27, 44));
  int hits0 = 0, hits100 = 0, hits50 = 0;
  for (int i = 0; i < 1000; ++i) {
    hits0 += Math::RandomRate(0);
    hits100 += Math::RandomRate(100);
    hits50 += Math::RandomRate(50);
  }
  EXPECT_EQ(hits0, 0);
  EXPECT_EQ(hits100, 1000);
  // For 1000 even draws the standard deviation is about 16, so limits 150 away from 500 are
  // practically never crossed by chance.
  EXPECT_GT(hits50, 350);
  EXPECT_LT(hits50, 650);
}

}  // namespace
