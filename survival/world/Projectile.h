#pragma once
// A networked damage carrier with a lifetime: when it goes (its time is up, or something
// destroyed it), every machine that had it leaves its Spawn behind, as a rule an explosion that
// carries the projectile's owner.
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/scene/GameObjectCore.h"
#include "survival/world/DamageBase.h"

class Projectile : public DamageBase {
 public:
  Projectile() = default;
  Projectile(const Projectile&) = default;

  float Duration = 3;
  engine::Ref<engine::GameObject> Spawn;  // left behind where it goes
  float timeTemp = 0;                     // creation time
  bool isQuitting = false;

  void PositionUpdate(const engine::Vector3& position, const engine::Quaternion& rotation, int id);
  // Destroys the projectile on the network (server).
  void OnDead();

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationQuit() override { isQuitting = true; }
};
