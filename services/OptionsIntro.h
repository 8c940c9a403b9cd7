#pragma once
// The persistent sound and vibration options of the party hub. The first one created is kept
// across scene loads; a later copy removes its own object at once. Both settings are stored at
// every change, so a restart restores them.
#include "engine/scene/Object.h"
#include "engine/scene/Component.h"

class OptionsIntro : public engine::Behaviour {
 public:
  // The kept holder; null before the first one is created.
  static OptionsIntro* Instance() { return instance_.get(); }

  int AudioCheck = 0;      // 0 sound on, 1 off ("AudioCheck")
  int VibrationCheck = 0;  // 0 vibration on, 1 off ("VibrationCheck")

  void Awake() override;

  void OffAllSound();   // master volume 0
  void OnAllSound();    // master volume 1
  void OffVibration();
  void OnVibration();   // ends with the selection feedback

  // Haptic feedback for a hit in a party game and for a menu selection; callers call them only
  // while VibrationCheck is 0. Headless there is nothing to vibrate.
  virtual void TriggerVibrate() {}
  virtual void TriggerSelection() {}

  // TriggerSelection on the kept holder when there is one and vibration is on.
  static void SelectionFeedback();

 private:
  static inline engine::Ref<OptionsIntro> instance_;
};
