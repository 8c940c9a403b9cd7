// Automatic fire, the touch weapon buttons and the automatic-fire switch.
#include "survival/manage/AtivarTiro.h"
#include "survival/manage/Botoes.h"
#include "survival/manage/DetectarObjetos_Qel.h"
#include "survival/manage/ResetarMao.h"
#include "survival/world/FPSItemEquipment.h"
#include "survival/world/ItemCollector.h"
#include "tests/survival/world/FPSKit.h"

namespace {

using namespace survival_kit;

// A held gun's trigger: OnFire1 tells whether it is pulled.
class AutoFireTest : public SurvivalGame {
 protected:
  CharacterSystem* hero = nullptr;
  FPSItemEquipment* held = nullptr;
  // The aim under test: what it hits from the eye decides whether the held gun's OnFire1 is set.
  DetectarObjetos_Qel* mira = nullptr;
  // Stands in for the camera, so a test can aim without moving the hero.
  Transform* eye = nullptr;
  ItemCollector slot;  // the gun is an inventory item, not the bare hands

  void SetUp() override {
    SurvivalGame::SetUp();
    hero = Play();
    ASSERT_NE(hero, nullptr);
    FPSRig r = AddFPSRig(hero);
    GameObject* view = r.rig->FPSItemView->gameObject();
    view->name = "FPSItemView";
    held = GameObject::Create("Gun", view->transform())->AddComponent<FPSItemEquipment>();
    held->CollectorSlot = &slot;
    hero->inventory->FPSEquipment = held;
    // The aim is turned here directly; the scene has an enemy ahead and a wall to the right.
    eye = GameObject::Create("Eye")->transform();
    eye->SetPosition(hero->transform()->position() + Vector3(0, 1.5f, 0));
    mira = view->AddComponent<DetectarObjetos_Qel>();
    mira->cameraTransform = eye;
    // With a range of 20, the enemy 8 ahead and the wall 8 to the right can be hit, while
    // FarZombie, 30 to the left, cannot.
    mira->rangetiro = 20;
    Block("Zombie", "Enemy", eye->position() + Vector3(0, 0, 8));
    Block("Wall", "Untagged", eye->position() + Vector3(8, 0, 0));
    Block("FarZombie", "Enemy", eye->position() + Vector3(-30, 0, 0));
    sim.Frames(2);
  }

