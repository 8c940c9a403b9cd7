/*
 * Implements the tutorial's tasks as components that set the player's controls, show text and
 * watch the scene for the result. StartStep stores the tutorial and prepares the task; OK or
 * UpdateTutorialStep then moves on through GoToNextStep. The steps share scene objects by name:
 * the first creates "Halo", the second destroys it and moves "Arrow" to "WoodBox", and later steps
 * look for that box. Renaming one of these objects therefore breaks the chain.
 */
#include "arena/core/TutorialSteps.h"

#include <memory>

#include "arena/core/EnemyKinds.h"
#include "arena/core/GameApp.h"
#include "arena/core/GameScene.h"
#include "arena/core/GameState.h"
#include "arena/core/GameUIHooks.h"
#include "arena/core/InputController.h"
#include "arena/core/ItemScript.h"
#include "arena/core/NameTables.h"
#include "arena/core/Player.h"
#include "arena/core/ResourceConfigScript.h"
#include "arena/core/TutorialScript.h"
#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Text.h"
#include "uikit/GameDialog.h"

using Dunmarsh::Player;

namespace {

// Null when the canvas or the path below it is missing, so callers must test the result.
engine::Transform* CanvasElement(const char* path) {
  engine::GameObject* canvas = engine::GameObject::Find("Canvas");
  return canvas ? canvas->transform()->Find(path) : nullptr;
}

void SetCanvasText(const char* path, const std::string& text) {
  engine::Transform* element = CanvasElement(path);
  if (auto* label = element ? element->gameObject()->GetComponent<engine::Text>() : nullptr) label->text = text;
}

}  // namespace

// ---- what every step shares ----------------------------------------------------------------

void TutorialStepScript::UpdateTutorialStep(float /*deltaTime*/, Player* /*player*/) {}
// Overrides have to call this first version too: without the stored tutorial, GoToNextStep does
// nothing.
void TutorialStepScript::StartStep(TutorialScript* tutorial, Player* /*player*/) { ts = tutorial; }
void TutorialStepScript::EndStep(Player* /*player*/) {}
// The handle needs a component, so the interface is cast across to one and Guis casts it back. A
// HUD that is not a component would be kept as null.
void TutorialStepScript::SetGameGUI(ITutorialGameUI* gui) { guis = dynamic_cast<engine::Component*>(gui); }
void TutorialStepScript::OK(Player* /*player*/) {}

ITutorialGameUI* TutorialStepScript::Guis() const { return dynamic_cast<ITutorialGameUI*>(guis.get()); }
TutorialScript* TutorialStepScript::Tutorial() const { return ts.get(); }

void TutorialStepScript::GoToNextStep() {
  // The next step has already started when this returns, so callers make it their last action.
  if (TutorialScript* tutorial = Tutorial()) tutorial->GoToNextStep();
}

// The switches stay as set until the next call. No EndStep restores them, so a step must set the
// controls it needs in its own StartStep.
void TutorialStepScript::SetControls(Player* player, bool move, bool turn, bool shoot) {
  Dunmarsh::InputController* input = player ? player->InputController() : nullptr;
  if (!input) return;
  input->EnableMoveInput = move;
  input->EnableTurningAround = turn;
  input->EnableShootingInput = shoot;
}

void TutorialStepScript::Freeze(Player* player) {
  SetControls(player, false, false, false);
  // The camera reads the stored rotation, so a turn requested before the freeze has to be zeroed
  // as well as the input switched off.
  if (Dunmarsh::InputController* input = player ? player->InputController() : nullptr)
    input->SetCameraRotation(engine::Vector2(0, 0));
}

void TutorialStepScript::EnableOKButton(bool enable) const {
  if (ITutorialGameUI* gui = Guis()) gui->EnableTutorialOKButton(enable);
}

void TutorialStepScript::ShowDialog(const std::string& canvasText, const std::string& text) const {
  // The canvas copy is written whether or not the HUD has a dialog, since the fallback below shows
  // that copy.
  SetCanvasText("DialogBtn/dialog_txt", canvasText);
  Dunmarsh::GameUIHooks* hooks = Dunmarsh::GameUIHooks::GetGameUIScript();
  if (GameDialog* dialog = hooks ? hooks->GetDialog() : nullptr) {
    dialog->SetText(text);
    dialog->Show();
  } else if (engine::Transform* button = CanvasElement("DialogBtn")) {
    // A HUD without its dialog: what the player reads and taps is the canvas copy.
    button->gameObject()->SetActive(true);
  }
}

