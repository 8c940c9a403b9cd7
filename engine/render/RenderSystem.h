#pragma once
// The rendering side of a runtime, headless: which cameras are live, the particle systems it
// steps every frame, and the scene's render settings. Made on first use through
// Runtime::Current().Get<RenderSystem>().
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Material.h"
#include "engine/core/Color.h"
#include "engine/scene/Object.h"
#include "engine/scene/Runtime.h"

namespace engine {

class Camera;
class ParticleSystem;

struct RenderSettingsData {
  bool fog = false;
  Color fogColor = Color(0.5f, 0.5f, 0.5f, 1);
  float fogDensity = 0.01f;
  float fogStartDistance = 0;
  float fogEndDistance = 300;
  Color ambientLight = Color(0.2f, 0.2f, 0.2f, 1);
  float ambientIntensity = 1;
  std::shared_ptr<Material> skybox;
};

class RenderSystem : public Subsystem {
 public:
  // Tells the runtime which objects count as cameras, for the main camera's object.
  RenderSystem();

  void AddCamera(Camera* camera);
  void RemoveCamera(Camera* camera);
  // Live, enabled cameras in scene order.
  std::vector<Camera*> Cameras() const;

  void AddParticles(ParticleSystem* ps);
  void RemoveParticles(ParticleSystem* ps);

  RenderSettingsData& settings() { return settings_; }

  void AfterFrameStep() override;    // particles advance
  void SceneUnloading() override;    // a scene brings its own render settings

 private:
  std::vector<Ref<Camera>> cameras_;
  std::vector<Ref<ParticleSystem>> particles_;
  RenderSettingsData settings_;
};

}  // namespace engine
