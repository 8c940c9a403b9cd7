/*
 * Runs the rating prompt from two stored counters. Start fills it only when "RateCount" is 2,
 * choosing texts and button by "RandomCount", and each answer stores a new "RateCount": 1 for
 * later, 3 for a final one.
 */
#include "services/RateScript.h"

#include "engine/prefs/Prefs.h"
#include "services/OptionsIntro.h"

void RateScript::Awake() {
  Source = GetComponent<engine::AudioSource>();
  rateCount_ = engine::Prefs::GetInt("RateCount", 0);
  randomCount_ = engine::Prefs::GetInt("RandomCount", 0);
}

void RateScript::Start() {
  if (rateCount_ != 2) return;
  if (randomCount_ == 0) {
    for (auto& text : Text1)
      if (text) text->SetActive(true);
    // Only the preference advances here; the next RateScript to wake reads 1 and shows the second
    // texts.
    engine::Prefs::SetInt("RandomCount", 1);
    if (LaterButton) LaterButton->SetActive(true);
  } else if (randomCount_ == 1) {
    for (auto& text : Text2)
      if (text) text->SetActive(true);
    if (NoButton) NoButton->SetActive(true);
  }
  Play(OpenPanelSound);
}

void RateScript::Play(const std::shared_ptr<engine::AudioClip>& clip) {
  if (Source && clip) Source->PlayOneShot(clip);
}

void RateScript::Later() {
  engine::Prefs::SetInt("RateCount", 1);
  engine::Prefs::Save();
  Play(ButtonBack);
  OptionsIntro::SelectionFeedback();
}

void RateScript::RateNow() {
  engine::Prefs::SetInt("RateCount", 3);
  Play(ButtonSound);
  OptionsIntro::SelectionFeedback();
}

void RateScript::NoThanks() {
  Play(ButtonBack);
  engine::Prefs::SetInt("RateCount", 3);
  OptionsIntro::SelectionFeedback();
}