// ---- the steps -----------------------------------------------------------------------------

void Step1Script::StartStep(TutorialScript* tutorial, Player* player) {
  TutorialStepScript::StartStep(tutorial, player);
  Freeze(player);
  ResourceConfigScript* registry = Dunmarsh::GameApp::GetInstance()->GetResourceConfig();
  engine::Transform* avatar = player ? player->GetTransform() : nullptr;
  if (registry && registry->halo && avatar) {
    // A player at the origin facing +z gets the circle at (0, 0, 15). The 90 degrees about x turn
    // its forward axis vertical, laying it level with the ground.
    engine::GameObject* circle = engine::GameObject::Instantiate(
        registry->halo.get(), avatar->position() + avatar->forward() * 15, engine::Quaternion::Euler(90, 0, 0));
    // Step 2 looks the circle up by this name when it starts.
    circle->name = "Halo";
  }
  ShowDialog(kCanvasText, kText);
}

// The tutorial passes updates on only while a player exists, so the request first goes out then.
void Step1Script::UpdateTutorialStep(float /*deltaTime*/, Player* /*player*/) { EnableOKButton(true); }

void Step1Script::OK(Player* /*player*/) { GoToNextStep(); }

void Step2Script::StartStep(TutorialScript* tutorial, Player* player) {
  TutorialStepScript::StartStep(tutorial, player);
  SetControls(player, true, false, false);
  halo = engine::GameObject::Find("Halo");
  EnableOKButton(false);
}

void Step2Script::UpdateTutorialStep(float /*deltaTime*/, Player* player) {
  engine::Transform* avatar = player ? player->GetTransform() : nullptr;
  if (!halo || !avatar) return;
  // The squared distance includes height: 0.6 across and 0.6 up give 0.72 and count as reached,
  // while 0.8 and 0.8 give 1.28 and do not.
  if ((avatar->position() - halo->transform()->position()).sqrMagnitude() >= 1) return;
  engine::Object::Destroy(halo.get());
  halo = nullptr;
  engine::GameObject* box = engine::GameObject::Find("WoodBox");
  engine::GameObject* arrow = engine::GameObject::Find("Arrow");
  // The arrow is only a pointer to the next task; without it or the box the step still goes on.
  if (box && arrow) {
    arrow->transform()->SetPosition(box->transform()->position() + box->transform()->forward() * 2);
    if (auto* bob = arrow->GetComponent<ItemScript>()) {
      bob->HighPos = 2.2f;
      bob->LowPos = 2;
    }
  }
  GoToNextStep();
}

void Step3Script::StartStep(TutorialScript* tutorial, Player* player) {
  TutorialStepScript::StartStep(tutorial, player);
  Freeze(player);
  EnableOKButton(true);
  ShowDialog(kCanvasText, kText);
}

void Step3Script::OK(Player* /*player*/) { GoToNextStep(); }

void Step4Script::StartStep(TutorialScript* tutorial, Player* player) {
  TutorialStepScript::StartStep(tutorial, player);
  // Shooting stays off, because step 6 takes a missing box as its success.
  SetControls(player, true, true, false);
  EnableOKButton(false);
}

void Step4Script::UpdateTutorialStep(float /*deltaTime*/, Player* player) {
  engine::Transform* avatar = player ? player->GetTransform() : nullptr;
  engine::GameObject* box = engine::GameObject::Find("WoodBox");
  if (!avatar || !box) return;
  // In the player's frame x is sideways and z ahead; height is left out of the test. A box at x 1,
  // z 2 gives 2, above 1.428, and passes; x 1, z 1 is 45 degrees off and fails. Straight ahead x
  // is 0, the quotient is infinite and passes.
  engine::Vector3 local = avatar->InverseTransformPoint(box->transform()->position());
  if (Aimed(local.x, local.z)) GoToNextStep();
}

