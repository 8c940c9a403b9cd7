#include "party/hub/RandomLevelTanks.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"

void RandomLevelTanks::Start() {
  int count = std::min(static_cast<int>(LevelSprite.size()), kMaps);
  Show(count > 0 ? engine::Random::RangeI(0, count) : 0);
  if (IsLevel2) {
    Invoke("GetNewLevel", 1);
  } else if (IsLevel3) {
    Invoke("GetNewLevel", 2);
  } else {
    LevelName = MapName(LevelNum);
  }
}

void RandomLevelTanks::Show(int index) {
  LevelNum = index;
  if (auto* image = GetComponent<engine::Image>(); image && index < static_cast<int>(LevelSprite.size()))
    image->sprite = LevelSprite[static_cast<size_t>(index)];
}

std::string RandomLevelTanks::NameOf(const engine::Ref<engine::GameObject>& slot) const {
  if (!slot) return {};
  auto* other = slot->GetComponent<RandomLevelTanks>();
  return other ? other->LevelName : std::string();
}

void RandomLevelTanks::GetNewLevel() {
  // A draw among the maps the earlier slots do not hold: the same odds as drawing again until
  // the name differs, and it ends even when too few pictures are set.
  std::vector<std::string> taken = {NameOf(Level1)};
  if (IsLevel3) taken.push_back(NameOf(Level2));
  std::vector<int> free;
  int count = std::min(static_cast<int>(LevelSprite.size()), kMaps);
  for (int i = 0; i < count; ++i)
    if (std::find(taken.begin(), taken.end(), MapName(i)) == taken.end()) free.push_back(i);
  if (free.empty()) {
    engine::Debug::LogWarning("random tank slot: no map left to draw");
    LevelName = MapName(LevelNum);
    return;
  }
  Show(free[static_cast<size_t>(engine::Random::RangeI(0, static_cast<int>(free.size())))]);
  LevelName = MapName(LevelNum);
}
