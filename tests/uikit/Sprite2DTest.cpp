// 2D sprites: movement and mounting, world shapes, picking, frame animations and contacts.
#include <gtest/gtest.h>

#include <vector>

#include "UikitTestSupport.h"
#include "uikit/Sprite2DAnimated.h"
#include "uikit/Sprite2DCollider.h"

namespace {

using engine::Rect;
using engine::Vector2;

// Exercises 2D sprites on their own, with no scene or screen: the tests build sprites by value,
// drive them with explicit time steps and compare the resulting state. Collision shapes are given
// in local units, where 1 is half the sprite's size, and are turned into world coordinates from
// position, size and rotation. The small builders place a sprite and optionally give it such a
// shape; the collision table then feeds pairs of them to the collider and checks both the verdict
// and the contact point.
constexpr float kPi = 3.1415927f;

Sprite2D Box(Vector2 at, Vector2 size, float rotation = 0) {
  Sprite2D s;
  s.SetSize(size);
  s.SetPosition(at);
  s.SetRotation(rotation);
  return s;
}

// The size check leaves this helper on a mismatch, so the loop cannot index past either list, but
// the calling test goes on. The tolerance absorbs the rounding of turned shapes.
void ExpectPoints(const std::vector<float>& got, const std::vector<float>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-4f) << "#" << i;
}

