/*
 * Keeps the player's choice of character and copies its name and key to the game manager. A new
 * character is drafted in characterCreate and stored through PlayerSave, while a saved one passes
 * through SetupCharacter, which also picks the template to spawn.
 */
#include "survival/world/CharacterManager.h"

#include <algorithm>

#include "survival/manage/Bastio.h"
#include "survival/manage/GameManager.h"
#include "survival/manage/GameNetwork.h"
#include "survival/manage/PlayerSave.h"

void CharacterManager::Start() {
  GameNetwork* network = Bastio::gameNetwork.get();
  if (!network) return;
  for (const CharacterPreset& preset : CharacterPresets)
    if (preset.CharacterPrefab) network->spawnPrefabs.push_back(preset.CharacterPrefab);
}

void CharacterManager::SelectCreateCharacter(int index) {
  // Starting from a fresh record keeps data of an earlier draft out of the new character.
  characterCreate = CharacterSaveData();
  characterCreate.CharacterIndex = index;
  CharacterIndex = index;
}

bool CharacterManager::CreateCharacter(const std::string& characterName) {
  GameManager* manager = Bastio::gameManager.get();
  if (!manager || characterName.empty()) return false;
  CreateResult result = SaveNewCharacter(characterName);
  // The game manager takes the name and key only after the save succeeded, so a failure leaves its
  // current character in place.
  if (!result.IsSuccess) return false;
  manager->UserName = characterName;
  manager->CharacterKey = result.CharacterKey;
  return true;
}

CreateResult CharacterManager::SaveNewCharacter(const std::string& characterName) {
  if (characterName.empty() || !Bastio::gameManager || !Bastio::playerSave) return CreateResult();
  characterCreate.PlayerName = characterName;
  return PlayerSave::CreateCharacter(characterCreate);
}

void CharacterManager::SetupCharacter(const CharacterSaveData& character) {
  SelectedCharacter = character;
  SetCharacter();
}

void CharacterManager::SetCharacter() {
  if (CharacterPresets.empty()) return;
  // With 3 presets, a saved index of 7 becomes 2 and -1 becomes 0. The empty list has to return
  // earlier, since the upper bound would be -1.
  CharacterIndex = std::clamp(SelectedCharacter.CharacterIndex, 0, static_cast<int>(CharacterPresets.size()) - 1);
  GameManager* manager = Bastio::gameManager.get();
  if (!manager) return;
  manager->UserName = SelectedCharacter.PlayerName;
  manager->CharacterKey = SelectedCharacter.CharacterKey;
  CharacterManager* located = Bastio::characterManager.get();
  if (!located) located = this;
  // The located manager may be another object with a shorter list, so the index is checked again.
  if (CharacterIndex < static_cast<int>(located->CharacterPresets.size()))
    CharacterSelected = located->CharacterPresets[CharacterIndex].CharacterPrefab;
}

void CharacterManager::RemoveCharacter(const CharacterSaveData& character) {
  if (PlayerSave* save = Bastio::playerSave.get()) save->RemoveCharacter(character);
}
