#pragma once
// The five battle scenes of the arena, built by one builder from their map tables
// (resources/arena/maps/<scene>.xml).
#include <string>

namespace content {

inline constexpr const char* kBattleScenes[] = {"Dunmarsh_Tutorial", "Dunmarsh_Arena", "Dunmarsh_Hospital",
                                                "Dunmarsh_ParkingLot", "Dunmarsh_Village"};

// Builds the battle scene of that map table: its ground, walls, graves, doors, loop points,
// crates, way points, spawn points and triggers, and the objects the battle code finds by name.
void BuildBattle(const std::string& scene);

}  // namespace content
