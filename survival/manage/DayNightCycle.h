#pragma once
// The scene's time of day and its colouring: the sky, fog, ambient and sun colours are read
// along the first row of three gradient textures at the time of day.
#include <memory>

#include "engine/assets/Texture.h"
#include "engine/render/Light.h"
#include "engine/scene/Component.h"

class DayNightCycle : public engine::Behaviour {
 public:
  engine::Ref<engine::Light> DirectionLight;
  std::shared_ptr<engine::Texture> SkyColors;
  std::shared_ptr<engine::Texture> LightColor;
  std::shared_ptr<engine::Texture> AmbientColor;
  float TimePerDay = 2;  // seconds per day
  float Timer = 0;       // time of day, 0..1
  float timeTemp = 0;
  float fade = 0;
  float MaxFade = 20;
  bool FadeOnTime = true;  // the day moves in MaxFade smoothed steps
  bool Freeze = false;
  bool LightRotation = false;

  void Start() override;
  void Update() override;
  // Puts the colours of time `t` on the sky, fog, ambient light and sun.
  void ApplyColours(float t);
};
