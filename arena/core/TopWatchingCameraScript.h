#pragma once
// The top-down battle camera: keeps a fixed world offset from the player and turns the player
// with the view.
#include "arena/core/BaseCameraScript.h"

class TopWatchingCameraScript : public BaseCameraScript {
 public:
  Dunmarsh::CameraType GetCameraType() const override { return Dunmarsh::CameraType::TopWatchingCamera; }
  void Awake() override;
  void Init() override;
  void LateUpdate() override;
  void CreateScreenBlood(float damage) override;

 protected:
  engine::Vector3 absoluteDistanceFromPlayer;
};
