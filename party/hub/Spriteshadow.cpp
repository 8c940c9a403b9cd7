/*
 * Builds a second sprite renderer on a new child at start, then places that child again in every
 * late update.
 */
#include "party/hub/Spriteshadow.h"

void Spriteshadow::Start() {
  transCaster = transform();
  engine::GameObject* shadow = engine::GameObject::Create("shadow", transform());
  transShadow = shadow->transform();
  transShadow->SetLocalRotation(engine::Quaternion::identity());
  transShadow->SetLocalScale(engine::Vector3(1, 1, 1));
  sprRendCaster = GetComponent<engine::SpriteRenderer>();
  sprRendShadow = shadow->AddComponent<engine::SpriteRenderer>();
  if (sprRendCaster) {
    sprRendShadow->sortingLayerName = sprRendCaster->sortingLayerName;
    sprRendShadow->sortingOrder = sprRendCaster->sortingOrder - 1;
    sprRendShadow->sprite = sprRendCaster->sprite;
  }
  sprRendShadow->color = engine::Color(0, 0, 0, 70.0f / 255.0f);
  if (Mat) sprRendShadow->SetMaterial(Mat);
}

// Setting the world position each time keeps the offset in world axes, so a turning caster does
// not swing its shadow round. A caster at (2, 3) with the default offset puts it at (1.99, 2.99).
void Spriteshadow::LateUpdate() {
  if (!transShadow || !transCaster) return;
  engine::Vector3 caster = transCaster->position();
  transShadow->SetPosition(engine::Vector3(caster.x + offset.x, caster.y + offset.y, 0));
}
