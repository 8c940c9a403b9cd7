#pragma once
// A slot of the random set-up: its scene name is set in the scene. The other fields are kept
// for the scene's data and read by nothing.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/GameObjectCore.h"

class RandomLevel : public engine::Behaviour {
 public:
  std::string LevelName;
  std::vector<std::shared_ptr<engine::Sprite>> LevelSprite;
  int LevelNum = 0;
  std::string RandomlevelName;
  bool IsLevel1 = false, IsLevel2 = false, IsLevel3 = false;
  engine::Ref<engine::GameObject> Level1, Level2;
};
