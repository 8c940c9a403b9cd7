/*
 * Runs the end of a lost day: a sprite mask, Canvas texts and buttons, and the three button
 * handlers. Show starts a game-time clock, and UpdateLogic, called each frame by the HUD, does
 * nothing until then and later reveals the buttons. Clicks do not hold a pointer to the panel;
 * they look it up through the HUD at press time. Retry and quit save and load a scene, while
 * declining the revive ends the day in place.
 */
#include "arena/hud/GameOverUI.h"

#include <string>

#include "arena/core/GameApp.h"
#include "arena/core/GameScene.h"
#include "arena/core/GameUIHooks.h"
#include "arena/core/Player.h"
#include "arena/hud/CanvasObjects.h"
#include "arena/hud/GameUIName.h"
#include "arena/hud/GameUIScript.h"
#include "arena/hud/GameUITexturePosition.h"
#include "engine/core/Clock.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Screen.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Button.h"
#include "services/GlobalValue.h"
#include "services/Service.h"
#include "uikit/AutoRect.h"
#include "uikit/UIResourceMgr.h"

namespace {

bool SmallScreen() {
  int w = engine::Screen::width(), h = engine::Screen::height();
  return (w == 960 && h == 540) || (w == 800 && h == 480);
}

// Leaves the revive offer's objects alone; NoReviveBtn closes those itself.
void HideButtons() { hud_canvas::SetActive({"RetryBtn", "QuitBtn", "VideoBtn", "Game", "GameOver_txt"}, false); }

}  // namespace

GameOverUIPosition::GameOverUIPosition()
    : Mask(0, 0, static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())) {}

GameOverUI::GameOverUI() {
  // A 2280 wide screen gets a fixed 2280 by 1080 mask, whatever height the screen reports.
  if (engine::Screen::width() == 2280) uiPos.Mask = engine::Rect(0, 0, 2280, 1080);
  mask = std::make_unique<UIImage>();
  mask->SetTexture(UIResourceMgr::GetInstance().GetMaterial("GameUI"), GameUITexturePosition::Get().Mask,
                   AutoRect::AutoSize(uiPos.Mask));
  mask->SetRect(AutoRect::AutoValuePos(uiPos.Mask));
  Add(mask.get());
  const std::pair<const char*, void (GameOverUI::*)()> bindings[] = {
      {"RetryBtn", &GameOverUI::RetryBtn}, {"QuitBtn", &GameOverUI::QuitBtn}, {"NoReviveBtn", &GameOverUI::NoReviveBtn}};
  for (const auto& [name, handler] : bindings) {
    engine::GameObject* go = hud_canvas::Find(name);
    engine::Button* button = go ? go->GetComponent<engine::Button>() : nullptr;
    // The click finds the panel through the scene's HUD, which owns it.
    if (button)
      button->onClick.AddListener([handler = handler] {
        // Without a HUD, or with an empty game-over slot, the cast yields null and the click is
        // ignored.
        GameUIScript* hud = GameUIScript::GetGameUIScript();
        if (auto* panel = dynamic_cast<GameOverUI*>(hud ? hud->GetPanel(GameUIName::GAME_OVER) : nullptr))
          (panel->*handler)();
      });
  }
  SetUIHandler(this);
}

GameOverUI::~GameOverUI() = default;

void GameOverUI::Show() {
  // Game time, so the reveal waits while the time scale is 0.
  startTime = engine::Time::time();
  running = true;
  UIPanel::Show();
}

void GameOverUI::UpdateLogic() {
  if (!running) return;
  float e = engine::Time::time() - startTime;
  // The second test is what sets the moment: at e = 2.0 the value is 1.02 and the buttons stay
  // hidden, at about 2.1 it reaches 1. From then on the block runs on every update.
  if (e > 1.2f && 1.18f - 0.2f * (e - 1.2f) <= 1) {
    if (SmallScreen()) {
      hud_canvas::Place("RetryBtn", 0.5f, {-300, -200, 0});
      hud_canvas::Place("QuitBtn", 0.5f, {300, -200, 0});
      hud_canvas::Place("VideoBtn", 0.5f, {0, -200, 0});
      hud_canvas::Place("Game", 0.5f, {0, -50, 0});
      hud_canvas::Place("GameReviveBtn", 0.5f, {-300, -200, 0});
      hud_canvas::Place("NoReviveBtn", 0.5f, {300, -200, 0});
    }
    // This case changes only the scale, so the buttons keep the positions the scene gave them.
    if (engine::Screen::height() == 720)
      for (const char* name : {"RetryBtn", "QuitBtn", "VideoBtn", "Game", "GameReviveBtn", "NoReviveBtn"})
        hud_canvas::Place(name, 0.7f);
    hud_canvas::SetActive({"RetryBtn", "QuitBtn"}, true);
    // Asked once: the answer is stored, and the "Game" button below follows the stored value on
    // every frame, so a late answer still shows or hides it at once.
    if (!revealed)
      if (Service* service = Service::OfMainCamera()) service->CallUIType();
    revealed = true;
    hud_canvas::SetActive("VideoBtn", GlobalValue::VideoAppear() == 1);
    hud_canvas::SetActive("Game", GlobalValue::UITpyeAppear() == 1);
    Dunmarsh::GameUIHooks::soundSize = 1;
  }
  // Outside the reveal block, because the text shows from the first update and needs its place
  // before the buttons appear.
  if (SmallScreen()) {
    hud_canvas::Place("GameOver_txt", 0.5f, {0, 100, 0});
    hud_canvas::Place("GameRevive_txt", 0.5f, {0, 100, 0});
  }
  hud_canvas::SetActive("GameOver_txt", true);
}

// Presses reach the panel through the Canvas buttons' click listeners, so there is no sprite
// command to handle.
void GameOverUI::HandleEvent(UIControl*, int, float, float) {}

void GameOverUI::RetryBtn() {
  HideButtons();
  // Saved before the active scene is loaded again by its own name.
  Dunmarsh::GameApp::GetInstance()->Save();
  engine::SceneManager::LoadScene(engine::SceneManager::GetActiveSceneName());
}

void GameOverUI::QuitBtn() {
  HideButtons();
  UIResourceMgr::GetInstance().UnloadAllUIMaterials();
  // Stored before the load, so the value is already there when the menu scene starts.
  engine::Prefs::SetInt("Quit", 1);
  engine::SceneManager::LoadScene("ArenaMenuUI");
  Dunmarsh::GameApp::GetInstance()->Save();
}

void GameOverUI::NoReviveBtn() {
  hud_canvas::SetActive({"GameRevive_BG", "GameReviveBtn", "GameRevive_txt", "NoReviveBtn"}, false);
  Dunmarsh::GameScene* battle = Dunmarsh::GameApp::GetInstance()->GetGameScene();
  Dunmarsh::Player* player = battle ? battle->GetPlayer() : nullptr;
  // Cleared before the death steps below, so they run with the offer already withdrawn.
  if (player) player->isRevive = false;
  engine::Time::SetTimeScale(1);
  // Declining ends the day now: left at 0 health, the player would play on until the next hit.
  if (player && player->GetHp() <= 0 && battle->PlayingState() == Dunmarsh::PlayingState::GamePlaying) {
    // Reached only at 0 health or less while the battle is still being played; a day that is
    // already won or lost is not ended a second time.
    player->StopFire();
    player->OnDead();
    player->SetState(&Dunmarsh::Player::DEAD_STATE);
  }
}
