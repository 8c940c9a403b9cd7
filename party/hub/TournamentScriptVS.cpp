/*
 * Runs the two team steps as a timed chain, red, then blue, then the end, and shows each team's
 * total on both of its slots.
 */
#include "party/hub/TournamentScriptVS.h"

#include "engine/prefs/Prefs.h"

void TournamentScriptVS::Awake() {
  ColorCount[0] = engine::Prefs::GetInt("RedPlayerCount");
  ColorCount[1] = engine::Prefs::GetInt("BluePlayerCount");
  ShowCount(0, {0, 3});
  ShowCount(1, {1, 2});
  ReadSequence();
}

void TournamentScriptVS::RedOn() {
  ColourStep(0, {0, 3}, "RedNewCount");
  Invoke("BlueOn", 2);
}

void TournamentScriptVS::BlueOn() {
  ColourStep(1, {1, 2}, "BlueNewCount");
  Invoke("EndTournament", 2.5f);
}

void TournamentScriptVS::EndTournament() {
  engine::Prefs::SetInt("RedPlayerCount", ColorCount[0]);
  engine::Prefs::SetInt("BluePlayerCount", ColorCount[1]);
  bool loaded = false;
  // Counts 1 and 2 lead to the second and third game. Count 3 matches neither branch, so the
  // leading team is crowned, or both on equal totals.
  if (TournamentLevelCount == 1)
    loaded = LoadNext(1, Level2name);
  else if (TournamentLevelCount == 2)
    loaded = LoadNext(2, Level3name);
  if (!loaded) Crown({{0, 3}, {1, 2}});
}
