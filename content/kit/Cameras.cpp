/*
 * Creates the common camera object and, on request, attaches a component that widens its view on
 * narrow screens.
 */
#include "content/kit/Cameras.h"

#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/core/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Component.h"

namespace content::kit {
namespace {

class WidthKeeper : public engine::Behaviour {
 public:
  float aspect = 16.0f / 9;
  void Start() override {
    // The original view is stored once, and each later frame is computed from it; starting from
    // the current values would compound the stretch.
    if (auto* camera = GetComponent<engine::Camera>()) {
      fov_ = camera->fieldOfView;
      size_ = camera->orthographicSize;
    }
  }
  void LateUpdate() override {
    auto* camera = GetComponent<engine::Camera>();
    const int w = engine::Screen::width(), h = engine::Screen::height();
    // fov_ is still 0 if no camera was there at the start, so nothing is changed then.
    if (!camera || w <= 0 || h <= 0 || fov_ <= 0) return;
    // On 1024 x 768 with an aspect of 16:9 the stretch is 1.333: a size of 5 becomes 6.67 and a 60
    // degree field about 75.2. Wider screens stay at 1.
    const float stretch = std::max(1.0f, aspect * static_cast<float>(h) / static_cast<float>(w));
    camera->orthographicSize = size_ * stretch;
    const float half = std::atan(std::tan(fov_ * engine::Mathf::Deg2Rad / 2) * stretch);
    camera->fieldOfView = 2 * half * engine::Mathf::Rad2Deg;
  }

 private:
  float fov_ = 0, size_ = 0;
};

}  // namespace

engine::GameObject* MainCamera(const engine::Vector3& position, const engine::Vector3& rotation) {
  engine::GameObject* camera = engine::GameObject::Create("Main Camera");
  camera->tag = "MainCamera";
  camera->transform()->SetLocalPosition(position);
  camera->transform()->SetLocalEulerAngles(rotation);
  camera->AddComponent<engine::Camera>();
  camera->AddComponent<engine::AudioListener>();
  return camera;
}

void KeepWidth(engine::GameObject* camera, float aspect) {
  // Written as a negation so that NaN is refused too.
  if (!camera || !(aspect > 0)) return;
  camera->AddComponent<WidthKeeper>()->aspect = aspect;
}

}  // namespace content::kit
