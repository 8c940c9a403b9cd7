#include "party/tank_race_sport/ninja/ShurikanScript.h"

void ShurikanScript::Awake() {
  if (!rb) rb = GetComponent<engine::Rigidbody>();
}

void ShurikanScript::Start() {
  // Off its ring before it moves, so that the ring's removal leaves it flying.
  transform()->SetParent(nullptr, true);
  if (rb) rb->SetVelocity(transform()->right() * Speed);
  engine::Object::Destroy(gameObject(), LifeTime);
}

void ShurikanScript::Update() { transform()->SetRotation(engine::Quaternion::Euler(0, 0, 20)); }

void ShurikanScript::OnCollisionEnter(const engine::Collision&) {
  if (gameObject()->IsDestroying()) return;
  if (SmallExplosion)
    engine::GameObject::Instantiate(SmallExplosion.get(), transform()->position(), transform()->rotation());
  engine::Object::Destroy(gameObject());
}
