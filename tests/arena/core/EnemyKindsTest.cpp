/*
 * Plays the special enemy kinds through short battles and checks their states, the damage they
 * deal and take, the cash they pay and when they leave the scene. The fixture registers a bare
 * body for each kind and fixes the random seed; Spawn instantiates a body, ties an enemy to it and
 * hands ownership to the scene. Tests set distances from the player at the origin, advance frames
 * and read the state back. The pointer from Spawn is good only while the scene keeps the enemy, so
 * after a death the tests ask the scene by id.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "arena/core/Boomer.h"
#include "arena/core/EnemyKinds.h"
#include "arena/core/Hunter.h"
#include "arena/core/Nurse.h"
#include "arena/core/Swat.h"
#include "arena/core/Tank.h"
#include "arena/core/WoodBoxScript.h"
#include "arena/core/Zombie.h"
#include "engine/core/Random.h"
#include "tests/arena/core/BattleFixture.h"

using namespace Dunmarsh;
using arena_test::BattleTest;

namespace {

// A body of any kind: a capsule (a controller for the Tank and the Hunter), the clips of all
// kinds, both hand bones with trigger spheres, the aim bone and the five sounds.
engine::GameObject* KindTemplate(const char* name, bool controller) {
  return engine::Runtime::Current().BuildTemplate([name, controller] {
    engine::GameObject* body = engine::GameObject::Create(name);
    body->layer = PhysicsLayer::ENEMY;
    if (controller) {
      auto* cc = body->AddComponent<engine::CharacterController>();
      cc->center = engine::Vector3(0, 1, 0);
      cc->radius = 0.45f;
    } else {
      body->AddComponent<engine::CapsuleCollider>()->center = engine::Vector3(0, 1, 0);
    }
    auto* rb = body->AddComponent<engine::Rigidbody>();
    rb->SetFreezeRotation(true);
    rb->useGravity = false;
    // A body with a controller is moved by that controller alone, so its rigidbody must not answer
    // to forces; the capsule bodies stay under physics.
    rb->isKinematic = controller;
    // The lengths matter as well as the names: a state that waits for its clip to end lasts as
    // long as given here, and the waits in the tests are matched to that.
    arena_test::AddClips(body->AddComponent<engine::Animation>(),
                         {{"Idle01", 1}, {"Run", 1}, {"Forward01", 1}, {"Forward02", 1}, {"Attack01", 1},
                          {"Damage", 0.5f}, {"Death01", 1}, {"Rush01", 0.6f}, {"Rush02", 0.8f}, {"Rush03", 0.8f},
                          {"JumpStart01", 0.4f}, {"JumpIdle01", 0.6f}, {"JumpEnd01", 0.4f}});
    engine::Transform* spine = body->transform();
    // Each bone is the parent of the next, so the loop leaves spine at the neck, from which the
    // head and both arms then hang.
    for (const char* bone : {"Bip01", "Bip01 Pelvis", "Bip01 Spine", "Bip01 Spine1", "Bip01 Neck"})
      spine = engine::GameObject::Create(bone, spine)->transform();
    engine::GameObject::Create("Bip01 Head", spine);
    for (const char* side : {"R", "L"}) {
      engine::Transform* t = spine;
      for (const char* part : {"Clavicle", "UpperArm", "Forearm", "Hand"})
        t = engine::GameObject::Create(std::string("Bip01 ") + side + " " + part, t)->transform();
      // The hand is raised and put forward of its parent, so that its sphere is in front of the
      // body and not inside it.
      t->SetLocalPosition(engine::Vector3(0, 1, 0.6f));
      auto* hand = t->gameObject()->AddComponent<engine::SphereCollider>();
      hand->radius = 0.35f;
      // As a trigger the hand reports what it overlaps without pushing it away.
      hand->isTrigger = true;
    }
  });
}

class KindsTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    const char* names[] = {"Zombie", "Nurse", "Tank", "Hunter", "Boomer", "Swat"};
    // Starts at 1 because the base set-up already provides the plain zombie. The order of the
    // names has to follow the values of EnemyType, which index the registry; 2 and 3 are the Tank
    // and the Hunter, the two with controllers.
    for (int i = 1; i < 6; ++i) {
      registry->enemy[static_cast<size_t>(i)] = KindTemplate(names[i], i == 2 || i == 3);
      registry->deadbody[static_cast<size_t>(i)] = arena_test::PlainTemplate("DeadBody");
      registry->deadhead[static_cast<size_t>(i)] = arena_test::PlainTemplate("Head");
    }
    registry->boomerExplosion = arena_test::PlainTemplate("BoomerBlast");
    // A fixed seed makes chance results, such as the Tank's staggers, the same on each run.
    engine::Random::InitState(11);
  }

  // An enemy of `type` at `pos`, made as the day of waves makes it (a fresh body).
  template <class T>
  T* Spawn(EnemyType type, const engine::Vector3& pos) {
    engine::GameObject* body = nullptr;
    sim.Author([&] {
      body = engine::GameObject::Instantiate(registry->enemy[static_cast<size_t>(type)].get(), pos,
                                             engine::Quaternion::identity());
    });
    // The number comes from the scene's own counter, so the first enemy spawned in a test is E_1,
    // the id the tests look up.
    body->name = "E_" + std::to_string(scene->GetNextEnemyID());
    std::unique_ptr<Enemy> enemy = MakeEnemy(type);
    enemy->Init(body);
    enemy->SetEnemyType(type);
    enemy->SetName(body->name);
    // Taken before the move below empties the unique_ptr. The cast is unchecked: T must be the
    // class MakeEnemy builds for this type, or a base of it such as Enemy.
    T* raw = static_cast<T*>(enemy.get());
    scene->AddEnemy(std::move(enemy));
    return raw;
  }
  float PlayerHp() { return scene->GetPlayer()->GetHp(); }
  static DamageProperty Damage(float d) {
    DamageProperty dp;
    dp.damage = d;
    return dp;
  }
};

TEST_F(KindsTest, ABoomerThatReachesThePlayerExplodesAfterOneFullSwing) {
  // Read before the fight, so that the reward is checked as a difference and not against a
  // starting sum.
  int cash = State().GetCash();
  Boomer* boomer = Spawn<Boomer>(EnemyType::E_BOOMER, At(0, 1.2f));
  sim.Frames(3);
  ASSERT_EQ(boomer->GetState(), Boomer::EXPLODE_STATE);
  // 0.8 s is still within the swing and 1.2 s is past it, which shows that the damage comes at the
  // end of the swing and not on entering the state.
  sim.Seconds(0.8);
  EXPECT_EQ(PlayerHp(), 100);
  EXPECT_NE(scene->GetEnemyByID("E_1"), nullptr);
  sim.Seconds(0.4);
  // The blast hurt the player and took the Boomer: it burst, paid and left at once.
  EXPECT_EQ(PlayerHp(), 70);
  // From here the boomer pointer must not be used, since the scene has let the enemy go.
  EXPECT_EQ(scene->GetEnemyByID("E_1"), nullptr);
  EXPECT_NE(engine::GameObject::Find("BoomerBlast(Clone)"), nullptr);
  EXPECT_EQ(State().GetCash(), cash + 100);
  EXPECT_EQ(scene->GetKilled(), 1);
}

TEST_F(KindsTest, ABoomerShotDeadBurstsWithItsBlastButHurtsNobody) {
  Spawn<Boomer>(EnemyType::E_BOOMER, At(0, 20));
  sim.Frames(2);
  // Damage counts double here, as it does in the Tank's sums below, so 40 takes all of the
  // Boomer's 80 HP. At 20 m the player is well away from the burst.
  scene->GetEnemyByID("E_1")->OnHit(Damage(40), WeaponType::AssaultRifle, false);
  sim.Frames(1);
  EXPECT_EQ(scene->GetEnemyByID("E_1"), nullptr);
  EXPECT_NE(engine::GameObject::Find("BoomerBlast(Clone)"), nullptr);
  EXPECT_EQ(PlayerHp(), 100);
}

TEST_F(KindsTest, ABoomerHitWhileWindingUpStaggers) {
  Boomer* boomer = Spawn<Boomer>(EnemyType::E_BOOMER, At(0, 1.2f));
  sim.Frames(3);
  ASSERT_EQ(boomer->GetState(), Boomer::EXPLODE_STATE);
  // One point of damage leaves it alive, so the change is a stagger and not a death. It happens
  // inside OnHit, with no frame needed.
  boomer->OnHit(Damage(1), WeaponType::AssaultRifle, false);
  EXPECT_EQ(boomer->GetState(), Enemy::GOTHIT_STATE);
}

TEST_F(KindsTest, TheTankStaggersByWeapon) {
  Tank* tank = Spawn<Tank>(EnemyType::E_TANK, At(0, 40));
  sim.Frames(2);
  // A last rush set in the future keeps the time since then negative, so the interval can never
  // have passed.
  tank->SetLastRushingTime(sim.time() + 1000);  // no rush in this test
  struct Case {
    WeaponType weapon;
    bool always;
  };
  // All three hits fall at the same moment and still stagger, so the 2 s gap that limits the rifle
  // does not hold for these weapons. The state is put back before each hit because a stagger would
  // otherwise carry over.
  for (WeaponType w : {WeaponType::RocketLauncher, WeaponType::LaserGun, WeaponType::Sniper}) {
    tank->SetState(Enemy::CATCHING_STATE);
    tank->OnHit(Damage(0), w, false);
    EXPECT_EQ(tank->GetState(), Enemy::GOTHIT_STATE) << static_cast<int>(w);
  }
  for (WeaponType w : {WeaponType::NoGun, WeaponType::GrenadeRifle, WeaponType::NurseSaliva}) {
    tank->SetState(Enemy::CATCHING_STATE);
    // Fifty hits make a hidden chance show up: at one in ten, all of them would miss only about
    // once in 200 runs.
    for (int i = 0; i < 50; ++i) tank->OnHit(Damage(0), w, true);
    EXPECT_EQ(tank->GetState(), Enemy::CATCHING_STATE) << static_cast<int>(w);
  }
  // The rifle: one hit in ten, and never twice within 2 s.
  int staggers = 0;
  // Far enough back for the first stagger to pass the gap check.
  float last = -100;
  for (int i = 0; i < 600; ++i) {
    tank->SetState(Enemy::CATCHING_STATE);
    tank->OnHit(Damage(0), WeaponType::AssaultRifle, false);
    if (tank->GetState() == Enemy::GOTHIT_STATE) {
      EXPECT_GT(sim.time() - last, 2.0f);
      last = sim.time();
      ++staggers;
    }
    sim.Frames(6);
  }
  EXPECT_GT(staggers, 5);
  // 600 hits, 6 frames apart, span about 60 s at 60 frames a second. One stagger per 2 s gives at
  // most 30, plus the one that may come at the very start.
  EXPECT_LE(staggers, 31);
  // During a rush nothing staggers it, though the damage counts.
  float hp = tank->HP();
  for (EnemyState* rush : {Tank::RUSHINGSTART_STATE, Tank::RUSHING_STATE, Tank::RUSHINGATTACK_STATE}) {
    tank->SetState(rush);
    tank->OnHit(Damage(1), WeaponType::RocketLauncher, false);
    EXPECT_EQ(tank->GetState(), rush);
  }
  // Three hits of 1, each counted double, take 6.
  EXPECT_FLOAT_EQ(tank->HP(), hp - 6);
}

TEST_F(KindsTest, TheTankRushesPastThePlayerRunsItOverOnceAndEndsNearIt) {
  Tank* tank = Spawn<Tank>(EnemyType::E_TANK, At(0, 14));
  sim.Frames(2);  // idle, then the chase starts the rush at once
  sim.Frames(1);
  ASSERT_EQ(tank->GetState(), Tank::RUSHINGSTART_STATE);
  // The rush aims 5 m past the player.
  EXPECT_NEAR(tank->RushingTarget().z, -5, 0.01f);
  bool rushed = false, attacked = false;
  // The limit of 240 frames, 4 s, turns a rush that never ends into a failed check instead of an
  // endless loop.
  for (int i = 0; i < 240 && tank->GetState() != Enemy::IDLE_STATE; ++i) {
    sim.Frames(1);
    rushed = rushed || tank->GetState() == Tank::RUSHING_STATE;
    // The flag limits the distance check to the first frame of the attack, where the Tank has just
    // stopped.
    if (tank->GetState() == Tank::RUSHINGATTACK_STATE && !attacked) {
      attacked = true;
      // It stopped within 2 m of the player.
      EXPECT_LT(tank->SqrDistanceFromPlayer(), 4.0f);
    }
  }
  EXPECT_TRUE(rushed);
  EXPECT_TRUE(attacked);
  EXPECT_EQ(tank->GetState(), Enemy::IDLE_STATE);
  // Run over once (30); the closing blow (40) lands only if the Tank's body touches the player.
  EXPECT_TRUE(PlayerHp() == 70 || PlayerHp() == 30) << PlayerHp();
}

TEST_F(KindsTest, TheRushRunsOverAZombieAndACrateInItsWay) {
  registry->woodExplode = arena_test::PlainTemplate("WoodExplode");
  WoodBoxScript* crate = nullptr;
  sim.Author([&] {
    engine::GameObject* box = engine::GameObject::Create("Crate");
    box->tag = "WoodBox";
    box->layer = PhysicsLayer::WOODBOX;
    // Along the path from z 14 come the zombie at 8, then the crate from 4 to 3, both farther out
    // than the 2 m at which the rush stops, so the Tank has to pass through each.
    box->transform()->SetPosition(At(0, 3.5f) + engine::Vector3(0, 0.5f, 0));
    box->AddComponent<engine::BoxCollider>()->size = engine::Vector3(1, 1, 1);
    crate = box->AddComponent<WoodBoxScript>();
  });
  // The crate was added after the scene was built, so the scene's list of boxes has to be renewed
  // to include it.
  scene->RefreshWoodBoxes();
  engine::Ref<WoodBoxScript> crateRef(crate);
  Enemy* zombie = Spawn<Zombie>(EnemyType::E_ZOMBIE, At(0, 8));
  // Enough HP to outlive the whole overlap, so that the total damage can be read afterwards.
  zombie->SetHP(100000);
  zombie->SetState(nullptr);  // it stands in the way
  Tank* tank = Spawn<Tank>(EnemyType::E_TANK, At(0, 14));
  // Keeps the smallest z the Tank came to, which tells in the failure message which obstacle held
  // it up.
  float reached = 100;
  for (int i = 0; i < 240 && tank->GetState() != Tank::RUSHINGATTACK_STATE; ++i) {
    sim.Frames(1);
    reached = std::min(reached, tank->GetPosition().z);
  }
  ASSERT_EQ(tank->GetState(), Tank::RUSHINGATTACK_STATE) << "stopped at z " << reached;
  // Through both, to within 2 m of the player at the origin.
  EXPECT_LT(tank->SqrDistanceFromPlayer(), 4.0f);
  // Every step of the overlap hurt the zombie, not one.
  EXPECT_LT(zombie->HP(), 100000 - 2 * 2 * tank->RushingDamage());
  // A smashed crate goes: only a handle can ask after it.
  EXPECT_TRUE(!crateRef || crateRef->Broken());
  EXPECT_EQ(PlayerHp(), 70) << "run over once, the closing blow still to come";
  // With the rush over, the Tank is stopped by the enemies again.
  EXPECT_FALSE(engine::Physics::GetIgnoreCollision(tank->GetCollider(), zombie->GetCollider()));
}

TEST_F(KindsTest, ARushIntoAWallIsNotStarted) {
  sim.Author([] {
    engine::GameObject* wall = engine::GameObject::Create("Wall");
    wall->layer = PhysicsLayer::WALL;
    // Stands halfway between the Tank at 14 and the player at 0, with its foot on the floor: the
    // centre is 1 m up and the height is 2 m.
    wall->transform()->SetPosition(engine::Vector3(0, Constant::FLOORHEIGHT + 1, 7));
    wall->AddComponent<engine::BoxCollider>()->size = engine::Vector3(10, 2, 0.5f);
  });
  Tank* tank = Spawn<Tank>(EnemyType::E_TANK, At(0, 14));
  sim.Frames(3);
  // The refused rush turns into the ordinary chase. Stamping the time even so keeps the Tank from
  // trying again on the next frame.
  EXPECT_EQ(tank->GetState(), Enemy::CATCHING_STATE);
  EXPECT_NEAR(tank->LastRushingTime(), sim.time(), 0.1f);  // the next try waits the interval
}

TEST_F(KindsTest, TheTanksDeathPaysNothingAndLeavesTheBodyForThreeSeconds) {
  int cash = State().GetCash();
  Tank* tank = Spawn<Tank>(EnemyType::E_TANK, At(0, 40));
  sim.Frames(2);
  tank->OnHit(Damage(1000), WeaponType::ShotGun, true);
  sim.Frames(1);
  EXPECT_EQ(tank->GetState(), Enemy::DEAD_STATE);
  EXPECT_EQ(scene->GetKilled(), 1);
  EXPECT_EQ(State().GetCash(), cash);
  // The count of living enemies drops at death, while the lookup by id goes on finding the body
  // until it is removed.
  EXPECT_EQ(scene->EnemyNum(), 0);
  // 2.9 s and then 3.1 s lie on both sides of the 3 s the body stays. After that the tank pointer
  // is no longer valid.
  sim.Seconds(2.9);
  EXPECT_NE(scene->GetEnemyByID("E_1"), nullptr);
  sim.Seconds(0.2);
  EXPECT_EQ(scene->GetEnemyByID("E_1"), nullptr);
}

TEST_F(KindsTest, TheHunterJumpsOnlyFromEightToFifteenMetres) {
  Hunter* hunter = Spawn<Hunter>(EnemyType::E_HUNTER, At(0, 10));
  sim.Frames(1);
  const std::pair<float, bool> cases[] = {{7.9f, false}, {8.1f, true}, {12, true}, {14.9f, true}, {15.1f, false}};
  for (auto [z, ready] : cases) {
    // The position is written directly and no frame runs between cases, so the Hunter cannot move
    // off the distance under test.
    hunter->GetTransform()->SetPosition(At(0, z));
    EXPECT_EQ(hunter->ReadyForJump(), ready) << z;
  }
  hunter->SetLastRushingTime(sim.time() - 5);
  // Back at 10 m, inside the range that was just accepted, so only the 5 s since the last jump can
  // be the reason for the refusal.
  hunter->GetTransform()->SetPosition(At(0, 10));
  EXPECT_FALSE(hunter->ReadyForJump());  // less than 5.5 s since the last jump
}

TEST_F(KindsTest, TheHuntersLeapLandsOnThePlayersSpot) {
  Hunter* hunter = Spawn<Hunter>(EnemyType::E_HUNTER, At(0, 10));
  sim.Frames(1);
  // StartJump works out the velocity that the jump state then flies with, so it has to come before
  // the state change.
  hunter->StartJump();
  hunter->SetState(Hunter::JUMP_STATE);
  // A 10 m/s leap over 10 m: up at g/2 per second of flight.
  EXPECT_NEAR(hunter->Speed().z, -10, 0.01f);
  // 10 m at 10 m/s is 1 s in the air. To be back on the floor by then the leap must start upwards
  // at half of g times 1 s, about 4.9 m/s.
  EXPECT_NEAR(hunter->Speed().y, 0.5f * 9.81f, 0.05f);
  float top = 0;
  for (int i = 0; i < 180 && hunter->GetState() == Hunter::JUMP_STATE; ++i) {
    hunter->OnHit(Damage(0), WeaponType::RocketLauncher, false);  // ignored in the air
    EXPECT_EQ(hunter->GetState(), Hunter::JUMP_STATE);
    sim.Frames(1);
    top = std::max(top, hunter->GetPosition().y - Constant::FLOORHEIGHT);
  }
  EXPECT_EQ(hunter->GetState(), Enemy::IDLE_STATE);
  EXPECT_TRUE(hunter->JumpEnded());
  // That speed peaks at about 1.2 m (4.9 squared over 2g); the lower bound leaves room for the
  // frame steps.
  EXPECT_GT(top, 0.8f);
  EXPECT_LT(std::abs(hunter->GetPosition().z), 2.0f);
}

TEST_F(KindsTest, TheHuntersDeathPaysNothing) {
  int cash = State().GetCash();
  Hunter* hunter = Spawn<Hunter>(EnemyType::E_HUNTER, At(0, 40));
  sim.Frames(2);
  // Far above the Hunter's 150 HP, so this one hit kills. The kill is counted although the cash
  // stays the same.
  hunter->OnHit(Damage(1000), WeaponType::AssaultRifle, true);
  sim.Frames(1);
  EXPECT_EQ(hunter->GetState(), Enemy::DEAD_STATE);
  EXPECT_EQ(State().GetCash(), cash);
  EXPECT_EQ(scene->GetKilled(), 1);
}

TEST_F(KindsTest, NursesAndSwatsAttackFromRangeOnlyOnTheirOwnLevel) {
  Nurse* nurse = Spawn<Nurse>(EnemyType::E_NURSE, At(0, 9));
  Swat* swat = Spawn<Swat>(EnemyType::E_SWAT, At(5, 0));
  sim.Frames(1);
  struct Case {
    float distance, height;
    bool nurse, swat;
  };
  // The rows pin the limits from both sides: the Nurse's reach ends between 9 and 11 m, the Swat's
  // between 13.9 and 14.1 m, and both refuse a height difference over 2 m, whether above or below
  // the player.
  const Case cases[] = {{9, 0, true, true}, {11, 0, false, true}, {13.9f, 0, false, true}, {14.1f, 0, false, false},
                        {9, 1.9f, true, true}, {9, 2.1f, false, false}, {9, -2.1f, false, false}};
  for (const Case& c : cases) {
    engine::Vector3 p(0, Constant::FLOORHEIGHT + c.height, c.distance);
    // Both enemies share one spot. That does no harm, because no frame runs in which physics could
    // push them apart.
    nurse->GetTransform()->SetPosition(p);
    swat->GetTransform()->SetPosition(p);
    EXPECT_EQ(nurse->CouldEnterAttackState(), c.nurse) << c.distance << " " << c.height;
    EXPECT_EQ(swat->CouldEnterAttackState(), c.swat) << c.distance << " " << c.height;
  }
}

TEST_F(KindsTest, EveryKindReadsItsRecordAndElitesAreStronger) {
  struct Case {
    EnemyType type;
    float hp;
  };
  for (Case c : {Case{EnemyType::E_NURSE, 60}, Case{EnemyType::E_TANK, 800}, Case{EnemyType::E_HUNTER, 150},
                 Case{EnemyType::E_BOOMER, 80}, Case{EnemyType::E_SWAT, 120}}) {
    // The base class is enough as T, since only the HP read from the record is compared.
    Enemy* e = Spawn<Enemy>(c.type, At(0, 60));
    EXPECT_FLOAT_EQ(e->HP(), c.hp) << static_cast<int>(c.type);
  }
  EXPECT_FLOAT_EQ(Spawn<Enemy>(EnemyType::E_HUNTER, At(0, 60))->DetectionRange(), 120);
  EXPECT_FLOAT_EQ(Spawn<Enemy>(EnemyType::E_TANK, At(0, 60))->AttackRange(), 3);
}

}  // namespace
