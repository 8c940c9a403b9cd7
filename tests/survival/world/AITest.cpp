// The AI: the manager's tagged lists, the brains' choice of the nearest fitting target, and
// the moods that decide whether a brain within reach attacks.
#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/physics/Physics.h"
#include "survival/world/AICharacterController.h"
#include "survival/world/AICharacterControllerNav.h"
#include "survival/world/AnimalCharacter.h"
#include "survival/world/AIManager.h"
#include "survival/world/FPSRayActive.h"
#include "tests/survival/SurvivalKit.h"

namespace {

using namespace survival_kit;

// A damageable target that records the hits it gets and when.
class Prey : public DamageManager {
  ENGINE_MESSAGES(Prey, DamageManager, {"OnHit", &Prey::OnHit})

 public:
  std::vector<float> hitTimes;
  void OnHit(DamagePackage) { hitTimes.push_back(Time::time()); }
};

class AITest : public SurvivalGame {
 protected:
  CharacterSystem* hero = nullptr;
  AIManager* ai = nullptr;

  void SetUp() override {
    SurvivalGame::SetUp();
    sim.rt().DefineTemplate("Zombie", [] {
      GameObject* go = GameObject::Create("Zombie");
      go->tag = "Enemy";
      go->AddComponent<NetworkIdentity>();
      auto* human = go->AddComponent<HumanCharacter>();
      human->Inimigo = true;
      human->DamageLength = 2;
      go->AddComponent<FPSRayActive>();
      auto* brain = go->AddComponent<AICharacterControllerNav>();
      brain->TargetTag = {"Prey"};
    });
    hero = Play();
    ASSERT_NE(hero, nullptr);
    hero->transform()->SetPosition(Vector3(40, 0, 40));  // out of everyone's way
    sim.Author([this] { ai = GameObject::Create("AIManager")->AddComponent<AIManager>(); });
    Bastio::aiManager = ai;
  }
  AICharacterControllerNav* Zombie(const Vector3& at) {
    GameObject* go = GameObject::Instantiate(sim.rt().GetTemplate("Zombie"), at, Quaternion::identity());
    EXPECT_TRUE(NetworkServer::Spawn(go));
    return go->GetComponent<AICharacterControllerNav>();
  }
  Prey* Target(const Vector3& at, const std::string& tag = "Prey") {
    Prey* prey = nullptr;
    sim.Author([&] {
      GameObject* go = GameObject::Create("Prey");
      go->tag = tag;
      go->transform()->SetPosition(at);
      // Its body stands where the attacker's own ray goes, a unit above the feet.
      go->AddComponent<BoxCollider>()->center = Vector3(0, 1, 0);
      prey = go->AddComponent<Prey>();
    });
    return prey;
  }
};

TEST_F(AITest, ATagIsAnsweredFromTheSecondAskAndRefreshedOnlyWhileAskedFor) {
  Prey* first = Target(Vector3(5, 0, 0));
  EXPECT_EQ(ai->FindTargetTag("Prey"), nullptr);  // gathered now, answered next time
  TargetCollector* list = ai->FindTargetTag("Prey");
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->Targets.size(), 1u);
  EXPECT_EQ(list->Targets[0].get(), first->gameObject());

  Prey* second = Target(Vector3(6, 0, 0));
  for (int i = 0; i < 7 && list->Targets.size() < 2; ++i) sim.Frames(1);  // the next pass, within 0.1 s
  EXPECT_EQ(list->Targets.size(), 2u);
  EXPECT_EQ(ai->TargetTypeCount, 1);
  // Nobody asks any more: the list stays as it was.
  engine::Destroy(second->gameObject());
  sim.Seconds(0.3);
  EXPECT_EQ(list->Targets.size(), 2u);
  EXPECT_EQ(ai->TargetTypeCount, 0);
  ai->FindTargetTag("Prey");
  sim.Seconds(0.15);
  EXPECT_EQ(list->Targets.size(), 1u);

  EXPECT_FALSE(ai->IsPlayerAround(Vector3::zero(), 10));  // the first ask of "Player"
  EXPECT_TRUE(ai->IsPlayerAround(Vector3(35, 0, 40), 10));
  EXPECT_FALSE(ai->IsPlayerAround(Vector3(25, 0, 40), 10));
  ai->Clear();
  EXPECT_TRUE(ai->TargetList.empty());
}

TEST_F(AITest, TheBrainTakesTheNearestLivingTargetWithinItsRange) {
  Prey* near = Target(Vector3(0, 0, 8));
  Prey* nearer = Target(Vector3(0, 0, -6));
  Prey* far = Target(Vector3(0, 0, 25));
  AICharacterControllerNav* brain = Zombie(Vector3::zero());
  brain->aiState = 1;
  brain->aiTime = 1000;  // a walking mood throughout
  sim.Seconds(0.5);
  EXPECT_EQ(brain->ObjectTarget.get(), nearer->gameObject());
  EXPECT_EQ(brain->PositionTarget, nearer->transform()->position());

  // Its target dies: the next thinking step takes the nearest living one.
  nearer->IsAlive = false;
  sim.Seconds(0.3);
  EXPECT_EQ(brain->ObjectTarget.get(), near->gameObject());

  // Beyond DistanceMoveTo a target is ignored, unless rushing.
  near->IsAlive = false;
  sim.Seconds(0.3);
  EXPECT_EQ(brain->ObjectTarget.get(), nullptr);
  // Rushing, it heads for one beyond that range (taken and dropped again in the same step, until
  // it comes within DistanceMoveTo).
  brain->RushMode = true;
  sim.Seconds(0.3);
  EXPECT_EQ(brain->PositionTarget, far->transform()->position());
  EXPECT_FALSE(brain->character->isSeeAround);  // no player within 10 units
}

