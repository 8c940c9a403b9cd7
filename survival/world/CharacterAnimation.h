#pragma once
#include <cmath>
// Bends a character's upper body after its first-person camera's pitch. The owner sends the
// pitch a few times a second; the other machines ease towards it. The bend is applied to the
// upper-chest bone in the animator's inverse-kinematics pass.
#include "engine/animation/Animator.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/net/NetworkBehaviour.h"

class CharacterSystem;

enum class BlendAxis { X = 0, Y = 1, Z = 2 };

class CharacterAnimation : public engine::NetworkBehaviour {
  ENGINE_MESSAGES(CharacterAnimation, engine::NetworkBehaviour, {"OnAnimatorIK", &CharacterAnimation::OnAnimatorIK})
  ENGINE_NETWORK_CALLS(CharacterAnimation, engine::NetworkBehaviour,
                       engine::NetCommand("CmdCameraUpdate", &CharacterAnimation::CmdCameraUpdate))

 public:
  CharacterAnimation() = default;
  CharacterAnimation(const CharacterAnimation&) = default;

  engine::Ref<engine::Animator> animator;
  engine::HumanBodyBones UpperChest = engine::HumanBodyBones::UpperChest;
  engine::Ref<engine::Transform> headCamera;  // the first camera among the children when empty
  engine::Quaternion UpperBodyRotation = engine::Quaternion::identity();
  BlendAxis Axis = BlendAxis::Z;
  engine::Vector3 Offset;  // degrees
  float Speed = -1;
  engine::Ref<CharacterSystem> character;
  engine::SyncVar<float> cameraRotationSync{this, 0.0f};
  float timeTmpsending = 0;

  // A pitch that is no finite number would bend the body of every copy out of shape.
  void CmdCameraUpdate(float camRotaion) {
    if (std::isfinite(camRotaion)) cameraRotationSync = camRotaion;
  }
  void OnAnimatorIK(int layer);

  void Start() override;
  void Update() override;

 private:
  engine::Quaternion Bend(float pitch) const;
};
