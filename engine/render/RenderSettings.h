#pragma once
// Fog, ambient light and skybox of the running scene. Each scene starts from the defaults; its
// builder sets what it needs.
#include <memory>

#include "engine/assets/Material.h"
#include "engine/core/Color.h"

namespace engine {

class RenderSettings {
 public:
  static bool fog();
  static void SetFog(bool on);
  static Color fogColor();
  static void SetFogColor(const Color& c);
  static float fogDensity();
  static void SetFogDensity(float d);
  static float fogStartDistance();
  static void SetFogStartDistance(float d);
  static float fogEndDistance();
  static void SetFogEndDistance(float d);
  static Color ambientLight();
  static void SetAmbientLight(const Color& c);
  static float ambientIntensity();
  static void SetAmbientIntensity(float i);
  // The sky's material, shared with whoever else holds it (a change to it is seen by every
  // holder); nullptr for none.
  static std::shared_ptr<Material> skybox();
  static void SetSkybox(std::shared_ptr<Material> material);
};

}  // namespace engine
