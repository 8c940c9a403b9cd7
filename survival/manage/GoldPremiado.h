#pragma once
// The prize counter: "PREMIOGOLD" counts the prizes taken ("GETPREMIO" 1) up to four, then
// both start over.
#include <string>

#include "engine/scene/GameObjectCore.h"
#include "engine/ui/Text.h"

class GoldPremiado : public engine::Behaviour {
 public:
  std::string RewardID;
  engine::Ref<engine::GameObject> Goldpremio;
  engine::Ref<engine::Text> OuroTexto, OuroTexto2;

  void Awake() override;
};
