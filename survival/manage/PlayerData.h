#pragma once
// One row of the score table.
#include <cstdint>
#include <string>

struct PlayerData {
  int32_t ID = 0;
  int32_t Score = 0;  // kills
  std::string Team;
  int32_t Dead = 0;   // deaths
  std::string Name;
};
