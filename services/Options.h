#pragma once
// The options panel of the party screens: sound and vibration toggles, and the home button
// that leaves the party hub. Its operations are bound to the panel's buttons.
#include <memory>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObjectCore.h"

class Options : public engine::Behaviour {
  ENGINE_MESSAGES(Options, engine::Behaviour, {"OffAllSound", &Options::OffAllSound},
                  {"OnAllSound", &Options::OnAllSound}, {"OffVibration", &Options::OffVibration},
                  {"OnVibration", &Options::OnVibration}, {"OpenOption", &Options::OpenOption},
                  {"CloseOptionsPanel", &Options::CloseOptionsPanel}, {"ToHome", &Options::ToHome})

 public:
  engine::Ref<engine::GameObject> SoundButtonOn, SoundButtonOff, VButtonOn, VButtonOff, OptionsPanel;
  std::shared_ptr<engine::AudioClip> ButtonSound, ButtonBackSound, OpenOptionsSound;
  engine::Ref<engine::AudioSource> Source;  // the audio source of its object

  // Shows the toggle buttons as the options holder's settings say.
  void Awake() override;

  void OffAllSound();
  void OnAllSound();
  void OffVibration();
  void OnVibration();
  void OpenOption();
  void CloseOptionsPanel();
  // To the survival menu when the hub was entered from it ("MoreGameExit" = "mainmenu"), else
  // to the arena map with the menu music back on; "MoreGameExit" becomes "null".
  void ToHome();

 private:
  void Play(const std::shared_ptr<engine::AudioClip>& clip);
};
