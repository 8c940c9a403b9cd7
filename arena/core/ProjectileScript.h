#pragma once
// Everything a weapon or an enemy launches: rockets, the homing shots of the lock-on launcher,
// the laser beam, grenades and the Nurse's spit. The launcher fills the public fields; the
// component flies the object, applies its blast or splash on the first trigger contact and
// removes the object at the end of its life.
#include "arena/core/ArenaTypes.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObjectCore.h"

class ResourceConfigScript;

class ProjectileScript : public engine::Behaviour {
 public:
  engine::Vector3 dir;
  float flySpeed = 0;
  engine::Vector3 speed;  // the velocity of a ballistic flight (grenade, spit)
  engine::Ref<engine::Transform> targetTransform;
  float damage = 0;
  float hitForce = 0;
  float explodeRadius = 0;
  float life = 2;

  void SetGunType(Dunmarsh::WeaponType type) { gunType = type; }
  Dunmarsh::WeaponType GunType() const { return gunType; }
  // True once the blast or splash has happened (it happens once, however many contacts).
  bool Exploded() const { return exploded; }

  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerStay(engine::Collider& other) override;

  // The blast at the projectile's position: enemies within the radius (full and critical
  // within half of it), crates within it, the weapon-master count. Public for the weapons'
  // tests; contacts call it once.
  void Explode();

 private:
  void Splash();
  void LaserHit(engine::Collider& other, bool effect);

  Dunmarsh::WeaponType gunType = Dunmarsh::WeaponType::NoGun;
  engine::Ref<ResourceConfigScript> rConf;
  float createdTime = 0;
  float deltaTime = 0;
  engine::Vector3 targetPos;
  engine::Vector3 lastPos;
  float lastCheckPosTime = 0;
  float initAngel = 40;
  bool exploded = false;
};
