/*
 * Collide rejects pairs whose coarse boxes are apart, then chooses a test by the two shape kinds.
 * The tests turn each sprite's world shape into a circle or a list of corners and hand these to
 * three geometric routines: circle with circle, circle with polygon, polygon with polygon. The
 * sprites are not const because reading a stale world shape rebuilds it. If a parent has moved,
 * update its mounted sprites before testing them.
 */
#include "uikit/Sprite2DCollider.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

using engine::Vector2;

namespace {

struct CircleShape {
  Vector2 c;
  float r;
};

std::optional<CircleShape> CircleOf(Sprite2D& s) {
  const std::vector<float>& p = s.GlobalCollidePointers();
  // A shape of another kind or with too few numbers gives no circle, which the callers report as
  // no contact.
  if (s.GlobalCollideType() != Sprite2D::Circle || p.size() < 3) return std::nullopt;
  return CircleShape{{p[0], p[1]}, p[2]};
}

// The corners of a rectangle or polygon shape, in order.
std::vector<Vector2> CornersOf(Sprite2D& s) {
  const std::vector<float>& p = s.GlobalCollidePointers();
  std::vector<Vector2> out;
  // Four numbers are two opposite corners of an unturned rectangle: {80, 40, 120, 60} becomes (80,
  // 40), (120, 40), (120, 60), (80, 60). A turned one already lists its corners as pairs and takes
  // the branch below.
  if (s.GlobalCollideType() == Sprite2D::Rectangle && p.size() == 4) {
    out = {{p[0], p[1]}, {p[2], p[1]}, {p[2], p[3]}, {p[0], p[3]}};
  } else if (s.GlobalCollideType() == Sprite2D::Rectangle ||
             s.GlobalCollideType() == Sprite2D::Polygon) {
    for (size_t i = 0; i + 1 < p.size(); i += 2) out.push_back({p[i], p[i + 1]});
  }
  return out;
}

// Zero when the vectors are parallel or one of them is zero, which Crossing relies on.
float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

// Even-odd rule; points on an edge count as inside through the edge tests of the callers.
bool Inside(const std::vector<Vector2>& poly, Vector2 p) {
  if (poly.size() < 3) return false;
  bool in = false;
  for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    const Vector2 a = poly[i], b = poly[j];
    // Counts the edges that a ray from p toward greater x passes. The first comparison holds only
    // when the ends lie on different sides of p.y, so the division never meets a level edge, and a
    // corner shared by two edges is not counted twice when the ray passes through it.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
      in = !in;
  }
  return in;
}

Vector2 ClosestOnSegment(Vector2 a, Vector2 b, Vector2 p) {
  const Vector2 ab = b - a;
  const float len2 = Vector2::Dot(ab, ab);
  // Equal ends occur with repeated corners or a polygon of one corner, and would divide by zero
  // below.
  if (len2 <= 0) return a;
  const float t = std::clamp(Vector2::Dot(p - a, ab) / len2, 0.0f, 1.0f);
  return a + ab * t;
}

// Where segments ab and cd meet (touching included), if they do.
std::optional<Vector2> Crossing(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
  const Vector2 r = b - a, s = d - c;
  const float denom = Cross(r, s);
  const Vector2 ca = c - a;
  if (denom == 0) {
    if (Cross(ca, r) != 0) return std::nullopt;  // parallel, apart
    // On one line: the closest end of one segment to the other tells whether they overlap.
    for (Vector2 p : {c, d})
      if (Vector2::Distance(ClosestOnSegment(a, b, p), p) == 0) return p;
    // Needed when ab lies wholly within cd, for then neither c nor d is on ab.
    for (Vector2 p : {a, b})
      if (Vector2::Distance(ClosestOnSegment(c, d, p), p) == 0) return p;
    return std::nullopt;
  }
  // Solves a + r * t = c + s * u; both segments are met only when t and u lie in 0 to 1. From (0,
  // 0) to (4, 0) against (1, -1) to (1, 1), denom is 8, t is 0.25 and u is 0.5, so they meet at
  // (1, 0).
  const float t = Cross(ca, s) / denom, u = Cross(ca, r) / denom;
  if (t < 0 || t > 1 || u < 0 || u > 1) return std::nullopt;
  return a + r * t;
}

bool CircleCircle(const CircleShape& a, const CircleShape& b, Vector2& position) {
  const float d = Vector2::Distance(a.c, b.c);
  if (d > a.r + b.r) return false;
  // Shared centres have no line between them, and t / d below would divide by zero.
  if (d == 0) {
    position = a.c;
    return true;
  }
  // The overlap runs from d - b.r to a.r along the line from a's centre.
  const float t = (a.r + d - b.r) / 2;
  // With radii 5 and 3 and centres 6 apart, the overlap runs from 3 to 5, so the point lies 4 from
  // a's centre.
  position = a.c + (b.c - a.c) * (t / d);
  return true;
}

bool CirclePolygon(const CircleShape& a, const std::vector<Vector2>& poly, Vector2& position) {
  if (poly.empty()) return false;
  // Must come before the edge search: a small circle deep inside a large polygon may reach no
  // edge.
  if (Inside(poly, a.c)) {
    position = a.c;
    return true;
  }
  Vector2 best = poly[0];
  float bestD = Vector2::Distance(best, a.c);
  for (size_t i = 0; i < poly.size(); ++i) {
    // The modulo joins the last corner to the first to close the outline.
    const Vector2 q = ClosestOnSegment(poly[i], poly[(i + 1) % poly.size()], a.c);
    const float d = Vector2::Distance(q, a.c);
    if (d < bestD) {
      best = q;
      bestD = d;
    }
  }
  if (bestD > a.r) return false;
  position = best;
  return true;
}

