/*
 * Casts rays and overlap spheres into the world and reports what they touch through SendMessage.
 * ShootRay and Cone build a DamagePackage for each accepted hit, and Overlap and OverlapTest are
 * the same Cone search with sending on or off. The interaction and information rays share only the
 * reach, InteractDistance, and apply neither the tag nor the ownership checks. Objects without a
 * handler for a message ignore it.
 */
#include "survival/world/FPSRayActive.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObjectCore.h"
#include "survival/world/CharacterSystem.h"
#include "survival/world/DamagePackage.h"

using engine::Physics;
using engine::Vector3;

namespace {
bool HasTag(const engine::GameObject* obj, const std::vector<std::string>& tags) {
  return std::find(tags.begin(), tags.end(), obj->tag) != tags.end();
}
}  // namespace

// A null object passes this check but fails tagDestroyerCheck.
bool FPSRayActive::tagCheck(const engine::GameObject* obj) const { return !obj || !HasTag(obj, IgnoreTag); }

bool FPSRayActive::tagDestroyerCheck(const engine::GameObject* obj) const { return obj && HasTag(obj, DestroyerTag); }

// Comparing roots covers the whole character, its body parts and held items included. obj must not
// be null.
bool FPSRayActive::IsOwn(const engine::GameObject* obj) const {
  return obj == gameObject() || obj->transform()->root() == transform()->root();
}

bool FPSRayActive::ShootRay(const Vector3& origin, const Vector3& direction, uint8_t num, uint8_t spread, uint8_t seed,
                            uint8_t damage, float size, uint8_t hitmax, int id, uint8_t team, uint8_t Defesa) {
  engine::Random random(seed);
  // Seed 0 makes the range empty, so each ray follows direction exactly.
  const int s = seed != 0 ? spread : 0;
  bool result = false;
  for (int i = 0; i < num; ++i) {
    // The draws must keep this order for a seed to give the same rays everywhere. Separate
    // declarators run left to right, whereas function arguments would have no fixed order. A
    // spread of 20 shifts each axis by at most 0.02.
    const int a = random.Range(-s, s), b = random.Range(-s, s), c = random.Range(-s, s);
    const Vector3 dir = direction + Vector3(static_cast<float>(a), static_cast<float>(b), static_cast<float>(c)) * 0.001f;
    int count = 0;
    for (const engine::RaycastHit& hit : Physics::RaycastAll(origin, dir, size)) {
      if (!hit.collider) continue;
      engine::GameObject* obj = hit.collider->gameObject();
      // Skipped objects come before the count, so they use up none of hitmax and lower no damage.
      if (!tagCheck(obj) || IsOwn(obj)) continue;
      // The reduced value carries on to the later hits and rays of the shot.
      if (damage < Defesa) {
        // This branch keeps the unsigned subtraction from wrapping: 10 - 15 in a byte would give
        // 251. With damage 40 and Defesa 15, successive hits deal 25, 10 and 10.
        damage = 10;
      } else {
        damage = static_cast<uint8_t>(damage - Defesa);
        engine::Debug::Log("伤害 " + std::to_string(damage));
      }
      damage = std::max<uint8_t>(damage, 10);
      DamagePackage pack;
      pack.Position = hit.point;
      pack.Direction = dir;
      pack.Normal = hit.normal;
      pack.Damage = damage;
      pack.ID = id;
      pack.Team = team;
      pack.DamageType = 0;
      obj->SendMessage("OnHit", pack, engine::SendMessageOptions::DontRequireReceiver);
      result = true;
      // The count starts again for each ray and is raised before the comparison, so a hitmax of 0
      // still lets one hit through.
      if (++count >= hitmax || tagDestroyerCheck(obj)) break;
    }
  }
  return result;
}

bool FPSRayActive::Cone(const Vector3& origin, const Vector3& forward, uint8_t damage, float size, float dot, int id,
                        uint8_t team, bool send) {
  bool result = false;
  // The sphere returns colliders, so an object with several of them can receive several messages.
  for (engine::Collider* collider : Physics::OverlapSphere(origin, size)) {
    if (!collider) continue;
    engine::GameObject* obj = collider->gameObject();
    if (IsOwn(obj)) continue;
    if (send) engine::Debug::Log(obj->transform()->root()->gameObject()->name);
    // The direction goes to the collider's transform position, not to its nearest surface point,
    // so a large object is judged by its pivot.
    const Vector3 d = (collider->transform()->position() - origin).normalized();
    // For a forward of length 1, a dot of 0.5 accepts directions up to 60 degrees off the aim.
    if (Vector3::Dot(d, forward) < dot) continue;
    result = true;
    if (!send) continue;
    DamagePackage pack;
    pack.Position = collider->transform()->position();
    pack.Direction = forward;
    pack.Normal = d;
    pack.Damage = damage;
    pack.ID = id;
    pack.Team = team;
    pack.DamageType = 0;
    obj->SendMessage("OnHit", pack, engine::SendMessageOptions::DontRequireReceiver);
  }
  return result;
}

bool FPSRayActive::Overlap(const Vector3& origin, const Vector3& forward, uint8_t damage, float size, float dot, int id,
                           uint8_t team) {
  return Cone(origin, forward, damage, size, dot, id, team, true);
}

bool FPSRayActive::OverlapTest(const Vector3& origin, const Vector3& forward, uint8_t damage, float size, float dot,
                               int id, uint8_t team) {
  return Cone(origin, forward, damage, size, dot, id, team, false);
}

void FPSRayActive::SendToAll(const Vector3& origin, const Vector3& direction, const char* message) {
  CharacterSystem* character = GetComponent<CharacterSystem>();
  // Each collider along the ray gets the message, not just the nearest, with this object's
  // CharacterSystem as the argument.
  for (const engine::RaycastHit& hit : Physics::RaycastAll(origin, direction, InteractDistance)) {
    if (!hit.collider) continue;
    hit.collider->gameObject()->SendMessage(message, character, engine::SendMessageOptions::DontRequireReceiver);
  }
}

void FPSRayActive::ActiveRay(const Vector3& origin, const Vector3& direction) { SendToAll(origin, direction, "Pickup"); }

void FPSRayActive::ActiveLocalRay(const Vector3& origin, const Vector3& direction) {
  SendToAll(origin, direction, "PickupLocal");
}

void FPSRayActive::CheckingRay(const Vector3& origin, const Vector3& direction) {
  // Unlike the pickup messages, GetInfo carries no argument.
  for (const engine::RaycastHit& hit : Physics::RaycastAll(origin, direction, InteractDistance))
    if (hit.collider) hit.collider->gameObject()->SendMessage("GetInfo", engine::SendMessageOptions::DontRequireReceiver);
}
