#pragma once
// Which of the local player's objects show: in first person the body models hide and the camera
// rig shows; otherwise the body shows. The rig sits where the movement preset puts the eyes.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObjectCore.h"

class CharacterSystem;
class FPSCamera;

class PlayerView : public engine::Behaviour {
 public:
  engine::Ref<::FPSCamera> FPSCamera;  // found in the children when empty
  std::vector<engine::Ref<engine::GameObject>> PlayerObjects;  // the body models
  engine::Ref<CharacterSystem> character;
  bool ThirdView = false;

  void SwithView() { ThirdView = !ThirdView; }
  void SwithViewSide();
  void SetActive();
  // Shows (true) or hides trans and its direct children.
  static void Hide(engine::Transform* trans, bool hide);

  void Awake() override;
  void LateUpdate() override;
};