bool PolygonPolygon(const std::vector<Vector2>& a, const std::vector<Vector2>& b,
                    Vector2& position) {
  if (a.empty() || b.empty()) return false;
  // The first crossing found is returned, so with several the point depends on the order of the
  // corners and of the two polygons.
  for (size_t i = 0; i < a.size(); ++i)
    for (size_t j = 0; j < b.size(); ++j)
      if (auto p = Crossing(a[i], a[(i + 1) % a.size()], b[j], b[(j + 1) % b.size()])) {
        position = *p;
        return true;
      }
  // No edges cross: one lies wholly inside the other, or they are apart.
  if (Inside(b, a[0])) {
    position = a[0];
    return true;
  }
  if (Inside(a, b[0])) {
    position = b[0];
    return true;
  }
  return false;
}

struct Box {
  float x0, y0, x1, y1;
};

// The box comes from the sprite's size, not its shape, so shape points beyond -1 to 1 do not widen
// it.
Box CoarseBox(Sprite2D& s) {
  const Vector2 p = s.WorldPosition();
  const Vector2 size = s.Size();
  if (s.WorldRotation() == 0) return {p.x - size.x / 2, p.y - size.y / 2, p.x + size.x / 2, p.y + size.y / 2};
  // This is 1.5 times the larger half size, enough for any angle: a sprite of 40 by 20 gets 30,
  // and its corners are about 22.4 from the centre.
  const float r = 0.75f * std::max(size.x, size.y);
  return {p.x - r, p.y - r, p.x + r, p.y + r};
}

}  // namespace

bool Sprite2DCollider::Collide(Sprite2D& sprite1, Sprite2D& sprite2, Vector2& position) {
  const Sprite2D::CollideType t1 = sprite1.GlobalCollideType();
  if (t1 == Sprite2D::Null) return false;
  const Sprite2D::CollideType t2 = sprite2.GlobalCollideType();
  if (t2 == Sprite2D::Null) return false;
  const Box a = CoarseBox(sprite1), b = CoarseBox(sprite2);
  // The boxes are apart on an axis when the larger of the lower ends exceeds the smaller of the
  // upper ends.
  if (std::max(a.x0, b.x0) > std::min(a.x1, b.x1) || std::max(a.y0, b.y0) > std::min(a.y1, b.y1))
    return false;

  // Each pair has one test; the other order swaps the sprites.
  using T = Sprite2D::CollideType;
  using Test = bool (*)(Sprite2D&, Sprite2D&, Vector2&);
  auto pick = [](T first, T second) -> Test {
    if (first == Sprite2D::Circle && second == Sprite2D::Circle) return &Circle2Circle;
    if (first == Sprite2D::Circle && second == Sprite2D::Rectangle) return &Circle2Rectangle;
    if (first == Sprite2D::Circle && second == Sprite2D::Polygon) return &Circle2Polygon;
    if (first == Sprite2D::Rectangle && second == Sprite2D::Rectangle) return &Rectangle2Rectangle;
    if (first == Sprite2D::Rectangle && second == Sprite2D::Polygon) return &Rectangle2Polygon;
    if (first == Sprite2D::Polygon && second == Sprite2D::Polygon) return &Polygon2Polygon;
    return nullptr;
  };
  if (Test test = pick(t1, t2)) return test(sprite1, sprite2, position);
  // A rectangle and a circle, for example, find no test in the first order; here the circle
  // becomes the first sprite, as Circle2Rectangle expects.
  if (Test test = pick(t2, t1)) return test(sprite2, sprite1, position);
  return false;
}

bool Sprite2DCollider::Circle2Circle(Sprite2D& s1, Sprite2D& s2, Vector2& position) {
  auto a = CircleOf(s1), b = CircleOf(s2);
  return a && b && CircleCircle(*a, *b, position);
}

bool Sprite2DCollider::Circle2Rectangle(Sprite2D& s1, Sprite2D& s2, Vector2& position) {
  auto a = CircleOf(s1);
  return a && CirclePolygon(*a, CornersOf(s2), position);
}

// CornersOf reads rectangles and polygons alike, so one routine serves both.
bool Sprite2DCollider::Circle2Polygon(Sprite2D& s1, Sprite2D& s2, Vector2& position) {
  return Circle2Rectangle(s1, s2, position);
}

bool Sprite2DCollider::Rectangle2Rectangle(Sprite2D& s1, Sprite2D& s2, Vector2& position) {
  return PolygonPolygon(CornersOf(s1), CornersOf(s2), position);
}

bool Sprite2DCollider::Rectangle2Polygon(Sprite2D& s1, Sprite2D& s2, Vector2& position) {
  return PolygonPolygon(CornersOf(s1), CornersOf(s2), position);
}

// Corners may run in either direction and the outline may be concave, as neither the edge
// crossings nor the even-odd rule depends on that. A sprite of another kind yields no corners and
// so no contact.
bool Sprite2DCollider::Polygon2Polygon(Sprite2D& s1, Sprite2D& s2, Vector2& position) {
  return PolygonPolygon(CornersOf(s1), CornersOf(s2), position);
}
