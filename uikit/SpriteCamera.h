#pragma once
// The orthographic camera of one sprite screen: it draws only its screen's render layer and,
// with the full-screen range, maps one world unit to one screen pixel with the world origin at
// the lower-left of the screen (offset by half a pixel).
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

class SpriteCamera : public engine::Behaviour {
 public:
  SpriteCamera() = default;

  // Puts its object at the origin and adds the camera: clearing nothing, black background,
  // near -1, far 1, orthographic, aspect 1, size 1, depth 0, culling only `layer`.
  void Initialize(int layer);
  // True clears to black before drawing; false draws over what earlier cameras drew.
  void SetClear(bool clear);
  void SetDepth(float depth);
  // Shows world x from xMin + 0.5 to xMax + 0.5 and y from yMin - 0.5 to yMax - 0.5.
  void SetViewport(const engine::Rect& range);
  // A screen point to the world point of the range.
  engine::Vector2 ScreenToWorld(engine::Vector2 point) const;

  engine::Camera* GetCamera() const { return m_Camera.get(); }
  const engine::Rect& Range() const { return m_Range; }
  int Layer() const { return m_Layer; }

 private:
  int m_Layer = 0;
  engine::Ref<engine::Transform> m_Transform;
  engine::Ref<engine::Camera> m_Camera;
  engine::Rect m_Range = engine::Rect(-1, -1, 1, 1);
};
