/*
 * Deals its damage entirely in Start by casting a ray from the centre towards each collider in the
 * radius. What a ray meets gets a physics push, if it has a rigidbody, and an OnHit message with
 * its own damage package. No per-frame work follows.
 */
#include "survival/world/Explosion.h"

#include "engine/physics/Physics.h"
#include "engine/scene/GameObjectCore.h"
#include "engine/scene/Runtime.h"
#include "survival/world/DamagePackage.h"

using engine::Vector3;

void Explosion::Start() {
  const Vector3 centre = transform()->position();
  for (engine::Collider* collider : engine::Physics::OverlapSphere(centre, Radius)) {
    if (!collider || collider->gameObject()->CompareTag("Player")) continue;
    const Vector3 to = collider->gameObject()->transform()->position() - centre;
    const Vector3 direction = to.normalized();
    // Everything on the way to the collider is hit too, nearest first.
    for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(centre, direction, to.magnitude() + 0.2f)) {
      if (!hit.collider) continue;
      engine::GameObject* obj = hit.collider->gameObject();
      if (auto* body = obj->GetComponent<engine::Rigidbody>()) body->AddExplosionForce(Force, centre, Radius, 3);
      DamagePackage pack;
      pack.Position = hit.point;
      // The direction is scaled, so its length carries Force to the receiver.
      pack.Direction = direction * Force;
      pack.Normal = hit.normal;
      pack.Damage = Damage;
      pack.ID = OwnerID;
      pack.Team = IgnoreTeam ? OwnerTeam.get() : 0;
      pack.DamageType = 0;
      // Scenery without an OnHit handler is hit as well, so a receiver is not required.
      obj->SendMessage("OnHit", pack, engine::SendMessageOptions::DontRequireReceiver);
    }
  }
  engine::Destroy(gameObject(), Duration);
}
