/*
 * Runs as a chain of timed calls in which each colour step schedules the next by name and the last
 * one schedules EndTournament. Awake must fill the totals first, because the steps add to them.
 */
#include "party/hub/TournamentScript.h"

#include "engine/prefs/Prefs.h"

void TournamentScript::Awake() {
  NeedBot = engine::Prefs::GetInt("NeedBot");
  for (int c = 0; c < kPartySeats; ++c) {
    ColorCount[c] = engine::Prefs::GetInt(PartyRules::kTotalKeys[c]);
    ShowCount(c, {c});
  }
  ReadSequence();
}

void TournamentScript::RedOn() {
  ColourStep(0, {0}, PartyRules::kPointKeys[0]);
  Invoke("BlueOn", 2);
}

void TournamentScript::BlueOn() {
  ColourStep(1, {1}, PartyRules::kPointKeys[1]);
  // Without bots the chain stops at the last player's colour, so two players skip green and
  // yellow; with NeedBot at 1 the chain goes on to green.
  if (PlayerNumers == 2 && NeedBot != 1)
    Invoke("EndTournament", 2.5f);
  else
    Invoke("GreenOn", 2);
}

void TournamentScript::GreenOn() {
  ColourStep(2, {2}, PartyRules::kPointKeys[2]);
  if (PlayerNumers == 3 && NeedBot != 1)
    Invoke("EndTournament", 2.5f);
  else
    Invoke("YellowOn", 2);
}

void TournamentScript::YellowOn() {
  ColourStep(3, {3}, PartyRules::kPointKeys[3]);
  Invoke("EndTournament", 2.5f);
}

// The totals are stored before a scene loads, since the next results screen starts from them.
// Count 3 loads a fourth game only if IsBigTournament is 1; otherwise loaded stays false and the
// leaders are crowned.
void TournamentScript::EndTournament() {
  for (int c = 0; c < kPartySeats; ++c) engine::Prefs::SetInt(PartyRules::kTotalKeys[c], ColorCount[c]);
  bool big = engine::Prefs::GetInt("IsBigTournament") == 1;
  int n = TournamentLevelCount;
  bool loaded = false;
  if (n == 1)
    loaded = LoadNext(1, Level2name);
  else if (n == 2)
    loaded = LoadNext(2, Level3name);
  else if (n == 3 && big)
    loaded = LoadNext(3, Level4name);
  else if (n == 4 && big)
    loaded = LoadNext(4, Level5name);
  // The last game, and any count that has no next game: crowning keeps the menu button in reach.
  if (!loaded) Crown({{0}, {1}, {2}, {3}});
}
