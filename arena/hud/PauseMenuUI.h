#pragma once
// HUD panel 0: a sprite dialog over a full-screen mask with the sound switch (ON / OFF),
// RESUME and QUIT. RESUME and QUIT leave the time scale at 1; QUIT drops what the day earned
// since the last save (reading it back at the end of the frame, through the HUD) and goes to
// the map screen.
#include <memory>

#include "engine/assets/Material.h"
#include "engine/core/Rect.h"
#include "uikit/UIImage.h"
#include "uikit/UIPanel.h"
#include "uikit/UITextButton.h"
#include "uikit/UITextImage.h"
#include "uikit/UITextSelectButton.h"

class GameUIScript;

namespace Dunmarsh {
class GameState;
}

struct PauseMenuUIPosition {
  engine::Rect Background{636, 160, 588, 444};
  engine::Rect PauseLabel{800, 504, 260, 76};
  engine::Rect SoundLabel{786, 382, 260, 76};
  engine::Rect MusicButtonOn{726, 310, 148, 80};
  engine::Rect MusicButtonOff{972, 310, 148, 80};
  engine::Rect ResumeButton{960, 140, 250, 80};
  engine::Rect ReturnButton{650, 140, 250, 80};
  engine::Rect Mask{0, 0, 1920, 1080};
};

class PauseMenuUI : public UIPanel, public UIHandler {
 public:
  // Needs GameApp and the "Buttons" and "GameUI" materials. Built hidden; its controls are
  // named ("Resume", "Quit", "On", "Off") for scripted clicks.
  PauseMenuUI();
  ~PauseMenuUI() override;

  void SetGameUIScript(GameUIScript* guis) { ui = guis; }
  void HandleEvent(UIControl* control, int command, float wparam, float lparam) override;

  const UITextSelectButton& MusicOn() const { return *musicButtonOn; }
  const UITextSelectButton& MusicOff() const { return *musicButtonOff; }
  UITextButton& Resume() { return *resumeButton; }
  UITextButton& Return() { return *returnButton; }

 private:
  PauseMenuUIPosition uiPos;
  Dunmarsh::GameState* gameState = nullptr;
  std::shared_ptr<engine::Material> buttonsMaterial, gameuiMaterial;
  std::unique_ptr<UIImage> mask, background;
  std::unique_ptr<UITextImage> soundLabel;
  std::unique_ptr<UITextSelectButton> musicButtonOn, musicButtonOff;
  std::unique_ptr<UITextButton> resumeButton, returnButton;
  GameUIScript* ui = nullptr;  // the HUD that owns this panel and outlives it
};
