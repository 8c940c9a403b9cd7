/*
 * Carries a shell from launch to its one effect. Awake settles which tag counts as a target, Start
 * throws the shell along its right axis, and the first contact with an object of another name
 * picks the outcome by game mode. Tanks give their shots their own name, which both spares the
 * shooter and tells which seat earns a kill.
 */
#include "party/tank_race_sport/tanks/BooletScript.h"

#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Runtime.h"
#include "party/hub/PartyGameController.h"
#include "party/tank_race_sport/deathmatch/TankDeathmatchController.h"
#include "party/tank_race_sport/flag/FlagGameController.h"
#include "party/tank_race_sport/tanks/TankBody.h"

namespace {

template <class T>
T* OnMainCamera() {
  engine::GameObject* camera = engine::Runtime::Current().MainCameraObject();
  return camera ? camera->GetComponent<T>() : nullptr;
}

}  // namespace

// Worked out once, so IsCaptureFlag and MyTag must be set before Awake runs.
void BooletScript::Awake() { PlayerTag = IsCaptureFlag ? MyTag : "Player"; }

void BooletScript::Start() {
  if (auto* body = GetComponent<engine::Rigidbody2D>()) {
    engine::Vector3 r = transform()->right();
    body->AddForce(engine::Vector2(r.x, r.y) * ForcePower, engine::ForceMode2D::Impulse);
  }
}

void BooletScript::Place(const engine::Ref<engine::GameObject>& prefab, bool rotated) {
  if (!prefab) return;
  engine::GameObject::Instantiate(prefab.get(), transform()->position(),
                                  rotated ? transform()->rotation() : engine::Quaternion::identity());
}

void BooletScript::OnTriggerEnter2D(engine::Collider2D& other) {
  // One contact ends the shell; others reported in the same step are late.
  if (done_) return;
  engine::GameObject* hit = other.gameObject();
  // The two bolts of a laser shot share their tank's name as well, so they do not end each other.
  if (hit->name == gameObject()->name) return;
  if (hit->CompareTag(PlayerTag)) {
    Place(ExplosionPrefab, false);
    auto* tank = hit->GetComponent<TankBody>();
    if (IsDeathMatch) {
      // The tank is switched off, not destroyed, so that it can be activated again and restored by
      // TankBody::OnEnable.
      hit->SetActive(false);
      Place(BigExplosion, true);
      if (auto* game = OnMainCamera<TankDeathmatchController>()) {
        int seat = PartyRules::SeatOfName(gameObject()->name);
        if (seat >= 0) game->AddKill(seat);
      }
      PartyGameController::Vibrate();
    } else if (IsCaptureFlag) {
      // A carrier that is hit gives up its flag: a red tank brings back the blue flag, a blue tank
      // the red one.
      if (tank && tank->IsGetFlag) {
        if (auto* game = OnMainCamera<FlagGameController>()) {
          if (hit->CompareTag("PlayerRed")) game->ActiveBlueFlag();
          if (hit->CompareTag("PlayerBlue")) game->ActiveRedFlag();
        }
      }
      hit->SetActive(false);
      PartyGameController::Vibrate();
      Place(BigExplosion, true);
    } else {
      if (tank) tank->DestroyTank();
      PartyGameController::Vibrate();
    }
  } else {
    if (hit->CompareTag("Hazard")) engine::Object::Destroy(hit);
    Place(ExplosionPrefab, false);
  }
  Place(HolePrefab, true);
  done_ = true;
  engine::Object::Destroy(gameObject());
}
