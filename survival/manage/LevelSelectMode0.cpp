/*
 * Lets a menu button pick its level in either mode. Update recomputes both locks from the saved
 * progress each frame and applies the look of the chosen mode. The press handlers go through
 * Choose, which checks the lock again and passes the replay flag, level and goal to the main menu
 * and the HUD.
 */
#include "survival/manage/LevelSelectMode0.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/TextForm.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObjectCore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "survival/manage/Bastio.h"
#include "survival/manage/MainMenuManager.h"
#include "survival/world/PlayerHUDCanvas.h"

using engine::Prefs;

namespace {
const char* Key(int mode) { return mode == 0 ? "LevelMode0" : "LevelMode1"; }
}  // namespace

int LevelSelectMode0::Level() const {
  const std::optional<int> n = engine::ParseInt(gameObject()->name);
  return n ? *n : 0;
}

PlayerHUDCanvas* LevelSelectMode0::Hud() const { return hud ? hud.get() : Bastio::Hud.get(); }

void LevelSelectMode0::Locks() {
  const int n = Level();
  // A button without a level number never opens a level.
  isLock0 = n < 1 || Prefs::GetInt("LevelMode0", 1) < n;
  isLock1 = n < 1 || Prefs::GetInt("LevelMode1", 1) < n;
}

void LevelSelectMode0::Start() {
  Locks();
  engine::Debug::Log("mode0 " + std::to_string(Prefs::GetInt("LevelMode0", 1)));
  engine::Debug::Log("mode1 " + std::to_string(Prefs::GetInt("LevelMode1", 1)));
}

void LevelSelectMode0::Update() {
  Locks();
  Look();
}

void LevelSelectMode0::Look() {
  const int mode = Prefs::GetInt("LevelMode", 0);
  // Any other mode leaves the button's look as it is, since only these two have a lock.
  if (mode != 0 && mode != 1) return;
  const bool locked = mode == 0 ? isLock0 : isLock1;
  const engine::Color look = locked ? engine::Color(0.45f, 0.45f, 0.45f, 1) : engine::Color::white();
  if (auto* button = GetComponent<engine::Button>()) button->SetInteractable(!locked);
  if (auto* image = GetComponent<engine::Image>()) image->color = look;
  if (engine::Transform* index = transform()->Find("index"))
    if (auto* text = index->GetComponent<engine::Text>()) text->color = look;
}

// With 3 as the highest level, button 4 is refused, 3 starts as a new level and 2 as a replay.
bool LevelSelectMode0::Choose(int mode) {
  const int n = Level();
  const int highest = Prefs::GetInt(Key(mode), 1);
  // Reads the saved value afresh rather than the isLock flags, which date from the last Update.
  if (n < 1 || n > highest) return false;
  PlayerHUDCanvas* h = Hud();
  if (n == highest) {
    Prefs::SetInt(Key(mode), n);
    if (h) h->ShowInIt(n);
  }
  // Below the highest level it is a replay; the goal is the level's own either way.
  const bool replay = n < highest;
  (mode == 0 ? MainMenuManager::isRePlay0 : MainMenuManager::isRePlay1) = replay;
  // A replay goes into CurrentLevel only; saving it as the mode's progress would lock the higher
  // levels again.
  if (replay)
    (mode == 0 ? PlayerHUDCanvas::CurrentLevel0 : PlayerHUDCanvas::CurrentLevel1) = n;
  else
    Prefs::SetInt(Key(mode), n);
  // Without a HUD the choice still counts: progress and replay flag are set, and only the goal is
  // left out.
  if (!h) return true;
  if (mode == 0)
    h->CurrentEnemyNum = PlayerHUDCanvas::GoalAt(h->NeedKillNum, n);
  else
    h->CurrentTimeNum = static_cast<float>(PlayerHUDCanvas::GoalAt(h->NeedSurvivalTime, n));
  // For a replay the HUD is shown last, once the flag, the level and the goal are set.
  if (replay) h->ShowInIt(n);
  return true;
}

void LevelSelectMode0::Selected() {
  engine::Debug::Log(std::to_string(Prefs::GetInt("LevelMode0", 1)));
  engine::Debug::Log(std::to_string(Level()));
  if (Choose(0)) engine::Debug::Log(std::string("isRePlay0") + (MainMenuManager::isRePlay0 ? "True" : "False"));
}

void LevelSelectMode0::SelectedTime() {
  // Nothing is logged for a locked button, as Choose then returns before touching the flag.
  if (Choose(1)) engine::Debug::Log(std::string("isRePlay1") + (MainMenuManager::isRePlay1 ? "True" : "False"));
}
