#pragma once
// The arena's start screen ("StartMenuUI" and "StartMenuUI1"): a sprite page with NEW GAME and
// CONTINUE, and the scene's canvas buttons bound by name to StartBtn, ContinueBtn, ContinueBtn1
// (the survival mode), Yes and No (the canvas confirmation "Dialog"). Every choice fades to
// black and names the fade timer; the first frame on which the timer is ready and the screen is
// fully black loads the next scene. Sprite touches are taken only while the fade is fully clear.
#include <memory>

#include "arena/core/Timer.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObjectCore.h"
#include "engine/scene/Object.h"
#include "uikit/GameDialog.h"
#include "uikit/UIDialogEventHandler.h"
#include "uikit/UIImage.h"
#include "uikit/UIManager.h"
#include "uikit/UITextButton.h"

struct StartMenuUIPosition {
  engine::Rect Background{0, 0, 960, 640};
  engine::Rect StartButton{22, 74, 356, 116};
  engine::Rect ContinueButton{582, 74, 356, 116};
};

class StartMenuUIScript : public engine::Behaviour, public UIHandler, public UIDialogEventHandler {
  ENGINE_MESSAGES(StartMenuUIScript, engine::Behaviour, {"StartBtn", &StartMenuUIScript::StartBtn},
                  {"ContinueBtn", &StartMenuUIScript::ContinueBtn}, {"ContinueBtn1", &StartMenuUIScript::ContinueBtn1},
                  {"Yes", &StartMenuUIScript::Yes}, {"No", &StartMenuUIScript::No})

 public:
  static constexpr const char* kEraseText = "\n\nAre You Sure You Want To Erase Your Progress And Start A New Game?";

  // Set by the scene: the canvas confirmation with its Yes and No buttons.
  engine::Ref<engine::GameObject> Dialog;

  StartMenuUIScript();
  ~StartMenuUIScript() override;

  void StartBtn();
  void ContinueBtn();
  void ContinueBtn1();
  void Yes() override;
  void No() override;
  void HandleEvent(UIControl* control, int command, float wparam, float lparam) override;

  const UITextButton* ContinueButton() const { return continueButton.get(); }
  const GameDialog* EraseDialog() const { return gameDialog.get(); }
  const Timer& FadeTimer() const { return fadeTimer; }

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void ClickSound();
  void Leave(const char* name);

  engine::Ref<UIManager> m_UIManager;
  StartMenuUIPosition uiPos;
  std::unique_ptr<UIImage> background;
  std::unique_ptr<UITextButton> startButton;
  std::unique_ptr<UITextButton> continueButton;
  std::unique_ptr<GameDialog> gameDialog;
  Timer fadeTimer;
};
