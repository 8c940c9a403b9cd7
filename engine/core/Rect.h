#pragma once
// An axis-aligned rectangle from its minimum corner (x, y) and size. xMin is x and xMax is
// x + width; a negative size is kept as given.
#include "engine/core/Mathf.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float width_, float height_)
      : x(x_), y(y_), width(width_), height(height_) {}
  constexpr Rect(Vector2 position, Vector2 size)
      : x(position.x), y(position.y), width(size.x), height(size.y) {}

  static constexpr Rect zero() { return {}; }
  static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
    return {xmin, ymin, xmax - xmin, ymax - ymin};
  }

  constexpr float xMin() const { return x; }
  constexpr float yMin() const { return y; }
  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  constexpr Vector2 min() const { return {xMin(), yMin()}; }
  constexpr Vector2 max() const { return {xMax(), yMax()}; }
  constexpr Vector2 position() const { return {x, y}; }
  constexpr Vector2 size() const { return {width, height}; }
  constexpr Vector2 center() const { return {x + width / 2.0f, y + height / 2.0f}; }

  // Moving a min edge keeps the opposite edge where it is.
  constexpr void SetXMin(float v) { width = xMax() - v; x = v; }
  constexpr void SetYMin(float v) { height = yMax() - v; y = v; }
  constexpr void SetXMax(float v) { width = v - x; }
  constexpr void SetYMax(float v) { height = v - y; }
  constexpr void SetMin(Vector2 v) { SetXMin(v.x); SetYMin(v.y); }
  constexpr void SetMax(Vector2 v) { SetXMax(v.x); SetYMax(v.y); }
  // These keep the size.
  constexpr void SetPosition(Vector2 p) { x = p.x; y = p.y; }
  constexpr void SetCenter(Vector2 c) { x = c.x - width / 2.0f; y = c.y - height / 2.0f; }
  constexpr void SetSize(Vector2 s) { width = s.x; height = s.y; }
  constexpr void Set(float x_, float y_, float width_, float height_) {
    x = x_; y = y_; width = width_; height = height_;
  }

  // Min edges are inside, max edges outside.
  constexpr bool Contains(Vector2 p) const {
    return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax();
  }
  constexpr bool Contains(Vector3 p) const { return Contains(Vector2(p.x, p.y)); }
  // With allowInverse, a rectangle of negative size is taken as the one it spans.
  constexpr bool Contains(Vector3 p, bool allowInverse) const {
    return allowInverse ? Normalised().Contains(p) : Contains(p);
  }
  // True when the interiors share some area; touching edges do not overlap.
  constexpr bool Overlaps(Rect o) const {
    return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
  }
  constexpr bool Overlaps(Rect o, bool allowInverse) const {
    return allowInverse ? Normalised().Overlaps(o.Normalised()) : Overlaps(o);
  }

  friend constexpr bool operator==(Rect a, Rect b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
  }
  friend constexpr bool operator!=(Rect a, Rect b) { return !(a == b); }

 private:
  constexpr Rect Normalised() const {
    return MinMaxRect(Mathf::Min(xMin(), xMax()), Mathf::Min(yMin(), yMax()),
                      Mathf::Max(xMin(), xMax()), Mathf::Max(yMin(), yMax()));
  }
};

}  // namespace engine
