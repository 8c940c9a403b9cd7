/*
 * Covers the screen with a one-pixel texture whose colour moves toward a target. StartFade stores
 * the target and a rate per second, OnGUI advances the colour and draws it, and Paint copies each
 * change into the texture. Awake creates that texture, and Start then begins the configured fade,
 * replacing one requested earlier.
 */
#include "arena/core/CameraFadeScript.h"

#include <cmath>

#include "engine/assets/Texture.h"
#include "engine/core/Clock.h"
#include "engine/gui/GUI.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObjectCore.h"

CameraFadeScript* CameraFadeScript::GetInstance() {
  engine::GameObject* go = engine::GameObject::Find("CameraFade");
  return go ? go->GetComponent<CameraFadeScript>() : nullptr;
}

void CameraFadeScript::Awake() {
  m_FadeTexture = engine::Texture::Create(1, 1, "CameraFade");
  m_BackgroundStyle.normal.background = m_FadeTexture;
  Paint();
}

void CameraFadeScript::Start() {
  SetScreenOverlayColor(startColor);
  StartFade(endColor, duration);
}

void CameraFadeScript::Paint() {
  // A colour set before Awake has no texture to go to; it is kept, and Awake paints it.
  if (m_FadeTexture) m_FadeTexture->SetPixel(0, 0, m_CurrentScreenOverlayColor);
}

void CameraFadeScript::SetScreenOverlayColor(const engine::Color& c) {
  m_CurrentScreenOverlayColor = c;
  Paint();
}

void CameraFadeScript::StartFade(const engine::Color& target, float seconds) {
  // Also keeps the division below away from zero.
  if (seconds <= 0) {
    SetScreenOverlayColor(target);
    m_TargetScreenOverlayColor = target;
    m_DeltaColor = engine::Color(0, 0, 0, 0);
    return;
  }
  m_TargetScreenOverlayColor = target;
  const engine::Color& c = m_CurrentScreenOverlayColor;
  // From alpha 1 to 0 over 3 s gives a rate of -1/3 per second.
  m_DeltaColor = engine::Color((target.r - c.r) / seconds, (target.g - c.g) / seconds, (target.b - c.b) / seconds,
                               (target.a - c.a) / seconds);
}

void CameraFadeScript::StartFade(const engine::Color& start, const engine::Color& end, float seconds) {
  SetScreenOverlayColor(start);
  StartFade(end, seconds);
}

void CameraFadeScript::FadeInBlack() { StartFade(engine::Color(0, 0, 0, 0), engine::Color(0, 0, 0, 1), 1); }

void CameraFadeScript::FadeOutBlack() { StartFade(engine::Color(0, 0, 0, 1), engine::Color(0, 0, 0, 0), 1); }

void CameraFadeScript::OnGUI() {
  engine::Color& cur = m_CurrentScreenOverlayColor;
  const engine::Color& target = m_TargetScreenOverlayColor;
  if (!(cur == target)) {
    float dt = engine::Time::deltaTime();
    // Alpha alone decides when the fade ends. With 0.01 left, a rate of 1/3 and a 0.05 s frame,
    // the step of about 0.017 is too large, so the colour lands exactly on the target.
    if (std::abs(m_DeltaColor.a) * dt <= std::abs(cur.a - target.a)) {
      cur = engine::Color(cur.r + m_DeltaColor.r * dt, cur.g + m_DeltaColor.g * dt, cur.b + m_DeltaColor.b * dt,
                          cur.a + m_DeltaColor.a * dt);
    } else {
      cur = target;
      m_DeltaColor = engine::Color(0, 0, 0, 0);
    }
    Paint();
  }
  if (cur.a > 0) {
    // The depth is shared GUI state, so it is put back after drawing.
    int depth = engine::GUI::depth();
    engine::GUI::SetDepth(m_FadeGUIDepth);
    float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    engine::GUI::Label(engine::Rect(-10, -10, w + 10, h + 10), engine::GUIContent(), m_BackgroundStyle);
    engine::GUI::SetDepth(depth);
  }
}