  static void Block(const char* name, const char* tag, const Vector3& at) {
    GameObject* go = GameObject::Create(name);
    go->tag = tag;
    go->transform()->SetPosition(at);
    go->AddComponent<BoxCollider>()->size = Vector3(1, 2, 1);
  }
  // The frame after the turn is needed because the aim reads the direction when it updates; check
  // OnFire1 only after this call.
  void Look(const Vector3& direction) {
    eye->SetRotation(Quaternion::LookRotation(direction));
    sim.Frames(1);
  }
};

TEST_F(AutoFireTest, AnEnemyInRangePullsTheTriggerAnythingElseReleasesItAndNothingLeavesIt) {
  mira->Automatico = true;
  struct Step {
    const char* what;
    Vector3 direction;
    bool pulled;
  };
  // The order matters, since a ray that hits nothing keeps the previous state. The sky is looked
  // at once after an enemy (still pulled) and once after the wall (still released), and the enemy
  // out of range behaves like the sky in both orders.
  const Step steps[] = {{"enemy", Vector3::forward(), true},   {"sky", Vector3::up(), true},
                        {"wall", Vector3::right(), false},     {"sky", Vector3::up(), false},
                        {"enemy", Vector3::forward(), true},   {"enemy out of range", Vector3::left(), true},
                        {"wall", Vector3::right(), false},     {"enemy out of range", Vector3::left(), false}};
  for (const Step& s : steps) {
    Look(s.direction);
    EXPECT_EQ(held->OnFire1, s.pulled) << s.what;
  }
  // The last step hit nothing, so the hit information still names the wall from the step before.
  EXPECT_EQ(mira->HitInfo.object->name, "Wall");
}

TEST_F(AutoFireTest, OffOrInAUseItemModeItDoesNotFireAndTheFireAndAxeStatesResumeIt) {
  Look(Vector3::forward());
  EXPECT_FALSE(held->OnFire1);  // off until switched on
  auto* panel = GameObject::Create("Panel")->AddComponent<Botoes>();
  sim.Frames(1);
  // The panel finds the aim by itself during its first frame; the test does not bind it.
  ASSERT_EQ(panel->MiraTiro.get(), mira);
  mira->Automatico = true;
  panel->AtivouUse();
  Look(Vector3::forward());
  EXPECT_FALSE(held->OnFire1);
  panel->Granada();
  Look(Vector3::forward());
  EXPECT_FALSE(held->OnFire1);
  panel->Machado();
  Look(Vector3::forward());
  EXPECT_TRUE(held->OnFire1);
  // Aiming at the wall releases the trigger, so the pull checked below must come from DesativouUse
  // ending the item mode that AtivouUse began.
  Look(Vector3::right());
  panel->AtivouUse();
  panel->DesativouUse();
  Look(Vector3::forward());
  EXPECT_TRUE(held->OnFire1);
  // Bare hands are not pulled: their blows have no rate of their own.
  Look(Vector3::right());
  held->CollectorSlot = nullptr;
  Look(Vector3::forward());
  EXPECT_FALSE(held->OnFire1);
}

// The panel's buttons in each state: shown (1), hidden (0), or left as they were (-1).
TEST_F(AutoFireTest, EachButtonStateShowsItsButtonsAndHidesTheRest) {
  auto* panel = GameObject::Create("Panel")->AddComponent<Botoes>();
  GameObject* buttons[6];
  const char* names[6] = {"Use", "Fire", "On", "Off", "Axe", "Granade"};
  for (int i = 0; i < 6; ++i) buttons[i] = GameObject::Create(names[i], panel->transform());
  panel->UseButton = buttons[0];
  panel->FireButton = buttons[1];
  panel->On = buttons[2];
  panel->Off = buttons[3];
  panel->Axe = buttons[4];
  panel->Granade = buttons[5];
  sim.Frames(1);
  struct Case {
    const char* op;
    bool automatic;
    bool itemuse;
    int shown[6];  // Use, Fire, On, Off, Axe, Granade
  };
  // DesativouUse is the only operation whose result depends on the automatic setting. When on, it
  // shows Off and hides On; when off, it shows On and leaves Off as it was.
  const Case cases[] = {{"AtivouUse", true, true, {1, 0, 0, 0, 0, 0}},     {"DesativouUse", true, false, {0, 1, 0, 1, 0, 0}},
                        {"DesativouUse", false, false, {0, 1, 1, -1, 0, 0}}, {"Machado", true, false, {0, 0, 0, 0, 1, 0}},
                        {"Granada", false, true, {0, 0, 0, 0, 0, 1}}};
  for (const Case& c : cases)
    for (bool before : {false, true}) {
      // Each case runs once from all buttons hidden and once from all shown. A button marked 1 or
      // 0 must end the same both times, and one marked -1 must end as it began.
      for (GameObject* b : buttons) b->SetActive(before);
      mira->Automatico = c.automatic;
      // Starts from the opposite value, so the operation has to write itemuse and cannot pass by
      // leaving it alone.
      mira->itemuse = !c.itemuse;
      panel->gameObject()->SendMessage(c.op);
      EXPECT_EQ(mira->itemuse, c.itemuse) << c.op;
      EXPECT_EQ(mira->Automatico, c.automatic) << c.op;
      for (int i = 0; i < 6; ++i)
        EXPECT_EQ(buttons[i]->activeSelf(), c.shown[i] < 0 ? before : c.shown[i] == 1) << c.op << " " << names[i];
    }
  // A panel without its optional buttons only switches what it has.
  panel->UseButton = nullptr;
  panel->On = nullptr;
  panel->Off = nullptr;
  panel->AtivouUse();
  panel->DesativouUse();
  // The fire button is still switched on, so a null button does not stop the ones after it.
  EXPECT_TRUE(buttons[1]->activeSelf());
}

TEST_F(AutoFireTest, TheSwitchTurnsAutomaticFireOnWheneverItBecomesActive) {
  GameObject* off = GameObject::Create("Off");
  // Made inactive before the component is added, so nothing may turn automatic fire on during the
  // next frame.
  off->SetActive(false);
  auto* toggle = off->AddComponent<AtivarTiro>();
  sim.Frames(1);
  EXPECT_FALSE(mira->Automatico);
  off->SetActive(true);
  sim.Frames(1);
  EXPECT_TRUE(mira->Automatico);
  EXPECT_EQ(toggle->MiraTiro.get(), mira);
  off->SendMessage("AtivarDesativar", false);
  EXPECT_FALSE(mira->Automatico);
  // No frame runs between here and the check: activation itself turns automatic fire on, and does
  // so again after it was switched off by message.
  off->SetActive(false);
  off->SetActive(true);
  EXPECT_TRUE(mira->Automatico);
}

TEST_F(AutoFireTest, TheHandResetRemovesWhatTheHandsHold) {
  auto* reset = GameObject::Create("Reset")->AddComponent<ResetarMao>();
  // Called before a frame has run for this component, so Mao cannot rely on setup that happens
  // during one.
  reset->Mao();
  // Gives the removal a frame to finish; the gun is a child of the view, whose child count is
  // checked at the end.
  sim.Frames(1);
  EXPECT_FALSE(hero->inventory->FPSEquipment);
  EXPECT_EQ(reset->FPSItemView.get(), mira->gameObject());
  reset->Mao();  // empty hands: nothing to remove
  sim.Frames(1);
  EXPECT_EQ(mira->gameObject()->transform()->childCount(), 0);
}

}  // namespace
