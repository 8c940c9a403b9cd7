#pragma once
// A slot of the random tank set-up: draws one of the eight last-tank-standing maps and shows
// its picture. Slot 1 settles at once, slot 2 after 1 s, slot 3 after 2 s, each on a map the
// earlier slots do not hold.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/GameObjectCore.h"

class RandomLevelTanks : public engine::Behaviour {
  ENGINE_MESSAGES(RandomLevelTanks, engine::Behaviour, {"GetNewLevel", &RandomLevelTanks::GetNewLevel})

 public:
  static constexpr int kMaps = 8;  // "TankMap1".."TankMap8"

  std::vector<std::shared_ptr<engine::Sprite>> LevelSprite;  // in map order
  int LevelNum = 0;
  std::string LevelName;
  bool IsLevel1 = false, IsLevel2 = false, IsLevel3 = false;
  engine::Ref<engine::GameObject> Level1, Level2;

  void Start() override;
  void GetNewLevel();

  static std::string MapName(int index) { return "TankMap" + std::to_string(index + 1); }

 private:
  void Show(int index);
  std::string NameOf(const engine::Ref<engine::GameObject>& slot) const;
};
