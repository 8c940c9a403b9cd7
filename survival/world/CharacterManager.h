#pragma once
// The list of playable character presets: makes their templates spawnable over the network,
// creates new saved characters through the player save and records the chosen one, so that the
// player spawner can create its preset. It sits on the persistent "GameManager", so the choice
// made in the menu is the one the world plays.
#include <string>
#include <vector>

#include "engine/assets/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObjectCore.h"
#include "survival/manage/PlayerSaveData.h"

struct CharacterPreset {
  engine::Ref<engine::GameObject> CharacterPrefab;  // the template; carries a CharacterSystem
  std::shared_ptr<engine::Texture> Icon;
  std::string Name;
  std::string Description;
};

class CharacterManager : public engine::Behaviour {
 public:
  int32_t CharacterIndex = 0;  // the chosen preset
  std::vector<CharacterPreset> CharacterPresets;
  CharacterSaveData characterCreate;    // the character being created
  CharacterSaveData SelectedCharacter;  // the chosen saved character
  engine::Ref<engine::GameObject> CharacterSelected;  // the chosen preset's template

  // Starts creating a character of preset index.
  void SelectCreateCharacter(int index);
  // Stores a new character of that name and makes it the game manager's; false for an empty or
  // unusable name or without a game manager.
  bool CreateCharacter(const std::string& characterName);
  CreateResult SaveNewCharacter(const std::string& characterName);
  // Chooses a saved character (its preset index is limited to the presets).
  void SetupCharacter(const CharacterSaveData& character);
  void SetCharacter();
  void RemoveCharacter(const CharacterSaveData& character);

  // Registers every preset's template with the network game.
  void Start() override;
};
