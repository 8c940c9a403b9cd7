#pragma once
// The ninja push game's scene ("Ninja"), read from its map table (party/maps/Ninja): a side
// view of a walled arena with hazards, the rocket boxes' spawn points and four ragdolls.
namespace content {

void BuildNinja();

}  // namespace content
