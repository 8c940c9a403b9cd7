/*
 * While the playing character is alive, Update handles the page keys, then the level goal, then
 * copies health, food, water and ammunition to the screen; otherwise it hides the play canvas. The
 * stored LevelMode selects which goal is loaded and checked. ShowInIt loads it from a table for a
 * new game, and CheckGoal compares it each frame with the kill count in Prefs or runs it down as a
 * timer. Won is shared by these two and keeps a win from repeating.
 */
#include "survival/world/PlayerHUDCanvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/TextForm.h"
#include "engine/prefs/Prefs.h"
#include "engine/input/TouchInput.h"
#include "engine/render/Camera.h"
#include "services/GlobalValue.h"
#include "services/Service_Zombie.h"
#include "survival/manage/Bastio.h"
#include "survival/manage/MainMenuManager.h"
#include "survival/manage/MouseLock.h"
#include "survival/manage/PlayerManager.h"
#include "survival/manage/WholeNumber.h"
#include "survival/world/GUIIStockItemLoader.h"
#include "survival/world/CharacterInventory.h"
#include "survival/world/CharacterLiving.h"
#include "survival/world/FPSItemEquipment.h"
#include "survival/world/CharacterSystem.h"
#include "survival/world/ValueBar.h"

using engine::KeyCode;
using engine::Prefs;
using engine::TouchInput;

namespace {
void Show(const engine::Ref<engine::Text>& label, bool shown) {
  // CheckGoal calls this every frame, so SetActive is called just when the state really changes.
  if (label && label->gameObject()->activeSelf() != shown) label->gameObject()->SetActive(shown);
}
}  // namespace

void PlayerHUDCanvas::Awake() {
  if (!Pages.empty()) ClosePanel(Pages.front().get());
}

void PlayerHUDCanvas::Start() {
  Prefs::SetInt("KillEnemyNum", 0);
  for (const auto* label : {&Mode0, &Mode1, &Mode2}) Show(*label, false);
  engine::Time::SetTimeScale(1);
}

void PlayerHUDCanvas::PageKeys() {
  if (TouchInput::GetKeyDown(KeyCode::E)) MouseLock::SetMouseLocked(!TogglePanelByName("Inventory"));
  if (TouchInput::GetKeyDown(KeyCode::Escape)) MouseLock::SetMouseLocked(!TogglePanelByName("InGameMenu"));
  if (TouchInput::GetKeyDown(KeyCode::Tab)) TogglePanelByName("Scoreboard");
  // Either menu page pauses the game. The win page is one of them, so the pause set by a win lasts
  // as long as that page is open here.
  const bool paused = IsPanelOpened("WInGameMenu") || IsPanelOpened("InGameMenu");
  // This runs after the keys and settles the pointer lock from the pages now open, whatever the
  // key lines set. The scoreboard is not in the list, so opening it leaves the pointer locked.
  MouseLock::SetMouseLocked(!paused && !IsPanelOpened("Inventory") && !IsPanelOpened("Craft") &&
                            !IsPanelOpened("InventoryTrade"));
  engine::Time::SetTimeScale(paused ? 0.0f : 1.0f);
}

