#pragma once
// Reloads the character list whenever its object is shown.
#include "engine/scene/GameObjectCore.h"

class CharacterCreatorCanvas;

class CharactersBadgesRefresher : public engine::Behaviour {
 public:
  engine::Ref<CharacterCreatorCanvas> characterCreator;
  void OnEnable() override;
};
