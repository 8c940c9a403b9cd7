/*
 * Plays battles against a real GameScene and follows enemies from spawn to removal: numbering,
 * rising from a grave, chasing, stagger, death, cash and finding a way round a wall. Tests spawn
 * zombies with the fixture, act on them through OnHit, SetHP or SetInGrave, and let `sim` advance
 * time; where single steps matter they call scene->DoLogic themselves. A lethal hit is followed by
 * a step before its results are checked, because the death is handled in the enemy's step. An
 * enemy pointer may be dangling once the table has dropped it, so later checks go by name or by
 * pooled body.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <tuple>
#include <vector>

#include "arena/core/EnemyState.h"
#include "arena/core/GameScene.h"
#include "arena/core/WayPointScript.h"
#include "engine/core/Clock.h"
#include "tests/arena/core/BattleFixture.h"

using namespace Dunmarsh;
using arena_test::BattleTest;

namespace {

// Records the messages a death sends.
class Listener : public engine::Behaviour {
  // The strings are the names a sender uses; the handlers' own names are free to differ from them.
  ENGINE_MESSAGES(Listener, engine::Behaviour, {"OnLoot", &Listener::Loot},
                  {"OnResetSpawnTrigger", &Listener::Reset})
 public:
  void Loot() { ++loots; }
  void Reset() { ++resets; }
  int loots = 0, resets = 0;
};

// An enemy whose step runs a test action.
class Scripted : public Enemy {
 public:
  // May stay empty, in which case DoLogic just counts. The action receives the enemy itself and so
  // can remove it in the middle of its step.
  std::function<void(Scripted&)> onStep;
  int steps = 0;
  // The count goes up before the action runs, so the first action already reads steps == 1.
  // Enemy's own logic is not called, which lets these enemies do without Init and without a body.
  void DoLogic(float) override {
    ++steps;
    if (onStep) onStep(*this);
  }
};

}  // namespace

// The expected values rise every third day. With n = (day - 1) / 3 in whole numbers, damage is 1 +
// 0.1n, health 1.3 to the power n and cash 1 + 0.05n. Day 10 gives n = 3, so 1.3, 2.197 and 1.15;
// day 31 gives n = 10. Days 3 and 4 stand on either side of the first rise.
TEST(DifficultyTest, FactorsByDay) {
  struct Row {
    int day;
    float damage, hp, cash;
  };
  for (const Row& r : {Row{1, 1, 1, 1}, Row{3, 1, 1, 1}, Row{4, 1.1f, 1.3f, 1.05f}, Row{10, 1.3f, 2.197f, 1.15f},
                       Row{31, 2.0f, 13.7858f, 1.5f}}) {
    GameScene scene;
    scene.CalculateDifficultyFactor(r.day);
    EXPECT_NEAR(scene.GetDifficultyDamageFactor(), r.damage, 1e-5) << r.day;
    // A wider tolerance than for the other two factors, as the largest expected value is a power
    // rounded to four places.
    EXPECT_NEAR(scene.GetDifficultyHpFactor(), r.hp, 1e-3) << r.day;
    EXPECT_NEAR(scene.GetDifficultyCashDropFactor(), r.cash, 1e-5) << r.day;
  }
}

TEST_F(BattleTest, BuildsPoolsPlayerAndAnEmptyTable) {
  EXPECT_EQ(scene->HitBloodObjectPool().Count(), 3);
  EXPECT_EQ(scene->GetEnemyPool(EnemyType::E_ZOMBIE).Count(), 10);
  EXPECT_EQ(scene->GetDeadBodyPool(EnemyType::E_ZOMBIE).Count(), 10);
  EXPECT_FALSE(scene->GetDeadBodyPool(EnemyType::E_TANK).IsInitialised());
  EXPECT_NE(engine::GameObject::Find("Zombies"), nullptr);
  ASSERT_NE(scene->GetPlayer()->PlayerObject(), nullptr);
  EXPECT_EQ(scene->GetPlayer()->PlayerObject()->name, "Player");
  EXPECT_EQ(scene->GetPlayer()->GetMaxHp(), 100);
  EXPECT_TRUE(scene->GetEnemies().empty());
  EXPECT_EQ(scene->PlayingState(), PlayingState::GamePlaying);
  EXPECT_EQ(scene->GetQuest(), nullptr);
  // The fixture places no spawn trigger, and having none must not read as all of them being done.
  EXPECT_FALSE(scene->TriggersAllMaxSpawned());
}

TEST_F(BattleTest, EnemiesAreNumberedFromOneInEveryBattle) {
  EXPECT_EQ(SpawnZombie(At(0, 20))->Name(), "E_1");
  EXPECT_EQ(SpawnZombie(At(0, 25))->Name(), "E_2");
  EXPECT_NE(scene->GetEnemyByID("E_2"), nullptr);
  EXPECT_EQ(scene->GetEnemyByID("E_3"), nullptr);
  // This gives the app another scene, so the check goes through App() and not through the
  // fixture's `scene`.
  App()->CreateScene();
  EXPECT_EQ(App()->GetGameScene()->GetNextEnemyID(), 1);
}

// The scene's walk over its table has to survive removals made by a step, that of the stepping
// enemy included. Afterwards made[0] and made[2] may point at freed enemies, so only made[1] is
// read.
TEST_F(BattleTest, AnEnemyMayLeaveTheTableDuringItsOwnStep) {
  std::vector<Scripted*> made;
  for (const char* key : {"E_1", "E_2", "E_3"}) {
    auto e = std::make_unique<Scripted>();
    e->SetName(key);
    made.push_back(e.get());
    scene->AddEnemy(std::move(e));
  }
  // E_1 removes itself and E_3; E_2 still steps, E_3 no more.
  made[0]->onStep = [this](Scripted& self) {
    scene->RemoveEnemy(self.Name());
    scene->RemoveEnemy("E_3");
    EXPECT_EQ(self.steps, 1);  // still alive while its step runs
  };
  scene->DoLogic(0.016f);
  EXPECT_EQ(made[1]->steps, 1);
  ASSERT_EQ(scene->GetEnemies().size(), 1u);
  EXPECT_NE(scene->GetEnemyByID("E_2"), nullptr);
}

TEST_F(BattleTest, HitsTakeTwiceTheDamageScaledByTheAvatar) {
  struct Row {
    AvatarType avatar;
    float lost;
  };
  // Damage 10 doubled is 20, the Human's loss. The Marine's 24 is that times 1.2, and EnegyArmor's
  // 40 is that times 2.
  for (const Row& r : {Row{AvatarType::Human, 20}, Row{AvatarType::Marine, 24}, Row{AvatarType::EnegyArmor, 40}}) {
    scene->GetPlayer()->SetAvatarType(r.avatar);
    // A new enemy for each row, so that neither lost health nor a stagger carries over from the
    // row before.
    Enemy* e = SpawnZombie(At(0, 30));
    float before = e->HP();
    DamageProperty dp;
    dp.damage = 10;
    e->OnHit(dp, WeaponType::AssaultRifle, false);
    EXPECT_FLOAT_EQ(before - e->HP(), r.lost);
    EXPECT_EQ(dp.damage, 10) << "the caller's record is left alone";
    EXPECT_EQ(e->GetState(), Enemy::GOTHIT_STATE);
  }
}

TEST_F(BattleTest, AnEnemyInItsGraveIgnoresHitsAndDiesThereWhenHealthIsGone) {
  Enemy* e = SpawnZombie(At(0, 30));
  e->SetInGrave(true);
  EXPECT_NEAR(e->GetPosition().y, Constant::FLOORHEIGHT - 2, 1e-3);
  float hp = e->HP();
  e->OnHit(DamageProperty{{}, 100}, WeaponType::AssaultRifle, true);
  EXPECT_EQ(e->HP(), hp);
  EXPECT_EQ(e->GetState(), Enemy::GRAVEBORN_STATE);
  sim.Seconds(0.5);
  // From 2 below the floor to 1 below in half a second: the body climbs about 2 units a second, so
  // a whole rise takes about one second.
  EXPECT_NEAR(e->GetPosition().y, Constant::FLOORHEIGHT - 1, 0.1);
  // SetHP goes round OnHit, which has no effect on a body in its grave. The next step finds no
  // health left and must end the rise on the spot, with y unchanged.
  e->SetHP(0);
  float y = e->GetPosition().y;
  sim.Frames(1);
  EXPECT_EQ(e->GetState(), Enemy::DEAD_STATE);
  EXPECT_EQ(e->GetPosition().y, y);
}

TEST_F(BattleTest, RisesChasesStaggersAndChasesAgain) {
  Enemy* e = SpawnZombie(At(0, 20));
  e->SetInGrave(true);
  sim.Seconds(1.1);
  EXPECT_NE(e->GetState(), Enemy::GRAVEBORN_STATE);
  // While rising, a body has to be on a layer that passes through the floor; once up it must be
  // back on ENEMY.
  EXPECT_EQ(e->GetObject()->layer, PhysicsLayer::ENEMY);
  sim.Seconds(1);
  EXPECT_EQ(e->GetState(), Enemy::CATCHING_STATE);
  float z = e->GetPosition().z;
  sim.Seconds(1);
  EXPECT_LT(e->GetPosition().z, z - 1) << "walks toward the player at the origin";
  e->OnHit(DamageProperty{{}, 1}, WeaponType::AssaultRifle, false);
  EXPECT_EQ(e->GetState(), Enemy::GOTHIT_STATE);
  sim.Seconds(0.6);
  EXPECT_EQ(e->GetState(), Enemy::CATCHING_STATE);
}

TEST_F(BattleTest, DeathPaysTheDaysCashSendsItsMessagesAndLeavesAfterThreeSeconds) {
  // At the first day's factor of 1 the payment would be a plain 50, and neither the scaling nor
  // the cut to whole cash would show.
  scene->SetDifficultyCashDropFactor(1.05f);
  Listener* spawnPoint = nullptr;
  sim.Author([&] { spawnPoint = engine::GameObject::Create("Spawn")->AddComponent<Listener>(); });
  Enemy* e = SpawnZombie(At(0, 30));
  // The two messages go to different objects: OnResetSpawnTrigger to the spawn point, OnLoot to
  // the enemy's own body. Two listeners show that each arrives at its target, and once only.
  Listener* own = e->GetObject()->AddComponent<Listener>();
  e->SetSpawn(spawnPoint);
  int cash = State().GetCash();
  e->OnHit(DamageProperty{{}, 1000}, WeaponType::AssaultRifle, false);
  sim.Frames(1);
  EXPECT_EQ(State().GetCash(), cash + 52);  // 50 x 1.05, truncated
  EXPECT_EQ(spawnPoint->resets, 1);
  EXPECT_EQ(own->loots, 1);
  EXPECT_EQ(scene->GetKilled(), 1);
  // SpawnZombie fills the table without raising this count, while a death lowers it, so one kill
  // takes it from 0 to -1.
  EXPECT_EQ(scene->EnemyNum(), -1);
  EXPECT_EQ(e->GetObject()->layer, PhysicsLayer::DEADBODY);
  EXPECT_TRUE(sim.log().Contains("--------EnemyDead------"));
  engine::GameObject* body = e->GetObject();
  // 2.9 s and then 0.2 s more put the two lookups on either side of the three seconds.
  sim.Seconds(2.9);
  EXPECT_NE(scene->GetEnemyByID("E_1"), nullptr);
  sim.Seconds(0.2);
  EXPECT_EQ(scene->GetEnemyByID("E_1"), nullptr);
  EXPECT_FALSE(body->activeSelf()) << "back in its pool";
}

TEST_F(BattleTest, CashStaysWithinItsLimit) {
  // Adding the whole limit fills the purse whatever it held before, so the kill that follows has
  // no room left to pay into.
  State().AddCash(GameState::kMaxCash);
  Enemy* e = SpawnZombie(At(0, 30));
  e->SetHP(0);
  sim.Frames(1);
  EXPECT_EQ(State().GetCash(), GameState::kMaxCash);
}

TEST_F(BattleTest, ACriticalKillBurstsAnOrdinaryZombieButNotAnElite) {
  Enemy* plain = SpawnZombie(At(-10, 30));
  Enemy* elite = SpawnZombie(At(10, 30), true);
  plain->OnHit(DamageProperty{{}, 1000}, WeaponType::ShotGun, true);
  elite->OnHit(DamageProperty{{}, 1000}, WeaponType::ShotGun, true);
  // Fetched before the frame, because the burst takes `plain` out of the table in that frame while
  // the pooled body lives on.
  engine::GameObject* plainBody = plain->GetObject();
  sim.Frames(1);
  EXPECT_EQ(scene->GetEnemyByID("E_1"), nullptr) << "burst: gone at once";
  EXPECT_FALSE(plainBody->activeSelf());
  // The suffix tells spawned copies from the templates, which are named Head and DeadBlood.
  EXPECT_NE(engine::GameObject::Find("Head(Clone)"), nullptr);
  EXPECT_NE(engine::GameObject::Find("DeadBlood(Clone)"), nullptr);
  ObjectPool& bodies = scene->GetDeadBodyPool(EnemyType::E_ZOMBIE);
  int active = 0;
  // The pool holds its ten bodies from the start, so its size says nothing about use; the active
  // ones have to be counted.
  for (int i = 0; i < bodies.Count(); ++i) active += bodies.ObjectAt(i)->activeSelf() ? 1 : 0;
  EXPECT_EQ(active, 1);
  ASSERT_NE(scene->GetEnemyByID("E_2"), nullptr);
  EXPECT_TRUE(elite->GetObject()->GetComponent<engine::Animation>()->IsPlaying("Death01"));
}

TEST_F(BattleTest, AnEnemyBelowTheWorldDiesOnceAndCountsWhateverItsState) {
  for (bool rising : {false, true}) {
    Enemy* e = SpawnZombie(At(0, 30));
    const std::string name = e->Name();  // the enemy is gone by the last check
    if (rising) e->SetInGrave(true);  // a rising body ignores every hit
    e->GetTransform()->SetPosition(engine::Vector3(0, 9980, 30));
    // Read again on each pass, since the second pass starts with the first one's kill already
    // counted.
    int killed = scene->GetKilled();
    // Three single steps with no frame in between: the first takes the health, by the second the
    // enemy is dead, and the third must change nothing, or the kill would be counted again.
    scene->DoLogic(0.016f);
    EXPECT_LE(e->HP(), 0) << rising;
    EXPECT_TRUE(sim.log().Contains("Remove Kill~~~~~~~~~~~~~~~" + e->Name())) << rising;
    scene->DoLogic(0.016f);
    EXPECT_EQ(e->GetState(), Enemy::DEAD_STATE) << rising;
    float hp = e->HP();
    scene->DoLogic(0.016f);
    EXPECT_EQ(e->HP(), hp) << "a dead body is not killed again";
    EXPECT_EQ(scene->GetKilled(), killed + 1) << rising;
    sim.Seconds(3.1);
    EXPECT_EQ(scene->GetEnemyByID(name), nullptr) << rising;
  }
}

TEST_F(BattleTest, NothingKnocksARisingBodyBackIntoTheGround) {
  Enemy* e = SpawnZombie(At(0, 30));
  e->SetInGrave(true);
  sim.Frames(2);
  // A heavy head thrown down onto it, as a burst next to a grave throws one.
  sim.Author([&] {
    engine::GameObject* head = engine::GameObject::Create("Head");
    head->transform()->SetPosition(e->GetPosition() + engine::Vector3(0, 2.6f, 0));
    head->AddComponent<engine::SphereCollider>()->radius = 0.3f;
    auto* rb = head->AddComponent<engine::Rigidbody>();
    rb->mass = 50;
    rb->SetVelocity(engine::Vector3(0, -30, 0));
  });
  // About half a second longer than an undisturbed rise, so a body still in its grave by then has
  // been held back.
  sim.Seconds(1.5);
  EXPECT_NE(e->GetState(), Enemy::GRAVEBORN_STATE) << "still rising at " << e->GetPosition().y;
  EXPECT_GE(e->GetPosition().y, Constant::FLOORHEIGHT - 0.5f);
  EXPECT_EQ(e->GetObject()->layer, PhysicsLayer::ENEMY);
}

TEST_F(BattleTest, AnEnemyThatCannotSeeThePlayerTakesTheWayPointsAfterItsCheck) {
  // A wall between the player at the origin and the enemy; way points round its west end.
  std::vector<WayPointScript*> wps;
  sim.Author([&] {
    engine::GameObject* wall = engine::GameObject::Create("Wall");
    wall->layer = PhysicsLayer::WALL;
    wall->transform()->SetPosition(At(0, 10) + engine::Vector3(0, 1.5f, 0));
    // The wall covers x from -10 to 10 at z = 10, so the straight line from (0, 20) to the origin
    // runs into it. Both way points, at x = -14, lie four units past its end, one on each side of
    // it.
    wall->AddComponent<engine::BoxCollider>()->size = engine::Vector3(20, 3, 1);
    for (auto [name, x, z] : std::vector<std::tuple<const char*, float, float>>{{"North", -14, 16}, {"South", -14, 4}}) {
      engine::GameObject* wp = engine::GameObject::Create(name);
      wp->tag = TagName::WAYPOINT;
      wp->transform()->SetPosition(At(x, z) + engine::Vector3(0, 0.5f, 0));
      wps.push_back(wp->AddComponent<WayPointScript>());
    }
  });
  // Linked after the loop, when both components exist, and in both directions.
  wps[0]->nodes.emplace_back(wps[1]);
  wps[1]->nodes.emplace_back(wps[0]);
  Enemy* e = SpawnZombie(At(0, 20));
  sim.Seconds(1.5);
  ASSERT_EQ(scene->GetPlayer()->NearestWayPoint(), wps[1]) << "the player's nearest way point in sight";
  EXPECT_EQ(e->GetState(), Enemy::CATCHING_STATE);
  EXPECT_NEAR(e->LastTarget().x, 0, 1e-3) << "walks straight at first";
  // With the 1.5 s before, this makes 10.5 s, just past the ten-second check.
  sim.Seconds(9);
  // Past its ten-second check the blocked straight line is given up for the route north, south.
  EXPECT_NEAR(e->LastTarget().x, -14, 1e-3);
  sim.Seconds(14);
  // Round the wall's end it sees the player and comes straight on.
  EXPECT_LT(engine::Vector3::Distance(e->GetPosition(), At(0, 0)), 10);
  // The wall's south face is at z = 9.5, so a z under 8 means that the enemy really got past it.
  EXPECT_LT(e->GetPosition().z, 8);
}
