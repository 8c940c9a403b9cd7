#pragma once
// The sea battle scene, read from its map table (party/maps/SeaBattle).
namespace content {

void BuildSeaBattle();

}  // namespace content
