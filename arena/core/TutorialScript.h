#pragma once
// The first-run tutorial of "Dunmarsh_Tutorial": nine steps, one after the other, on the same
// object as this component (Step1Script .. Step9Script). It starts one frame after the scene
// so that the battle and the HUD exist, then gives the current step every frame.
#include <array>

#include "arena/core/TutorialInterfaces.h"
#include "engine/scene/Component.h"

namespace Dunmarsh {
class Player;
}

class TutorialScript : public engine::Behaviour {
 public:
  static constexpr int kStepCount = 9;

  void Start() override;
  void Update() override;

  // Ends the current step and starts the next; nothing once the last step is current.
  void GoToNextStep();

  int CurrentStepNum() const { return currentStepNum; }
  ITutorialStep* CurrentStep() const;
  // The HUD of "SceneGUI" as the tutorial sees it; null without one.
  static ITutorialGameUI* FindGameUI();

 private:
  engine::Routine SetUp();
  ITutorialStep* StepAt(int index) const;

  // The steps are components of this object, so handles keep them.
  std::array<engine::Ref<engine::Component>, kStepCount> steps;
  int currentStepNum = 0;
  bool ready = false;
};
