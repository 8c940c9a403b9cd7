#pragma once
// Turns a survival scene into a team game: no saves, no after-death panel and no automatic
// spawn; while the local player has no living character two big team buttons ask for a spawn
// in team 1 or team 2.
#include <memory>

#include "engine/assets/Texture.h"
#include "engine/gui/GUISkin.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class PlayerConnector;

class DeathMatchMod : public engine::Behaviour {
 public:
  std::shared_ptr<engine::Texture> TeamA;
  std::shared_ptr<engine::Texture> TeamB;
  std::shared_ptr<engine::GUISkin> skin;
  engine::Ref<PlayerConnector> playerConnector;  // the local connector

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnGUI() override;

 private:
  void Ask(uint8_t team, int spawnpoint);
  static bool Playing();
};
