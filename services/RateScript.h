#pragma once
// Fills the rating prompt: the first time with the first texts and a "later" button, after a
// "later" with the second texts and a "no" button. Showing the panel itself is bound in the
// scene. "RandomCount": 0 before the first prompt, 1 after it.
#include <memory>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObjectCore.h"

class RateScript : public engine::Behaviour {
  ENGINE_MESSAGES(RateScript, engine::Behaviour, {"Later", &RateScript::Later}, {"RateNow", &RateScript::RateNow},
                  {"NoThanks", &RateScript::NoThanks})

 public:
  std::vector<engine::Ref<engine::GameObject>> Text1, Text2;
  engine::Ref<engine::GameObject> LaterButton, NoButton;
  std::shared_ptr<engine::AudioClip> ButtonSound, ButtonBack, OpenPanelSound;
  engine::Ref<engine::AudioSource> Source;  // the audio source of its object

  // Reads "RateCount" and "RandomCount": the prompt uses the values it was created with.
  void Awake() override;
  void Start() override;

  void Later();     // asks again after the next counted start
  void RateNow();   // never again
  void NoThanks();  // never again

 private:
  void Play(const std::shared_ptr<engine::AudioClip>& clip);
  int rateCount_ = 0;
  int randomCount_ = 0;
};
