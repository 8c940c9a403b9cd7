#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "arena/core/ProjectileScript.h"
#include "arena/core/Sniper.h"
#include "arena/core/Zombie.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "tests/arena/core/PlayerFixture.h"
#include "uikit/AutoRect.h"

using namespace Dunmarsh;

namespace {

// The lock-on launcher held by the player at the origin facing +z, under the third-person
// camera of a 960 x 640 screen; it locks once every 0.5 s while fire is held.
class SniperLocksTest : public arena_test::PlayerBattleTest {
 protected:
  void SetUp() override {
    PlayerBattleTest::SetUp();
    savedArea = Sniper::lockAreaRect;
    Sniper::lockAreaRect = AutoRect::AutoPos(engine::Rect(630, 300, 500, 250));
    registry->projectile = engine::Runtime::Current().BuildTemplate(
        [] { engine::GameObject::Create("Shot")->AddComponent<ProjectileScript>(); });
    sim.Seconds(3);  // the idle player's camera settles behind it at its normal field of view
    sniper = std::make_unique<Sniper>();
    sniper->SetAttackFrequency(0.5f);
    sniper->SetDamage(90);
    sniper->Init();
    camera = view->GetComponent<engine::Camera>();
  }
  void TearDown() override {
    sniper.reset();
    Sniper::lockAreaRect = savedArea;
    PlayerBattleTest::TearDown();
  }

  // A point of the lock area, by its share of the area's width and height (y up).
  engine::Vector3 AreaPoint(float u, float v) const {
    const engine::Rect& a = Sniper::lockAreaRect;
    return engine::Vector3(a.xMin() + u * a.width, a.yMin() + v * a.height, 0);
  }
  // The world point seen at screen point `screen`, `depth` along the view ray.
  engine::Vector3 Seen(const engine::Vector3& screen, float depth) const {
    engine::Ray ray = camera->ScreenPointToRay(screen);
    return ray.origin + ray.direction * depth;
  }
  // A zombie standing still (in no state) at `at`, its aimed bone at its feet.
  Enemy* ZombieAt(const engine::Vector3& at) {
    engine::GameObject* body = engine::GameObject::Instantiate(registry->enemy[0].get(), at, engine::Quaternion::identity());
    body->layer = PhysicsLayer::ENEMY;
    body->name = "E_" + std::to_string(scene->GetNextEnemyID());
    auto zombie = std::make_unique<Zombie>();
    zombie->Init(body);
    zombie->SetName(body->name);
    zombie->SetState(nullptr);
    Enemy* raw = zombie.get();
    scene->AddEnemy(std::move(zombie));
    return raw;
  }
  engine::GameObject* Solid(const char* name, int layer, const engine::Vector3& at, const engine::Vector3& size) {
    engine::GameObject* go = nullptr;
    sim.Author([&] {
      go = engine::GameObject::Create(name);
      go->layer = layer;
      go->transform()->SetPosition(at);
      go->AddComponent<engine::BoxCollider>()->size = size;
    });
    return go;
  }
  // Fire held for `seconds`: the shoot state's AutoAim every frame.
  void Hold(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) {
      sim.Frames(1);
      sniper->AutoAim(1.0f / 60);
    }
  }
  std::vector<engine::Transform*> Locks() {
    std::vector<engine::Transform*> out;
    for (const NearestEnemyInfo& lock : sniper->GetNearestEnemyInfoList()) out.push_back(lock.transform.get());
    return out;
  }
  static engine::Transform* Aimed(Enemy* e) { return e->GetAimedTransform(); }

  std::unique_ptr<Sniper> sniper;
  engine::Camera* camera = nullptr;
  engine::Rect savedArea;
};

TEST_F(SniperLocksTest, SixEnemiesOnScreenGiveFiveLocksOnePerIntervalNearestFirstNeverTwice) {
  // Placed far to near, so that the table's order is not the distance order.
  std::vector<Enemy*> byDistance(6);
  const float depths[] = {30, 26, 22, 18, 14, 10};
  for (int i = 0; i < 6; ++i)
    byDistance[static_cast<size_t>(5 - i)] = ZombieAt(Seen(AreaPoint(0.1f + 0.16f * i, 0.2f + 0.1f * i), depths[i]));
  sim.Frames(1);
  Hold(0.25f);
  EXPECT_TRUE(Locks().empty()) << "nothing before the first interval";
  for (size_t n = 1; n <= 5; ++n) {
    Hold(0.5f);
    std::vector<engine::Transform*> locks = Locks();
    ASSERT_EQ(locks.size(), n);
    EXPECT_EQ(locks.back(), Aimed(byDistance[n - 1])) << "lock " << n << " is the nearest not yet locked";
  }
  Hold(2);
  std::vector<engine::Transform*> locks = Locks();
  EXPECT_EQ(locks.size(), 5u);
  EXPECT_EQ(std::set<engine::Transform*>(locks.begin(), locks.end()).size(), 5u);
  EXPECT_TRUE(sniper->AimedTarget());
}

