#pragma once
// The more-games link: a button that opens a store page.
#include <string>

#include "engine/scene/Component.h"

class Moregames : public engine::Behaviour {
  ENGINE_MESSAGES(Moregames, engine::Behaviour, {"GoMarket", &Moregames::GoMarket})

 public:
  // The store page; the configured one when the scene sets none.
  std::string Link;

  void Awake() override;
  void GoMarket();
};
