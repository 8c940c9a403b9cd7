/*
 * Static accessors that forward to the one RenderSettingsData held by the current runtime's
 * RenderSystem, so the class keeps no state of its own. The system is looked up again on each
 * call, so reads and writes follow whichever runtime is current, and what a scene set is lost when
 * RenderSystem::SceneUnloading puts the defaults back.
 */
#include "engine/render/RenderSettings.h"

#include "engine/render/RenderSystem.h"

namespace engine {
namespace {
// Returns a reference into the system, not a copy, which is what lets the setters below change the
// live settings by plain assignment.
RenderSettingsData& Data() { return Runtime::Current().Get<RenderSystem>().settings(); }
}  // namespace

bool RenderSettings::fog() { return Data().fog; }
void RenderSettings::SetFog(bool on) { Data().fog = on; }
Color RenderSettings::fogColor() { return Data().fogColor; }
void RenderSettings::SetFogColor(const Color& c) { Data().fogColor = c; }
float RenderSettings::fogDensity() { return Data().fogDensity; }
void RenderSettings::SetFogDensity(float d) { Data().fogDensity = d; }
float RenderSettings::fogStartDistance() { return Data().fogStartDistance; }
void RenderSettings::SetFogStartDistance(float d) { Data().fogStartDistance = d; }
float RenderSettings::fogEndDistance() { return Data().fogEndDistance; }
void RenderSettings::SetFogEndDistance(float d) { Data().fogEndDistance = d; }
Color RenderSettings::ambientLight() { return Data().ambientLight; }
void RenderSettings::SetAmbientLight(const Color& c) { Data().ambientLight = c; }
float RenderSettings::ambientIntensity() { return Data().ambientIntensity; }
void RenderSettings::SetAmbientIntensity(float i) { Data().ambientIntensity = i; }
std::shared_ptr<Material> RenderSettings::skybox() { return Data().skybox; }
void RenderSettings::SetSkybox(std::shared_ptr<Material> material) { Data().skybox = std::move(material); }

}  // namespace engine
