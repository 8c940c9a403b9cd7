/*
 * Each LateUpdate first switches the body models, then hands the view choice to the camera rig and
 * moves the rig to the offset of the character's current movement preset. It relies on the rig and
 * character that Awake looks up. Without a rig the body models are still switched and the rest is
 * skipped.
 */
#include "survival/world/PlayerView.h"

#include "engine/scene/GameObject.h"
#include "survival/world/CharacterMotor.h"
#include "survival/world/CharacterSystem.h"
#include "survival/world/FPSCamera.h"

void PlayerView::Awake() {
  if (!FPSCamera) FPSCamera = gameObject()->GetComponentInChildren<::FPSCamera>(true);
  character = GetComponent<CharacterSystem>();
}

void PlayerView::SwithViewSide() {
  // Only the sign flips, so a second call brings the first side back.
  if (::FPSCamera* rig = FPSCamera.get()) rig->ThirdViewInvert = -rig->ThirdViewInvert;
}

void PlayerView::Hide(engine::Transform* trans, bool hide) {
  if (!trans) return;
  for (int i = 0; i < trans->childCount(); ++i) trans->GetChild(i)->gameObject()->SetActive(hide);
  trans->gameObject()->SetActive(hide);
}

void PlayerView::SetActive() {
  ::FPSCamera* rig = FPSCamera.get();
  CharacterSystem* c = character.get();
  // Zooming in third person counts as first person when the rig asks for the body to be hidden.
  const bool firstPerson = !ThirdView || (rig && rig->zooming && rig->hideWhenScoping);
  const bool own = c && c->IsMine;
  // The body of a character that is not this machine's own stays visible in either view.
  for (const engine::Ref<engine::GameObject>& body : PlayerObjects)
    if (body) body->SetActive(!(own && firstPerson));
  if (own && firstPerson && rig) rig->gameObject()->SetActive(true);
}

void PlayerView::LateUpdate() {
  SetActive();
  ::FPSCamera* rig = FPSCamera.get();
  if (!rig) return;
  rig->IsThirdView = ThirdView;
  CharacterSystem* c = character.get();
  CharacterMotor* motor = c ? c->Motor.get() : nullptr;
  // An index past the presets leaves the rig where it was.
  if (motor && c->MovementIndex < motor->MotorPreset.size())
    rig->transform()->SetLocalPosition(motor->MotorPreset[c->MovementIndex].FPSCamOffset);
}
