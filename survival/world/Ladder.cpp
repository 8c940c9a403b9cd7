/*
 * While a collider with an FPSController stays in the trigger, its forward input goes to Climb,
 * negative when moving back.
 */
#include "survival/world/Ladder.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObjectCore.h"
#include "survival/world/FPSController.h"

void Ladder::OnTriggerStay(engine::Collider& other) {
  if (FPSController* fps = other.gameObject()->GetComponent<FPSController>()) fps->Climb(fps->inputDirection.z);
}
