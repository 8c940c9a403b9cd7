#pragma once
// The party arena games' scenes, each laid out by its map table under party/maps/.
namespace content {

void BuildChikkenGame();
void BuildBankGame();
void BuildBoxGame();
void BuildColorDash();
void BuildBomberGame();
void BuildBumpercar();
void BuildGhost();

}  // namespace content