void PlayerHUDCanvas::Update() {
  // Placed before the early return, so the button follows VideoAppear even without a player
  // manager or a canvas.
  if (addHpBtn) addHpBtn->SetActive(GlobalValue::VideoAppear() == 1);
  PlayerManager* players = Bastio::playerManager.get();
  if (!players || !Canvas) return;
  CharacterSystem* character = players->PlayingCharacter.get();
  if (character && character->IsAlive) {
    Canvas->gameObject()->SetActive(true);
    // PageKeys has to run before CheckGoal: it writes the time scale every frame and would undo
    // the 0 that a win sets.
    PageKeys();
    CheckGoal();
    if (ValueBar* bar = HPbar.get()) {
      bar->Value = character->HP.get();
      bar->ValueMax = character->HPmax;
    }
    if (CharacterLiving* life = living.get()) {
      if (ValueBar* bar = FoodBar.get()) {
        bar->Value = life->Hungry.get();
        bar->ValueMax = life->HungryMax;
      }
      if (ValueBar* bar = WaterBar.get()) {
        bar->Value = life->Water.get();
        bar->ValueMax = life->WaterMax;
      }
    }
    if (AmmoText)
      if (CharacterInventory* items = character->inventory.get())
        if (FPSItemEquipment* held = items->FPSEquipment.get()) AmmoText->text = held->Info;
    // The lookup comes after the bars, so food and water are first filled one frame after a
    // character appears.
    if (!living) living = character->GetComponent<CharacterLiving>();
  } else {
    // Dropping the reference makes the next living character get its own lookup instead of feeding
    // the bars from the old one.
    living = nullptr;
    Canvas->gameObject()->SetActive(false);
    if (Canvas2) Canvas2->SetActive(true);
    if (CanvasDead) CanvasDead->SetActive(false);
  }
  if (Info) {
    Info->gameObject()->SetActive(isShowinfo);
    // The flag falls after it has been applied, so the text disappears on the following Update.
    // Calling ShowInfo every frame renews timeInfo and keeps the text up.
    if (engine::Time::time() - timeInfo >= 0.1f) isShowinfo = false;
  }
}

void PlayerHUDCanvas::ShowInfo(const std::string& info, const engine::Vector3& position) {
  if (!Info) return;
  isShowinfo = true;
  Info->gameObject()->SetActive(true);
  Info->text = info;
  if (auto* rect = Info->GetComponent<engine::RectTransform>()) rect->anchoredPosition = GetWorldSpaceUIposition(position);
  timeInfo = engine::Time::time();
}

engine::Vector2 PlayerHUDCanvas::GetWorldSpaceUIposition(const engine::Vector3& position) const {
  engine::Camera* camera = engine::Camera::main();
  if (!camera || !Canvas) return engine::Vector2();
  engine::Vector3 v = camera->WorldToViewportPoint(position);
  engine::Vector2 size = Canvas->sizeDelta;
  // Viewport coordinates run from 0 to 1 from a corner, while the result is measured from the
  // canvas centre: on a canvas 800 wide, an x of 0.5 gives 0 and 0.75 gives 200.
  return engine::Vector2(v.x * size.x - size.x * 0.5f, v.y * size.y - size.y * 0.5f);
}

void PlayerHUDCanvas::OpenSecondInventory(CharacterInventory* inventory, const std::string& type) {
  // A call while the page is open closes it and ignores the inventory passed, so showing another
  // inventory takes a second call.
  if (!IsPanelOpened("InventoryTrade")) {
    if (GUIIStockItemLoader* grid = SecondItemLoader.get()) grid->OpenInventory(inventory, type);
    OpenPanelByName("InventoryTrade");
  } else
    ClosePanelByName("InventoryTrade");
}

void PlayerHUDCanvas::CloseSecondInventory() { ClosePanelByName("InventoryTrade"); }

void PlayerHUDCanvas::AddHpByVideo() {
  if (Service_Zombie* bridge = Service_Zombie::OfMainCamera()) bridge->CallVideo(11);
}

int PlayerHUDCanvas::GoalAt(const std::vector<int>& table, int level) {
  // An empty table must leave first, because the clamp below would get an upper bound of -1, under
  // its lower one.
  if (table.empty()) return 0;
  // In a table of 5 entries, level 7 reads entry 4 and level -1 reads entry 0.
  return table[static_cast<size_t>(std::clamp(level, 0, static_cast<int>(table.size()) - 1))];
}

