#pragma once
// HUD panel 1, which closes a lost day: a full-screen sprite mask at once, the scene's Canvas
// game-over text from the first update, and 2.1 s after Show the Canvas RETRY, QUIT, video and
// cross-game buttons. It also holds the handler of the revive offer's decline button.
//
// Everything the player reads or presses is a Canvas object under "Canvas"; construction binds
// "RetryBtn", "QuitBtn" and "NoReviveBtn" to the handlers below.
#include <memory>

#include "engine/core/Rect.h"
#include "uikit/UIImage.h"
#include "uikit/UIPanel.h"

// The panel's design rectangles. Only Mask (the whole screen, read at construction) places a
// drawn control; the others belong to sprites the panel does not draw.
struct GameOverUIPosition {
  engine::Rect DialogImage, GameOverLabel, RetryButton, QuitButton, ReturnText, FirstLineText, GameOver, CashText;
  engine::Rect Mask;
  GameOverUIPosition();
};

class GameOverUI : public UIPanel, public UIHandler {
 public:
  // Seconds from Show to the buttons.
  static constexpr float kRevealTime = 2.1f;

  // Needs GameApp, the "GameUI" material and the scene's "Canvas".
  GameOverUI();
  ~GameOverUI() override;

  void Show() override;
  void UpdateLogic() override;
  void HandleEvent(UIControl* control, int command, float wparam, float lparam) override;

  // RETRY: saves and plays the same day again.
  void RetryBtn();
  // QUIT: unloads the sprite materials, stores "Quit" = 1, goes to the hub and saves.
  void QuitBtn();
  // The revive offer declined: the offer closes, time runs again and the day ends.
  void NoReviveBtn();

  bool Running() const { return running; }
  bool Revealed() const { return revealed; }
  const UIImage& MaskImage() const { return *mask; }
  const GameOverUIPosition& Position() const { return uiPos; }

 private:
  std::unique_ptr<UIImage> mask;
  GameOverUIPosition uiPos;
  float startTime = 0;
  bool running = false;
  bool revealed = false;
};
