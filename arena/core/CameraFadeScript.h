#pragma once
// A full-screen colour drawn over all other GUI (depth -1000), fading toward a target colour
// at a steady rate. When it starts it fades from startColor to endColor over duration.
#include <memory>

#include "engine/core/Color.h"
#include "engine/gui/GUIStyle.h"
#include "engine/scene/Component.h"

namespace engine {
struct Texture;
}

class CameraFadeScript : public engine::Behaviour {
 public:
  engine::Color startColor{0, 0, 0, 1};
  engine::Color endColor{0, 0, 0, 0};
  float duration = 3;

  // The component on the object "CameraFade", or null.
  static CameraFadeScript* GetInstance();

  void Awake() override;
  void Start() override;
  void OnGUI() override;

  // Toward `target` over `seconds`; at once when seconds is not above 0.
  void StartFade(const engine::Color& target, float seconds);
  void StartFade(const engine::Color& start, const engine::Color& end, float seconds);
  void SetScreenOverlayColor(const engine::Color& c);
  // Clear, then to black in 1 s.
  void FadeInBlack();
  // Black, then to clear in 1 s.
  void FadeOutBlack();
  float GetAlpha() const { return m_CurrentScreenOverlayColor.a; }
  const engine::Color& CurrentColor() const { return m_CurrentScreenOverlayColor; }

 private:
  void Paint();

  std::shared_ptr<engine::Texture> m_FadeTexture;
  engine::GUIStyle m_BackgroundStyle;
  engine::Color m_CurrentScreenOverlayColor{0, 0, 0, 0};
  engine::Color m_TargetScreenOverlayColor{0, 0, 0, 0};
  engine::Color m_DeltaColor{0, 0, 0, 0};
  int m_FadeGUIDepth = -1000;
};
