#pragma once
// The records of the survival saves: the saved state of one character in one scene, one
// created character, and the result of creating one.
#include <cstdint>
#include <string>

struct PlayerSaveData {
  std::string UID;        // user id of the device
  std::string ItemData;   // the inventory's items text
  std::string EquipData;  // the inventory's equipment text
  int32_t FPSItemIndex = 0;  // the slot held in the first-person hands
  std::string PlayerName;
  std::string CharacterKey;
  std::string Position;   // x, y, z joined by ","
  std::string LevelName;  // the scene when it was saved
  uint8_t Food = 0;
  uint8_t Water = 0;
  uint8_t Health = 0;
};

struct CharacterSaveData {
  std::string PlayerName;
  std::string CharacterKey;
  int32_t CharacterIndex = 0;  // its character preset
};

struct CreateResult {
  bool IsSuccess = false;
  std::string CharacterKey;
};
