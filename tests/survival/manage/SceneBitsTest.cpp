// The small scene components: floating text, timed removal, visibility following, the enemy
// health bar, the inventory background and the three-state animator cycle.
#include <gtest/gtest.h>

#include <memory>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/GameObjectCore.h"
#include "engine/testing/Sim.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "survival/manage/ControleAnimacao_Qel.h"
#include "survival/manage/Desativar.h"
#include "survival/manage/Destroy.h"
#include "survival/manage/DestroyTime.h"
#include "survival/manage/FundoInventario.h"
#include "survival/manage/Vida_EnemyBar.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// Checks small scene components one at a time, each test with a simulation of its own and no
// shared fixture. The scene callback builds the objects and fills their fields, then the test
// advances the time and reads the result from the transform, the active flag or the animator.
// Times are chosen just before and just after a change, so a component that acts too early fails
// as well as one that acts too late.
TEST(SceneBits, AFloatingTextRisesToAboutTwoUnitsAndIsGoneAfterOneAndAThirdSeconds) {
  engine::testing::Sim sim;
  // These are Refs because the test looks at the objects after they are destroyed: a Ref then
  // tests false, where a raw pointer would dangle.
  engine::Ref<GameObject> text, timed;
  sim.LoadScene("Land", [&] {
    text = GameObject::Create("Damage");
    text->AddComponent<::Destroy>();
    timed = GameObject::Create("Smoke");
    timed->AddComponent<DestroyTime>()->Tempo = 0.5f;
  });
  // Stops 0.05 s short of the 0.5 s life; the next step of 0.1 s goes past it.
  sim.Seconds(0.45);
  EXPECT_TRUE(timed);
  sim.Seconds(0.1);
  EXPECT_FALSE(timed);
  sim.Seconds(0.75);  // 1.3 s in
  ASSERT_TRUE(text);
  // 1.95 units in 1.3 s is 1.5 units a second on average, which reaches 2 units at one and a third
  // seconds. The tolerance takes in the frame steps.
  EXPECT_NEAR(text->transform()->position().y, 1.95f, 0.04f);
  EXPECT_EQ(text->transform()->position().x, 0);
  // Now 1.35 s in, just past one and a third.
  sim.Seconds(0.05);
  EXPECT_FALSE(text);
}

TEST(SceneBits, AnObjectHidesWhileItsBaseIsInactive) {
  engine::testing::Sim sim;
  GameObject *base = nullptr, *follower = nullptr;
  sim.LoadScene("Land", [&] {
    base = GameObject::Create("Base");
    follower = GameObject::Create("Follower");
    follower->AddComponent<Desativar>()->Base = base;
  });
  // Frames pass with the base active first, so the later hiding is known to come from the base and
  // not from the start of the component.
  sim.Frames(2);
  EXPECT_TRUE(follower->activeSelf());
  base->SetActive(false);
  sim.Frames(1);
  EXPECT_FALSE(follower->activeSelf());
}

TEST(SceneBits, TheEnemyBarFacesThePlayerAndFillsWithTheShareOfHitPoints) {
  engine::testing::Sim sim;
  Vida_EnemyBar* bar = nullptr;
  sim.LoadScene("Land", [&] {
    GameObject* player = GameObject::Create("Player");
    // The bar gets no reference to the player, only this tag sets the object apart. The bar stands
    // at the origin and the player at x = 10, so facing the player means a forward of +x.
    player->tag = "Player";
    player->transform()->SetPosition(Vector3(10, 0, 0));
    GameObject* go = GameObject::Create("Bar");
    bar = go->AddComponent<Vida_EnemyBar>();
    bar->VidaAmount = go->AddComponent<engine::Image>();
  });
  sim.Frames(1);
  EXPECT_NEAR(bar->transform()->forward().x, 1, 1e-4f);
  struct Case {
    float hp, max, fill;
  };
  // The last case has a maximum of 0: the bar must come out empty and not take the result of a
  // division by zero.
  for (const Case& c : {Case{30, 60, 0.5f}, Case{60, 60, 1}, Case{0, 60, 0}, Case{5, 0, 0}}) {
    bar->UpdateBarra(c.hp, c.max);
    EXPECT_FLOAT_EQ(bar->VidaAmount->fillAmount(), c.fill) << c.hp << "/" << c.max;
  }
}

