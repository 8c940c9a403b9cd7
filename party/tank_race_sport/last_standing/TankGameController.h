#pragma once
// Last tank standing ("TankMap1" to "TankMap8"): a hit destroys a tank, the last one left wins,
// and a supply plane crosses now and then to drop bonus boxes.
#include <array>

#include "engine/scene/GameObjectCore.h"
#include "party/hub/PartyGameController.h"

class TankGameController : public PartyGameController {
 public:
  TankGameController() {
    endRule = EndRule::LastStanding;
    MenuMapPage = 3;
  }

  engine::Ref<engine::GameObject> PlanePrefab;
  std::array<engine::Ref<engine::Transform>, 2> PlaneStartPos;
  float BonusTimer = 0;
  float RandomTimer = 0;

  void Start() override;
  void Update() override;
};
