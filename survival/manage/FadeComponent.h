#pragma once
// A full-screen fade: the fade texture drawn over everything with an opacity that eases toward
// its target, and a loading picture while a network scene is still loading.
#include <memory>

#include "engine/assets/Texture.h"
#include "engine/scene/Component.h"

class FadeComponent : public engine::Behaviour {
 public:
  std::shared_ptr<engine::Texture> BG;         // the fade; nothing is drawn without it
  std::shared_ptr<engine::Texture> LoadingBG;  // shown while a network scene loads
  float Alpha = 0;                             // current opacity of BG
  float alphaTarget = 0;
  float Delay = 0.5f;                          // rate of the approach, per second

  void Fade(float start, float end, float delay);
  void Fade(float start, float end) { Fade(start, end, 1); }

  void Start() override { alphaTarget = Alpha; }
  void Update() override;
  void OnGUI() override;
};
