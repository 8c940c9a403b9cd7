#pragma once
// The current battle, as far as the model needs it: its map index and the player. Pools,
// camera, enemies and the frame logic of a battle are built on this.
#include <memory>

#include "arena/core/Player.h"

namespace Dunmarsh {

class GameScene {
 public:
  GameScene() = default;
  virtual ~GameScene() = default;

  // Starts the battle of map `levelIndex` (the scene's build index minus 1).
  virtual void Init(int levelIndex);
  virtual void DoLogic(float deltaTime);

  Player* GetPlayer() const { return player.get(); }
  void SetPlayer(std::unique_ptr<Player> p) { player = std::move(p); }
  int GetLevelIndex() const { return levelIndex; }

 protected:
  std::unique_ptr<Player> player;
  int levelIndex = 0;
};

}  // namespace Dunmarsh
