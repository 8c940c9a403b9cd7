/*
 * Runs a crate from its delayed fall to its break: Start holds it up, Update releases it, and
 * OnHit ends it with an explosion effect and a loot message.
 */
#include "arena/core/WoodBoxScript.h"

#include "arena/core/GameApp.h"
#include "arena/core/ResourceConfigScript.h"
#include "engine/core/Clock.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObjectCore.h"

void WoodBoxScript::Start() {
  if (auto* body = GetComponent<engine::Rigidbody>()) body->useGravity = false;
  startTime = engine::Time::time();
}

void WoodBoxScript::Update() {
  if (engine::Time::time() - startTime > 20)
    if (auto* body = GetComponent<engine::Rigidbody>()) body->useGravity = true;
  // Keeps the crate invisible while it hangs at height 10030.1 or above.
  if (auto* renderer = GetComponent<engine::Renderer>())
    renderer->SetEnabled(transform()->position().y < 10030.1f);
}

void WoodBoxScript::OnHit(float damage) {
  if (broken) return;
  hp -= damage;
  if (hp > 0) return;
  broken = true;
  // The lines below still use this object's transform and message its components, so they depend
  // on Destroy not removing it at once.
  engine::Object::Destroy(gameObject());
  ResourceConfigScript* registry = Dunmarsh::GameApp::GetInstance()->GetResourceConfig();
  if (registry && registry->woodExplode)
    engine::GameObject::Instantiate(registry->woodExplode.get(), transform()->position(), engine::Quaternion::identity());
  gameObject()->SendMessage("OnLoot", engine::SendMessageOptions::DontRequireReceiver);
}
