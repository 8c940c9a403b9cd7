#pragma once
// The nine steps of the first-run tutorial. The odd ones freeze the controls and explain the
// next task in the dialog, going on when it is closed; the even ones switch on the controls
// the task needs and go on when it is done: walk into the circle, aim at the box, shoot the
// box, shoot the zombie. The last one ends the tutorial and starts the real arena.
#include <cmath>
#include <string>

#include "arena/core/TutorialInterfaces.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObjectCore.h"

class TutorialScript;

// What every step shares: the HUD it talks to, the tutorial it belongs to, and the ways it
// sets the controls and shows the dialog. The step's own frame and start hooks do nothing.
class TutorialStepScript : public engine::Behaviour, public ITutorialStep, public ITutorialUIEvent {
 public:
  void UpdateTutorialStep(float deltaTime, Dunmarsh::Player* player) override;
  void StartStep(TutorialScript* ts, Dunmarsh::Player* player) override;
  void EndStep(Dunmarsh::Player* player) override;
  void SetGameGUI(ITutorialGameUI* guis) override;
  void OK(Dunmarsh::Player* player) override;

 protected:
  ITutorialGameUI* Guis() const;
  TutorialScript* Tutorial() const;
  void GoToNextStep();
  // Moving, turning and shooting as given.
  static void SetControls(Dunmarsh::Player* player, bool move, bool turn, bool shoot);
  // Every control off and the camera's turn request (0, 0).
  static void Freeze(Dunmarsh::Player* player);
  void EnableOKButton(bool enable) const;
  // The canvas dialog's text, then the HUD's dialog with the English text, shown.
  void ShowDialog(const std::string& canvasText, const std::string& text) const;

  engine::Ref<engine::Component> guis;  // the HUD component, same scene
  engine::Ref<TutorialScript> ts;
};

// Explains walking into the circle, and puts the circle 15 units ahead of the player.
class Step1Script : public TutorialStepScript {
 public:
  static constexpr const char* kCanvasText = "用左边的操纵杆四处走动。继续向前走，走到跳动的光的圆圈里。";
  static constexpr const char* kText =
      "\nUSE THE LEFT JOYSTICK TO WALK AROUND. GO AHEAD AND WALK INTO THE CIRCLE OF PULSATING LIGHT.";
  void StartStep(TutorialScript* ts, Dunmarsh::Player* player) override;
  void UpdateTutorialStep(float deltaTime, Dunmarsh::Player* player) override;
  void OK(Dunmarsh::Player* player) override;
};

// Walking on; done once the player stands within 1 unit of the circle.
class Step2Script : public TutorialStepScript {
 public:
  void StartStep(TutorialScript* ts, Dunmarsh::Player* player) override;
  void UpdateTutorialStep(float deltaTime, Dunmarsh::Player* player) override;

  engine::Ref<engine::GameObject> halo;
};

class Step3Script : public TutorialStepScript {
 public:
  static constexpr const char* kCanvasText = "在屏幕上轻击和滑动来调整你的视线，然后瞄准你前面的盒子。";
  static constexpr const char* kText =
      "\nTAP AND SLIDE ON THE SCREEN TO ADJUST YOUR LINE OF SIGHT, THEN AIM AT THE BOX IN FRONT OF YOU.";
  void StartStep(TutorialScript* ts, Dunmarsh::Player* player) override;
  void OK(Dunmarsh::Player* player) override;
};

// Walking and turning on; done once the box lies within 35 degrees of straight ahead.
class Step4Script : public TutorialStepScript {
 public:
  // tan(55 degrees): |z / x| above it puts a point ahead within 35 degrees of the view line.
  static constexpr float kAheadRatio = 1.4281479f;
  // Whether a point at (x, z) in the player's frame counts as aimed at.
  static bool Aimed(float x, float z) { return z > 0 && std::abs(z / x) > kAheadRatio; }
  void StartStep(TutorialScript* ts, Dunmarsh::Player* player) override;
  void UpdateTutorialStep(float deltaTime, Dunmarsh::Player* player) override;
  void EndStep(Dunmarsh::Player* player) override;
};

class Step5Script : public TutorialStepScript {
 public:
  static constexpr const char* kCanvasText = "好了，现在你可以试着用你的武器了。使用正确的操纵杆瞄准并射击你前面的盒子。";
  static constexpr const char* kText =
      "\nOK, NOW YOU'RE READY TO TRY USING YOUR WEAPON. USE THE RIGHT JOYSTICK TO AIM AT AND SHOOT THE BOX IN "
      "FRONT OF YOU.";
  void StartStep(TutorialScript* ts, Dunmarsh::Player* player) override;
  void OK(Dunmarsh::Player* player) override;
};

// Every control on; done once the box is shot to pieces.
class Step6Script : public TutorialStepScript {
 public:
  void StartStep(TutorialScript* ts, Dunmarsh::Player* player) override;
  void UpdateTutorialStep(float deltaTime, Dunmarsh::Player* player) override;
};

class Step7Script : public TutorialStepScript {
 public:
  static constexpr const char* kCanvasText = "好了，现在你已经掌握了一些基本知识，试着射击你面前的僵尸。";
  static constexpr const char* kText =
      "\nALRIGHT, NOW THAT YOU'VE GOT DOWN THE BASICS, TRY SHOOTING THE ZOMBIE IN FRONT OF YOU.";
  void StartStep(TutorialScript* ts, Dunmarsh::Player* player) override;
  void OK(Dunmarsh::Player* player) override;
};

// Every control on, and one zombie; done once the battle's enemy table is empty.
class Step8Script : public TutorialStepScript {
 public:
  void StartStep(TutorialScript* ts, Dunmarsh::Player* player) override;
  void UpdateTutorialStep(float deltaTime, Dunmarsh::Player* player) override;
};

// The congratulation; closing it clears the first-game flag, saves and starts the arena.
class Step9Script : public TutorialStepScript {
 public:
  static constexpr const char* kCanvasText = "恭喜！你已经完成了HARROWFIELD新兵训练营！准备好投入战斗了吗？";
  static constexpr const char* kNextText = "点击开始战斗";
  static constexpr const char* kText = "\nCONGRATS! YOU'VE COMPLETED THE HARROWFIELD BOOTCAMP! READY TO GO INTO BATTLE?";
  void StartStep(TutorialScript* ts, Dunmarsh::Player* player) override;
  void OK(Dunmarsh::Player* player) override;
};
