#pragma once
// The ray tool every survival character carries: it turns an origin and a direction into hits
// on the world. A shot casts one ray per pellet through everything, a melee blow takes the
// colliders in a cone, and the interaction and information rays ask what they touch to be
// picked up or to show its caption. Hits travel as "OnHit" with a DamagePackage.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"

class CharacterSystem;

class FPSRayActive : public engine::Behaviour {
 public:
  bool Sorting = false;
  std::vector<std::string> IgnoreTag{"Player"};    // passed over by shots
  std::vector<std::string> DestroyerTag{"scene"};  // stop a shot ray once hit

  // A weapon's shot: num rays of length size, spread from the seed (the same seed gives the
  // same rays on every machine; seed 0 gives none), each hitting at most hitmax objects. Each
  // hit lowers the shot's damage by the defence value, with a floor of 10. True when anything
  // was hit.
  bool ShootRay(const engine::Vector3& origin, const engine::Vector3& direction, uint8_t num, uint8_t spread,
                uint8_t seed, uint8_t damage, float size, uint8_t hitmax, int id, uint8_t team, uint8_t Defesa);
  // A melee blow: every collider within size of origin whose direction lies within the cone
  // dot(d, forward) >= dot is hit once. True when anything was hit.
  bool Overlap(const engine::Vector3& origin, const engine::Vector3& forward, uint8_t damage, float size, float dot,
               int id, uint8_t team);
  // Whether Overlap would hit anything; nothing is sent.
  bool OverlapTest(const engine::Vector3& origin, const engine::Vector3& forward, uint8_t damage, float size,
                   float dot, int id, uint8_t team);
  // The interaction ray on the server ("Pickup") and on the acting client ("PickupLocal").
  void ActiveRay(const engine::Vector3& origin, const engine::Vector3& direction);
  void ActiveLocalRay(const engine::Vector3& origin, const engine::Vector3& direction);
  // The information ray ("GetInfo").
  void CheckingRay(const engine::Vector3& origin, const engine::Vector3& direction);

  // False when obj carries one of IgnoreTag.
  bool tagCheck(const engine::GameObject* obj) const;
  // True when obj carries one of DestroyerTag.
  bool tagDestroyerCheck(const engine::GameObject* obj) const;

  static constexpr float InteractDistance = 3;

 private:
  bool IsOwn(const engine::GameObject* obj) const;
  bool Cone(const engine::Vector3& origin, const engine::Vector3& forward, uint8_t damage, float size, float dot,
            int id, uint8_t team, bool send);
  void SendToAll(const engine::Vector3& origin, const engine::Vector3& direction, const char* message);
};
