#pragma once
// The spectator camera of a survival scene: switched on while the local character is dead, it
// follows the dead body (or the body's ragdoll) from behind and above.
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObjectCore.h"

namespace engine {
class AudioListener;
class Camera;
}  // namespace engine

class SpectreCamera : public engine::Behaviour {
 public:
  engine::Vector3 LookAtPosition;  // 10 units ahead of the camera at start
  engine::Vector3 PositionOffset = engine::Vector3(0, 2, 3);
  engine::Ref<engine::GameObject> LookAtObject;
  bool useragdoll = false;       // following the ragdoll's body instead of LookAtObject
  bool lookAtSomething = false;  // following an object
  engine::Ref<engine::AudioListener> audioListener;

  // Switches the camera and its listener; an active one becomes the main camera.
  void Active(bool active);
  void LookingAt(const engine::Vector3& position) { LookAtPosition = position; }
  void LookingAtObject(engine::GameObject* obj);

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  engine::Ref<engine::GameObject> followed_;  // the object or its ragdoll's body
};
