#pragma once
// The third-person battle camera: orbits behind the player, turns it with the view, makes
// walls in the way see-through, circles the player when the day ends, draws the reticle.
#include <array>
#include <memory>
#include <string>

#include "arena/core/BaseCameraScript.h"
#include "engine/assets/Assets.h"

class TPSSimpleCameraScript : public BaseCameraScript {
 public:
  Dunmarsh::CameraType GetCameraType() const override { return Dunmarsh::CameraType::TPSCamera; }
  void Awake() override;

  // Scene values.
  std::shared_ptr<engine::Texture> reticle, leftTopReticle, rightTopReticle, leftBottomReticle,
      rightBottomReticle;
  std::array<std::shared_ptr<engine::AudioClip>, 2> audioClips;

 protected:
  std::string transparentShader, solidShader;
  float drx = 0, dry = 0;
  float winTime = -1;
};

