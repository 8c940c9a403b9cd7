#pragma once
// The party tank games' scenes, one builder per game, each reading the scene's map table
// (party/maps/<scene>): last tank standing, the deathmatch and capture the flag.
#include <string>

namespace content {

void BuildTankMap(const std::string& scene);
void BuildTankDeathmatch(const std::string& scene);
void BuildTankFlag(const std::string& scene);

}  // namespace content
