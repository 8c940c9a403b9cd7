// Corners, texture coordinates and their caching for plain and clipped quads.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "UikitTestSupport.h"
#include "uikit/Sprite.h"
#include "uikit/UISprite.h"

namespace {

using engine::Rect;
using engine::Vector2;
using engine::Vector3;
using uikit_test::MakeMaterial;

// Checks the corners and texture coordinates that plain and clipped quads hand out, and which
// setters make those cached values stale. The Expect helpers read Vertices() and UV(), and a read
// also refreshes the cache, so a test about staleness has to read first and change something
// afterwards. The clipped tests all start from ClippedQuad, so only the clip, flip, rotation or
// position differs between them.
void ExpectCorner(const Vector3& v, float x, float y, const char* what) {
  EXPECT_FLOAT_EQ(v.x, x) << what;
  EXPECT_FLOAT_EQ(v.y, y) << what;
  EXPECT_EQ(v.z, 0) << what;
}

// Corners 0 upper-left, 1 upper-right, 2 lower-right, 3 lower-left of an axis-aligned box.
void ExpectBox(Sprite& s, float x0, float y0, float x1, float y1) {
  const auto& v = s.Vertices();
  ExpectCorner(v[0], x0, y1, "upper-left");
  ExpectCorner(v[1], x1, y1, "upper-right");
  ExpectCorner(v[2], x1, y0, "lower-right");
  ExpectCorner(v[3], x0, y0, "lower-left");
}

// V grows upwards while texture pixels count down from the top, so an unflipped quad has vT
// greater than vB.
void ExpectUV(Sprite& s, float uL, float uR, float vT, float vB) {
  const auto& uv = s.UV();
  ExpectCorner(uv[0], uL, vT, "uv upper-left");
  ExpectCorner(uv[1], uR, vT, "uv upper-right");
  ExpectCorner(uv[2], uR, vB, "uv lower-right");
  ExpectCorner(uv[3], uL, vB, "uv lower-left");
}

TEST(SpriteTest, UnrotatedOriginIsCutTowardZero) {
  struct Case {
    Vector2 position, size;
    float x0, y0;
  };
  const Case cases[] = {
      {{10.7f, 20.2f}, {5, 5}, 8, 17},       // 8.2, 17.7 cut down
      {{-0.6f, 3}, {1, 2}, -1, 2},           // -1.1 cut up to -1: origins below zero move right
      {{0.5f, 0.5f}, {3.5f, 3.5f}, -1, -1},  // -1.25 -> -1; the size stays fractional
  };
  for (const Case& c : cases) {
    Sprite s;
    s.SetPosition(c.position);
    s.SetSize(c.size);
    // Only the origin is cut. The far corner is the cut origin plus the full size, so the width
    // survives: in the last case -1 + 3.5 = 2.5.
    ExpectBox(s, c.x0, c.y0, c.x0 + c.size.x, c.y0 + c.size.y);
  }
}

TEST(SpriteTest, OnlyAnExactZeroRotationSnaps) {
  Sprite s;
  s.SetPosition({10.7f, 20.2f});
  s.SetSize({4, 2});
  // Even a tiny rotation leaves the origin uncut: 10.7 - 2 = 8.7 and 20.2 - 1 = 19.2, where a
  // rotation of exactly zero would give 8 and 19.
  s.SetRotation(1e-6f);
  EXPECT_NEAR(s.Vertices()[3].x, 8.7f, 1e-4f);
  EXPECT_NEAR(s.Vertices()[3].y, 19.2f, 1e-4f);

  // A quarter turn: corner 0 comes from (-hx, +hy) turned to (-hy, -hx).
  s.SetRotation(std::numbers::pi_v<float> / 2);
  // With half sizes 2 and 1, corner 0 lands at (-1, -2) from the centre and the opposite corner 2
  // at (1, 2).
  const auto& v = s.Vertices();
  EXPECT_NEAR(v[0].x, 10.7f - 1, 1e-5f);
  EXPECT_NEAR(v[0].y, 20.2f - 2, 1e-5f);
  EXPECT_NEAR(v[2].x, 10.7f + 1, 1e-5f);
  EXPECT_NEAR(v[2].y, 20.2f + 2, 1e-5f);
}

TEST(SpriteTest, TextureCoordinatesAndFlips) {
  struct Case {
    bool flipX, flipY;
    float uL, uR, vT, vB;
  };
  // Texture 100 x 50, rectangle from (10, 5) to (30, 15) measured from the top.
  const Case cases[] = {
      {false, false, 0.1f, 0.3f, 0.9f, 0.7f},
      {true, false, 0.3f, 0.1f, 0.9f, 0.7f},
      {false, true, 0.1f, 0.3f, 0.7f, 0.9f},
      {true, true, 0.3f, 0.1f, 0.7f, 0.9f},  // half a turn
  };
  // Unflipped, U is 10 / 100 and 30 / 100, and V is 1 - 5 / 50 = 0.9 and 1 - 15 / 50 = 0.7. A flip
  // swaps the two U or the two V values and changes nothing else.
  for (const Case& c : cases) {
    Sprite s;
    s.SetMaterial(MakeMaterial("A", 100, 50));
    s.SetTextureRect(Rect(10, 5, 20, 10));
    s.SetFlipX(c.flipX);
    s.SetFlipY(c.flipY);
    ExpectUV(s, c.uL, c.uR, c.vT, c.vB);
  }
}

TEST(SpriteTest, SettersMarkOnlyWhatDependsOnThem) {
  Sprite s;
  s.SetMaterial(MakeMaterial("A"));
  // These reads clear both stale marks; without them a later check could not tell a setter's mark
  // from one left over.
  s.Vertices();
  s.UV();
  ASSERT_FALSE(s.VerticesStale());
  ASSERT_FALSE(s.UVStale());

  s.SetColor(engine::Color::red());
  EXPECT_FALSE(s.VerticesStale());
  EXPECT_FALSE(s.UVStale());

  s.SetFlipX(true);
  EXPECT_FALSE(s.VerticesStale());
  EXPECT_TRUE(s.UVStale());
  // Clears the mark left by the flip, so that the next UVStale check sees the effect of the move
  // alone.
  s.UV();

  s.SetPosition({3, 3});
  EXPECT_TRUE(s.VerticesStale());
  EXPECT_FALSE(s.UVStale());
  s.Vertices();

  // Layers run from 0 to 15. A value outside is dropped without marking the vertices, while an
  // accepted change of layer does mark them.
  for (int bad : {16, -1}) {
    s.SetLayer(bad);
    EXPECT_EQ(s.Layer(), 0);
    EXPECT_FALSE(s.VerticesStale());
  }
  s.SetLayer(15);
  EXPECT_EQ(s.Layer(), 15);
  EXPECT_TRUE(s.VerticesStale());
}

TEST(SpriteTest, MaterialWithoutTextureGivesFiniteCoordinates) {
  Sprite s;
  // This material has no texture and so no width or height to divide by; the coordinates must
  // still not become infinite or NaN.
  s.SetMaterial(std::make_shared<engine::Material>());
  s.SetTextureRect(Rect(0, 0, 1, 1));
  for (const auto& uv : s.UV()) {
    EXPECT_TRUE(std::isfinite(uv.x));
    EXPECT_TRUE(std::isfinite(uv.y));
  }
}

// A 20 x 20 quad at (0, 0)-(20, 20) showing texture pixels (0, 0)-(20, 20) of a 100 x 100
// texture.
UISprite ClippedQuad(Rect clip) {
  UISprite s;
  s.SetMaterial(MakeMaterial("A", 100, 100));
  s.SetTextureRect(Rect(0, 0, 20, 20));
  s.SetPosition({10, 10});
  s.SetSize({20, 20});
  s.SetClip(clip);
  return s;
}

TEST(UISpriteTest, ClipCutsCornersAndTexturePixelForPixel) {
  struct Case {
    const char* what;
    Rect clip;
    float x0, y0, x1, y1;      // corners
    float tx0, ty0, tx1, ty1;  // texture pixels kept, y from the top
  };
  // The clip is x, y, width, height with y pointing up. For "top" it ends at -5 + 22 = 17, so the
  // upper 3 pixel rows go and the texture starts at row 3; for "bottom" it starts at 4, so the
  // last 4 rows go and 16 stay.
  const Case cases[] = {
      {"inside", Rect(-5, -5, 30, 30), 0, 0, 20, 20, 0, 0, 20, 20},
      {"left", Rect(5, -5, 30, 30), 5, 0, 20, 20, 5, 0, 20, 20},
      {"right", Rect(-5, -5, 20, 30), 0, 0, 15, 20, 0, 0, 15, 20},
      {"bottom", Rect(-5, 4, 30, 30), 0, 4, 20, 20, 0, 0, 20, 16},
      {"top", Rect(-5, -5, 30, 22), 0, 0, 20, 17, 0, 3, 20, 20},
      {"touching edge", Rect(20, -5, 10, 30), 20, 0, 20, 20, 20, 0, 20, 20},
  };
  for (const Case& c : cases) {
    UISprite s = ClippedQuad(c.clip);
    SCOPED_TRACE(c.what);
    ExpectBox(s, c.x0, c.y0, c.x1, c.y1);
    ExpectUV(s, c.tx0 / 100, c.tx1 / 100, 1 - c.ty0 / 100, 1 - c.ty1 / 100);
  }
}

TEST(UISpriteTest, QuadWhollyOutsideItsClipShowsNothing) {
  UISprite s = ClippedQuad(Rect(30, 0, 10, 10));
  // Unlike a quad that touches its clip, which keeps a zero-width box in place, one with no
  // contact gets all corners at (-1, -1). That counts as a computed result, so both stale marks
  // are cleared.
  for (const auto& v : s.Vertices()) ExpectCorner(v, -1, -1, "collapsed corner");
  for (const auto& uv : s.UV()) ExpectCorner(uv, 0, 0, "collapsed uv");
  EXPECT_FALSE(s.VerticesStale());
  EXPECT_FALSE(s.UVStale());
}

TEST(UISpriteTest, FlipsApplyAfterTheCut) {
  UISprite s = ClippedQuad(Rect(5, -5, 30, 30));
  s.SetFlipX(true);
  // The cut keeps pixels 5 to 20, then the flip swaps 0.05 and 0.2. Flipping before the cut would
  // give 0.15 and 0 instead.
  ExpectUV(s, 0.2f, 0.05f, 1, 0.8f);
}

TEST(UISpriteTest, RotatedQuadIsCutInItsOwnFrame) {
  UISprite s = ClippedQuad(Rect(5, -5, 30, 30));
  // The turn is about the quad's own centre, not that of the part left over, and no second cut
  // follows: x reaches 0 although the clip starts at 5.
  s.SetRotation(std::numbers::pi_v<float>);
  // The cut rectangle (5, 0)-(20, 20) turned half a turn about (10, 10).
  const auto& v = s.Vertices();
  EXPECT_NEAR(v[0].x, 15, 1e-4f);  // from (5, 20)
  EXPECT_NEAR(v[0].y, 0, 1e-4f);
  EXPECT_NEAR(v[2].x, 0, 1e-4f);  // from (20, 0)
  EXPECT_NEAR(v[2].y, 20, 1e-4f);
}

TEST(UISpriteTest, MovingAClippedQuadRecutsItsTexture) {
  UISprite s = ClippedQuad(Rect(0, 0, 20, 20));
  s.UV();
  s.SetPosition({15, 10});  // now (5, 0)-(25, 20): 5 pixels lost on the right
  EXPECT_TRUE(s.UVStale());
  ExpectUV(s, 0, 0.15f, 1, 0.8f);
  s.ClearClip();
  ExpectBox(s, 5, 0, 25, 20);
  ExpectUV(s, 0, 0.2f, 1, 0.8f);

  // Without a clip the texture coordinates do not depend on the position, so a move leaves them
  // fresh.
  UISprite plain;
  plain.UV();
  plain.SetPosition({1, 1});
  EXPECT_FALSE(plain.UVStale());
}

}  // namespace
