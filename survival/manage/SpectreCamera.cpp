/*
 * Holds the camera at a fixed offset, in world axes, from a followed object and turns it smoothly
 * to face that object. LookingAtObject sets the target, and Update moves the camera; without a
 * target it stays where it is. Active only switches the view and the sound, so following does not
 * depend on it.
 */
#include "survival/manage/SpectreCamera.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/Clock.h"
#include "engine/core/Quaternion.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"

using engine::GameObject;
using engine::Transform;

namespace {
// A ragdoll's body is the first object with a rigid body below the dead body, depth first.
GameObject* RagdollBody(GameObject* root) {
  // Only descendants are tested, so a rigid body on the root itself does not count.
  for (Transform* child : root->transform()->children()) {
    GameObject* go = child->gameObject();
    if (go->GetComponent<engine::Rigidbody>()) return go;
    if (GameObject* below = RagdollBody(go)) return below;
  }
  return nullptr;
}
}  // namespace

void SpectreCamera::Awake() { audioListener = GetComponent<engine::AudioListener>(); }

void SpectreCamera::Start() { LookAtPosition = transform()->position() + transform()->forward() * 10.0f; }

void SpectreCamera::Active(bool active) {
  if (engine::Camera* camera = GetComponent<engine::Camera>()) camera->SetEnabled(active);
  if (engine::AudioListener* listener = audioListener.get()) listener->SetEnabled(active);
  if (active) gameObject()->tag = "MainCamera";
}

void SpectreCamera::LookingAtObject(GameObject* obj) {
  LookAtObject = obj;
  followed_ = obj;
  // Clearing the flag makes Update search the new object for a ragdoll.
  useragdoll = false;
}

void SpectreCamera::Update() {
  GameObject* target = LookAtObject.get();
  lookAtSomething = target != nullptr;
  if (!target) return;
  // The search repeats each frame until a body turns up, since it may appear after the target was
  // set.
  if (!useragdoll)
    if (GameObject* body = RagdollBody(target)) {
      followed_ = body;
      useragdoll = true;
    }
  // followed_ is empty when LookAtObject was set directly; the target itself then stands in.
  GameObject* followed = followed_ ? followed_.get() : target;
  LookAtPosition = followed->transform()->position();
  Transform* t = transform();
  t->SetPosition(LookAtPosition + PositionOffset);
  const engine::Vector3 look = LookAtPosition - t->position();
  // A zero offset gives no direction to face, so the rotation is left alone.
  if (look.sqrMagnitude() > 0)
    t->SetRotation(engine::Quaternion::Slerp(t->rotation(), engine::Quaternion::LookRotation(look),
                                             10.0f * engine::Time::deltaTime()));
}
