#pragma once
// The four-colour results screen ("TournamentScene"): adds each colour's points of the game
// just played to its total at 2-second steps, stores the totals and loads the next game, or
// after the last game crowns the leaders and offers the way back to the menu.
#include "party/hub/TournamentResults.h"

class TournamentScript : public TournamentResults {
  ENGINE_MESSAGES(TournamentScript, engine::Behaviour, {"RedOn", &TournamentScript::RedOn},
                  {"BlueOn", &TournamentScript::BlueOn}, {"GreenOn", &TournamentScript::GreenOn},
                  {"YellowOn", &TournamentScript::YellowOn}, {"EndTournament", &TournamentScript::EndTournament},
                  {"GetButtons", &TournamentScript::GetButtons},
                  {"MainMenuButton", &TournamentScript::MainMenuButton})

 public:
  int NeedBot = 0;

  void Awake() override;
  void RedOn();
  void BlueOn();
  void GreenOn();
  void YellowOn();
  void EndTournament();
};
