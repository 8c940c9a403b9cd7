#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "arena/core/GameUIHooks.h"
#include "arena/core/InputController.h"
#include "arena/core/ItemScript.h"
#include "arena/core/TutorialScript.h"
#include "arena/core/TutorialSteps.h"
#include "engine/ui/Text.h"
#include "tests/arena/core/BattleFixture.h"
#include "uikit/GameDialog.h"

namespace arena_test {
namespace {

// The HUD as the tutorial meets it: the current step, the OK button's last state and the dialog.
class TutorialHud : public engine::Behaviour, public Dunmarsh::GameUIHooks, public ITutorialGameUI {
 public:
  UIPanel* GetPanel(int) override { return nullptr; }
  void ClearLevelInfo() override {}
  void SetWeaponLogo(Dunmarsh::WeaponType) override {}
  GameDialog* GetDialog() override {
    if (!dialog) dialog = std::make_unique<GameDialog>(UIDialog::TAP_TO_DISMISS);
    return dialog.get();
  }
  void SetTutorialText(const std::string&) override {}
  void SetTutorialUIEvent(ITutorialUIEvent* e) override { event = e; }
  void EnableTutorialOKButton(bool enable) override { okButton = enable; }

  std::unique_ptr<GameDialog> dialog;
  ITutorialUIEvent* event = nullptr;
  bool okButton = false;
};

class TutorialTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    registry->halo = PlainTemplate("HaloLight");
    sim.rt().RegisterScene("Dunmarsh_Arena", [] { engine::GameObject::Create("ArenaMarker"); });
    sim.Author([this] {
      hud = engine::GameObject::Create("SceneGUI")->AddComponent<TutorialHud>();
      engine::GameObject* canvas = engine::GameObject::Create("Canvas");
      engine::GameObject* button = engine::GameObject::Create("DialogBtn", canvas->transform());
      for (const char* name : {"dialog_txt", "next_txt"})
        engine::GameObject::Create(name, button->transform())->AddComponent<engine::Text>();
      button->SetActive(false);
      engine::GameObject* box = engine::GameObject::Create("WoodBox");
      box->transform()->SetPosition(At(10, 5));
      box->transform()->SetRotation(engine::Quaternion::Euler(0, -90, 0));
      engine::GameObject::Create("Arrow")->AddComponent<ItemScript>();
      engine::GameObject* go = engine::GameObject::Create("Tutorial");
      tutorial = go->AddComponent<TutorialScript>();
      go->AddComponent<Step1Script>();
      go->AddComponent<Step2Script>();
      go->AddComponent<Step3Script>();
      go->AddComponent<Step4Script>();
      go->AddComponent<Step5Script>();
      go->AddComponent<Step6Script>();
      go->AddComponent<Step7Script>();
      go->AddComponent<Step8Script>();
      go->AddComponent<Step9Script>();
    });
    State().SetFirstTimeGame(true);
    sim.Frames(2);
    player = scene->GetPlayer();
    ASSERT_NE(tutorial->CurrentStep(), nullptr);
  }

  // The dialog was closed: the HUD tells the current step, then a frame passes.
  void Close() {
    ASSERT_NE(hud->event, nullptr);
    hud->event->OK(player);
    sim.Frames(1);
  }
  Dunmarsh::InputController& Input() { return *player->InputController(); }
  // Moving, turning, shooting.
  std::string Controls() {
    return std::string(Input().EnableMoveInput ? "M" : "-") + (Input().EnableTurningAround ? "T" : "-") +
           (Input().EnableShootingInput ? "S" : "-");
  }
  std::string CanvasText(const char* name) {
    return engine::GameObject::Find("Canvas")->transform()->Find(std::string("DialogBtn/") + name)->gameObject()
        ->GetComponent<engine::Text>()->text;
  }
  void Face(float yaw) { player->GetTransform()->SetRotation(engine::Quaternion::Euler(0, yaw, 0)); }

