#pragma once
// Fills the locator Bastio with the managers of the loaded scenes when its object is created.
// Author it after the managers it looks up.
#include "engine/scene/Component.h"

class BastioManager : public engine::Behaviour {
 public:
  // The version text published as Bastio::GameKeyVersion.
  static inline const char* kVersion = "1.0";
  void Awake() override;
};
