#pragma once
// The sumo scene, read from its map table (party/maps/Sumo).
namespace content {

void BuildSumo();

}  // namespace content
