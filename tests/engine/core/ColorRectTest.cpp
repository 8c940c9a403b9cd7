/*
 * Checks the value types for colours and rectangles: float colours compare exactly, Color32
 * converts to and from bytes, and Rect is kept as a corner plus a size. Expected values are
 * written out exactly, so changes in rounding, clamping or edge rules show up here.
 */
#include <gtest/gtest.h>

#include "tests/engine/core/MathAsserts.h"

namespace engine {
namespace {

TEST(Color, ConstantsAndArithmetic) {
  EXPECT_EQ(Color(), Color(0, 0, 0, 1));
  EXPECT_EQ(Color::clear(), Color(0, 0, 0, 0));
  EXPECT_EQ(Color::yellow(), Color(1, 0.92156863f, 0.015686275f, 1));
  EXPECT_EQ(Color::grey(), Color(0.5f, 0.5f, 0.5f));
  EXPECT_EQ(Color::white() * Color(0.5f, 0.25f, 1, 0.5f), Color(0.5f, 0.25f, 1, 0.5f));
  EXPECT_EQ(Color::white() * 0.5f, Color(0.5f, 0.5f, 0.5f, 0.5f));
  // Alpha takes part in the arithmetic too: 1 + 1 - 1 = 1.
  EXPECT_EQ(Color::red() + Color::green() - Color::black(), Color(1, 1, 0, 1));
  EXPECT_NE(Color(0.5f, 0, 0), Color(0.5f + 1e-6f, 0, 0));  // exact comparison
  // Lerp limits its factor to 1, so 2 gives the end colour and does not overshoot.
  EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 2), Color::white());
  EXPECT_EQ(Color::LerpUnclamped(Color::clear(), Color(1, 1, 1, 1), 0.5f),
            Color(0.5f, 0.5f, 0.5f, 0.5f));
  EXPECT_FLOAT_EQ(Color::white().grayscale(), 1);
  EXPECT_FLOAT_EQ(Color::red().grayscale(), 0.299f);
}

TEST(Color32, ConvertsByClampingAndRounding) {
  Color32 c = Color(1, 0.5f, 0, 0.25f);
  EXPECT_EQ(c, Color32(255, 128, 0, 64));  // 127.5 rounds to even, 63.75 up
  EXPECT_EQ(Color32(Color(-1, 2, 0.2f, 1)), Color32(0, 255, 51, 255));
  EXPECT_EQ(Color32(), Color32(0, 0, 0, 255));
  Color back = Color32(255, 51, 0, 128);
  EXPECT_EQ(back, Color(1, 51 / 255.0f, 0, 128 / 255.0f));
  // Every byte must survive the trip through float and back, so repeated conversion never drifts.
  for (int v = 0; v < 256; ++v) {
    auto b = static_cast<uint8_t>(v);
    ASSERT_EQ(Color32(Color(Color32(b, b, b, b))), Color32(b, b, b, b)) << v;
  }
  // Lerp truncates where conversion rounds: halfway to 255 is 127.5, which gives 127 here but 128
  // when converted from a float colour.
  EXPECT_EQ(Color32::Lerp(Color32(0, 0, 0, 0), Color32(255, 10, 100, 255), 0.5f),
            Color32(127, 5, 50, 127));
  EXPECT_EQ(Color32::Lerp(Color32(0, 0, 0, 0), Color32(255, 10, 100, 255), 3),
            Color32(255, 10, 100, 255));
}

TEST(Rect, ContainsItsMinEdgesButNotItsMaxEdges) {
  Rect r(10, 20, 30, 40);
  EXPECT_TRUE(r.Contains(Vector2(10, 20)));
  EXPECT_TRUE(r.Contains(Vector2(39.99f, 59.99f)));
  EXPECT_FALSE(r.Contains(Vector2(40, 30)));
  EXPECT_FALSE(r.Contains(Vector2(20, 60)));
  EXPECT_FALSE(r.Contains(Vector2(9.99f, 30)));
  EXPECT_TRUE(r.Contains(Vector3(15, 25, 100)));
  // A negative size makes the rectangle run back from (40, 60) to (10, 20). The point lies in that
  // area, but counts as inside only when the extra argument allows inverted rectangles.
  Rect inverted(40, 60, -30, -40);
  EXPECT_FALSE(inverted.Contains(Vector3(20, 30, 0)));
  EXPECT_TRUE(inverted.Contains(Vector3(20, 30, 0), true));
}

TEST(Rect, EdgesCornersAndOverlap) {
  Rect r = Rect::MinMaxRect(1, 2, 5, 8);
  EXPECT_EQ(r, Rect(1, 2, 4, 6));
  EXPECT_EQ(r.center(), Vector2(3, 5));
  EXPECT_EQ(r.xMax(), 5);
  EXPECT_EQ(r.size(), Vector2(4, 6));
  r.SetXMin(0);
  EXPECT_EQ(r, Rect(0, 2, 5, 6));  // xMax stays
  r.SetYMax(10);
  EXPECT_EQ(r, Rect(0, 2, 5, 8));
  // Moving the centre keeps the 5 by 8 size, so the corner becomes (0 - 2.5, 0 - 4).
  r.SetCenter(Vector2(0, 0));
  EXPECT_EQ(r, Rect(-2.5f, -4, 5, 8));

  Rect a(0, 0, 10, 10);
  EXPECT_TRUE(a.Overlaps(Rect(9, 9, 5, 5)));
  EXPECT_FALSE(a.Overlaps(Rect(10, 0, 5, 5)));  // touching edges only
  EXPECT_FALSE(a.Overlaps(Rect(-5, 20, 30, 5)));
  // A rectangle wholly inside overlaps even though no edges cross.
  EXPECT_TRUE(a.Overlaps(Rect(2, 2, 1, 1)));
}

}  // namespace
}  // namespace engine