TEST(SceneBits, TheInventoryBackgroundIsPlacedOnceBehindTheEntriesAndAsTallAsTheContent) {
  engine::testing::Sim sim;
  FundoInventario* filler = nullptr;
  GameObject* content = nullptr;
  sim.rt().DefineTemplate("Fundo", [] { engine::RectTransform::Of(GameObject::Create("Fundo"))->sizeDelta = Vector2(300, 40); });
  sim.LoadScene("Land", [&] {
    content = GameObject::Create("Content");
    auto* rect = engine::RectTransform::Of(content);
    rect->sizeDelta = Vector2(300, 1010);
    // The entry is there before the background, so finding the background at index 0 shows that it
    // was moved in front of it in the child order, which places it behind when drawn.
    GameObject::Create("Entry", content->transform());
    filler = content->AddComponent<FundoInventario>();
    filler->Content = rect;
    filler->Fundo = sim.rt().GetTemplate("Fundo");
  });
  sim.Frames(3);
  ASSERT_TRUE(filler->Instancia);
  // Three frames have passed and there is one entry and one background, so the background is not
  // made again on later frames.
  EXPECT_EQ(content->transform()->childCount(), 2);
  EXPECT_EQ(content->transform()->GetChild(0)->gameObject(), filler->Instancia.get());
  EXPECT_FLOAT_EQ(filler->ValorDiv, 10);
  const Vector3 at = filler->Instancia->transform()->localPosition();
  EXPECT_FLOAT_EQ(at.y, -506);
  EXPECT_NEAR(at.x, 0.0003051758f, 1e-9f);
  // The height of 1050 is the content's 1010 plus the template's own 40; the width stays 300.
  EXPECT_EQ(engine::RectTransform::Of(filler->Instancia.get())->sizeDelta, Vector2(300, 1050));
}

TEST(SceneBits, TheAnimatorCyclesItsThreeStatesByTheirTimes) {
  engine::testing::Sim sim;
  engine::Animator* anim = nullptr;
  sim.LoadScene("Land", [&] {
    GameObject* go = GameObject::Create("Sign");
    auto states = std::make_shared<engine::AnimatorController>();
    for (const char* name : {"Prim", "Seg", "Ter"}) states->AddParameter(name, engine::AnimatorControllerParameterType::Bool);
    states->AddState("Idle", 1, true);
    anim = go->AddComponent<engine::Animator>();
    anim->controller = states;
    go->AddComponent<ControleAnimacao_Qel>()->Anim = anim;
  });
  sim.Frames(1);
  // The test sets the first flag by hand; the later changes are left to the component.
  anim->SetBool("Prim", true);
  // Joins the letters of all flags that are on, so "P" also says that the other two are off; an
  // overlap would read "PS".
  auto state = [&] {
    return std::string(anim->GetBool("Prim") ? "P" : "") + (anim->GetBool("Seg") ? "S" : "") + (anim->GetBool("Ter") ? "T" : "");
  };
  struct Step {
    double seconds;
    const char* state;
  };
  // 7 s of "Prim", 5 of "Seg", 1.6 of "Ter", then "Prim" again.
  const Step steps[] = {{6.5, "P"}, {1, "S"}, {4, "S"}, {1, "T"}, {0.8, "T"}, {0.8, "P"}};
  // The steps add up to 6.5, 7.5, 11.5, 12.5, 13.3 and 14.1 s. The changes fall at 7, 12 and 13.6
  // s, so the checks lie on both sides of each one.
  for (const Step& s : steps) {
    sim.Seconds(s.seconds);
    EXPECT_EQ(state(), s.state) << s.seconds;
  }
}

}  // namespace
