/*
 * Moves the alpha of the overlay's material toward endColor's in timed steps. The fade calls write
 * the start colour and arm the animation; Update then reads the colour back from the material,
 * shifts its alpha and writes it, so the material itself holds the progress.
 */
#include "arena/core/FadeAnimationScript.h"

#include "engine/assets/Material.h"
#include "engine/core/Clock.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObjectCore.h"

namespace {
float Sign(float v) { return v >= 0 ? 1.0f : -1.0f; }
}  // namespace

FadeAnimationScript* FadeAnimationScript::GetInstance() {
  engine::GameObject* overlay = engine::GameObject::Find("CameraFade");
  return overlay ? overlay->GetComponent<FadeAnimationScript>() : nullptr;
}

// Without a renderer, a material or the property the result is all zeros, which FadeOutComplete
// takes as clear.
engine::Color FadeAnimationScript::CurrentColor() const {
  auto* renderer = GetComponent<engine::Renderer>();
  if (!renderer) return engine::Color(0, 0, 0, 0);
  std::shared_ptr<engine::Material> m = renderer->material();
  return m && m->HasProperty(colorPropertyName) ? m->GetColor(colorPropertyName) : engine::Color(0, 0, 0, 0);
}

void FadeAnimationScript::Write(const engine::Color& c) {
  if (auto* renderer = GetComponent<engine::Renderer>()) renderer->material()->SetColor(colorPropertyName, c);
}

void FadeAnimationScript::Start() { Write(startColor); }

void FadeAnimationScript::Update() {
  deltaTime += engine::Time::deltaTime();
  // Short frames add up until a step is due, and the step uses the whole sum: two frames of 0.016
  // give one step of 0.032.
  if (deltaTime < 0.02f) return;
  if (enableAlphaAnimation) {
    float s = Sign(endColor.a - startColor.a);
    engine::Color c = CurrentColor();
    c.a = c.a + s * animationSpeed * deltaTime;
    // The sign flips once the alpha passes its end: from 0 to 1, a step to 1.01 leaves -0.01.
    // Setting the exact end value matters because the completion tests compare with ==.
    if (Sign(endColor.a - c.a) != s) {
      enableAlphaAnimation = false;
      c.a = endColor.a;
    }
    Write(c);
  }
  deltaTime = 0;
}

void FadeAnimationScript::StartFade(const engine::Color& start, const engine::Color& end) {
  startColor = start;
  endColor = end;
  Write(startColor);
  enableAlphaAnimation = true;
}

void FadeAnimationScript::StartFade(const engine::Color& start, const engine::Color& end, float time) {
  StartFade(start, end);
  // The speed crosses a full alpha span of 1: a time of 2 gives 0.5 per second. It stays set for
  // later untimed fades.
  if (time != 0) animationSpeed = 1 / time;
}

void FadeAnimationScript::FadeInBlack() { StartFade(engine::Color(0, 0, 0, 0), engine::Color(0, 0, 0, 1)); }

void FadeAnimationScript::FadeInBlack(float time) {
  FadeInBlack();
  if (time != 0) animationSpeed = 1 / time;
}

void FadeAnimationScript::FadeOutBlack() { StartFade(engine::Color(0, 0, 0, 1), engine::Color(0, 0, 0, 0)); }

bool FadeAnimationScript::FadeInComplete() const { return CurrentColor().a == 1; }

bool FadeAnimationScript::FadeOutComplete() const { return CurrentColor().a == 0; }
