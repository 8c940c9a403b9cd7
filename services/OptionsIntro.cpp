/*
 * Keeps one holder alive across scenes. Awake loads both settings and sets the master volume, the
 * toggles update the fields and the preferences together, and SelectionFeedback reads the
 * vibration setting through the kept instance.
 */
#include "services/OptionsIntro.h"

#include "engine/audio/AudioListener.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObjectCore.h"
#include "engine/scene/Runtime.h"

void OptionsIntro::Awake() {
  if (instance_ && instance_.get() != this) {
    engine::DestroyImmediate(gameObject());
    // Leaves before loading anything: this object has just been destroyed and must not replace the
    // kept one.
    return;
  }
  instance_ = this;
  engine::DontDestroyOnLoad(gameObject());
  AudioCheck = engine::Prefs::GetInt("AudioCheck", 0);
  VibrationCheck = engine::Prefs::GetInt("VibrationCheck", 0);
  if (AudioCheck == 1)
    engine::AudioListener::SetVolume(0);
  else if (AudioCheck == 0)
    engine::AudioListener::SetVolume(1);
}

void OptionsIntro::OffAllSound() {
  AudioCheck = 1;
  engine::AudioListener::SetVolume(0);
  engine::Prefs::SetInt("AudioCheck", AudioCheck);
}

void OptionsIntro::OnAllSound() {
  AudioCheck = 0;
  engine::AudioListener::SetVolume(1);
  engine::Prefs::SetInt("AudioCheck", AudioCheck);
}

void OptionsIntro::OffVibration() {
  VibrationCheck = 1;
  engine::Prefs::SetInt("VibrationCheck", 1);
}

void OptionsIntro::OnVibration() {
  VibrationCheck = 0;
  // Called directly, without the check in SelectionFeedback, because vibration has just been
  // switched on.
  TriggerSelection();
  engine::Prefs::SetInt("VibrationCheck", VibrationCheck);
}

void OptionsIntro::SelectionFeedback() {
  if (OptionsIntro* options = Instance(); options && options->VibrationCheck == 0) options->TriggerSelection();
}
