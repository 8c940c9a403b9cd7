/*
 * Keeps the registered cameras and particle systems as Refs that can come back null, so both loops
 * test each one before use. Cameras() filters and sorts a fresh list per call, AfterFrameStep
 * moves the enabled particle systems on by the frame's delta time, and SceneUnloading resets the
 * settings.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/scene/RefList.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObjectCore.h"

namespace engine {

RenderSystem::RenderSystem() {
  Runtime::Current().SetCameraTest([](const GameObject& go) { return go.GetComponent<Camera>() != nullptr; });
}

void RenderSystem::AddCamera(Camera* camera) { AddOnce(cameras_, camera); }
void RenderSystem::RemoveCamera(Camera* camera) { RemoveFrom(cameras_, camera); }

std::vector<Camera*> RenderSystem::Cameras() const {
  std::vector<Camera*> out;
  for (auto& ref : cameras_)
    if (Camera* c = ref.get(); c && c->isActiveAndEnabled() && !c->IsDestroying()) out.push_back(c);
  // Objects are numbered in creation order, which is scene order.
  std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) {
    return a->gameObject()->GetInstanceID() < b->gameObject()->GetInstanceID();
  });
  return out;
}

void RenderSystem::AddParticles(ParticleSystem* ps) { AddOnce(particles_, ps); }
void RenderSystem::RemoveParticles(ParticleSystem* ps) { RemoveFrom(particles_, ps); }

void RenderSystem::AfterFrameStep() {
  float dt = Time::deltaTime();
  // The loop runs over a copy, so a system added or removed while another advances cannot
  // invalidate it; one added now first advances on the next step.
  auto live = particles_;
  for (auto& ref : live)
    if (ParticleSystem* ps = ref.get(); ps && ps->isActiveAndEnabled()) ps->Advance(dt);
}

void RenderSystem::SceneUnloading() { settings_ = RenderSettingsData{}; }

}  // namespace engine
