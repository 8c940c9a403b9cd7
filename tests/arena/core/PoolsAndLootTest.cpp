/*
 * Checks the object pool, item drops, breakable crates and enemy triggers, from the reuse of
 * single objects up to a trigger spawning enemies in a battle. The pool tests need only a
 * simulation, while the others run in a battle scene with a registry of templates. Random parts
 * are either fed a fixed roll or started from a fixed seed, and results are often counted as
 * objects in the scene. Frames are run where spawning, movement or destruction needs them.
 */
#include <gtest/gtest.h>

#include "arena/core/EnemySpawnScript.h"
#include "arena/core/ItemScript.h"
#include "arena/core/LootManagerScript.h"
#include "arena/core/ObjectPool.h"
#include "arena/core/TriggerScript.h"
#include "arena/core/WoodBoxScript.h"
#include "engine/core/Random.h"
#include "tests/arena/core/BattleFixture.h"

using namespace Dunmarsh;
using arena_test::BattleTest;

namespace {

int CountNamed(const std::string& name) {
  int n = 0;
  // An object marked for destruction can still be listed until the frame ends, so it is left out
  // of the count.
  for (engine::GameObject* go : engine::GameObject::All()) n += go->name == name && !go->IsDestroying() ? 1 : 0;
  return n;
}

}  // namespace

TEST(ObjectPoolTest, ReusesGrowsAndExpires) {
  engine::testing::Sim sim;
  const engine::GameObject* prefab = sim.rt().BuildTemplate([] { engine::GameObject::Create("Blood"); });
  ObjectPool pool;
  // Three objects are made in advance and start inactive; each one handed out may live 0.4 s.
  sim.Author([&] { pool.Init("HitBlood", prefab, 3, 0.4f); });
  ASSERT_EQ(pool.Count(), 3);
  EXPECT_EQ(pool.Folder()->name, "HitBlood");
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(pool.ObjectAt(i)->activeSelf());

  for (int i = 0; i < 3; ++i) pool.CreateObject(engine::Vector3(), engine::Quaternion::identity());
  // The first three calls used up the prepared objects, so this one makes the pool grow. The new
  // object goes to the end, at index 3, with the same name and folder as the others.
  engine::GameObject* fourth = pool.CreateObject(engine::Vector3(1, 2, 3), engine::Quaternion::Euler(0, 90, 0));
  ASSERT_EQ(pool.Count(), 4);
  EXPECT_EQ(fourth, pool.ObjectAt(3));
  EXPECT_EQ(fourth->name, pool.ObjectAt(0)->name);
  EXPECT_EQ(fourth->transform()->position(), engine::Vector3(1, 2, 3));
  EXPECT_EQ(fourth->transform()->parent(), pool.Folder()->transform());

  sim.Seconds(0.3);
  // At 0.3 s the objects are younger than 0.4 s and survive this call; at 0.5 s the next call
  // switches off all four. They stay in the pool for reuse, so the count remains 4.
  pool.AutoDestruct();
  EXPECT_TRUE(fourth->activeSelf());
  sim.Seconds(0.2);
  pool.AutoDestruct();
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(pool.ObjectAt(i)->activeSelf());
  // All four are free again, and the search for a free object starts at index 0.
  EXPECT_EQ(pool.CreateObject(engine::Vector3(), engine::Quaternion::identity()), pool.ObjectAt(0));
  EXPECT_EQ(pool.Count(), 4);
}

TEST(ObjectPoolTest, AnEmptyOrUnsetPoolHandsOutNothing) {
  engine::testing::Sim sim;
  ObjectPool unset, empty;
  // A size of 3 does not help without a prefab: there is nothing to copy, so the pool stays empty.
  // Both pools answer with null, which callers have to expect.
  sim.Author([&] { empty.Init("Empty", nullptr, 3, 0); });
  EXPECT_EQ(unset.CreateObject(engine::Vector3(), engine::Quaternion::identity()), nullptr);
  EXPECT_EQ(empty.CreateObject(engine::Vector3(), engine::Quaternion::identity()), nullptr);
}

TEST(ObjectPoolTest, ALifeOfZeroNeverExpires) {
  engine::testing::Sim sim;
  const engine::GameObject* prefab = sim.rt().BuildTemplate([] { engine::GameObject::Create("Zombie"); });
  ObjectPool pool;
  sim.Author([&] { pool.Init("Zombies", prefab, 1, 0); });
  engine::GameObject* z = pool.CreateObject(engine::Vector3(), engine::Quaternion::identity());
  sim.Seconds(100);
  // A life of 0 means no limit. Read as a duration, it would make this call switch the object off
  // at once.
  pool.AutoDestruct();
  EXPECT_TRUE(z->activeSelf());
}

