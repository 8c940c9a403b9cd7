#pragma once
// A player row of the score board: its texts follow the row's own copied record.
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"
#include "survival/manage/PlayerData.h"

class GUIScoreBar : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> Name;
  engine::Ref<engine::Text> Kills;
  engine::Ref<engine::Text> Deads;
  PlayerData Player;

  void Start() override;
  void Update() override;
};
