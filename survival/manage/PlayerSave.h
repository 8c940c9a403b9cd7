#pragma once
// All survival progress in the preference store: the device's user id, the registered user
// ids, the created characters, and one saved state per character and scene. A state travels
// between client and server as its "^" text, whose fields are escaped so that a typed name
// cannot shift them.
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "survival/manage/PlayerSaveData.h"

class CharacterSystem;

class PlayerSave : public engine::Behaviour {
 public:
  std::vector<PlayerSaveData> LoadedData;
  engine::Ref<CharacterSystem> MainCharacter;  // the character last loaded by LoadPlayer

  // Three upper-case hexadecimal numbers joined by "-": seconds since 1970-01-01 08:00 UTC, the
  // game clock in microseconds (wrapped to 32 bits) and a random number.
  static std::string GetUniqueID();
  // False when uid is already registered; otherwise registers it.
  static bool PlayersRegister(const std::string& uid);

  // ---- characters ----
  static bool SaveCharacter(const CharacterSaveData& character);
  static CreateResult CreateCharacter(CharacterSaveData character);
  static CharacterSaveData LoadCharacter(const std::string& key);
  static std::vector<CharacterSaveData> LoadAllCharacters();
  void RemoveCharacter(const CharacterSaveData& character);

  // ---- player states ----
  // The key suffix: uid + "_" + the active scene + "_" + key + "_" + name.
  static std::string Suffix(const std::string& uid, const std::string& characterKey, const std::string& userName);
  static void WriteData(const PlayerSaveData& data);
  static PlayerSaveData ReadData(const std::string& suffix);
  static void DeleteSave(const std::string& userID, const std::string& characterKey, const std::string& userName);
  void DeleteSave();
  void SavePlayer(CharacterSystem* character);
  std::string GetPlayerSaveToText(CharacterSystem* character);
  static std::string PlayerSaveDataText(const PlayerSaveData& data);
  static PlayerSaveData GetSaveDataFromText(const std::string& text);
  // Server side: stores a state sent by `sender` only when its identity fields are the
  // sender's own (user id, character key, name); false, logged, otherwise.
  bool SaveToServer(const std::string& text, const CharacterSystem& sender);
  void SaveToLocal(const std::string& text);
  // Server side: the state of the sender's own character in the active scene; a suffix naming
  // another player's state is refused (empty text, logged).
  std::string GetDataFromServer(const std::string& suffix, const CharacterSystem& sender);
  std::string GetDataFromLocal(const std::string& suffix);
  void ReceiveDataAndApply(const std::string& text, CharacterSystem* character);
  void LoadPlayer(CharacterSystem* character);
  void ApplyPlayerData(const PlayerSaveData& data);
  static void ApplyPlayerData(const PlayerSaveData& data, CharacterSystem* character);

  void Start() override;
};
