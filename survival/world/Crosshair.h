#pragma once
// The crosshair of a first-person item: its picture (the zoom picture while the controller
// zooms) centred on the screen, and a hit picture over it for HitDuration after a hit.
#include <memory>

#include "engine/assets/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class FPSController;

class Crosshair : public engine::Behaviour {
 public:
  engine::Ref<FPSController> fpsController;  // at the root of the item's object
  std::shared_ptr<engine::Texture> CrosshairImg;
  std::shared_ptr<engine::Texture> CrosshairZoomImg;
  std::shared_ptr<engine::Texture> CrosshairHit;
  float HitDuration = 0.2f;
  float timeTemp = -1000;  // time of the last hit

  void Hit();

  void Start() override;
  void OnGUI() override;
};
