// The spawners: enemies round a point while a player stands in the distance band, supplies
// topped up to their limit, and the one-shot placeholder of an item.
#include <regex>

#include "engine/scene/GameObject.h"
#include "survival/manage/PlayerSave.h"
#include "survival/world/EnemySpawner.h"
#include "survival/world/ObjectSpawn.h"
#include "survival/world/ObjectsSpawner.h"
#include "tests/survival/SurvivalKit.h"

namespace {

using namespace survival_kit;

// Runs spawners and a placeholder in a simulated game and checks what they leave in the world. The
// fixture brings in a player and defines an "Enemy" template; its helper builds a spawner, lets
// the test set its fields and puts it live on the server. The tests then advance simulated time
// and read the spawner's public list and counters. Tagged plays the item of the placeholder test:
// its message table routes SetItemID and SetItemUID into two strings, so the ids that arrive can
// be compared.
class Tagged : public Behaviour {
  ENGINE_MESSAGES(Tagged, Behaviour, {"SetItemID", &Tagged::SetItemID}, {"SetItemUID", &Tagged::SetItemUID})

 public:
  std::string id, uid;
  void SetItemID(std::string v) { id = std::move(v); }
  void SetItemUID(std::string v) { uid = std::move(v); }
};

class SpawnerTest : public SurvivalGame {
 protected:
  CharacterSystem* hero = nullptr;

  void SetUp() override {
    SurvivalGame::SetUp();
    sim.rt().DefineTemplate("Enemy", [] {
      GameObject* go = GameObject::Create("Enemy");
      go->AddComponent<NetworkIdentity>();
    });
    hero = Play();
    // A fatal failure in SetUp skips the test body, so the tests use hero without checking it.
    ASSERT_NE(hero, nullptr);
  }

