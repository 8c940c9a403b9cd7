#pragma once
// A bar of the HUD: the fill's width follows Value out of ValueMax across its background, and
// its text shows the value (or a text of its own).
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class ValueBar : public engine::Behaviour {
 public:
  engine::Ref<engine::RectTransform> Bar;
  engine::Ref<engine::RectTransform> BarBG;
  float Value = 50;
  float ValueMax = 100;
  engine::Ref<engine::Text> ValueText;
  std::string CustomText;

  // An empty maximum leaves the bar empty rather than dividing by it.
  void Update() override;
};
