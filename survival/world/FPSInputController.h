#pragma once
// Reads the touch-input package's axes, buttons and keys every frame for the local player and
// turns them into the first-person controller's commands.
#include "engine/net/NetworkBehaviour.h"
#include "engine/scene/Object.h"

class FPSController;

class FPSInputController : public engine::NetworkBehaviour {
 public:
  engine::Ref<FPSController> fpsControl;  // on the same object

  void Start() override;
  void Update() override;
};
