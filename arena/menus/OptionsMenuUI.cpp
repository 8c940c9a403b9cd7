/*
 * Builds the options page in its constructor and answers its buttons in HandleEvent. The day label
 * and the sound switch take their values from the game state at construction, while Show refreshes
 * only the cash. The switch is a pair of select buttons, and a press on one clears the other, sets
 * the listener volume and stores the flag in the game state. Click sounds and the way back to the
 * map page both go through MapUI.
 */
#include "arena/menus/OptionsMenuUI.h"

#include <string>

#include "arena/core/ColorName.h"
#include "arena/core/GameApp.h"
#include "arena/core/ResourceConfigScript.h"
#include "arena/menus/ArenaMenuTexturePosition.h"
#include "arena/menus/MapUI.h"
#include "arena/menus/MapUIPanel.h"
#include "engine/audio/AudioListener.h"
#include "uikit/AutoRect.h"
#include "uikit/ButtonsTexturePosition.h"
#include "uikit/UIResourceMgr.h"
#include "uikit/Utils.h"

using Dunmarsh::ColorName;

namespace {

// Both states get the same drawn size, whatever the sizes of their two cells, so a button keeps
// its size while it is pressed.
void Pictures(UIButtonBase& button, const std::shared_ptr<engine::Material>& material, const engine::Rect& normal,
              const engine::Rect& pressed, engine::Vector2 size) {
  button.SetTexture(UIButtonBase::Normal, material, normal, size);
  button.SetTexture(UIButtonBase::Pressed, material, pressed, size);
}

}  // namespace

OptionsMenuUI::OptionsMenuUI() : gameState(&Dunmarsh::GameApp::GetInstance()->GetGameState()) {
  SetName("OptionsPanel");
  UIResourceMgr& materials = UIResourceMgr::GetInstance();
  auto buttons = materials.GetMaterial("Buttons");
  auto arenaMenu = materials.GetMaterial("ArenaMenu");
  const ArenaMenuTexturePosition& cells = ArenaMenuTexturePosition::Get();

  background.SetTexture(arenaMenu, cells.Background, AutoRect::AutoSize(cells.Background));
  background.SetRect(AutoRect::AutoPos(uiPos.Background));

  daysPanel.SetTexture(arenaMenu, cells.Panel, AutoRect::AutoSize(cells.Panel));
  daysPanel.SetRect(AutoRect::AutoPos(uiPos.DaysPanel));
  // Composed once here and not in Show, so the label keeps the level number of the moment the
  // panel was built: level 3 reads "DAY 3" until a new panel is made.
  daysPanel.SetText("font1", "DAY " + std::to_string(gameState->GetLevelNum()), ColorName::fontColor_darkorange);

  const engine::Rect& label = ButtonsTexturePosition::Label();
  soundPanel.SetTexture(buttons, label, AutoRect::AutoSize(label));
  soundPanel.SetRect(AutoRect::AutoPos(uiPos.SoundPanel));
  soundPanel.SetText("font1", " SOUND", ColorName::fontColor_darkorange);

  const engine::Rect& soundNormal = ButtonsTexturePosition::SoundButtonNormal();
  const engine::Rect& soundPressed = ButtonsTexturePosition::SoundButtonPressed();
  Pictures(musicButtonOff, buttons, soundNormal, soundPressed, AutoRect::AutoSize(soundNormal));
  musicButtonOff.SetRect(AutoRect::AutoPos(uiPos.MusicButtonOff));
  musicButtonOff.SetText("font1", " OFF", ColorName::fontColor_orange);
  musicButtonOff.SetName("Off");
  Pictures(musicButtonOn, buttons, soundNormal, soundPressed, AutoRect::AutoSize(soundNormal));
  musicButtonOn.SetRect(AutoRect::AutoPos(uiPos.MusicButtonOn));
  musicButtonOn.SetText("font1", " ON", ColorName::fontColor_orange);
  musicButtonOn.SetName("On");
  // The two buttons start as opposites: a true flag selects ON and clears OFF. Only the buttons
  // are set here; the listener volume is not touched until one of them is pressed.
  musicButtonOn.Set(gameState->GetMusicOn());
  musicButtonOff.Set(!gameState->GetMusicOn());

  const engine::Rect& normal = ButtonsTexturePosition::ButtonNormal();
  const engine::Rect& pressed = ButtonsTexturePosition::ButtonPressed();
  // The same two cells serve the small buttons below; only the drawn size passed along differs.
  Pictures(creditsButton, buttons, normal, pressed, AutoRect::AutoSize(ButtonsTexturePosition::MiddleSizeButton()));
  creditsButton.SetRect(AutoRect::AutoPos(uiPos.CreditsButton));
  creditsButton.SetText("font1", " CREDITS", ColorName::fontColor_orange);
  creditsButton.SetName("Credits");
  struct Small {
    UITextButton& button;
    const engine::Rect& rect;
    const char* caption;
    const char* name;
  };
  // The entries hold references, so the loop sets up the panel's own buttons and not copies of
  // them.
  for (const Small& s : {Small{shareButton, uiPos.ShareButton, " SHARE", "Share"},
                         Small{reviewButton, uiPos.ReviewButton, " REVIEW", "Review"},
                         Small{supportButton, uiPos.SupportButton, " SUPPORT", "Support"}}) {
    Pictures(s.button, buttons, normal, pressed, AutoRect::AutoSize(ButtonsTexturePosition::SmallSizeButton()));
    s.button.SetRect(AutoRect::AutoPos(s.rect));
    s.button.SetText("font1", s.caption, ColorName::fontColor_darkorange);
    s.button.SetName(s.name);
  }

  returnButton.SetTexture(UIButtonBase::Normal, arenaMenu, cells.ReturnButtonNormal,
                          AutoRect::AutoSize(cells.ReturnButtonNormal));
  returnButton.SetTexture(UIButtonBase::Pressed, arenaMenu, cells.ReturnButtonPressed,
                          AutoRect::AutoSize(cells.ReturnButtonPressed));
  returnButton.SetRect(AutoRect::AutoPos(uiPos.ReturnButton));
  returnButton.SetName("ReturnButton");

  for (UIControl* control : std::initializer_list<UIControl*>{
           &background, &daysPanel, &cashPanel, &soundPanel, &musicButtonOff, &musicButtonOn, &creditsButton,
           &shareButton, &reviewButton, &supportButton, &returnButton, &creditsPanel})
    Add(control);
  // Fetched once, at construction. While it is null, clicks are silent and the return button only
  // hides this panel.
  ui = MapUI::GetInstance();
  SetUIHandler(this);
}

