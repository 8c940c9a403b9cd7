/*
 * Builds a sprite scene under its own transform and then only forwards: changes to the sprite list
 * go to the mesh, viewport changes and point conversion go to the camera. Both parts come into
 * being in Awake, so until then adding a sprite or setting a viewport has no effect, and
 * ScreenToWorld hands the point back unchanged.
 */
#include "uikit/Sprite2DManager.h"

#include "engine/core/Quaternion.h"
#include "engine/scene/GameObjectCore.h"

void Sprite2DManager::Awake() {
  engine::Transform* t = transform();
  t->SetPosition(engine::Vector3(0, 0, 0));
  t->SetRotation(engine::Quaternion::identity());
  t->SetLocalScale(engine::Vector3(1, 1, 1));

  engine::GameObject* meshObject = engine::GameObject::Create("SpriteMesh", t);
  m_SpriteMesh = meshObject->AddComponent<SpriteMesh>();
  m_SpriteMesh->Initialize(LAYER, MAX_SPRITE_LAYER);

  engine::GameObject* cameraObject = engine::GameObject::Create("SpriteCamera", t);
  m_SpriteCamera = cameraObject->AddComponent<SpriteCamera>();
  m_SpriteCamera->Initialize(LAYER);
  m_SpriteCamera->SetClear(true);
  m_SpriteCamera->SetDepth(0);
}

void Sprite2DManager::Add(Sprite* sprite) {
  if (m_SpriteMesh) m_SpriteMesh->Add(sprite);
}

void Sprite2DManager::Remove(Sprite* sprite) {
  if (m_SpriteMesh) m_SpriteMesh->Remove(sprite);
}

void Sprite2DManager::RemoveAll() {
  if (m_SpriteMesh) m_SpriteMesh->RemoveAll();
}

void Sprite2DManager::SetViewport(const engine::Rect& range) {
  if (m_SpriteCamera) m_SpriteCamera->SetViewport(range);
}

void Sprite2DManager::SetViewport(engine::Vector2 position, engine::Vector2 size) {
  // Turns a centre into the lower corner the rectangle needs: position (240, 160) with size (480,
  // 320) becomes Rect(0, 0, 480, 320).
  SetViewport(engine::Rect(position.x - size.x / 2, position.y - size.y / 2, size.x, size.y));
}

engine::Vector2 Sprite2DManager::ScreenToWorld(engine::Vector2 point) const {
  return m_SpriteCamera ? m_SpriteCamera->ScreenToWorld(point) : point;
}
