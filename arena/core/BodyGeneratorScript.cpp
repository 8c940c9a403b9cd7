/*
 * Replays one set of death effects whenever its timer is ready, with no enemy involved. Start
 * finds the registry that supplies the prefabs, and Update spawns the effects and then calls the
 * timer's Do. Without a registry PlayDeath does nothing, but the timer is still handled.
 */
#include "arena/core/BodyGeneratorScript.h"

#include "arena/core/ResourceConfigScript.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObjectCore.h"

void BodyGeneratorScript::Start() {
  engine::GameObject* holder = engine::GameObject::Find("ResourceConfig");
  rConfig = holder ? holder->GetComponent<ResourceConfigScript>() : nullptr;
  timer.SetTimer(4, false);
}

void BodyGeneratorScript::Update() {
  if (!timer.Ready()) return;
  PlayDeath();
  timer.Do();
}

void BodyGeneratorScript::PlayDeath() {
  auto* r = dynamic_cast<ResourceConfigScript*>(rConfig.get());
  if (!r) return;
  engine::Vector3 pos = transform()->position();
  auto spawn = [](const engine::GameObject* prefab, const engine::Vector3& p, const engine::Quaternion& q) {
    // A prefab missing from the registry skips just its own effect.
    return prefab ? engine::GameObject::Instantiate(prefab, p, q) : nullptr;
  };
  spawn(r->deadBlood.get(), pos + engine::Vector3(0, 0.5f, 0), engine::Quaternion::identity());
  // Picks one of two floor stains. Both take x and z from the generator but a fixed height, 0.01
  // apart, so the generator's own y does not matter here.
  if (engine::Random::RangeI(0, 100) <= 50)
    spawn(r->deadFoorblood2.get(), engine::Vector3(pos.x, 10000.109375f, pos.z), engine::Quaternion::Euler(270, 0, 0));
  else
    spawn(r->deadFoorblood.get(), engine::Vector3(pos.x, 10000.119f, pos.z), engine::Quaternion::Euler(270, 0, 0));
  spawn(r->deadbody[0].get(), pos + engine::Vector3(0, 0.2f, 0), engine::Quaternion::identity());
  if (engine::GameObject* head = spawn(r->deadhead[0].get(), pos + engine::Vector3(0, 2, 0), engine::Quaternion::identity()))
    if (auto* body = head->GetComponent<engine::Rigidbody>())
      body->AddForce(engine::Vector3(static_cast<float>(engine::Random::RangeI(-5, 5)),
                                     static_cast<float>(engine::Random::RangeI(-5, 0)),
                                     static_cast<float>(engine::Random::RangeI(-5, 5))),
                     engine::ForceMode::Impulse);
}
