#pragma once
// The party games' looks: every player and bot a token in its seat's colour with a pointer the
// way it faces (a figure in the 3D games), the balls white, the paint tiles and other pictureless
// sprites shown in the colour the game gives them.
namespace content {

void AddPartyLooks();

}  // namespace content
