#pragma once
// The party intro's texts: the language is set to "ChinaS" whatever the device's, with the
// app's title and the loading text.
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"

class IntroLanguage : public engine::Behaviour {
 public:
  static inline const char* kLoadingText = "载入中......";

  engine::Ref<engine::Text> LogoText;
  engine::Ref<engine::Text> LoadingText;

  void Awake() override;
};
