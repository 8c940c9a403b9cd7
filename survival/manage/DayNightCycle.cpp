/*
 * Moves Timer through the day, either in smoothed steps or evenly, and colours the scene from it.
 * Rotation and colours are applied even while Freeze is on, so a Timer set from outside still
 * shows. EnvironmentManager is one such writer.
 */
#include "survival/manage/DayNightCycle.h"

#include "engine/core/Clock.h"
#include "engine/core/Mathf.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/GameObjectCore.h"

using engine::Time;

void DayNightCycle::Start() {
  timeTemp = Time::time();
  // Starting fade at Timer keeps the smoothing from pulling a preset time of day back towards 0.
  fade = Timer;
}

void DayNightCycle::Update() {
  if (!Freeze) {
    if (FadeOnTime) {
      // With the defaults a step comes every 2 / 20 = 0.1 s and adds 1 / 20 = 0.05 to fade.
      if (MaxFade > 0 && Time::time() >= timeTemp + TimePerDay / MaxFade) {
        timeTemp = Time::time();
        fade += 1.0f / MaxFade;
        // Both values restart together; with fade alone at 0, the Lerp below would run the day
        // backwards.
        if (fade > 1) {
          fade = 0;
          Timer = 0;
        }
      }
      // Closes a tenth of the gap per frame: from 0 towards 0.05, the first frame gives 0.005.
      Timer = engine::Mathf::Lerp(Timer, fade, 0.1f);
    } else {
      if (TimePerDay > 0) Timer += Time::deltaTime() / TimePerDay;
      if (Timer > 1) Timer = 0;
    }
  }
  if (LightRotation && DirectionLight)
    DirectionLight->transform()->SetEulerAngles(engine::Vector3(Timer * 360.0f, 0, 0));
  ApplyColours(Timer);
}

void DayNightCycle::ApplyColours(float t) {
  if (SkyColors) {
    const engine::Color sky = SkyColors->GetPixelBilinear(t, 0);
    if (auto sky_material = engine::RenderSettings::skybox()) {
      sky_material->SetColor("_Tint", sky);
      sky_material->color = sky;  // what a camera clearing to the sky shows
    }
    engine::RenderSettings::SetFogColor(sky);
  }
  if (AmbientColor) engine::RenderSettings::SetAmbientLight(AmbientColor->GetPixelBilinear(t, 0));
  if (LightColor && DirectionLight) DirectionLight->color = LightColor->GetPixelBilinear(t, 0);
}
