#pragma once
// An advertisement component that shows nothing.
#include "engine/scene/Component.h"

class ShowAds : public engine::Behaviour {
 public:
  void ADSshow() {}
};