void Step4Script::EndStep(Player* player) {
  // Drops the turn the player was making when the aim matched, so it does not carry over into the
  // next step.
  if (Dunmarsh::InputController* input = player ? player->InputController() : nullptr)
    input->SetCameraRotation(engine::Vector2(0, 0));
}

void Step5Script::StartStep(TutorialScript* tutorial, Player* player) {
  TutorialStepScript::StartStep(tutorial, player);
  Freeze(player);
  EnableOKButton(true);
  ShowDialog(kCanvasText, kText);
}

void Step5Script::OK(Player* /*player*/) { GoToNextStep(); }

void Step6Script::StartStep(TutorialScript* tutorial, Player* player) {
  TutorialStepScript::StartStep(tutorial, player);
  SetControls(player, true, true, true);
  EnableOKButton(false);
}

void Step6Script::UpdateTutorialStep(float /*deltaTime*/, Player* /*player*/) {
  // The box no longer being found is the whole test, so anything that removes or renames it also
  // ends the step.
  if (engine::GameObject::Find("WoodBox")) return;
  if (engine::GameObject* arrow = engine::GameObject::Find("Arrow")) arrow->SetActive(false);
  GoToNextStep();
}

void Step7Script::StartStep(TutorialScript* tutorial, Player* player) {
  TutorialStepScript::StartStep(tutorial, player);
  Freeze(player);
  EnableOKButton(true);
  ShowDialog(kCanvasText, kText);
}

void Step7Script::OK(Player* /*player*/) { GoToNextStep(); }

void Step8Script::StartStep(TutorialScript* tutorial, Player* player) {
  TutorialStepScript::StartStep(tutorial, player);
  SetControls(player, true, true, true);
  EnableOKButton(false);
  Dunmarsh::GameApp* app = Dunmarsh::GameApp::GetInstance();
  Dunmarsh::GameScene* scene = app->GetGameScene();
  ResourceConfigScript* registry = app->GetResourceConfig();
  // The list is checked for being empty before its first element is read.
  const engine::GameObject* prefab = registry && !registry->enemy.empty() ? registry->enemy[0].get() : nullptr;
  // With a scene but no prefab, the step ends at its next update if the enemy table is empty.
  if (!scene || !prefab) {
    engine::Debug::LogWarning("the tutorial has no zombie to send");
    return;
  }
  engine::GameObject* body =
      engine::GameObject::Instantiate(prefab, engine::Vector3(26.7f, 10000, 0.17f), engine::Quaternion::identity());
  // The same name is given to the enemy below, so object and enemy can be matched.
  body->name = "E_" + std::to_string(scene->GetNextEnemyID());
  std::unique_ptr<Dunmarsh::Enemy> zombie = Dunmarsh::MakeEnemy(Dunmarsh::EnemyType::E_ZOMBIE);
  zombie->Init(body);
  zombie->SetEnemyType(Dunmarsh::EnemyType::E_ZOMBIE);
  zombie->SetName(body->name);
  // Ownership passes to the scene here, so zombie must not be used afterwards. Adding it within
  // StartStep matters: the step's first update would take a still empty table as the task done.
  scene->AddEnemy(std::move(zombie));
}

void Step8Script::UpdateTutorialStep(float /*deltaTime*/, Player* /*player*/) {
  Dunmarsh::GameScene* scene = Dunmarsh::GameApp::GetInstance()->GetGameScene();
  // Any enemy in the table holds the step, not just the one sent here.
  if (scene && scene->GetEnemies().empty()) GoToNextStep();
}

void Step9Script::StartStep(TutorialScript* tutorial, Player* player) {
  TutorialStepScript::StartStep(tutorial, player);
  Freeze(player);
  EnableOKButton(true);
  // Written before the dialog is shown, so it does not open with the earlier caption.
  SetCanvasText("DialogBtn/next_txt", kNextText);
  ShowDialog(kCanvasText, kText);
}

void Step9Script::OK(Player* /*player*/) {
  Dunmarsh::GameApp* app = Dunmarsh::GameApp::GetInstance();
  // The flag is cleared before Save so that the saved state includes it, and both come before the
  // scene is replaced. GoToNextStep is not used, as it does nothing on the last step.
  app->GetGameState().SetFirstTimeGame(false);
  app->Save();
  engine::SceneManager::LoadScene(Dunmarsh::SceneName::SCENE_ARENA);
}