TEST(Sprite2DTest, MovesByItsVelocitiesAndFollowsItsParent) {
  Sprite2D parent = Box({10, 10}, {4, 4});
  Sprite2D child = Box({5, 0}, {2, 2});
  child.SetMountPosition(true);
  child.SetParent(&parent);
  parent.SetRotation(1);
  // A zero step moves nothing but recomputes the world placement: (10, 10) + (5, 0), although the
  // parent is turned by 1 radian.
  child.Update(0);
  EXPECT_EQ(child.WorldPosition(), Vector2(15, 10));  // the offset is not turned
  EXPECT_EQ(child.WorldRotation(), 0);                // not mounted for rotation
  child.SetMountRotation(true);
  EXPECT_EQ(child.WorldRotation(), 1);

  // The parent moving does not move the drawn child until the child's own Update.
  parent.SetPosition({20, 10});
  // Through the base class, Position and Rotation give the drawn world placement, while the same
  // names on Sprite2D give the values relative to the parent. The reference type therefore decides
  // which one is checked.
  const Sprite& quad = child;
  EXPECT_EQ(quad.Position(), Vector2(15, 10));
  child.Update(0);
  EXPECT_EQ(quad.Position(), Vector2(25, 10));

  child.SetVelocity({2, -4});
  child.SetAngularVelocity(0.5f);
  // Half a second at (2, -4) takes the offset from (5, 0) to (6, -2), and the parent at (20, 10)
  // makes that (26, 8) when drawn. The angle gains 0.5 x 0.5 = 0.25 on top of the parent's 1.
  child.Update(0.5f);
  EXPECT_EQ(child.Position(), Vector2(6, -2));
  EXPECT_EQ(child.Rotation(), 0.25f);
  EXPECT_EQ(quad.Position(), Vector2(26, 8));
  EXPECT_EQ(quad.Rotation(), 1.25f);
  EXPECT_TRUE(child.VerticesStale());

  // A loop of mountings is refused.
  engine::LogCapture log;
  // The child already hangs from this parent, so accepting the call would make the parent its own
  // ancestor.
  parent.SetParent(&child);
  EXPECT_EQ(parent.Parent(), nullptr);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

TEST(Sprite2DTest, WorldShapesFollowPositionSizeAndRotation) {
  Sprite2D s = Box({100, 50}, {40, 20});
  EXPECT_EQ(s.GlobalCollideType(), Sprite2D::Null);
  EXPECT_TRUE(s.GlobalCollidePointers().empty());

  s.SetLocalCollideType(Sprite2D::Circle);
  // Centre x, centre y and radius. The radius scales with half of 20, the shorter side here,
  // giving 10.
  s.SetLocalCollidePointers({0, 0, 1});
  ExpectPoints(s.GlobalCollidePointers(), {100, 50, 10});

  s.SetLocalCollideType(Sprite2D::Rectangle);
  // Two opposite corners: 100 -/+ 20 and 50 -/+ 10.
  s.SetLocalCollidePointers({-1, -1, 1, 1});
  EXPECT_EQ(s.GlobalCollideType(), Sprite2D::Rectangle);
  ExpectPoints(s.GlobalCollidePointers(), {80, 40, 120, 60});
  s.SetRotation(kPi / 2);
  // A turned rectangle is listed by all four corners. The turn applies to the local corner before
  // scaling: (-1, -1) becomes (1, -1), and times (20, 10) plus (100, 50) that is (120, 40).
  ExpectPoints(s.GlobalCollidePointers(), {120, 40, 120, 60, 80, 60, 80, 40});

  s.SetRotation(0);
  s.SetLocalCollideType(Sprite2D::Polygon);
  s.SetLocalCollidePointers({0, 1, 1, 0, -1});  // the odd last value is ignored
  ExpectPoints(s.GlobalCollidePointers(), {100, 60, 120, 50});

  // A hand-set world shape lasts until the next recomputation.
  s.SetGlobalCollidePointers({1, 2});
  EXPECT_EQ(s.GlobalCollidePointers(), (std::vector<float>{1, 2}));
  // Even a zero step recomputes the shape from the local points, which replaces the hand-set one.
  s.Update(0);
  ExpectPoints(s.GlobalCollidePointers(), {100, 60, 120, 50});
}

TEST(Sprite2DTest, PickingWithAndWithoutRotation) {
  Sprite2D s = Box({100, 50}, {40, 20});
  struct Case {
    float rotation;
    Vector2 point;
    bool pick;
  };
  // For a quarter turn the offset from the centre is turned back first: (0, 19) becomes (19, 0),
  // within the half size (20, 10); (0, 21) exceeds 20 along the long side, and (15, 0) becomes (0,
  // -15), beyond 10.
  const Case cases[] = {
      {0, {120, 60}, true},  // the corner counts
      {0, {120.5f, 60}, false},
      {kPi / 2, {100, 69}, true},  // turned, the point lies 19 along the long side
      {kPi / 2, {100, 71}, false},
      {kPi / 2, {115, 50}, false},
  };
  for (const Case& c : cases) {
    s.SetRotation(c.rotation);
    EXPECT_EQ(s.Pick(c.point), c.pick) << c.rotation << " " << c.point.x << "," << c.point.y;
  }
  s.SetRotation(kPi / 2);
  // The sprite is still turned, but this test measures against the upright box, whose corner the
  // point is.
  EXPECT_TRUE(s.PickNoRotation({120, 60}));
}

TEST(Sprite2DAnimatedTest, FramesFollowTheTime) {
  auto m = uikit_test::MakeMaterial("frames");
  Sprite2DAnimated::Animation walk;
  // Each frame starts 10 further right in the texture, so the rectangle's x tells which frame is
  // shown.
  for (int i = 0; i < 4; ++i) walk.Frames.push_back({m, Rect(10.0f * i, 0, 10, 10)});
  walk.FrameRate = 10;
  Sprite2DAnimated::Animation loop = walk;
  loop.Loop = true;

  Sprite2DAnimated s;
  s.AddAnimation("walk", walk);
  s.AddAnimation("loop", loop);
  s.PlayAnimation("walk");
  EXPECT_EQ(s.Material(), m);
  EXPECT_EQ(s.TextureRect().x, 0);  // the first frame at once
  // 0.35 s at 10 frames per second is 3.5, so frame 3; the next step reaches 13.5 and is held at
  // the last frame.
  s.Update(0.35f);
  EXPECT_EQ(s.TextureRect().x, 30);
  s.Update(1.0f);
  EXPECT_EQ(s.TextureRect().x, 30);  // holds the last frame

  s.PlayAnimation("loop");
  // 4.5 frames wrap round the four to frame 0. The 0.1 s after the unknown name makes 5.5, which
  // is frame 1 at x 10.
  s.Update(0.45f);
  EXPECT_EQ(s.TextureRect().x, 0);
  s.PlayAnimation("run");  // unknown: the loop goes on
  s.Update(0.1f);
  EXPECT_EQ(s.TextureRect().x, 10);

  s.StopAnimation();
  // Had the loop gone on, 0.75 s would show frame 3 at x 30.
  s.Update(0.2f);
  EXPECT_EQ(s.TextureRect().x, 10);

  // No frames or no frame rate: nothing breaks, nothing new is shown.
  s.AddAnimation("empty", {});
  s.PlayAnimation("empty");
  s.Update(1);
  EXPECT_EQ(s.TextureRect().x, 10);
  Sprite2DAnimated::Animation still = walk;
  still.FrameRate = 0;
  s.AddAnimation("still", still);
  // Playing shows the first frame at once, replacing x 10; at a rate of zero the 5 s that follow
  // do not advance it.
  s.PlayAnimation("still");
  s.Update(5);
  EXPECT_EQ(s.TextureRect().x, 0);
}

Sprite2D Shaped(Vector2 at, Vector2 size, Sprite2D::CollideType type, std::vector<float> points,
                float rotation = 0) {
  Sprite2D s = Box(at, size, rotation);
  s.SetLocalCollideType(type);
  s.SetLocalCollidePointers(std::move(points));
  return s;
}

TEST(Sprite2DColliderTest, ShapesMeetWhereTheyTouch) {
  // The sprites in the table are 20 x 20, so one local unit is 10: the circle has radius 10, the
  // box reaches 10 each way and the diamond's corners lie 10 from its centre.
  const std::vector<float> circle = {0, 0, 1}, box = {-1, -1, 1, 1},
                           diamond = {0, 1, 1, 0, 0, -1, -1, 0};
  using C = Sprite2D::CollideType;
  struct Case {
    const char* what;
    C t1;
    std::vector<float> p1;
    Vector2 at1;
    float rot1;
    C t2;
    std::vector<float> p2;
    Vector2 at2;
    bool hit;
    Vector2 where;
  };
  // Near misses sit beside hits. A box at (17, 17) has its corner at (7, 7), 9.9 from the circle's
  // centre; at (18, 18) it is 11.3 away. A box turned by 45 degrees reaches 14.1 to the side,
  // which meets an edge at 13 but not one at 15. The two diamonds' bounding squares overlap, yet
  // their facing sides lie on x + y = 10 and x + y = 20.
  const Case cases[] = {
      {"circles overlapping", C::Circle, circle, {0, 0}, 0, C::Circle, circle, {15, 0}, true, {7.5f, 0}},
      {"circles apart", C::Circle, circle, {0, 0}, 0, C::Circle, circle, {21, 0}, false, {}},
      {"circles touching", C::Circle, circle, {0, 0}, 0, C::Circle, circle, {20, 0}, true, {10, 0}},
      {"circle on a box edge", C::Circle, circle, {0, 0}, 0, C::Rectangle, box, {18, 0}, true, {8, 0}},
      {"box then circle", C::Rectangle, box, {18, 0}, 0, C::Circle, circle, {0, 0}, true, {8, 0}},
      {"circle inside a box corner's reach", C::Circle, circle, {0, 0}, 0, C::Rectangle, box, {17, 17}, true, {7, 7}},
      {"circle by a box corner", C::Circle, circle, {0, 0}, 0, C::Rectangle, box, {18, 18}, false, {}},
      {"boxes crossing", C::Rectangle, box, {0, 0}, 0, C::Rectangle, box, {15, 5}, true, {}},
      {"turned box in reach", C::Rectangle, box, {0, 0}, kPi / 4, C::Rectangle, box, {23, 0}, true, {}},
      {"turned box short", C::Rectangle, box, {0, 0}, kPi / 4, C::Rectangle, box, {25, 0}, false, {}},
      {"diamonds apart", C::Polygon, diamond, {0, 0}, 0, C::Polygon, diamond, {15, 15}, false, {}},
      {"small box inside a diamond", C::Rectangle, {-0.1f, -0.1f, 0.1f, 0.1f}, {0, 0}, 0, C::Polygon,
       diamond, {1, 0}, true, {-1, -1}},  // a corner of the small box
      {"no shape", C::Null, {}, {0, 0}, 0, C::Circle, circle, {0, 0}, false, {}},
  };
  for (const Case& c : cases) {
    Sprite2D a = Shaped(c.at1, {20, 20}, c.t1, c.p1, c.rot1);
    Sprite2D b = Shaped(c.at2, {20, 20}, c.t2, c.p2);
    // A value that no case expects, so a write to the point on a miss would show.
    Vector2 where(-99, -99);
    EXPECT_EQ(Sprite2DCollider::Collide(a, b, where), c.hit) << c.what;
    if (!c.hit) {
      EXPECT_EQ(where, Vector2(-99, -99)) << c.what;  // left alone
    } else {
      // A hit whose expected point equals the default Vector2() leaves the exact place open; the
      // looser check below still covers it.
      if (c.where != Vector2()) {
        EXPECT_EQ(where, c.where) << c.what;
      }
      // The point must lie in at least one sprite's box. That test ignores rotation, so cases with
      // a turned first sprite are let through.
      EXPECT_TRUE(a.PickNoRotation(where) || b.PickNoRotation(where) || c.rot1 != 0) << c.what;
    }
  }
}

}  // namespace
