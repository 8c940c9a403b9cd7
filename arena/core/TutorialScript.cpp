/*
 * Runs the step components of its object in order and points the HUD's events at the current one.
 * SetUp collects the steps, hands them the HUD and starts the first; Update then passes frames on
 * while a player exists. A step moves the tutorial by calling GoToNextStep from its own update or
 * OK handler.
 */
#include "arena/core/TutorialScript.h"

#include "arena/core/GameApp.h"
#include "arena/core/GameScene.h"
#include "arena/core/TutorialSteps.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObjectCore.h"

namespace {

Dunmarsh::Player* BattlePlayer() {
  Dunmarsh::GameScene* scene = Dunmarsh::GameApp::GetInstance()->GetGameScene();
  return scene ? scene->GetPlayer() : nullptr;
}

}  // namespace

ITutorialGameUI* TutorialScript::FindGameUI() {
  engine::GameObject* gui = engine::GameObject::Find("SceneGUI");
  return gui ? gui->GetComponent<ITutorialGameUI>() : nullptr;
}

void TutorialScript::Start() { StartCoroutine(SetUp()); }

engine::Routine TutorialScript::SetUp() {
  // The battle and the HUD are made in the scene's first start phase.
  co_await engine::NextFrame{};
  currentStepNum = 0;
  ITutorialGameUI* guis = FindGameUI();
  if (!guis) engine::Debug::LogWarning("the tutorial finds no HUD on \"SceneGUI\"");
  // The order of this array is the order of the tutorial.
  engine::Component* found[kStepCount] = {GetComponent<Step1Script>(), GetComponent<Step2Script>(),
                                          GetComponent<Step3Script>(), GetComponent<Step4Script>(),
                                          GetComponent<Step5Script>(), GetComponent<Step6Script>(),
                                          GetComponent<Step7Script>(), GetComponent<Step8Script>(),
                                          GetComponent<Step9Script>()};
  for (int i = 0; i < kStepCount; ++i) {
    steps[static_cast<size_t>(i)] = found[i];
    // A missing component is null and so is its cast: the gap is logged, StepAt returns null for
    // it and the callers skip the call.
    if (auto* event = dynamic_cast<ITutorialUIEvent*>(found[i])) event->SetGameGUI(guis);
    else engine::Debug::LogError("the tutorial has no step " + std::to_string(i + 1));
  }
  // Set before the first StartStep, because GoToNextStep refuses to move until it is true.
  ready = true;
  ITutorialStep* first = StepAt(0);
  if (guis) guis->SetTutorialUIEvent(dynamic_cast<ITutorialUIEvent*>(first));
  if (first) first->StartStep(this, BattlePlayer());
}

ITutorialStep* TutorialScript::StepAt(int index) const {
  if (index < 0 || index >= kStepCount) return nullptr;
  return dynamic_cast<ITutorialStep*>(steps[static_cast<size_t>(index)].get());
}

// Null until SetUp has finished, which keeps Update from reaching a step that has not been
// started.
ITutorialStep* TutorialScript::CurrentStep() const { return ready ? StepAt(currentStepNum) : nullptr; }

void TutorialScript::Update() {
  Dunmarsh::Player* player = BattlePlayer();
  if (!player) return;
  if (ITutorialStep* step = CurrentStep()) step->UpdateTutorialStep(engine::Time::deltaTime(), player);
}

void TutorialScript::GoToNextStep() {
  // The last step stays current: its own OK leaves the scene.
  if (!ready || currentStepNum + 1 >= kStepCount) return;
  Dunmarsh::Player* player = BattlePlayer();
  // The old step ends before the index moves, and the HUD reports to the new step before that step
  // starts and can open its dialog. All this happens inside the old step's call, so anything it
  // does after GoToNextStep runs with the next step already started.
  if (ITutorialStep* step = StepAt(currentStepNum)) step->EndStep(player);
  ++currentStepNum;
  ITutorialStep* next = StepAt(currentStepNum);
  if (ITutorialGameUI* guis = FindGameUI()) guis->SetTutorialUIEvent(dynamic_cast<ITutorialUIEvent*>(next));
  if (next) next->StartStep(this, player);
}
