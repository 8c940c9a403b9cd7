#pragma once
// A small tank arena for the suites: the main camera (with a match controller when asked), the
// ads facade, and tanks built the way the scenes build them, without the canvas.
#include <string>

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics2D.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/testing/Sim.h"
#include "party/tank_race_sport/tanks/BooletScript.h"
#include "party/tank_race_sport/tanks/TankAI.h"
#include "party/tank_race_sport/tanks/TankScript.h"
#include "services/AdsControl.h"
#include "services/Service.h"

namespace tank_suite {

constexpr int kTankLayer = 24;
constexpr int kEffectorLayer = 25;

inline engine::GameObject* Camera() {
  auto* camera = engine::GameObject::Create("Main Camera");
  camera->tag = "MainCamera";
  camera->AddComponent<engine::Camera>();
  camera->AddComponent<Service>();
  camera->AddComponent<engine::AudioSource>()->playOnAwake = false;
  engine::GameObject::Create("AdsControl")->AddComponent<AdsControl>();
  return camera;
}

// A 2D box; with a body it is dynamic and weightless.
inline engine::GameObject* Box(const std::string& name, const std::string& tag, int layer, engine::Vector2 at,
                               engine::Vector2 size, bool trigger, bool body) {
  auto* go = engine::GameObject::Create(name);
  go->tag = tag;
  go->layer = layer;
  go->transform()->SetPosition({at.x, at.y, 0});
  auto* box = go->AddComponent<engine::BoxCollider2D>();
  box->size = size;
  box->isTrigger = trigger;
  if (body) {
    auto* rb = go->AddComponent<engine::Rigidbody2D>();
    rb->gravityScale = 0;
    rb->SetFreezeRotation(true);
  }
  return go;
}

// A tank named after its colour, with five icons, a shield, two turrets and a shell template
// tagged "Shell"; it faces +x.
template <class T>
T* MakeTank(engine::testing::Sim& sim, const std::string& name, engine::Vector2 at, bool physics = false) {
  engine::GameObject* go = Box(name, "Player", kTankLayer, at, {0.8f, 0.6f}, false, physics);
  if (!physics) engine::Object::DestroyImmediate(go->GetComponent<engine::BoxCollider2D>());
  go->AddComponent<engine::AudioSource>()->playOnAwake = false;
  auto* tank = go->AddComponent<T>();
  tank->BulletPrefab = sim.rt().BuildTemplate([] {
    auto* shell = engine::GameObject::Create("Shell");
    shell->tag = "Shell";
  });
  tank->LaserPrefab = tank->BulletPrefab;
  tank->BulletTransform = engine::GameObject::Create("Muzzle", go->transform())->transform();
  for (auto& muzzle : tank->LaserTransform) muzzle = engine::GameObject::Create("Laser", go->transform())->transform();
  for (size_t i = 0; i < TankBody::kShells; ++i) tank->Bullet[i] = engine::GameObject::Create("Icon", go->transform());
  auto* shield = engine::GameObject::Create("Shield", go->transform());
  shield->SetActive(false);
  tank->Shield = shield;
  tank->TankHead[0] = engine::GameObject::Create("Head", go->transform());
  auto* laser = engine::GameObject::Create("LaserHead", go->transform());
  laser->SetActive(false);
  tank->TankHead[1] = laser;
  return tank;
}

inline int Count(const char* tag) { return static_cast<int>(engine::GameObject::FindGameObjectsWithTag(tag).size()); }

}  // namespace tank_suite
