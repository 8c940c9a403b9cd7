/*
 * Local position and rotation are the source values; Update advances them by the velocities, then
 * derives the world values that the base quad draws from and marks corners and collision shape
 * stale. Setters that affect placement end in Update(0), which refreshes all this without moving
 * the sprite. The collision shape is rebuilt on the next read of its global type or points. Update
 * a parent before the sprites mounted on it, or they are drawn at its previous place.
 */
#include "uikit/Sprite2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

void Sprite2D::SetSize(engine::Vector2 size) {
  m_Size = size;
  m_UpdateVertices = true;
  // Update is virtual, so with a time step of 0 a subclass's override runs here too.
  Update(0);
}

void Sprite2D::SetPosition(engine::Vector2 position) {
  m_LocalPosition = position;
  Update(0);
}

void Sprite2D::SetRotation(float rotation) {
  m_LocalRotation = rotation;
  Update(0);
}

// Walks up the parents at each call and stops at the first sprite not mounted for position. A
// parent at (100, 50) and a local (10, 0) give (110, 50), whatever the parent's rotation.
engine::Vector2 Sprite2D::WorldPosition() const {
  if (m_Parent && m_MountPosition) return m_Parent->WorldPosition() + m_LocalPosition;
  return m_LocalPosition;
}

float Sprite2D::WorldRotation() const {
  if (m_Parent && m_MountRotation) return m_Parent->WorldRotation() + m_LocalRotation;
  return m_LocalRotation;
}

void Sprite2D::SetParent(Sprite2D* parent) {
  // WorldPosition and WorldRotation recurse through the parents, so a loop would never end. The
  // walk starts at the new parent itself, which also refuses a sprite as its own parent, and it
  // ignores the mount flags because they can be switched on later. Null skips the walk and
  // detaches.
  for (const Sprite2D* p = parent; p; p = p->m_Parent) {
    if (p == this) {
      engine::Debug::LogError("Sprite2D: a parent that mounts on this sprite is refused");
      return;
    }
  }
  m_Parent = parent;
  Update(0);
}

void Sprite2D::SetMountPosition(bool mount) {
  m_MountPosition = mount;
  Update(0);
}

void Sprite2D::SetMountRotation(bool mount) {
  m_MountRotation = mount;
  Update(0);
}

void Sprite2D::SetLocalCollideType(CollideType type) {
  m_LocalCollideType = type;
  m_UpdateCollideInfo = true;
}

void Sprite2D::SetLocalCollidePointers(std::vector<float> pointers) {
  m_LocalCollidePointers = std::move(pointers);
  m_UpdateCollideInfo = true;
}

Sprite2D::CollideType Sprite2D::GlobalCollideType() {
  if (m_UpdateCollideInfo) UpdateCollideInfo();
  return m_GlobalCollideType;
}

const std::vector<float>& Sprite2D::GlobalCollidePointers() {
  if (m_UpdateCollideInfo) UpdateCollideInfo();
  return m_GlobalCollidePointers;
}

void Sprite2D::Update(float dt) {
  // The local values must advance first, since the world values below are computed from them.
  m_LocalPosition += m_Velocity * dt;
  m_LocalRotation += m_AngularVelocity * dt;
  m_Position = WorldPosition();
  m_Rotation = WorldRotation();
  m_UpdateVertices = true;
  m_UpdateCollideInfo = true;
}

void Sprite2D::UpdateCollideInfo() {
  const engine::Vector2 c0 = WorldPosition();
  const float hx = m_Size.x / 2, hy = m_Size.y / 2;
  const float theta = WorldRotation();
  const float s = theta != 0 ? std::sin(theta) : 0.0f;
  const float c = theta != 0 ? std::cos(theta) : 1.0f;
  const std::vector<float>& p = m_LocalCollidePointers;
  std::vector<float> out;
  auto map = [&](float x, float y) {
    out.push_back(c0.x + hx * (c * x - s * y));
    out.push_back(c0.y + hy * (s * x + c * y));
  };
  // A list too short for its shape gives no points, so the shape takes part in nothing.
  switch (m_LocalCollideType) {
    case Null:
      break;
    case Circle:
      if (p.size() >= 3) {
        map(p[0], p[1]);
        out.push_back(p[2] * std::min(hx, hy));
      }
      break;
    case Rectangle:
      if (p.size() >= 4) {
        if (theta == 0) {
          // A sprite of 40 by 20 at (100, 50) with the shape (-1, -1, 1, 1) gives {80, 40, 120,
          // 60}. These four numbers, against eight when turned, tell the collider which form it
          // has.
          out = {c0.x + hx * p[0], c0.y + hy * p[1], c0.x + hx * p[2], c0.y + hy * p[3]};
        } else {
          map(p[0], p[1]);
          map(p[2], p[1]);
          map(p[2], p[3]);
          map(p[0], p[3]);
        }
      }
      break;
    case Polygon:
      // An odd last number has no partner and is dropped.
      for (size_t i = 0; i + 1 < p.size(); i += 2) map(p[i], p[i + 1]);
      break;
  }
  m_GlobalCollideType = m_LocalCollideType;
  m_GlobalCollidePointers = std::move(out);
  m_UpdateCollideInfo = false;
}

bool Sprite2D::PickNoRotation(engine::Vector2 p) const {
  const engine::Vector2 w = WorldPosition();
  const float hx = m_Size.x / 2, hy = m_Size.y / 2;
  return w.x - hx <= p.x && p.x <= w.x + hx && w.y - hy <= p.y && p.y <= w.y + hy;
}

bool Sprite2D::Pick(engine::Vector2 p) const {
  const float a = m_LocalRotation;
  if (a == 0) return PickNoRotation(p);
  const engine::Vector2 w = WorldPosition();
  const float hx = m_Size.x / 2, hy = m_Size.y / 2;
  const float r = 1.5f * std::max(hx, hy);
  // Cheap rejection before the sine and cosine. A corner is at most about 1.42 times the larger
  // half size from the centre, so 1.5 cuts off no part of the turned box.
  if (p.x < w.x - r || p.x > w.x + r || p.y < w.y - r || p.y > w.y + r) return false;
  const float vx = p.x - w.x, vy = p.y - w.y;
  const float ca = std::cos(a), sa = std::sin(a);
  // Turns the point back by the rotation instead of turning the box. With half sizes 20 and 5 and
  // a quarter turn, the offset (0, 15) becomes (15, 0), a hit.
  const float x = ca * vx + sa * vy, y = -sa * vx + ca * vy;
  return std::fabs(x) <= hx && std::fabs(y) <= hy;
}
