#pragma once
// The screen fade overlay on "CameraFade": animates the alpha of its material's colour property
// from a start colour to an end colour. Screens poll FadeInComplete / FadeOutComplete before
// they load the next scene or hand touches to their controls.
#include <string>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

class FadeAnimationScript : public engine::Behaviour {
 public:
  engine::Color startColor{0, 0, 0, 1};
  engine::Color endColor{0, 0, 0, 0};
  float animationSpeed = 0.5f;  // alpha per second
  std::string colorPropertyName = "_TintColor";

  // The component on the scene object "CameraFade", looked up on every call; null without one.
  static FadeAnimationScript* GetInstance();

  void Start() override;
  void Update() override;

  // Sets the start colour at once and animates toward the end colour.
  void StartFade(const engine::Color& start, const engine::Color& end);
  // The same over `time` seconds (a time of 0 keeps the current speed).
  void StartFade(const engine::Color& start, const engine::Color& end, float time);
  // Transparent to opaque black.
  void FadeInBlack();
  void FadeInBlack(float time);
  // Opaque to transparent black.
  void FadeOutBlack();
  // The overlay's alpha is exactly 1 (black) / exactly 0 (clear).
  bool FadeInComplete() const;
  bool FadeOutComplete() const;
  bool Animating() const { return enableAlphaAnimation; }
  // The overlay colour as the material holds it.
  engine::Color CurrentColor() const;

 private:
  void Write(const engine::Color& c);
  bool enableAlphaAnimation = false;
  float deltaTime = 0;
};
