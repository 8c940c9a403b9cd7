/*
 * Update works out the upper-body rotation and OnAnimatorIK writes it to the bone. The owner
 * derives it from its own camera and sends the plain pitch, which the other machines pass through
 * Bend with their own axis, offset and speed.
 */
#include "survival/world/CharacterAnimation.h"

#include "engine/core/Clock.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "survival/world/CharacterSystem.h"

void CharacterAnimation::Start() {
  if (!animator) animator = GetComponent<engine::Animator>();
  if (!character) character = GetComponent<CharacterSystem>();
  if (!headCamera)
    if (auto* camera = GetComponentInChildren<engine::Camera>(true)) headCamera = camera->transform();
}

engine::Quaternion CharacterAnimation::Bend(float pitch) const {
  engine::Vector3 angles = UpperBodyRotation.eulerAngles() + Offset;
  const int axis = static_cast<int>(Axis);
  // The chosen axis is replaced, not added to: pitch 20 with Speed -1 and an offset of 5 gives -15
  // degrees.
  angles[axis] = pitch * Speed + Offset[axis];
  return engine::Quaternion::Euler(angles);
}

void CharacterAnimation::Update() {
  CharacterSystem* c = character.get();
  if (!animator || !c) return;
  if (c->IsMine) {
    // Bend starts from the current rotation, so without this reset the owner's Offset would add up
    // frame after frame.
    UpperBodyRotation = engine::Quaternion::identity();
    float pitch = headCamera ? headCamera->localEulerAngles().x : 0;
    if (c->MovementIndex < c->MovementPreset.size()) pitch += c->MovementPreset[c->MovementIndex].UpperChestOffset;
    UpperBodyRotation = Bend(pitch);
    const float now = engine::Time::time();
    // A rate of 10 sends every 0.1 seconds; a rate of 0 sends nothing and must not reach the
    // division.
    if (c->currentSendingRate > 0 && now - timeTmpsending >= 1 / c->currentSendingRate) {
      engine::CmdSend(this, "CmdCameraUpdate", pitch);
      timeTmpsending = now;
    }
  } else {
    UpperBodyRotation =
        engine::Quaternion::Lerp(UpperBodyRotation, Bend(cameraRotationSync), engine::Time::deltaTime() * 30);
  }
}

void CharacterAnimation::OnAnimatorIK(int) {
  if (animator && character) animator->SetBoneLocalRotation(UpperChest, UpperBodyRotation);
}
