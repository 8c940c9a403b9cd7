#pragma once
// The first-run tutorial's three interfaces: its steps, the events the HUD reports to the
// current step, and the HUD as the tutorial sees it.
#include <string>

class TutorialScript;

namespace Dunmarsh {
class Player;
}

class ITutorialGameUI;

class ITutorialStep {
 public:
  virtual ~ITutorialStep() = default;
  virtual void UpdateTutorialStep(float deltaTime, Dunmarsh::Player* player) = 0;
  virtual void StartStep(TutorialScript* ts, Dunmarsh::Player* player) = 0;
  virtual void EndStep(Dunmarsh::Player* player) = 0;
};

class ITutorialUIEvent {
 public:
  virtual ~ITutorialUIEvent() = default;
  virtual void SetGameGUI(ITutorialGameUI* guis) = 0;
  // The tutorial dialog was closed.
  virtual void OK(Dunmarsh::Player* player) = 0;
};

class ITutorialGameUI {
 public:
  virtual ~ITutorialGameUI() = default;
  virtual void SetTutorialText(const std::string& text) = 0;
  virtual void SetTutorialUIEvent(ITutorialUIEvent* tEvent) = 0;
  virtual void EnableTutorialOKButton(bool enable) = 0;
};
