#pragma once
// The arena's front scenes: the start screens "StartMenuUI" and "StartMenuUI1" and the map
// screen "MapUI".
namespace content {

void BuildStartMenu();
void BuildMapUI();

}  // namespace content