  // Plays the tutorial up to step `n` (1-based) by doing what each step asks.
  void PlayTo(int n) {
    while (tutorial->CurrentStepNum() + 1 < n) {
      switch (tutorial->CurrentStepNum() + 1) {
        case 2:
          player->GetTransform()->SetPosition(engine::GameObject::Find("Halo")->transform()->position());
          sim.Frames(1);
          break;
        case 4: {
          engine::Vector3 to = engine::GameObject::Find("WoodBox")->transform()->position() -
                               player->GetTransform()->position();
          Face(std::atan2(to.x, to.z) * 180 / 3.14159265f);
          sim.Frames(1);
          break;
        }
        case 6:
          engine::Object::Destroy(engine::GameObject::Find("WoodBox"));
          sim.Frames(2);
          break;
        case 8:
          scene->GetEnemies().clear();
          sim.Frames(1);
          break;
        default:
          Close();
      }
    }
    ASSERT_EQ(tutorial->CurrentStepNum() + 1, n);
  }

  TutorialHud* hud = nullptr;
  TutorialScript* tutorial = nullptr;
  Dunmarsh::Player* player = nullptr;
};

TEST_F(TutorialTest, ExplainingStepsFreezeShowTheirTextAndGoOnOnlyWhenTheDialogCloses) {
  struct Row {
    int step;
    const char* canvasText;
    const char* text;
  };
  const Row rows[] = {{1, Step1Script::kCanvasText, Step1Script::kText},
                      {3, Step3Script::kCanvasText, Step3Script::kText},
                      {5, Step5Script::kCanvasText, Step5Script::kText},
                      {7, Step7Script::kCanvasText, Step7Script::kText},
                      {9, Step9Script::kCanvasText, Step9Script::kText}};
  for (const Row& r : rows) {
    if (r.step > 1) Input().SetCameraRotation(engine::Vector2(2, -1));  // a turn under way
    PlayTo(r.step);
    sim.Frames(1);  // step 1 asks for the OK button in its frame step
    SCOPED_TRACE(r.step);
    EXPECT_EQ(Controls(), "---");
    EXPECT_EQ(Input().CameraRotation(), engine::Vector2(0, 0));
    EXPECT_TRUE(hud->okButton);
    EXPECT_EQ(CanvasText("dialog_txt"), r.canvasText);
    ASSERT_NE(hud->dialog, nullptr);
    EXPECT_EQ(hud->dialog->Text()->GetText(), r.text);
    EXPECT_TRUE(hud->dialog->Visible());
    // A second's wait changes nothing: only closing the dialog goes on.
    sim.Seconds(1);
    EXPECT_EQ(tutorial->CurrentStepNum() + 1, r.step);
    hud->dialog->Hide();
    if (r.step < 9) Close();
  }
  EXPECT_EQ(CanvasText("next_txt"), Step9Script::kNextText);
}

