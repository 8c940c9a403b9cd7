#pragma once
// A first-person rig for a playing character of the survival kit: the view, the rig at eye
// height with its camera, aiming point and first-person equipment point, and a body model.
#include "engine/render/Camera.h"
#include "survival/world/FPSCamera.h"
#include "survival/world/ItemSticker.h"
#include "survival/world/PlayerView.h"
#include "tests/survival/SurvivalKit.h"

namespace survival_kit {

struct FPSRig {
  PlayerView* view = nullptr;
  FPSCamera* rig = nullptr;
  Camera* camera = nullptr;
  GameObject* body = nullptr;
};

inline FPSRig AddFPSRig(CharacterSystem* hero) {
  FPSRig r;
  GameObject* go = hero->gameObject();
  r.body = GameObject::Create("Body", go->transform());
  GameObject* rigObject = GameObject::Create("FPSCamera", go->transform());
  rigObject->transform()->SetLocalPosition(Vector3(0, 1.5f, 0));
  r.rig = rigObject->AddComponent<FPSCamera>();
  GameObject* cam = GameObject::Create("Camera", rigObject->transform());
  r.camera = cam->AddComponent<Camera>();
  r.camera->fieldOfView = 60;
  r.rig->MainCamera = r.camera;
  r.rig->RayPointer = GameObject::Create("RayPointer", rigObject->transform())->transform();
  GameObject* hands = GameObject::Create("Hands", rigObject->transform());
  hands->transform()->SetLocalPosition(Vector3(0.2f, 0, 0.4f));
  auto* sticker = hands->AddComponent<ItemSticker>();
  sticker->equipType = EquipType::FPSItemView;
  r.rig->FPSItemView = sticker;
  r.view = go->AddComponent<PlayerView>();
  r.view->PlayerObjects.emplace_back(r.body);
  auto* fps = go->GetComponent<FPSController>();
  fps->PlayerView = r.view;
  fps->fovTemp = r.camera->fieldOfView;
  return r;
}

}  // namespace survival_kit