// The cash can change while the panel is hidden, so the total is read again on each show.
void OptionsMenuUI::Show() {
  UIPanel::Show();
  cashPanel.SetCash(gameState->GetCash());
  cashPanel.Show();
}

void OptionsMenuUI::PlayButton() {
  if (ui) ui->GetAudioPlayer().PlayAudio("Button");
}

// Buttons are told apart by address, not by the names set in the constructor; the command and its
// two values are ignored.
void OptionsMenuUI::HandleEvent(UIControl* control, int, float, float) {
  if (control == &musicButtonOff) {
    // Only the partner button is changed here; the handler does not set the state of the pressed
    // one.
    musicButtonOn.Set(false);
    engine::AudioListener::SetVolume(0);
    gameState->SetMusicOn(false);
  } else if (control == &musicButtonOn) {
    musicButtonOff.Set(false);
    // The volume goes up before PlayButton so that the click can be heard. The OFF branch has
    // already set it to 0 and plays no click.
    engine::AudioListener::SetVolume(1);
    gameState->SetMusicOn(true);
    PlayButton();
  } else if (control == &creditsButton) {
    PlayButton();
    creditsPanel.Show();
  } else if (control == &returnButton) {
    PlayButton();
    // This panel is hidden whether or not a map page is there to take its place.
    Hide();
    if (ui && ui->GetMapUI()) ui->GetMapUI()->Show();
  } else if (control == &shareButton) {
    ResourceConfigScript* registry = Dunmarsh::GameApp::GetInstance()->GetResourceConfig();
    // The registry and its share text are each checked before the text is read, so the mail is
    // still started when either is absent.
    Utils::ToSendMail("", kMailSubject, registry && registry->shareHtm ? registry->shareHtm->text : "");
  } else if (control == &supportButton) {
    Utils::ToSendMail(kSupportAddress, kMailSubject, "");
  }
}
