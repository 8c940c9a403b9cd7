/*
 * Builds the pause dialog in its constructor, moves it onto the screen if needed, and answers its
 * buttons in HandleEvent, which tells them apart by pointer. The sound choice goes both to the
 * audio listener and to the game state, from which the constructor sets the ON and OFF buttons
 * when the panel is next built. Quitting is an ordered sequence that tells the battle first and
 * asks for the map scene last.
 */
#include "arena/hud/PauseMenuUI.h"

#include <algorithm>

#include "engine/render/Screen.h"

#include "arena/core/ColorName.h"
#include "arena/core/GameApp.h"
#include "arena/core/GameScene.h"
#include "arena/core/GameState.h"
#include "arena/hud/GameUIScript.h"
#include "arena/hud/GameUITexturePosition.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Clock.h"
#include "engine/scene/Runtime.h"
#include "uikit/AutoRect.h"
#include "uikit/ButtonsTexturePosition.h"
#include "uikit/UIResourceMgr.h"

using Dunmarsh::ColorName;

PauseMenuUI::PauseMenuUI() {
  UIResourceMgr& materials = UIResourceMgr::GetInstance();
  buttonsMaterial = materials.GetMaterial("Buttons");
  gameuiMaterial = materials.GetMaterial("GameUI");
  // Kept as a plain pointer for the panel's whole life, so the game state must stay at the same
  // address for that long.
  gameState = &Dunmarsh::GameApp::GetInstance()->GetGameState();
  const GameUITexturePosition& atlas = GameUITexturePosition::Get();

  mask = std::make_unique<UIImage>();
  mask->SetTexture(gameuiMaterial, atlas.Mask, AutoRect::AutoSize(uiPos.Mask));
  mask->SetRect(AutoRect::AutoValuePos(uiPos.Mask));

  background = std::make_unique<UIImage>();
  background->SetTexture(gameuiMaterial, atlas.Dialog, AutoRect::AutoSize(atlas.DialogSize));
  background->SetRect(AutoRect::AutoPos(uiPos.Background));

  soundLabel = std::make_unique<UITextImage>();
  soundLabel->SetTexture(buttonsMaterial, ButtonsTexturePosition::Label(),
                         AutoRect::AutoSize(ButtonsTexturePosition::Label()));
  soundLabel->SetRect(AutoRect::AutoPos(uiPos.SoundLabel));
  soundLabel->SetText("font1", " SOUND", ColorName::fontColor_orange);

  // Each state of a sound button takes its drawn size from its own atlas cell, unlike the text
  // buttons below, where one size serves both states.
  auto soundButton = [&](const engine::Rect& rect, const char* caption, const char* name) {
    auto button = std::make_unique<UITextSelectButton>();
    const engine::Rect& normal = ButtonsTexturePosition::SoundButtonNormal();
    const engine::Rect& pressed = ButtonsTexturePosition::SoundButtonPressed();
    button->SetTexture(UIButtonBase::Normal, buttonsMaterial, normal, AutoRect::AutoSize(normal));
    button->SetTexture(UIButtonBase::Pressed, buttonsMaterial, pressed, AutoRect::AutoSize(pressed));
    button->SetRect(AutoRect::AutoPos(rect));
    button->SetText("font1", caption, ColorName::fontColor_orange);
    button->SetName(name);
    return button;
  };
  musicButtonOff = soundButton(uiPos.MusicButtonOff, " OFF", "Off");
  musicButtonOn = soundButton(uiPos.MusicButtonOn, " ON", "On");

  auto textButton = [&](const engine::Rect& rect, const char* caption, const char* name) {
    auto button = std::make_unique<UITextButton>();
    engine::Vector2 size = AutoRect::AutoSize(ButtonsTexturePosition::SmallSizeButton());
    button->SetTexture(UIButtonBase::Normal, buttonsMaterial, ButtonsTexturePosition::ButtonNormal(), size);
    button->SetTexture(UIButtonBase::Pressed, buttonsMaterial, ButtonsTexturePosition::ButtonPressed(), size);
    button->SetRect(AutoRect::AutoPos(rect));
    button->SetText("font1", caption, ColorName::fontColor_orange);
    button->SetName(name);
    return button;
  };
  resumeButton = textButton(uiPos.ResumeButton, " RESUME", "Resume");
  returnButton = textButton(uiPos.ReturnButton, " QUIT", "Quit");

  // The two buttons show one setting between them, so they start with opposite values; HandleEvent
  // keeps them opposite.
  bool musicOn = gameState->GetMusicOn();
  musicButtonOn->Set(musicOn);
  musicButtonOff->Set(!musicOn);

  UIControl* controls[] = {mask.get(),          background.get(),   soundLabel.get(), musicButtonOff.get(),
                           musicButtonOn.get(), resumeButton.get(), returnButton.get()};
  for (UIControl* control : controls) Add(control);
  // The dialog's places reach past a 960-wide design (its right edge lies at 1224): where the
  // screen ends before it, the dialog moves in whole, with its buttons, until it lies on it.
  engine::Rect box = background->Rect();
  float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
  // The inner min gives how far the box must move left, or 0 if it fits; the outer max stops the
  // move when the left edge reaches 0. A box from 636 to 1224 on a 960-wide screen gives min(0,
  // -264) = -264, within the limit of -636, so it ends up from 372 to 960. A box wider than the
  // screen lies with its left edge at 0 and runs over on the right.
  float dx = std::max(std::min(0.0f, w - box.xMax()), -box.x);
  float dy = std::max(std::min(0.0f, h - box.yMax()), -box.y);
  if (dx != 0 || dy != 0)
    for (UIControl* control : controls) {
      // The mask has to go on covering the screen, so it does not move with the dialog.
      if (control == mask.get()) continue;
      engine::Rect r = control->Rect();
      control->SetRect(engine::Rect(r.x + dx, r.y + dy, r.width, r.height));
    }
  SetUIHandler(this);
  Hide();
}

PauseMenuUI::~PauseMenuUI() = default;

void PauseMenuUI::HandleEvent(UIControl* control, int command, float, float) {
  // RESUME and QUIT act on any command their button sends, while the sound buttons react to Select
  // alone.
  if (control == resumeButton.get()) {
    engine::Time::SetTimeScale(1);
    Hide();
  } else if (control == musicButtonOff.get() && command == UISelectButton::Select) {
    // Choosing one button clears the other, which makes the pair work as a single switch. The
    // listener's volume takes effect at once, and the flag in the game state remembers the choice.
    musicButtonOn->Set(false);
    engine::AudioListener::SetVolume(0);
    gameState->SetMusicOn(false);
  } else if (control == musicButtonOn.get() && command == UISelectButton::Select) {
    musicButtonOff->Set(false);
    engine::AudioListener::SetVolume(1);
    gameState->SetMusicOn(true);
  } else if (control == returnButton.get()) {
    Dunmarsh::GameApp* app = Dunmarsh::GameApp::GetInstance();
    // There may be no battle, in which case only the steps below run.
    if (Dunmarsh::GameScene* battle = app->GetGameScene()) battle->SetPlayingState(Dunmarsh::PlayingState::GameQuit);
    // The time scale is engine-wide, so it is put back before leaving; the map could otherwise
    // start with the scale of the pause.
    engine::Time::SetTimeScale(1);
    UIResourceMgr::GetInstance().UnloadAllUIMaterials();
    // Reading the save replaces the weapons that the battle's player and camera still point
    // at, so the HUD reads it once this frame's battle steps are over.
    if (ui)
      ui->ReloadProgressAtEndOfFrame();
    else
      app->Load();
    engine::SceneManager::LoadScene("MapUI");
  }
}