TEST_F(TutorialTest, DoingStepsSwitchOnTheirControlsIgnoreTheDialogAndWaitForTheirTask) {
  // Step 1 puts the circle 15 units ahead of the player, lying flat.
  engine::GameObject* halo = engine::GameObject::Find("Halo");
  ASSERT_NE(halo, nullptr);
  engine::Vector3 start = player->GetTransform()->position();
  EXPECT_LT(engine::Vector3::Distance(halo->transform()->position(), start + player->GetTransform()->forward() * 15),
            1e-3f);
  EXPECT_LT(engine::Quaternion::Angle(halo->transform()->rotation(), engine::Quaternion::Euler(90, 0, 0)), 0.01f);

  Close();
  EXPECT_EQ(Controls(), "M--");
  EXPECT_FALSE(hud->okButton);
  Close();  // a closed dialog means nothing to a doing step
  EXPECT_EQ(tutorial->CurrentStepNum() + 1, 2);
  // Just outside the circle is not in it.
  player->GetTransform()->SetPosition(halo->transform()->position() + engine::Vector3(1.01f, 0, 0));
  sim.Frames(1);
  EXPECT_EQ(tutorial->CurrentStepNum() + 1, 2);
  PlayTo(3);
  EXPECT_EQ(engine::GameObject::Find("Halo"), nullptr);
  // The arrow bobs 2 units in front of the box (its forward is west), 2 to 2.2 above the floor.
  engine::GameObject* arrow = engine::GameObject::Find("Arrow");
  EXPECT_NEAR(arrow->transform()->position().x, 8, 1e-4);
  EXPECT_NEAR(arrow->transform()->position().z, 5, 1e-4);
  EXPECT_EQ(arrow->GetComponent<ItemScript>()->HighPos, 2.2f);
  EXPECT_EQ(arrow->GetComponent<ItemScript>()->LowPos, 2);

  Close();
  EXPECT_EQ(Controls(), "MT-");
  // Looking away from the box (it lies due east at a slant) keeps step 4.
  Face(-90);
  sim.Frames(1);
  EXPECT_EQ(tutorial->CurrentStepNum() + 1, 4);
  Input().SetCameraRotation(engine::Vector2(3, 1));
  PlayTo(5);
  EXPECT_EQ(Input().CameraRotation(), engine::Vector2(0, 0));

  Close();
  EXPECT_EQ(Controls(), "MTS");
  sim.Seconds(1);
  EXPECT_EQ(tutorial->CurrentStepNum() + 1, 6);
  PlayTo(7);
  EXPECT_EQ(engine::GameObject::Find("Arrow"), nullptr);  // put away with the box

  // Step 8 sends one zombie from the registry at its place and waits for the whole table.
  Close();
  EXPECT_EQ(Controls(), "MTS");
  ASSERT_EQ(scene->GetEnemies().size(), 1u);
  Dunmarsh::Enemy* zombie = scene->GetEnemies().begin()->second.get();
  EXPECT_EQ(zombie->Name(), "E_1");
  EXPECT_EQ(zombie->EnemyType(), Dunmarsh::EnemyType::E_ZOMBIE);
  EXPECT_NE(engine::GameObject::Find("E_1"), nullptr);
  SpawnZombie(At(-20, -20));
  scene->RemoveEnemy("E_1");
  sim.Frames(2);
  EXPECT_EQ(tutorial->CurrentStepNum() + 1, 8) << "another enemy is still in the table";
  PlayTo(9);
}

TEST(TutorialAim, StepFourCountsTheBoxOnlyWithin35DegreesAhead) {
  struct Row {
    float degrees;  // the box's bearing from straight ahead, clockwise
    bool aimed;
  };
  for (Row r : {Row{0, true}, Row{20, true}, Row{-34, true}, Row{36, false}, Row{-60, false}, Row{90, false},
                Row{180, false}}) {
    float a = r.degrees * 3.14159265f / 180;
    EXPECT_EQ(Step4Script::Aimed(10 * std::sin(a), 10 * std::cos(a)), r.aimed) << r.degrees;
  }
}

TEST_F(TutorialTest, TheLastStepStaysAndItsCloseClearsTheFirstGameFlagSavesAndOpensTheArena) {
  PlayTo(9);
  tutorial->GoToNextStep();
  EXPECT_EQ(tutorial->CurrentStepNum(), 8);
  EXPECT_TRUE(State().GetFirstTimeGame());
  EXPECT_FALSE(fs::exists(SavePath()));
  Close();
  EXPECT_FALSE(State().GetFirstTimeGame());
  EXPECT_TRUE(fs::exists(SavePath()));
  EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "Dunmarsh_Arena");
  // The saved game starts without the tutorial.
  State().SetFirstTimeGame(true);
  ASSERT_TRUE(App()->Load());
  EXPECT_FALSE(State().GetFirstTimeGame());
}

}  // namespace
}  // namespace arena_test
