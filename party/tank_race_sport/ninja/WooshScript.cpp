/*
 * Handles a weapon striking a weapon of another colour: it plays the sound through Ninja, places
 * the star and pushes the other body, sharing the tag test and push formula of PartScript.
 */
#include "party/tank_race_sport/ninja/WooshScript.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "party/tank_race_sport/ninja/PartScript.h"

void WooshScript::Awake() {
  if (!Ninja) Ninja = GetComponentInParent<NinjaScript>();
}

void WooshScript::OnCollisionEnter(const engine::Collision& collision) {
  if (!collision.collider) return;
  const std::string& tag = collision.collider->gameObject()->tag;
  // MyTag is the plain colour tag, so the suffix is added to rule out weapons of this ninja's own
  // colour.
  if (!PartScript::IsWeaponTag(tag) || tag == MyTag + "Weapon") return;
  if (Ninja) Ninja->Woosh();
  if (collision.contacts.empty()) return;
  const engine::ContactPoint& contact = collision.contacts[0];
  if (StarEffect)
    engine::GameObject::Instantiate(StarEffect.get(), contact.point,
                                    engine::Quaternion::FromToRotation(engine::Vector3::up(), contact.normal));
  if (collision.rigidbody)
    collision.rigidbody->AddForce(PartScript::KnockBack(transform()->position(), contact.point, force));
}
