#pragma once
// A pick button of the five-game or the team set-up. Race, run and tank buttons of the
// five-game set-up draw a map at every pick; the label shows the number of the latest pick.
#include <string>

#include "engine/scene/GameObjectCore.h"
#include "engine/ui/Text.h"
#include "party/hub/BigTournament.h"

class ChoseButtonScript : public engine::Behaviour {
  ENGINE_MESSAGES(ChoseButtonScript, engine::Behaviour, {"MyButton", &ChoseButtonScript::MyButton})

 public:
  std::string MyLevelName;
  engine::Ref<engine::Text> Mytext;
  engine::Ref<BigTournament> BT;
  engine::Ref<VsTournamentScript> VSScript;
  bool IsRace = false, IsTanks = false, IsRun = false, IsVS = false;

  void MyButton();
  void FixedUpdate() override;
};
