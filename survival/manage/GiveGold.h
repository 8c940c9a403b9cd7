#pragma once
// A coin spawner of a scene: one coin where it stands.
#include "engine/scene/GameObjectCore.h"

class GiveGold : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> CoinPrefab;
  void Awake() override;
};