TEST_F(SniperLocksTest, AWallHidesAnEnemyAnotherEnemyDoesNot) {
  engine::Vector3 gun = player->GetTransform()->position();
  Enemy* walled = ZombieAt(Seen(AreaPoint(0.2f, 0.5f), 12));
  Enemy* front = ZombieAt(Seen(AreaPoint(0.7f, 0.5f), 14));
  // Straight behind the front one as the gun sees it.
  engine::Vector3 along = (front->GetPosition() - gun).normalized();
  Enemy* behind = ZombieAt(front->GetPosition() + along * 4);
  engine::Vector3 wallAt = gun + (walled->GetPosition() - gun) * 0.5f;
  Solid("Wall", PhysicsLayer::WALL, wallAt, engine::Vector3(1, 8, 0.3f));
  sim.Frames(1);
  ASSERT_GT(camera->WorldToScreenPoint(behind->GetPosition()).x, Sniper::lockAreaRect.xMin());
  Hold(2.25f);
  std::vector<engine::Transform*> locks = Locks();
  ASSERT_EQ(locks.size(), 2u);
  EXPECT_EQ(locks[0], Aimed(front));
  EXPECT_EQ(locks[1], Aimed(behind));
}

TEST_F(SniperLocksTest, WithNoEnemyTheNearestBoxIsLockedThroughOneMarkerAndOnlyOnce) {
  // The far box first, so that it is the nearest so far when the search meets it.
  engine::GameObject* farBox = Solid("WoodBox", PhysicsLayer::WOODBOX, Seen(AreaPoint(0.6f, 0.4f), 16), engine::Vector3(1, 1, 1));
  engine::GameObject* nearBox = Solid("WoodBox", PhysicsLayer::WOODBOX, Seen(AreaPoint(0.3f, 0.4f), 10), engine::Vector3(1, 1, 1));
  for (engine::GameObject* box : {nearBox, farBox}) box->tag = "WoodBox";
  scene->RefreshWoodBoxes();
  sim.Frames(1);
  Hold(0.75f);
  std::vector<engine::Transform*> locks = Locks();
  ASSERT_EQ(locks.size(), 1u);
  // The marker: a child of the nearer box, 0.6 above it, on the aim layer; the other box has none.
  ASSERT_EQ(nearBox->transform()->childCount(), 1);
  EXPECT_EQ(locks[0], nearBox->transform()->GetChild(0));
  EXPECT_EQ(locks[0]->gameObject()->layer, PhysicsLayer::WOODBOX_AIM);
  EXPECT_LT(engine::Vector3::Distance(locks[0]->position(), nearBox->transform()->position() + engine::Vector3(0, 0.6f, 0)),
            1e-3f);
  EXPECT_EQ(farBox->transform()->childCount(), 0);
  // A box that has a child is not locked again while a lock is held: the far box is next,
  // then nothing.
  Hold(0.5f);
  ASSERT_EQ(Locks().size(), 2u);
  EXPECT_EQ(Locks()[1]->parent(), farBox->transform());
  Hold(1);
  EXPECT_EQ(Locks().size(), 2u);
  // Letting go without a shot takes the markers away with the locks.
  sniper->StopFire();
  sim.Frames(1);
  EXPECT_TRUE(Locks().empty());
  EXPECT_EQ(nearBox->transform()->childCount(), 0);
  EXPECT_EQ(farBox->transform()->childCount(), 0);
  // An enemy in sight wins over the boxes.
  Enemy* zombie = ZombieAt(Seen(AreaPoint(0.5f, 0.6f), 20));
  sim.Frames(1);
  Hold(0.5f);
  ASSERT_EQ(Locks().size(), 1u);
  EXPECT_EQ(Locks()[0], Aimed(zombie));
}

TEST_F(SniperLocksTest, ReleasingFireSendsOneHomingShotPerLockAndDropsEveryLock) {
  Enemy* a = ZombieAt(Seen(AreaPoint(0.2f, 0.3f), 10));
  Enemy* b = ZombieAt(Seen(AreaPoint(0.5f, 0.5f), 12));
  Enemy* c = ZombieAt(Seen(AreaPoint(0.8f, 0.7f), 14));
  sim.Frames(1);
  Hold(1.75f);
  ASSERT_EQ(Locks().size(), 3u);
  sniper->Fire(0);
  EXPECT_TRUE(Locks().empty());
  EXPECT_FALSE(sniper->AimedTarget());
  sim.Frames(1);
  std::set<engine::Transform*> targets;
  int shots = 0;
  for (ProjectileScript* p : engine::GameObject::FindObjectsOfType<ProjectileScript>()) {
    ++shots;
    targets.insert(p->targetTransform.get());
    EXPECT_EQ(p->GunType(), WeaponType::Sniper);
    EXPECT_EQ(p->damage, 90);
  }
  EXPECT_EQ(shots, 3);
  EXPECT_EQ(targets, (std::set<engine::Transform*>{Aimed(a), Aimed(b), Aimed(c)}));
}

TEST_F(SniperLocksTest, ALockIsDroppedAtTheNextIntervalOnceItsTargetLeavesTheArea) {
  Enemy* stays = ZombieAt(Seen(AreaPoint(0.3f, 0.5f), 10));
  Enemy* leaves = ZombieAt(Seen(AreaPoint(0.6f, 0.5f), 12));
  sim.Frames(1);
  Hold(1.25f);
  ASSERT_EQ(Locks().size(), 2u);
  // Behind the player, thus behind the camera.
  leaves->GetObject()->transform()->SetPosition(player->GetTransform()->position() + engine::Vector3(0, 1, -10));
  Hold(0.5f);
  std::vector<engine::Transform*> locks = Locks();
  ASSERT_EQ(locks.size(), 1u);
  EXPECT_EQ(locks[0], Aimed(stays));
}

}  // namespace