int PlayerHUDCanvas::LevelShown(int mode) {
  // Outside a replay the level comes from Prefs, 1 when none is stored, and CurrentLevel0 is not
  // consulted.
  if (mode == 0) return MainMenuManager::isRePlay0 ? CurrentLevel0 : Prefs::GetInt("LevelMode0", 1);
  if (mode == 1) return MainMenuManager::isRePlay1 ? CurrentLevel1 : Prefs::GetInt("LevelMode1", 1);
  return 0;
}

void PlayerHUDCanvas::LoadGoal(bool setLevel, int level) {
  const int mode = Prefs::GetInt("LevelMode", 0);
  if (mode == 0) {
    // The level is stored before LevelShown is asked, since a replay reads it back. With level 2
    // passed and 5 in Prefs, a replay loads entry 2 and a normal game entry 5.
    if (setLevel) CurrentLevel0 = level;
    CurrentEnemyNum = GoalAt(NeedKillNum, LevelShown(0));
    if (!setLevel) engine::Debug::Log("CurrentEnemyNum" + std::to_string(CurrentEnemyNum));
  } else if (mode == 1) {
    if (setLevel) CurrentLevel1 = level;
    CurrentTimeNum = static_cast<float>(GoalAt(NeedSurvivalTime, LevelShown(1)));
  }
  if (!setLevel) return;
  engine::Debug::Log("CurrentLevel1 " + std::to_string(CurrentLevel1));
  engine::Debug::Log("CurrentTimeNum" + engine::FormatFloat(CurrentTimeNum));
}

void PlayerHUDCanvas::ShowInIt(int level) {
  // A new game: its own kills and its own win.
  Won = false;
  Prefs::SetInt("KillEnemyNum", 0);
  LoadGoal(true, level);
}

// Unlike ShowInIt this keeps Won and the stored kill count, but in survival mode the countdown
// starts again from its full time.
void PlayerHUDCanvas::ShowInItBack() { LoadGoal(false, 0); }

void PlayerHUDCanvas::CheckGoal() {
  const int mode = Prefs::GetInt("LevelMode", 0);
  Show(Mode0, mode == 0);
  Show(Mode1, mode == 1);
  Show(Mode2, mode == 2);
  // The win page opens on the shared HUD when Bastio holds one, while Won is set on this object.
  PlayerHUDCanvas* winner = Bastio::Hud ? Bastio::Hud.get() : this;
  auto win = [&] {
    Won = true;
    MouseLock::SetMouseLocked(false);
    if (!winner->IsPanelOpened("WInGameMenu")) winner->OpenPanelByName("WInGameMenu");
  };
  if (mode == 0) {
    const int kills = Prefs::GetInt("KillEnemyNum", 0);
    if (Mode0)
      Mode0->text = "第 " + std::to_string(LevelShown(0)) + " 关：击杀僵尸(" + std::to_string(kills) + "/" +
                    std::to_string(CurrentEnemyNum) + ")";
    // The goal must be loaded before play, as a goal of 0 is already met with 0 kills. Won keeps
    // later frames, where the kills still reach the goal, from winning again.
    if (!Won && kills >= CurrentEnemyNum) {
      win();
      engine::Time::SetTimeScale(0);
    }
  } else if (mode == 1) {
    // The countdown stands still once the level is won.
    if (!Won) CurrentTimeNum -= engine::Time::deltaTime();
    if (Mode1) Mode1->text = "第 " + std::to_string(LevelShown(1)) + " 关：生存 " + WholeNumber(CurrentTimeNum) + " 秒";
    if (!Won && CurrentTimeNum <= 0) {
      win();
      // After the win the countdown is refilled for the lower of the stored and the played level:
      // with 4 stored and 3 played it takes entry 3. Won must already be set, or it would start
      // running again.
      CurrentTimeNum = static_cast<float>(
          GoalAt(NeedSurvivalTime, std::min(Prefs::GetInt("LevelMode1", 1), CurrentLevel1)));
      engine::Time::SetTimeScale(0);
    }
  } else if (mode == 2) {
    if (Mode2) Mode2->text = "无尽模式";
  }
}
