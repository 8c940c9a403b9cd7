#include "content/kit/Cameras.h"

#include "engine/audio/AudioListener.h"
#include "engine/render/Camera.h"

namespace content::kit {

engine::GameObject* MainCamera(const engine::Vector3& position, const engine::Vector3& rotation) {
  engine::GameObject* camera = engine::GameObject::Create("Main Camera");
  camera->tag = "MainCamera";
  camera->transform()->SetLocalPosition(position);
  camera->transform()->SetLocalEulerAngles(rotation);
  camera->AddComponent<engine::Camera>();
  camera->AddComponent<engine::AudioListener>();
  return camera;
}

}  // namespace content::kit
