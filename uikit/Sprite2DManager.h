#pragma once
// The root of a 2D sprite scene: when created it makes a SpriteMesh on the child object
// "SpriteMesh" and a clearing SpriteCamera on the child object "SpriteCamera", both on render
// layer LAYER. It neither moves nor animates sprites: the scene's owner calls each sprite's
// Update and SetViewport.
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/scene/Component.h"
#include "uikit/Sprite.h"
#include "uikit/SpriteCamera.h"
#include "uikit/SpriteMesh.h"

class Sprite2DManager : public engine::Behaviour {
 public:
  int LAYER = 0;              // setting: the render layer of the mesh and the camera
  int MAX_SPRITE_LAYER = 16;  // number of sprite layers

  Sprite2DManager() = default;
  Sprite2DManager(const Sprite2DManager&) = delete;

  void Add(Sprite* sprite);
  void Remove(Sprite* sprite);
  void RemoveAll();

  // Null before the component has awoken.
  SpriteMesh* GetSpriteMesh() const { return m_SpriteMesh.get(); }
  SpriteCamera* GetSpriteCamera() const { return m_SpriteCamera.get(); }

  void SetViewport(const engine::Rect& range);
  // The view centred on the position.
  void SetViewport(engine::Vector2 position, engine::Vector2 size);
  engine::Vector2 ScreenToWorld(engine::Vector2 point) const;

  void Awake() override;

 private:
  engine::Ref<SpriteMesh> m_SpriteMesh;
  engine::Ref<SpriteCamera> m_SpriteCamera;
};
