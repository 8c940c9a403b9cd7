/*
 * Drives the options panel: each toggle swaps its pair of buttons and hands the change to the kept
 * OptionsIntro, which stores and applies it. Without that holder the buttons still swap, but
 * nothing is stored. Sounds go through Play, which does nothing when the source or the clip is
 * missing.
 */
#include "services/Options.h"

#include <string>

#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "services/MenuMusicScript.h"
#include "services/OptionsIntro.h"

namespace {

void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
  if (go) go->SetActive(active);
}

// A check of 0 shows the on button and hides the off one, and 1 does the reverse; other values
// leave both as the scene set them.
void ShowPair(int check, const engine::Ref<engine::GameObject>& on, const engine::Ref<engine::GameObject>& off) {
  if (check != 0 && check != 1) return;
  SetActive(on, check == 0);
  SetActive(off, check == 1);
}

}  // namespace

void Options::Awake() {
  Source = GetComponent<engine::AudioSource>();
  if (OptionsIntro* options = OptionsIntro::Instance()) {
    ShowPair(options->AudioCheck, SoundButtonOn, SoundButtonOff);
    ShowPair(options->VibrationCheck, VButtonOn, VButtonOff);
  }
}

void Options::Play(const std::shared_ptr<engine::AudioClip>& clip) {
  if (Source && clip) Source->PlayOneShot(clip);
}

void Options::OffAllSound() {
  SetActive(SoundButtonOn, false);
  SetActive(SoundButtonOff, true);
  if (OptionsIntro* options = OptionsIntro::Instance()) options->OffAllSound();
  OptionsIntro::SelectionFeedback();
}

void Options::OnAllSound() {
  SetActive(SoundButtonOn, true);
  SetActive(SoundButtonOff, false);
  if (OptionsIntro* options = OptionsIntro::Instance()) options->OnAllSound();
  // The volume comes back before this click, which would otherwise start at master volume 0.
  Play(ButtonSound);
  OptionsIntro::SelectionFeedback();
}

void Options::OffVibration() {
  SetActive(VButtonOn, false);
  SetActive(VButtonOff, true);
  Play(ButtonSound);
  if (OptionsIntro* options = OptionsIntro::Instance()) options->OffVibration();
}

void Options::OnVibration() {
  SetActive(VButtonOn, true);
  SetActive(VButtonOff, false);
  Play(ButtonSound);
  // No SelectionFeedback is needed here: the holder's OnVibration triggers the selection haptic
  // itself.
  if (OptionsIntro* options = OptionsIntro::Instance()) options->OnVibration();
}

void Options::OpenOption() {
  SetActive(OptionsPanel, true);
  Play(ButtonSound);
  Play(OpenOptionsSound);
  OptionsIntro::SelectionFeedback();
}

void Options::CloseOptionsPanel() {
  SetActive(OptionsPanel, false);
  Play(ButtonBackSound);
  OptionsIntro::SelectionFeedback();
}

void Options::ToHome() {
  std::string target = "MapUI";
  if (engine::Prefs::GetString("MoreGameExit") == "mainmenu") {
    target = "mainmenu";
  } else if (auto* music = engine::GameObject::FindObjectOfType<MenuMusicScript>()) {
    if (auto* source = music->GetComponent<engine::AudioSource>()) {
      source->volume = 1;
      source->SetEnabled(true);
      // The music source does not start by itself when enabled: the map finds it and would
      // leave it silent.
      if (!source->isPlaying()) source->Play();
    }
  }
  // Reset in both cases, so the mark serves one exit only and the next one goes to the map unless
  // it is set again.
  engine::Prefs::SetString("MoreGameExit", "null");
  engine::SceneManager::LoadScene(target);
}
