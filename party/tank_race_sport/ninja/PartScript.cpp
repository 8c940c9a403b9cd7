/*
 * Turns collisions on one body part into damage for the ninja above it. OnCollisionEnter sorts the
 * other collider by tag, passes the damage to Ninja, then shows the flash and star and gives the
 * push. Awake looks for Ninja in the parents unless it was set beforehand.
 */
#include "party/tank_race_sport/ninja/PartScript.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

bool PartScript::IsWeaponTag(const std::string& tag) {
  return tag == "RedTeamWeapon" || tag == "BlueTeamWeapon" || tag == "GreenTeamWeapon" || tag == "YellowTeamWeapon";
}

engine::Vector3 PartScript::KnockBack(const engine::Vector3& part, const engine::Vector3& contact, float force) {
  // Part (0, 0, 5), contact (3, 4, 0) and force 300 give (180, 240, 0).
  return (contact - engine::Vector3(part.x, part.y, 0)).normalized() * force;
}

void PartScript::Awake() {
  if (!Ninja) Ninja = GetComponentInParent<NinjaScript>();
}

void PartScript::OnCollisionEnter(const engine::Collision& collision) {
  if (!collision.collider) return;
  const std::string& tag = collision.collider->gameObject()->tag;
  if (tag == MyTag || tag == MyTag + "Weapon") return;
  float damage = 0;
  if (tag == "Hazard")
    damage = kHazardFactor * Damage;
  else if (IsWeaponTag(tag))
    damage = Damage;
  else
    return;
  if (Ninja) Ninja->AddDamage(damage);
  if (WhiteLayer) {
    WhiteLayer->SetActive(true);
    // The name must match the message table entry in the header.
    Invoke("LayerOff", 0.3f);
  }
  // Star and push need a contact point; damage and flash are already done.
  if (collision.contacts.empty()) return;
  const engine::ContactPoint& contact = collision.contacts[0];
  if (StarEffect)
    engine::GameObject::Instantiate(StarEffect.get(), contact.point,
                                    engine::Quaternion::FromToRotation(engine::Vector3::up(), contact.normal));
  if (collision.rigidbody) collision.rigidbody->AddForce(KnockBack(transform()->position(), contact.point, force));
}

void PartScript::LayerOff() {
  if (WhiteLayer) WhiteLayer->SetActive(false);
}
