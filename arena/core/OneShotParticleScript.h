#pragma once
// Stops its emitter after half the shortest particle lifetime; the particles live out their time.
#include "engine/scene/Component.h"

class OneShotParticleScript : public engine::Behaviour {
 public:
  void Start() override;

 private:
  engine::Routine StopEmitting();
};
