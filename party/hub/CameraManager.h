#pragma once
// Fits the main camera's orthographic size so the visible width stays
// horizontalResolution / 100 world units.
#include "engine/scene/GameObjectCore.h"

class CameraManager : public engine::Behaviour {
 public:
  float horizontalResolution = 1920;
  void OnGUI() override;
  static float SizeFor(float horizontalResolution, int screenWidth, int screenHeight);
};
