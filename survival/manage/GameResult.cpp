/*
 * Runs on each showing of the win page, reading the saved mode and the replay flags that the level
 * buttons set.
 */
#include "survival/manage/GameResult.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "services/Service_Zombie.h"
#include "survival/manage/MainMenuManager.h"

using engine::Prefs;

void GameResult::OnEnable() {
  Prefs::SetInt("KillEnemyNum", 0);
  const int mode = Prefs::GetInt("LevelMode", 0);
  const bool replay = mode == 0 ? MainMenuManager::isRePlay0 : MainMenuManager::isRePlay1;
  if ((mode == 0 || mode == 1) && !replay) {
    // A count never saved reads as 1, matching the level buttons: winning level 3 as the highest
    // makes it 4, while replaying level 2 leaves it alone.
    const char* key = mode == 0 ? "LevelMode0" : "LevelMode1";
    Prefs::AddInt(key, 1, 1);
    engine::Debug::Log("关卡+1 " + std::to_string(Prefs::GetInt(key, 1)));
  }
  if (Prefs::GetInt("ShowAds", 0) == 0) {
    Prefs::SetInt("ShowAds", 1);
    if (Service_Zombie* bridge = Service_Zombie::OfMainCamera()) bridge->CallShowAds();
  }
}
