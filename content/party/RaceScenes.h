#pragma once
// The race maps ("RaceMap1" to "RaceMap6"): one builder reading the scene's map table
// (party/maps/<scene>): the walls, the checkpoints and speed pads, the starting grid and the
// bots' way points.
#include <string>

namespace content {

void BuildRaceMap(const std::string& scene);

}  // namespace content
