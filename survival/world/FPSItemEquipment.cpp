/*
 * Switches every renderer below the held object, those on inactive children included.
 */
#include "survival/world/FPSItemEquipment.h"

#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"

void FPSItemEquipment::Hide(bool show) {
  for (engine::Renderer* r : gameObject()->GetComponentsInChildren<engine::Renderer>(true)) r->SetEnabled(show);
}
