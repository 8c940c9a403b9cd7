#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "arena/core/AssaultRifle.h"
#include "arena/core/GrenadeRifle.h"
#include "arena/core/ProjectileScript.h"
#include "arena/core/ShotGun.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "tests/arena/core/BattleFixture.h"

using namespace Dunmarsh;
using arena_test::BattleTest;

namespace {

// The player stands at the origin facing +z; no camera, so the rifles aim along its forward
// direction from 0.5 above it.
class CombatTest : public BattleTest {
 protected:
  template <class T>
  std::unique_ptr<T> Bound(const char* name) {
    auto w = std::make_unique<T>();
    w->SetName(name);
    w->LoadConfig();
    w->Init();
    return w;
  }
  // A zombie `distance` ahead, `degrees` off the player's forward axis, with a deep store of
  // health so that hits only count down.
  Enemy* ZombieAt(float distance, float degrees) {
    float a = degrees * 3.14159265f / 180;
    Enemy* e = SpawnZombie(At(distance * std::sin(a), distance * std::cos(a)));
    e->SetState(Enemy::IDLE_STATE);
    e->SetHP(100000);
    return e;
  }
};

TEST_F(CombatTest, TheShotgunConeAndRangeBands) {
  // Winchester 1200: range 4, accuracy 50, damage 30 (60 off an enemy's health per hit).
  auto gun = Bound<ShotGun>("Winchester 1200");
  struct Case {
    float distance, degrees;
    double rate;  // share of blasts that hit
  };
  const Case cases[] = {{3, 0, 1},    {3, 29, 1},   {3, 31, 0},     {3, 180, 0},  {3, 90, 0},
                        {6, 0, 0.5},  {10, 0, 0.25}, {14, 0, 0.125}, {17, 0, 0}};
  for (const Case& c : cases) {
    engine::Random::InitState(3);
    Enemy* e = ZombieAt(c.distance, c.degrees);
    const int blasts = 400;
    for (int i = 0; i < blasts; ++i) gun->Fire(0);
    double rate = (100000 - e->HP()) / 60 / blasts;
    EXPECT_NEAR(rate, c.rate, 0.06) << c.distance << " m at " << c.degrees << " degrees";
    scene->RemoveEnemy(e->Name());
    sim.Frames(1);
  }
  EXPECT_TRUE(ShotGun::InsideCone(engine::Vector3(0, 0, 1)));  // straight ahead: x = 0
  EXPECT_FALSE(ShotGun::InsideCone(engine::Vector3(0, 0, 0)));
}

TEST_F(CombatTest, TheRifleAlwaysHitsWithinRangeAndBeyondItByAccuracy) {
  // M4: range 10, accuracy 50, damage 10 (20 per hit).
  auto gun = Bound<AssaultRifle>("M4");
  struct Case {
    float distance;
    double rate;
  };
  for (Case c : {Case{8, 1}, Case{20, 0.5}}) {
    engine::Random::InitState(5);
    Enemy* e = ZombieAt(c.distance, 0);
    sim.Frames(1);
    const int shots = 400;
    for (int i = 0; i < shots; ++i) gun->Fire(0);
    EXPECT_NEAR((100000 - e->HP()) / 20 / shots, c.rate, 0.06) << c.distance;
    e->GetObject()->SetActive(false);
    scene->RemoveEnemy(e->Name());
    sim.Frames(1);
  }
  // With no accuracy, a shot beyond range never lands.
  gun->SetAccuracy(0);
  Enemy* e = ZombieAt(20, 0);
  sim.Frames(1);
  for (int i = 0; i < 100; ++i) gun->Fire(0);
  EXPECT_EQ(e->HP(), 100000);
}

TEST_F(CombatTest, ABlastHitsFullyWithinHalfItsRadiusAndHalfAsHardToTheEdgeOnce) {
  ProjectileScript* rocket = nullptr;
  sim.Author([&] {
    engine::GameObject* go = engine::GameObject::Create("Rocket");
    go->transform()->SetPosition(At(0, 30));
    rocket = go->AddComponent<ProjectileScript>();
  });
  rocket->damage = 10;
  rocket->explodeRadius = 4;
  rocket->SetGunType(WeaponType::RocketLauncher);
  Enemy* nearHalf = SpawnZombie(At(1.96f, 30));
  Enemy* atHalf = SpawnZombie(At(-2.0f, 30));
  Enemy* atEdge = SpawnZombie(At(0, 34));
  for (Enemy* e : {nearHalf, atHalf, atEdge}) {
    e->SetState(Enemy::IDLE_STATE);
    e->SetHP(1000);
  }
  rocket->Explode();
  rocket->Explode();  // a second contact in the same step blasts nothing more
  EXPECT_FLOAT_EQ(nearHalf->HP(), 1000 - 2 * 10);
  EXPECT_FLOAT_EQ(atHalf->HP(), 1000 - 2 * 5);
  EXPECT_FLOAT_EQ(atEdge->HP(), 1000);
  EXPECT_TRUE(rocket->Exploded());
}

// A grenade rifle whose load the test sets (the kind keeps no class counter to set it through).
class TestGrenadeRifle : public GrenadeRifle {
 public:
  void Load(int n) { bulletCount = n; }
};

TEST_F(CombatTest, TheGrenadeRifleLobsOneGrenadePerIntervalWhileLoaded) {
  registry->projectile = engine::Runtime::Current().BuildTemplate(
      [] { engine::GameObject::Create("Grenade")->AddComponent<ProjectileScript>(); });
  sim.Author([] {
    engine::GameObject* wall = engine::GameObject::Create("Wall");
    wall->layer = PhysicsLayer::WALL;
    wall->transform()->SetPosition(At(0, 20));
    wall->AddComponent<engine::BoxCollider>()->size = engine::Vector3(40, 20, 1);
  });
  sim.Frames(1);
  TestGrenadeRifle gun;
  gun.Init();
  auto grenades = [] { return engine::GameObject::FindObjectsOfType<ProjectileScript>(); };

  gun.Fire(0);  // 1.5 s have not passed since the start
  EXPECT_TRUE(grenades().empty());
  sim.Seconds(1.6);
  gun.Fire(0);
  auto shot = grenades();
  ASSERT_EQ(shot.size(), 1u);
  ProjectileScript* g = shot[0];
  EXPECT_EQ(g->GunType(), WeaponType::GrenadeRifle);
  EXPECT_FLOAT_EQ(g->explodeRadius, 5);
  EXPECT_FLOAT_EQ(g->flySpeed, 50);
  EXPECT_FLOAT_EQ(g->hitForce, 10);
  EXPECT_FLOAT_EQ(gun.GetLastShootTime(), engine::Time::time());
  // Aimed at the wall's face from 0.5 above the player, the height doubled; the grenade starts
  // 0.5 above the gun (the player here: no model) and 0.1 towards that point, facing back.
  engine::Vector3 from = scene->GetPlayer()->GetTransform()->position();
  engine::Vector3 aim(0, 2 * (Constant::FLOORHEIGHT + 0.5f), 19.5f);
  engine::Vector3 d = (aim - from).normalized();
  engine::Vector3 start = from + engine::Vector3(0, 0.5f, 0) + d * 0.1f;
  EXPECT_NEAR((g->transform()->position() - start).magnitude(), 0, 1e-3);
  EXPECT_NEAR((g->transform()->forward() + d).magnitude(), 0, 1e-3);

  gun.Fire(0);  // within the interval
  EXPECT_EQ(grenades().size(), 1u);
  sim.Seconds(1.6);
  gun.Load(0);
  gun.Fire(0);  // empty
  EXPECT_EQ(grenades().size(), 1u);
  gun.Load(3);
  gun.Fire(0);
  EXPECT_EQ(grenades().size(), 2u);
}

}  // namespace
