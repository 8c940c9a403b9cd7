#pragma once
// The battle scenes of the arena, built by one builder from their map tables
// (resources/arena/maps/<scene>.xml).
#include <string>

namespace content {

inline constexpr const char* kBattleScenes[] = {"Dunmarsh_Tutorial", "Dunmarsh_Arena", "Dunmarsh_Hospital",
                                                "Dunmarsh_ParkingLot", "Dunmarsh_Village"};
// The endless day on the arena's ground: waves without end over the map's placed spawn points.
inline constexpr const char* kEndlessBattle = "Dunmarsh_Endless";

// Builds the battle scene of that map table: its ground, walls, graves, doors, loop points,
// crates, way points, spawn points and triggers, and the objects the battle code finds by name.
void BuildBattle(const std::string& scene);

}  // namespace content
