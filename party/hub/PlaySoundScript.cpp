/*
 * Plays a state's sound at the main camera's position, looked up on each entry, so a changed
 * camera is followed.
 */
#include "party/hub/PlaySoundScript.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/scene/Runtime.h"

void PlaySoundScript::OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) {
  engine::GameObject* camera = engine::Runtime::Current().MainCameraObject();
  engine::AudioSource::PlayClipAtPoint(soundClip, camera ? camera->transform()->position() : engine::Vector3());
}
