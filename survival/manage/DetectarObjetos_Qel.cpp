#include "survival/manage/DetectarObjetos_Qel.h"

#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "survival/manage/PlayerManager.h"
#include "survival/world/CharacterSystem.h"
#include "survival/world/FPSCamera.h"
#include "survival/world/FPSController.h"
#include "survival/world/FPSItemEquipment.h"

DetectarObjetos_Qel* DetectarObjetos_Qel::Find() {
  // Every character carries an item view; the local player's is the one that counts.
  if (CharacterSystem* mine = PlayerManager::Playing()) return mine->GetComponentInChildren<DetectarObjetos_Qel>();
  engine::GameObject* view = engine::GameObject::Find("FPSItemView");
  return view ? view->GetComponent<DetectarObjetos_Qel>() : nullptr;
}

void DetectarObjetos_Qel::Start() {
  engine::Transform* root = transform()->root();
  if (!fpsControle) fpsControle = root->gameObject()->GetComponent<FPSController>();
  if (!cameraTransform)
    if (FPSController* fps = fpsControle.get())
      if (FPSCamera* rig = fps->Rig()) cameraTransform = rig->RayPointer;
}

void DetectarObjetos_Qel::Update() {
  if (!Automatico || itemuse) return;
  engine::Transform* eye = cameraTransform.get();
  FPSController* fps = fpsControle.get();
  if (!eye || !fps) return;
  CharacterSystem* character = fps->character.get();
  if (character && !character->IsMine) return;
  // Bare hands strike once per pull, with no rate of their own: they are left to the player.
  const FPSItemEquipment* held = fps->FPSItem();
  if (!held || !held->CollectorSlot) return;
  // The nearest hit that is not the character's own body.
  const engine::Transform* own = transform()->root();
  const engine::RaycastHit* nearest = nullptr;
  const std::vector<engine::RaycastHit> hits = engine::Physics::RaycastAll(eye->position(), eye->forward(), rangetiro);
  for (const engine::RaycastHit& hit : hits) {
    if (!hit.collider || hit.collider->transform()->root() == own) continue;
    if (!nearest || hit.distance < nearest->distance) nearest = &hit;
  }
  if (!nearest) return;
  engine::GameObject* object = nearest->collider->gameObject();
  HitInfo = {object, nearest->point, nearest->distance};
  fps->Trigger1(object->CompareTag("Enemy"));
}