  // A spawner live on the server, at that point and of that scale.
  template <class T>
  T* Live(const Vector3& at, const Vector3& scale = Vector3(1, 1, 1), const std::function<void(T*)>& set = {}) {
    GameObject* go = GameObject::Create("Spawner");
    go->transform()->SetPosition(at);
    go->transform()->SetLocalScale(scale);
    go->AddComponent<NetworkIdentity>();
    T* spawner = go->AddComponent<T>();
    // The fields must be set before the spawn: a supplies spawner makes its first object at once,
    // before this function returns.
    if (set) set(spawner);
    // ASSERT_TRUE cannot stand in a function that returns a value, so a failed spawn is recorded
    // and the test runs on.
    EXPECT_TRUE(NetworkServer::Spawn(go));
    return spawner;
  }
  // A destroyed object leaves a reference that tests false in the list. The size therefore tells
  // how many were ever spawned, and this count how many still live.
  static int Alive(const std::vector<Ref<GameObject>>& list) {
    int n = 0;
    for (const auto& r : list) n += r ? 1 : 0;
    return n;
  }
};

TEST_F(SpawnerTest, EnemiesComeEveryThreeSecondsOnlyWhileAPlayerIsAHundredToTwoHundredAway) {
  struct Case {
    float distance;
    int spawned;  // after 10 s
  };
  // Both ends of the band count as inside. With a spawn every 3 s, 10 s leave room for three, at
  // about 3, 6 and 9 s.
  const Case cases[] = {{150, 3}, {100, 3}, {200, 3}, {90, 0}, {250, 0}};
  std::vector<EnemySpawner*> spawners;
  // One at a time: several spawners would all see the same player.
  for (const Case& c : cases) {
    EnemySpawner* spawner = Live<EnemySpawner>(hero->transform()->position() + Vector3(0, 0, c.distance), Vector3(1, 1, 1),
                                               [this](EnemySpawner* s) { s->Objectman = {sim.rt().GetTemplate("Enemy")}; });
    EXPECT_TRUE(spawner->GetComponent<NetworkIdentity>()->serverOnly);
    sim.Seconds(10);
    EXPECT_EQ(static_cast<int>(spawner->spawnList.size()), c.spawned) << c.distance;
    EXPECT_EQ(spawner->OnActive, c.spawned > 0) << c.distance;
    for (auto& e : spawner->spawnList)
      if (e) Destroy(e.get());
    Destroy(spawner->gameObject());
    // A frame lets the destruction finish, so nothing of this case is left when the next spawner
    // appears.
    sim.Frames(1);
  }
}

TEST_F(SpawnerTest, WithoutThePlayerRuleTheSpawnerFillsUpToItsMaximumAndReplacesTheLost) {
  EnemySpawner* spawner = Live<EnemySpawner>(Vector3(30, 4, 30), Vector3(4, 1, 4), [this](EnemySpawner* s) {
    s->Objectman = {sim.rt().GetTemplate("Enemy")};
    s->PlayerEnter = false;
    s->MaxObject = 3;
    s->TimeSpawn = 0.2f;
  });
  // Time for some fifteen spawns at 0.2 s each, so it is MaxObject that stops the list at three.
  sim.Seconds(3);
  ASSERT_EQ(spawner->spawnList.size(), 3u);
  EXPECT_EQ(spawner->ObjectsNumber, 3);
  for (const auto& e : spawner->spawnList) {
    const Vector3 p = e->transform()->position();
    // The scale of 4 spreads the spawns 2 to each side of 30 in whole steps with the upper end
    // left out: 28, 29, 30 or 31.
    EXPECT_TRUE(p.x >= 28 && p.x <= 31 && p.z >= 28 && p.z <= 31 && p.x == std::floor(p.x)) << p.x << " " << p.z;
    EXPECT_NEAR(p.y, 0, 1e-3);  // on the ground below
  }
  Destroy(spawner->spawnList[1].get());
  sim.Seconds(1);
  // The lost enemy keeps its entry and the replacement is appended: four entries, three alive.
  EXPECT_EQ(spawner->spawnList.size(), 4u);
  EXPECT_EQ(Alive(spawner->spawnList), 3);

  // Over empty space the spawn keeps the spawner's height; a scale of 1 keeps its point.
  EnemySpawner* far = Live<EnemySpawner>(Vector3(500, 7, 500), Vector3(1, 1, 1), [this](EnemySpawner* s) {
    s->Objectman = {sim.rt().GetTemplate("Enemy")};
    s->PlayerEnter = false;
    s->MaxObject = 1;
  });
  sim.Seconds(3.5);
  ASSERT_EQ(far->spawnList.size(), 1u);
  EXPECT_EQ(far->spawnList[0]->transform()->position(), Vector3(500, 7, 500));
}

TEST_F(SpawnerTest, SuppliesAreToppedUpOnTheirTimerAndALostOneComesBackOnTheNextFrameDue) {
  ObjectsSpawner* spawner = Live<ObjectsSpawner>(Vector3(5, 3, 5), Vector3(1, 1, 1), [this](ObjectsSpawner* s) {
    s->Obj = {sim.rt().GetTemplate("Enemy")};
    s->timeSpawn = 2;
  });
  ASSERT_EQ(spawner->itemList.size(), 1u);  // at once
  EXPECT_NEAR(spawner->itemList[0]->transform()->position().y, 0.1f, 1e-3);  // on the ground, raised by Offset
  // With a timer of 2 s, one object comes at the start and the others at about 2 and 4 s.
  sim.Seconds(4.5);
  EXPECT_EQ(spawner->itemList.size(), 3u);
  const float last = spawner->timeTemp;
  sim.Seconds(3);
  EXPECT_EQ(spawner->itemList.size(), 3u);  // full: nothing, and the timer keeps its value
  EXPECT_EQ(spawner->timeTemp, last);
  Destroy(spawner->itemList[0].get());
  // The timer stood still while the spawner was full, so the next spawn is long overdue and needs
  // no further 2 s wait.
  sim.Frames(2);
  EXPECT_EQ(spawner->itemList.size(), 4u);
  EXPECT_EQ(spawner->ObjectsNumber, 2);  // counted before the new one came

  ObjectsSpawner* off = Live<ObjectsSpawner>(Vector3(5, 3, 5), Vector3(1, 1, 1), [this](ObjectsSpawner* s) {
    s->Obj = {sim.rt().GetTemplate("Enemy")};
    s->SpawnOnStart = false;
    s->PlaceOnGround = false;
  });
  EXPECT_TRUE(off->itemList.empty());
  off->Spawn();
  ASSERT_EQ(off->itemList.size(), 1u);
  // Without PlaceOnGround the point is exactly the spawner's own, neither dropped to the ground
  // nor raised.
  EXPECT_EQ(off->itemList[0]->transform()->position(), Vector3(5, 3, 5));
}

TEST_F(SpawnerTest, APlaceholderLeavesOneLocalItemWithItsIds) {
  sim.rt().DefineTemplate("Crate", [] { GameObject::Create("Crate")->AddComponent<Tagged>(); });
  GameObject* go = GameObject::Create("Placeholder");
  go->transform()->SetPosition(Vector3(2, 1, 3));
  // Kept inactive while it is filled in, so that the placeholder does its work only once its item
  // and ids are set.
  go->SetActive(false);
  auto* spawn = go->AddComponent<ObjectSpawn>();
  spawn->Item = sim.rt().GetTemplate("Crate");
  spawn->ItemID = "QK4";
  spawn->GenItemUID();
  EXPECT_TRUE(std::regex_match(spawn->ItemUID, std::regex("[0-9A-F]+-[0-9A-F]+-[0-9A-F]+"))) << spawn->ItemUID;
  // Copied now, because the placeholder is gone after the next frame.
  const std::string uid = spawn->ItemUID;
  go->SetActive(true);
  sim.Frames(1);
  Tagged* item = GameObject::FindObjectOfType<Tagged>();
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->id, "QK4");
  EXPECT_EQ(item->uid, uid);
  EXPECT_EQ(item->transform()->position(), Vector3(2, 1, 3));
  EXPECT_EQ(GameObject::Find("Placeholder"), nullptr);
}

}  // namespace
