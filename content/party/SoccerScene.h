#pragma once
// The soccer scene, read from its map table (party/maps/Soccer).
namespace content {

void BuildSoccer();

}  // namespace content
