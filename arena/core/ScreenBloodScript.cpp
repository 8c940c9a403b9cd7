/*
 * NewBlood sets the opacity and turns the renderer on; Update then lowers the opacity in steps and
 * turns the renderer off when it runs out.
 */
#include "arena/core/ScreenBloodScript.h"

#include "engine/assets/Material.h"
#include "engine/core/Clock.h"
#include "engine/core/Mathf.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObjectCore.h"

void ScreenBloodScript::Start() {
  if (auto* r = GetComponent<engine::Renderer>())
    if (r->material()->HasProperty(alphaPropertyName)) alpha = r->material()->GetFloat(alphaPropertyName);
}

void ScreenBloodScript::NewBlood(float damage) {
  if (auto* r = GetComponent<engine::Renderer>()) r->SetEnabled(true);
  // Replaces whatever was left of the previous splash instead of adding to it.
  alpha = engine::Mathf::Clamp01(damage);
}

void ScreenBloodScript::Update() {
  elapsed += engine::Time::deltaTime();
  if (elapsed < 0.03f) return;
  // The whole gathered time is charged at once, so the fade keeps its pace at any frame rate: 0.04
  // s takes off 0.02.
  alpha -= elapsed * 0.5f;
  if (auto* r = GetComponent<engine::Renderer>()) {
    if (alpha <= 0) r->SetEnabled(false);
    r->material()->SetFloat(alphaPropertyName, alpha);
  }
  elapsed = 0;
}
