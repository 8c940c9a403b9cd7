#pragma once
// The menu's character model, holding the chosen gun's model.
#include <vector>

#include "engine/scene/GameObjectCore.h"
#include "engine/ui/Text.h"

class PersonagemInicial : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::GameObject>> Armas;  // gun models named after their guns
  engine::Ref<engine::Text> Nome;
  void OnEnable() override;
};
