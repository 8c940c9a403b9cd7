#pragma once
// A quad of a 2D sprite scene that moves by its own velocity and angular velocity, may be
// mounted on a parent sprite, carries a collision shape in its own coordinates and can be
// picked by a point. Its owner calls Update once per frame; nothing else moves it.
//
// Position and Rotation here are local (relative to the parent when mounted); the quad is drawn
// at the world values, which Update writes into the inherited quad fields. A mounted sprite
// follows its parent only when its own Update runs.
//
// Shapes are given in units of half the sprite's size, so (-1, -1) and (1, 1) are the corners
// of its box: Circle (x, y, r; r scaled by the smaller half size), Rectangle (x0, y0, x1, y1),
// Polygon (x, y pairs).
#include <vector>

#include "uikit/Sprite.h"

class Sprite2D : public Sprite {
 public:
  enum CollideType { Null = 0, Circle = 1, Rectangle = 2, Polygon = 3 };

  Sprite2D() = default;

  void SetSize(engine::Vector2 size) override;
  const engine::Vector2& Position() const { return m_LocalPosition; }
  void SetPosition(engine::Vector2 position) override;
  // The parent's world position plus the local one (not turned) when mounted for position.
  engine::Vector2 WorldPosition() const;
  float Rotation() const { return m_LocalRotation; }
  void SetRotation(float rotation);
  // The parent's world rotation plus the local one when mounted for rotation.
  float WorldRotation() const;

  engine::Vector2 Velocity() const { return m_Velocity; }
  void SetVelocity(engine::Vector2 velocity) { m_Velocity = velocity; }
  float AngularVelocity() const { return m_AngularVelocity; }
  void SetAngularVelocity(float velocity) { m_AngularVelocity = velocity; }

  // Not owned: the parent must outlive the mounting. A parent that would close a loop of
  // mountings is refused with an error.
  Sprite2D* Parent() const { return m_Parent; }
  void SetParent(Sprite2D* parent);
  bool MountPosition() const { return m_MountPosition; }
  void SetMountPosition(bool mount);
  bool MountRotation() const { return m_MountRotation; }
  void SetMountRotation(bool mount);

  CollideType LocalCollideType() const { return m_LocalCollideType; }
  void SetLocalCollideType(CollideType type);
  const std::vector<float>& LocalCollidePointers() const { return m_LocalCollidePointers; }
  void SetLocalCollidePointers(std::vector<float> pointers);
  // The shape in world coordinates, recomputed first when stale. Rectangle: two corners
  // unrotated, else the four turned corners (x0,y0), (x1,y0), (x1,y1), (x0,y1).
  CollideType GlobalCollideType();
  const std::vector<float>& GlobalCollidePointers();
  // Replaced again at the next recomputation.
  void SetGlobalCollideType(CollideType type) { m_GlobalCollideType = type; }
  void SetGlobalCollidePointers(std::vector<float> pointers) {
    m_GlobalCollidePointers = std::move(pointers);
  }

  // Moves by the velocities for dt seconds and puts the quad at the world values.
  virtual void Update(float dt);

  // Whether a world point lies on the sprite's box turned by its own local rotation.
  bool Pick(engine::Vector2 point) const;
  // The unturned box, edges included.
  bool PickNoRotation(engine::Vector2 point) const;

 private:
  void UpdateCollideInfo();

  engine::Vector2 m_LocalPosition;
  float m_LocalRotation = 0;
  engine::Vector2 m_Velocity;
  float m_AngularVelocity = 0;
  Sprite2D* m_Parent = nullptr;
  bool m_MountPosition = false;
  bool m_MountRotation = false;
  CollideType m_LocalCollideType = Null;
  std::vector<float> m_LocalCollidePointers;
  CollideType m_GlobalCollideType = Null;
  std::vector<float> m_GlobalCollidePointers;
  bool m_UpdateCollideInfo = true;
};
