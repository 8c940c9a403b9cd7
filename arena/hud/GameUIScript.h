#pragma once
// The arena's in-battle HUD, the component on the scene object "SceneGUI" of every battle
// scene. It draws the sprite HUD of a day (health bar, avatar logo, the two sticks, the weapon
// logo and switch, the pause button), keeps the scene's Canvas counters and weapon texts up to
// date, holds the day banner, the unlock notice and the three panels by index (0 pause, 1 game
// over, 2 new item), and in the tutorial scene serves the tutorial's dialog.
//
// Created: materials loaded (and the tutorial dialog made). One frame after it starts, when
// the battle and its player exist, it builds its sprite screen and panels; until then only the
// Canvas counters run. Sprite touches flow once the screen fade-out has completed.
#include <array>
#include <memory>
#include <string>

#include "arena/core/GameUIHooks.h"
#include "arena/core/TutorialInterfaces.h"
#include "arena/hud/DayInfoPanel.h"
#include "arena/hud/UIPosition.h"
#include "arena/hud/UnlockPanel.h"
#include "engine/assets/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "uikit/GameDialog.h"
#include "uikit/UIClickButton.h"
#include "uikit/UIDialogEventHandler.h"
#include "uikit/UIImage.h"
#include "uikit/UIManager.h"
#include "uikit/UIPanel.h"

namespace Dunmarsh {
class GameScene;
class Player;
}  // namespace Dunmarsh

class GameUIScript : public engine::Behaviour,
                     public UIHandler,
                     public ITutorialGameUI,
                     public UIDialogEventHandler,
                     public Dunmarsh::GameUIHooks {
  // Bound in the scene: the cross-game button, and the tutorial's "DialogBtn".
  ENGINE_MESSAGES(GameUIScript, engine::Behaviour, {"OpenGame", &GameUIScript::OpenGame},
                  {"Yes", &GameUIScript::Yes}, {"No", &GameUIScript::No})

 public:
  // The sprite HUD's changing part is refreshed at most this often (game seconds).
  static constexpr float kThrottle = 0.03f;
  // The Canvas counters stay hidden for this long after the first frame (scaled seconds).
  static constexpr float kCounterDelay = 0.4f;

  GameUIScript();
  ~GameUIScript() override;

  // The health bar's length for a shown health of `guiHp` of `maxHp`, on a full bar of
  // `fullWidth` pixels: truncated, and an odd length raised by one.
  static int HpBarWidth(float guiHp, float maxHp, float fullWidth);

  // The HUD of the scene object "SceneGUI", looked up at every call; null without one.
  static GameUIScript* GetGameUIScript();

  // Panel menuID (0..2); null for another index or before the HUD is built.
  UIPanel* GetPanel(int menuID) override;
  // In the tutorial scene, first shows the Canvas "DialogBtn"; null outside the tutorial.
  GameDialog* GetDialog() override;
  void ClearLevelInfo() override {}
  void SetWeaponLogo(Dunmarsh::WeaponType weaponType) override;
  std::shared_ptr<engine::Material> FGetGameUIMaterial() const { return gameuiMaterial; }
  // Loads "Intro", the way to the party games.
  void OpenGame();

  void HandleEvent(UIControl* control, int command, float wparam, float lparam) override;

  void SetTutorialText(const std::string&) override {}
  void SetTutorialUIEvent(ITutorialUIEvent* tEvent) override { tutorialUIEvent = tEvent; }
  void EnableTutorialOKButton(bool) override {}
  // The tutorial dialog was closed: hides "DialogBtn", then tells the current step.
  void Yes() override;
  void No() override {}

  // Ends the battle and reads the arena progress back from the save file at the end of this
  // frame, once nothing of the battle runs any more (the pause panel's QUIT).
  void ReloadProgressAtEndOfFrame();

  void Awake() override;
  void Start() override;
  void Update() override;

  bool Built() const { return uiInited; }
  const UIPosition& Layout() const { return uiPos; }
  UIManager* Screen() const { return m_UIManager.get(); }
  DayInfoPanel* DayBanner() const { return dayInfoPanel.get(); }
  const UIImage* HpImage() const { return hpImage.get(); }
  UIClickButton* WeaponLogo() const { return weaponLogo.get(); }
  UIImage* SwitchImage() const { return switchImg.get(); }
  UIClickButton* PauseButton() const { return pauseButton.get(); }
  const UIImage* MoveThumb() const { return joystickThumb.get(); }
  const UIImage* MoveRing() const { return joystickImage.get(); }
  float Index() const { return index; }

 private:
  engine::Routine BuildAfterAFrame();
  engine::Routine ReloadAtEndOfFrame();
  void Build();
  void UpdateCounters();
  void UpdateSprites();
  static Dunmarsh::GameScene* Battle();
  static Dunmarsh::Player* ThePlayer();

  engine::Ref<UIManager> m_UIManager;
  std::shared_ptr<engine::Material> gameuiMaterial;
  std::unique_ptr<UIImage> playerLogoImage, hpBackground, hpImage, weaponBackground;
  std::unique_ptr<UIClickButton> weaponLogo, pauseButton;
  std::unique_ptr<UIImage> joystickImage, joystickThumb, shootjoystickImage, shootjoystickThumb;
  std::unique_ptr<UIImage> playerLogoBackgroundImage, mask, semiMask, switchImg;
  std::unique_ptr<DayInfoPanel> dayInfoPanel;
  std::array<std::unique_ptr<UIPanel>, 3> panels;
  std::unique_ptr<GameDialog> dialog;
  std::unique_ptr<UnlockPanel> unlockPanel;
  // The tutorial's current step, which belongs to the tutorial of this same scene.
  ITutorialUIEvent* tutorialUIEvent = nullptr;
  UIPosition uiPos;
  float lastUpdateTime = 0;
  bool uiInited = false;
  float index = 0;
};
