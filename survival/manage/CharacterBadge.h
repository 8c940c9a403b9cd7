#pragma once
// One saved character in the menu's list: its preset's icon and its name, a play and a delete
// button. The only saved character is played at once.
#include <vector>

#include "engine/scene/GameObjectCore.h"
#include "engine/scene/Messages.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "survival/manage/PlayerSaveData.h"

class CharacterCreatorCanvas;

class CharacterBadge : public engine::Behaviour {
  ENGINE_MESSAGES(CharacterBadge, engine::Behaviour, {"PlayThisCharacter", &CharacterBadge::PlayThisCharacter},
                  {"Delete", &CharacterBadge::Delete})

 public:
  engine::Ref<engine::RawImage> GUIImage;
  engine::Ref<engine::Text> GUIName;
  CharacterSaveData CharacterData;
  int Index = 0;
  engine::Ref<CharacterCreatorCanvas> CharacterCreatorS;
  std::vector<CharacterSaveData> Characters;

  void PlayThisCharacter();
  void Delete();

  void Start() override;
};