class LootTest : public BattleTest {
 protected:
  // Fills the two tables in parallel from index 0, so an item and its weight share an index. The
  // list must not be longer than the component's tables. dropRate is the chance that a call to
  // OnLoot drops something at all; the weights then decide what it is.
  LootManagerScript* Dropper(float dropRate, std::initializer_list<std::pair<ItemType, float>> table) {
    LootManagerScript* loot = nullptr;
    sim.Author([&] {
      engine::GameObject* go = engine::GameObject::Create("Dropper");
      go->transform()->SetPosition(At(5, 5));
      loot = go->AddComponent<LootManagerScript>();
    });
    loot->dropRate = dropRate;
    size_t i = 0;
    for (auto& [type, weight] : table) {
      loot->itemTables[i] = type;
      loot->rateTables[i] = weight;
      ++i;
    }
    return loot;
  }
  void SetUp() override {
    BattleTest::SetUp();
    // Only the health item gets a template here, so asking for a Power item returns null.
    registry->itemHP = engine::Runtime::Current().BuildTemplate(
        [] { engine::GameObject::Create("ItemHP")->AddComponent<ItemScript>(); });
    sim.Frames(1);
  }
};

TEST_F(LootTest, WeightsPickTheFirstPositiveEntryThatHoldsTheRoll) {
  // The weights add up from left to right: Hp holds rolls up to 0.2, Power has no share, and Gold
  // holds those from 0.2 to 0.5. So 0.1 gives index 0, 0.25 gives index 2, and 0.6 lies beyond the
  // total and gives -1, no item.
  LootManagerScript* loot = Dropper(1, {{ItemType::Hp, 0.2f}, {ItemType::Power, 0}, {ItemType::Gold, 0.3f}});
  EXPECT_EQ(loot->PickItem(0.1f), 0);
  EXPECT_EQ(loot->PickItem(0.25f), 2);
  EXPECT_EQ(loot->PickItem(0.6f), -1);
}

TEST_F(LootTest, DropsByChanceAndTheNerdFindsMore) {
  struct Row {
    AvatarType avatar;
    int low, high;  // drops of 1000 rolls at dropRate 0.5
  };
  for (const Row& r : {Row{AvatarType::Human, 450, 550}, Row{AvatarType::Nerd, 600, 700}}) {
    // Both avatars start from the same seed, so the counts are repeatable and the difference
    // between the rows comes from the avatar.
    engine::Random::InitState(7);
    State().SetAvatar(r.avatar);
    // With a single item of weight 1 the choice of item does not fail, so the number of drops
    // measures the drop chance alone: about 500 of 1000 for the human.
    LootManagerScript* loot = Dropper(0.5f, {{ItemType::Hp, 1}});
    // Items dropped for the previous row are still in the scene, so only the difference counts.
    int before = CountNamed("ItemHP(Clone)");
    for (int i = 0; i < 1000; ++i) loot->OnLoot();
    int drops = CountNamed("ItemHP(Clone)") - before;
    EXPECT_GE(drops, r.low);
    EXPECT_LE(drops, r.high);
  }
}

TEST_F(LootTest, ItemsLandAboveTheFloorAndSomeKindsDropNothing) {
  // The table can stay empty because SpawnItem is told the kind directly and rolls nothing.
  LootManagerScript* loot = Dropper(1, {});
  engine::GameObject* hp = loot->SpawnItem(ItemType::Hp);
  ASSERT_NE(hp, nullptr);
  EXPECT_NEAR(hp->transform()->position().y, Constant::FLOORHEIGHT + 1, 1e-3);
  EXPECT_EQ(hp->GetComponent<ItemScript>()->itemType, ItemType::Hp);
  EXPECT_EQ(loot->SpawnItem(ItemType::Random), nullptr);
  EXPECT_EQ(loot->SpawnItem(ItemType::Power), nullptr) << "no template in this registry";
}

TEST_F(LootTest, APickUpSinksToItsLowPointAndIsCollectedByThePlayer) {
  engine::GameObject* item = Dropper(1, {})->SpawnItem(ItemType::Hp);
  item->transform()->SetPosition(At(5, 5) + engine::Vector3(0, 3, 0));
  sim.Frames(1);
  // The item starts 3 above its spawn height; twelve seconds are enough for it to come down and
  // stay between 1 and 1.2 above the floor.
  sim.Seconds(12);
  float y = item->transform()->position().y - Constant::FLOORHEIGHT;
  EXPECT_GE(y, 1 - 1e-3);
  EXPECT_LE(y, 1.2 + 1e-3);

  // The test's template carries no collider, so a trigger is added now; moving the player onto the
  // item then makes the contact that collects it.
  auto* sphere = item->AddComponent<engine::SphereCollider>();
  sphere->isTrigger = true;
  scene->GetPlayer()->PlayerObject()->transform()->SetPosition(item->transform()->position() - engine::Vector3(0, 1, 0));
  sim.Frames(3);
  EXPECT_EQ(CountNamed("ItemHP(Clone)"), 0);
}

