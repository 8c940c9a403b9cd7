/*
 * Sets up an orthographic camera and keeps it matched to a world rectangle. Initialize must run
 * first, because it creates the camera that the setters change; SetViewport then stores the range,
 * which ScreenToWorld uses without consulting the camera.
 */
#include "uikit/SpriteCamera.h"

#include "engine/core/Quaternion.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObjectCore.h"

void SpriteCamera::Initialize(int layer) {
  engine::Transform* t = transform();
  t->SetPosition(engine::Vector3(0, 0, 0));
  // Aimed at the origin with world up from the origin itself: it stays unrotated, looking
  // along +z.
  t->SetRotation(engine::Quaternion::identity());
  t->SetLocalScale(engine::Vector3(1, 1, 1));
  m_Layer = layer;
  m_Transform = t;
  m_Camera = gameObject()->AddComponent<engine::Camera>();
  engine::Camera& c = *m_Camera;
  c.clearFlags = engine::CameraClearFlags::Nothing;
  c.backgroundColor = engine::Color::black();
  c.nearClipPlane = -1;
  c.farClipPlane = 1;
  c.orthographic = true;
  c.SetAspect(1);
  c.orthographicSize = 1;
  c.depth = 0;
  // The modulo keeps the shift below 32, and the unsigned 1 keeps layer 31 from overflowing a
  // signed int. Layer 5 gives mask 32.
  c.cullingMask = static_cast<int>(1u << (static_cast<unsigned>(layer) % 32u));
}

void SpriteCamera::SetClear(bool clear) {
  if (m_Camera)
    m_Camera->clearFlags =
        clear ? engine::CameraClearFlags::SolidColor : engine::CameraClearFlags::Nothing;
}

void SpriteCamera::SetDepth(float depth) {
  if (m_Camera) m_Camera->depth = depth;
}

void SpriteCamera::SetViewport(const engine::Rect& range) {
  m_Range = range;
  // Range (0, 0, 480, 320) puts the camera at (240.5, 159.5); with half height 160 it shows y from
  // -0.5 to 319.5.
  if (m_Transform)
    m_Transform->SetPosition(engine::Vector3((range.xMin() + range.xMax() + 1) / 2,
                                             (range.yMin() + range.yMax() - 1) / 2, 0));
  if (m_Camera) {
    m_Camera->SetAspect(range.width / range.height);
    m_Camera->orthographicSize = range.height / 2;
  }
}

engine::Vector2 SpriteCamera::ScreenToWorld(engine::Vector2 point) const {
  // Scales the point's share of the screen to the range, without the camera's half-unit shift.
  return {m_Range.x + m_Range.width * point.x / static_cast<float>(engine::Screen::width()),
          m_Range.y + m_Range.height * point.y / static_cast<float>(engine::Screen::height())};
}
