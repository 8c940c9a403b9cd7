#pragma once
// Automatic fire: while on, a ray from the aiming point pulls the first-person trigger when it
// meets an enemy and lets go when it meets anything else; a ray that meets nothing leaves the
// trigger as it was. A use-item mode suspends it, and bare hands are never pulled.
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObjectCore.h"

class FPSController;

class DetectarObjetos_Qel : public engine::Behaviour {
 public:
  // The last ray hit: what it met (empty when that is gone) and where.
  struct Hit {
    engine::Ref<engine::GameObject> object;
    engine::Vector3 point;
    float distance = 0;
  };

  engine::Ref<engine::Transform> cameraTransform;  // origin and direction of the ray
  Hit HitInfo;
  float rangetiro = 40;
  engine::Ref<FPSController> fpsControle;
  bool Automatico = false;
  bool itemuse = false;

  // The component of the local player's first-person item view ("FPSItemView"), or null.
  static DetectarObjetos_Qel* Find();

  // Takes the controller and the aiming point of the character it rides on when unset.
  void Start() override;
  void Update() override;
};
