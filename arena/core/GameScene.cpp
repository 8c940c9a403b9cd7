#include "arena/core/GameScene.h"

namespace Dunmarsh {

void GameScene::Init(int index) {
  levelIndex = index;
  if (!player) player = std::make_unique<Player>();
}

void GameScene::DoLogic(float /*deltaTime*/) {}

}  // namespace Dunmarsh
