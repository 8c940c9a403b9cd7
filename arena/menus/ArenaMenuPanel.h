#pragma once
// The hub's main page: the background and the avatar turning as a 3D model. The hub's
// navigation is the canvas's four buttons, which this page wires: armory, equipment, avatar and
// the map. Its frame step keeps the canvas cash figure current, counts one visit per run into
// the score, and performs the move to the map.
//
// The sprite day plate, text buttons, return, options, leaderboard and achievement buttons are
// built but never added, so they are neither drawn nor touched; a cash panel follows the cash
// and draws nothing.
#include "arena/core/Timer.h"
#include "arena/menus/Avatar3DFrame.h"
#include "arena/menus/CashPanel.h"
#include "engine/core/Rect.h"
#include "engine/render/Screen.h"
#include "uikit/UIClickButton.h"
#include "uikit/UIImage.h"
#include "uikit/UIPanel.h"
#include "uikit/UITextButton.h"
#include "uikit/UITextImage.h"

// The page's design rectangles; the background takes the screen size when the object is built.
struct ArenaMenuUIPosition {
  engine::Rect Background{-25, -75, static_cast<float>(engine::Screen::width()),
                          static_cast<float>(engine::Screen::height())};
  engine::Rect UpgradeButton{560, 430, 356, 90};
  engine::Rect EquipmentButton{560, 330, 356, 90};
  engine::Rect AvatarButton{560, 230, 356, 90};
  engine::Rect BattleButton{560, 100, 356, 110};
  engine::Rect OptionsButton{808, 0, 130, 74};
  engine::Rect ReturnButton{24, 6, 130, 70};
  engine::Rect DaysPanel{70, 570, 264, 64};
  engine::Rect AchievementButton{640, 560, 130, 74};
  engine::Rect LeaderBoardButton{780, 560, 130, 74};
};

class ArenaMenuPanel : public UIPanel, public UIHandler {
 public:
  ArenaMenuPanel();

  // Shows the page, its avatar (the current one) and cash; with the preference "Quit" at 1
  // (the game-over quit) it resets it and opens the armory instead.
  void Show() override;
  void Hide() override;
  // The frame step: the hub's sprite screen runs it every frame, shown or hidden.
  void Update() override;
  // Reacts only to the unshown sprite controls, and to nothing after the map button.
  void HandleEvent(UIControl* control, int command, float wparam, float lparam) override;

  // The canvas buttons.
  void ArmoryBtn();
  void EquipBtn();
  void CharacterBtn();
  void MapBtn();

  bool GetBattlePressed() const { return BattlePressed; }
  void SetBattlePressed(bool pressed) { BattlePressed = pressed; }
  Avatar3DFrame& AvatarFrame() { return avatar3DFrame; }
  const Timer& FadeTimer() const { return fadeTimer; }

 private:
  // The canvas before opening a panel: the menu buttons go off, the prompt takes the text.
  static void LeaveMainPage(const char* prompt);

  Timer fadeTimer;
  UIImage background;
  CashPanel cashPanel;
  ArenaMenuUIPosition uiPos;
  Avatar3DFrame avatar3DFrame;
  bool BattlePressed = false;
  float startTime = 0;
  UITextImage daysPanel;
  UITextButton upgradeButton, equipmentButton, avatarButton, battleButton;
  UIClickButton returnButton, optionsButton, leaderBoardButton, achievementButton;
};
