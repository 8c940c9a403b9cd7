#pragma once
// The two-team results screen ("TournamentSceneVS"): red in slots 0 and 3, blue in slots 1
// and 2; a team tournament always has three games.
#include "party/hub/TournamentResults.h"

class TournamentScriptVS : public TournamentResults {
  ENGINE_MESSAGES(TournamentScriptVS, engine::Behaviour, {"RedOn", &TournamentScriptVS::RedOn},
                  {"BlueOn", &TournamentScriptVS::BlueOn}, {"EndTournament", &TournamentScriptVS::EndTournament},
                  {"GetButtons", &TournamentScriptVS::GetButtons},
                  {"MainMenuButton", &TournamentScriptVS::MainMenuButton})

 public:
  void Awake() override;
  void RedOn();
  void BlueOn();
  void EndTournament();
};
