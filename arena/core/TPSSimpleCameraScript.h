#pragma once
// The third-person battle camera: orbits behind the player, turns it with the view, makes
// walls in the way see-through, circles the player when the day ends, draws the reticle or
// the sniper's lock marks in the GUI pass.
#include <array>
#include <memory>
#include <string>

#include "arena/core/BaseCameraScript.h"
#include "engine/assets/Assets.h"

class TPSSimpleCameraScript : public BaseCameraScript {
 public:
  Dunmarsh::CameraType GetCameraType() const override { return Dunmarsh::CameraType::TPSCamera; }
  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnGUI() override;
  void CreateScreenBlood(float damage) override;

  // Scene values.
  std::shared_ptr<engine::Texture> reticle, leftTopReticle, rightTopReticle, leftBottomReticle,
      rightBottomReticle;
  std::array<std::shared_ptr<engine::AudioClip>, 2> audioClips;

 protected:
  // Makes the first wall between the player and `target` see-through, or restores every
  // remembered wall when the line is clear.
  void SeeThroughWalls(const engine::Vector3& from, const engine::Vector3& target);
  void RestoreWalls();

  std::string transparentShader, solidShader;
  float drx = 0, dry = 0;
  float winTime = -1;
};
