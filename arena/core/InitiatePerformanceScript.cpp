/*
 * When its one-second timer is ready, makes ten copies of the first dead body and destroys each at
 * once, so none stays in the scene. Without the ResourceConfig object or a body, no copy is made.
 */
#include "arena/core/InitiatePerformanceScript.h"

#include "arena/core/ResourceConfigScript.h"
#include "engine/scene/GameObjectCore.h"

void InitiatePerformanceScript::Start() {
  engine::GameObject* holder = engine::GameObject::Find("ResourceConfig");
  rConfig = holder ? holder->GetComponent<ResourceConfigScript>() : nullptr;
  timer.SetTimer(1, false);
}

void InitiatePerformanceScript::Update() {
  if (!timer.Ready()) return;
  auto* r = dynamic_cast<ResourceConfigScript*>(rConfig.get());
  const engine::GameObject* body = r ? r->deadbody[0].get() : nullptr;
  if (body)
    for (int i = 0; i < 10; ++i) {
      engine::Vector3 p = body->transform()->position() + engine::Vector3(0, 0.2f, 0);
      // Destroyed immediately, so two copies never exist together.
      engine::Object::DestroyImmediate(engine::GameObject::Instantiate(body, p, engine::Quaternion::identity()));
    }
  timer.Do();
}