TEST_F(BattleTest, ACrateBreaksOnceAndRollsOneDrop) {
  registry->woodExplode = arena_test::PlainTemplate("WoodExplode");
  WoodBoxScript* box = nullptr;
  struct Counter : engine::Behaviour {
    // Registers Loot under the message name "OnLoot", so this component on the crate's own object
    // receives the message that a loot manager would, and counts it.
    ENGINE_MESSAGES(Counter, engine::Behaviour, {"OnLoot", &Counter::Loot})
    void Loot() { ++loots; }
    int loots = 0;
  };
  Counter* counter = nullptr;
  sim.Author([&] {
    engine::GameObject* go = engine::GameObject::Create("WoodBox");
    box = go->AddComponent<WoodBoxScript>();
    counter = go->AddComponent<Counter>();
  });
  // Two hits add up to 8 and leave the crate whole; the third makes 12 and breaks it.
  box->OnHit(4);
  box->OnHit(4);
  EXPECT_FALSE(box->Broken());
  box->OnHit(4);
  // The object lives until the frame ends, so this hit still reaches the broken crate. It must not
  // cause a second drop or explosion.
  box->OnHit(40);  // a second weapon in the same frame
  EXPECT_TRUE(box->Broken());
  EXPECT_EQ(counter->loots, 1);
  EXPECT_EQ(CountNamed("WoodExplode(Clone)"), 1);
  sim.Frames(1);
  EXPECT_EQ(engine::GameObject::Find("WoodBox"), nullptr);
}

TEST_F(BattleTest, ATriggerSpawnsWhenThePlayerComesAndTopsUpBelowItsMinimum) {
  TriggerScript* trigger = nullptr;
  std::vector<EnemySpawnScript*> points;
  // The seed fixes which spawn points stay enabled, so the checks below see the same choice on
  // each run.
  engine::Random::InitState(3);
  sim.Author([&] {
    for (int i = 0; i < 4; ++i) {
      engine::GameObject* p = engine::GameObject::Create("Spawn" + std::to_string(i));
      p->transform()->SetPosition(At(10.0f * static_cast<float>(i) - 15, 40));
      points.push_back(p->AddComponent<EnemySpawnScript>());
    }
    engine::GameObject* t = engine::GameObject::Create("Trigger");
    t->transform()->SetPosition(At(0, 3));
    trigger = t->AddComponent<TriggerScript>();
  });
  trigger->radius = 5;
  trigger->spawns[0] = points[0];
  trigger->spawns[1] = points[1];
  trigger->secondarySpawns[0] = points[2];
  trigger->secondarySpawns[1] = points[3];
  // With a minimum of 0 the trigger adds enemies only after all of its living ones are gone.
  trigger->minEnemy = 0;
  trigger->maxSpawn = 20;
  sim.Frames(3);
  int enabled = 0;
  for (EnemySpawnScript* p : points) enabled += p->IsDisabled() ? 0 : 1;
  EXPECT_EQ(scene->EnemyNum(), enabled) << "every enabled point announces one enemy";
  ASSERT_TRUE(trigger->Triggered());
  int first = static_cast<int>(scene->GetEnemies().size());
  EXPECT_EQ(trigger->CurrentEnemyNum(), first) << "only enemies really made count";
  EXPECT_EQ(trigger->SpawnedNum(), first);
  for (auto& [key, enemy] : scene->GetEnemies()) EXPECT_EQ(enemy->EnemyType(), EnemyType::E_ZOMBIE);
  ASSERT_GT(first, 0);
  // At least one secondary point has to be enabled, because the later top-up needs a place to
  // spawn from.
  ASSERT_FALSE(points[2]->IsDisabled() && points[3]->IsDisabled());

  sim.Seconds(2);
  EXPECT_EQ(trigger->SpawnedNum(), first) << "no top-up while more than minEnemy live";
  // Zero health makes the enemies die during the next frame, when each death lowers the trigger's
  // count of living ones.
  for (auto& [key, enemy] : scene->GetEnemies()) enemy->SetHP(0);
  sim.Frames(1);
  // The trigger's once-a-second top-up may fall in that frame; the dead no longer count.
  EXPECT_EQ(trigger->CurrentEnemyNum(), trigger->SpawnedNum() - first) << "each death reported back through its point";
  // Slightly more than a second contains at least one of the once-a-second checks, which now finds
  // no living enemy and spawns more.
  sim.Seconds(1.1);
  EXPECT_GT(trigger->SpawnedNum(), first);
}
