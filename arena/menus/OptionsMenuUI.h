#pragma once
// The map screen's options panel: day, a sound switch (ON and OFF), CREDITS, SHARE, REVIEW,
// SUPPORT and return. Built hidden once per visit of the map screen, which adds it to its
// sprite screen; the switch shows the sound flag as it was then.
#include "arena/core/GameState.h"
#include "arena/menus/CashPanel.h"
#include "arena/menus/CreditsMenuUI.h"
#include "engine/scene/Object.h"
#include "uikit/UIClickButton.h"
#include "uikit/UIImage.h"
#include "uikit/UIPanel.h"
#include "uikit/UITextButton.h"
#include "uikit/UITextImage.h"
#include "uikit/UITextSelectButton.h"

class MapUI;

struct OptionsMenuUIPosition {
  engine::Rect Background{0, 0, 960, 640};
  engine::Rect SoundPanel{336, 460, 260, 76};
  engine::Rect MusicButtonOn{280, 380, 148, 80};
  engine::Rect MusicButtonOff{512, 380, 148, 80};
  engine::Rect CreditsButton{300, 276, 356, 90};
  engine::Rect ShareButton{60, 120, 250, 80};
  engine::Rect ReviewButton{350, 120, 250, 80};
  engine::Rect SupportButton{640, 120, 250, 80};
  engine::Rect ReturnButton{24, 6, 130, 70};
  engine::Rect DaysPanel{106, 570, 264, 64};
};

class OptionsMenuUI : public UIPanel, public UIHandler {
 public:
  static constexpr const char* kMailSubject = "Harrowfield: Zombies";
  static constexpr const char* kSupportAddress = "support@harrowfield.example";

  OptionsMenuUI();

  // Shows the panel and gives its cash panel the cash of now.
  void Show() override;
  void EnableUI() {}
  void HandleEvent(UIControl* control, int command, float wparam, float lparam) override;

  const UITextSelectButton& MusicButtonOn() const { return musicButtonOn; }
  const UITextSelectButton& MusicButtonOff() const { return musicButtonOff; }
  CreditsMenuUI& CreditsPanel() { return creditsPanel; }

 private:
  void PlayButton();

  OptionsMenuUIPosition uiPos;
  Dunmarsh::GameState* gameState;
  UIImage background;
  UITextImage daysPanel;
  CashPanel cashPanel;
  UITextImage soundPanel;
  UITextSelectButton musicButtonOff, musicButtonOn;
  UITextButton creditsButton, shareButton, reviewButton, supportButton;
  UIClickButton returnButton;
  CreditsMenuUI creditsPanel;
  engine::Ref<MapUI> ui;
};