TEST_F(AITest, WithinReachOnlyTheAttackingMoodOrBrutalModeStrikesAndAtMostTwiceASecond) {
  struct Case {
    int mood;
    bool brutal;
    bool attacks;
  };
  const Case cases[] = {{0, false, true}, {2, false, false}, {3, false, false}, {2, true, true}, {0, true, true}};
  float x = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE("mood " + std::to_string(c.mood) + (c.brutal ? " brutal" : ""));
    x += 10;
    Prey* prey = Target(Vector3(x, 0, 1.5f));
    ai->FindTargetTag("Prey");  // in the manager's list before the brain first asks
    sim.Seconds(0.12);
    AICharacterControllerNav* brain = Zombie(Vector3(x, 0, 0));
    brain->aiTime = 1000;  // one mood throughout
    sim.Frames(1);         // its first thinking step, right after it starts, cannot attack yet
    ASSERT_EQ(brain->ObjectTarget.get(), prey->gameObject());
    brain->aiState = c.mood;
    brain->BrutalMode = c.brutal;
    sim.Seconds(3);
    if (!c.attacks) {
      EXPECT_TRUE(prey->hitTimes.empty());
      continue;
    }
    ASSERT_GE(prey->hitTimes.size(), 4u);
    EXPECT_LE(prey->hitTimes.size(), 6u);
    for (size_t i = 1; i < prey->hitTimes.size(); ++i) EXPECT_GT(prey->hitTimes[i] - prey->hitTimes[i - 1], 0.5f);
    engine::Destroy(brain->gameObject());
    engine::Destroy(prey->gameObject());
    sim.Frames(1);
  }
}

TEST_F(AITest, TheSimpleBrainRunsItsAnimalAtThePreyThroughItsMotorAndBites) {
  Prey* prey = Target(Vector3(-20, 0, 6));
  ai->FindTargetTag("Prey");
  AICharacterController* brain = nullptr;
  sim.Author([&] {
    GameObject* go = GameObject::Create("Wolf");
    go->transform()->SetPosition(Vector3(-20, 0.1f, 0));
    go->AddComponent<NetworkIdentity>();
    auto* capsule = go->AddComponent<CharacterController>();
    capsule->height = 0.9f;
    capsule->radius = 0.3f;
    capsule->center = Vector3(0, 0.45f, 0);
    go->AddComponent<CharacterMotor>();
    auto* wolf = go->AddComponent<AnimalCharacter>();
    wolf->PrimaryWeaponDistance = 1.5f;
    wolf->DamageLength = 2;
    wolf->MovementPreset[0].MoveSpeed = 3;
    go->AddComponent<FPSRayActive>();
    brain = go->AddComponent<AICharacterController>();
    brain->TargetTag = {"Prey"};
    brain->aiTime = 1000;
  });
  ASSERT_TRUE(NetworkServer::Spawn(brain->gameObject()));
  // Its first step measures from where it meant to go before (nowhere yet) and lets the prey go
  // again; from the second on it keeps it.
  sim.Frames(2);
  ASSERT_EQ(brain->ObjectTarget.get(), prey->gameObject());
  EXPECT_EQ(brain->DistanceAttack, 1.5f);  // its weapon's reach
  brain->aiState = 0;
  auto* wolf = brain->gameObject()->GetComponent<AnimalCharacter>();
  sim.Seconds(4);
  const Vector3 at = brain->transform()->position();
  EXPECT_LT((prey->transform()->position() - at).magnitude(), 1.5f);
  EXPECT_NEAR(at.x, -20, 0.2f);  // straight at it
  ASSERT_FALSE(prey->hitTimes.empty());
  EXPECT_TRUE(wolf->isServerControl);
}

TEST_F(AITest, WithoutATargetItWandersRoundItsHome) {
  AICharacterControllerNav* brain = Zombie(Vector3(-20, 0, 0));
  for (int i = 0; i < 40; ++i) {
    sim.Seconds(0.125);
    const Vector3 d = brain->PositionTarget - brain->positionTemp;
    EXPECT_LE(std::max(std::abs(d.x), std::abs(d.z)), brain->PatrolRange);
    EXPECT_EQ(d.y, 0);
    EXPECT_GE(brain->aiState, 0);
    EXPECT_LE(brain->aiState, 3);
  }
  EXPECT_EQ(brain->positionTemp, Vector3(-20, 0, 0));
  EXPECT_EQ(brain->character->NetID.get(), -1);
}

}  // namespace
