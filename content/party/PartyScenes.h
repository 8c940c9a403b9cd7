#pragma once
// The party hub's scenes: the menu, the two results screens and the pattern's exercise board.
namespace content {

void BuildPartyMenu();
void BuildTournamentScene();
void BuildTournamentSceneVS();
void BuildPartyBoard();

}  // namespace content
