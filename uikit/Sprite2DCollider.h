#pragma once
// Contact tests between the world shapes of two 2D sprites. A pair passes a coarse box test
// first (touching boxes pass); then the shapes are tested exactly, touching counting as
// contact, and the out position receives a point where they meet: between two circles the
// middle of their overlap along the line of centres, for a circle and a polygon the polygon's
// point nearest the centre (the centre when inside), between polygons a point where edges
// cross or a corner that lies inside the other. Rectangles are polygons of four corners. The
// position is left alone when there is no contact.
#include "engine/core/Vector2.h"
#include "uikit/Sprite2D.h"

class Sprite2DCollider {
 public:
  // Either order of kinds works; false when either sprite has no shape.
  static bool Collide(Sprite2D& sprite1, Sprite2D& sprite2, engine::Vector2& position);

  // sprite1 holds the first kind of the name, sprite2 the second.
  static bool Circle2Circle(Sprite2D& sprite1, Sprite2D& sprite2, engine::Vector2& position);
  static bool Circle2Rectangle(Sprite2D& sprite1, Sprite2D& sprite2, engine::Vector2& position);
  static bool Circle2Polygon(Sprite2D& sprite1, Sprite2D& sprite2, engine::Vector2& position);
  static bool Rectangle2Rectangle(Sprite2D& sprite1, Sprite2D& sprite2, engine::Vector2& position);
  static bool Rectangle2Polygon(Sprite2D& sprite1, Sprite2D& sprite2, engine::Vector2& position);
  static bool Polygon2Polygon(Sprite2D& sprite1, Sprite2D& sprite2, engine::Vector2& position);
};
