#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arena/core/ArenaTriggerFromConfigScript.h"
#include "arena/core/ArenaTriggerScript.h"
#include "arena/core/EnemySpawnScript.h"
#include "arena/core/FadeAnimationScript.h"
#include "arena/core/Weapon.h"
#include "engine/core/Random.h"
#include "engine/render/Renderer.h"
#include "services/Service.h"
#include "tests/arena/core/BattleFixture.h"
#include "tests/arena/core/RecordingHud.h"

using namespace Dunmarsh;
using arena_test::BattleTest;

namespace {


// One day whose waves are given as XML.
std::string Day(const std::string& waves) {
  return "<Config><EnemySpawns><Level>" + waves + "</Level></EnemySpawns></Config>";
}

std::string Order(const char* kind, int count, const char* from) {
  return std::string("<Enemy id=\"") + kind + "\" count=\"" + std::to_string(count) + "\" from=\"" + from + "\" />";
}

class DayTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    registry->enemy_elite[0] = arena_test::EnemyTemplate("Zombie_Elite");
    sim.rt().RegisterScene("ArenaMenuUI", [] {});
    sim.Author([this] {
      for (float x : {-10.0f, 40.0f}) {
        engine::GameObject* grave = engine::GameObject::Create(x < 0 ? "NearGrave" : "FarGrave");
        grave->tag = TagName::GRAVE;
        grave->transform()->SetPosition(At(x, 20));
        grave->transform()->SetLocalScale(engine::Vector3(2, 1, 2));
      }
      for (float x : {-20.0f, 20.0f}) {
        engine::GameObject* door = engine::GameObject::Create("Door");
        door->tag = "Door";
        door->transform()->SetPosition(At(x, 30));
      }
      engine::GameObject* camera = engine::GameObject::Create("Main Camera");
      camera->AddComponent<Service>();
      engine::GameObject* canvas = engine::GameObject::Create("Canvas");
      engine::GameObject::Create("DayClear_txt", canvas->transform())->SetActive(false);
      hud = arena_test::RecordingHud::Create();
      engine::GameObject* fade = engine::GameObject::Create("CameraFade");
      auto material = std::make_shared<engine::Material>("iPhone/AlphaBlend_Color");
      material->SetColor("_TintColor", engine::Color(0, 0, 0, 0));
      fade->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
      fadeScript = fade->AddComponent<FadeAnimationScript>();
    });
    sim.host().ClearCalls();
  }

  // Starts the day of `plan`; its routine begins with the next frame.
  void StartDay(const std::string& plan) {
    registry->configXml->text = plan;
    sim.Author([this] { trigger = engine::GameObject::Create("ArenaTrigger")->AddComponent<ArenaTriggerFromConfigScript>(); });
  }
  int Enemies() { return static_cast<int>(scene->GetEnemies().size()); }
  // Kills every enemy outright; a critical death leaves the table at once.
  void KillAll() {
    DamageProperty dp;
    dp.damage = 100000;
    for (auto& [key, enemy] : scene->GetEnemies())
      if (enemy->GetState() != Enemy::GRAVEBORN_STATE) enemy->OnHit(dp, WeaponType::ShotGun, true);
  }
  bool DayClearShown() { return engine::GameObject::Find("Canvas")->transform()->Find("DayClear_txt")->gameObject()->activeSelf(); }

  ArenaTriggerFromConfigScript* trigger = nullptr;
  arena_test::RecordingHud* hud = nullptr;
  FadeAnimationScript* fadeScript = nullptr;
};

TEST_F(DayTest, TheFirstEnemyComesOneFrameAfterTheStartWhenNothingWaits) {
  StartDay(Day("<Wave intermission=\"0\"><Round intermission=\"0\">" + Order("zombie", 2, "grave") + "</Round></Wave>"));
  sim.Frames(1);  // the trigger's start: it waits a frame
  EXPECT_EQ(Enemies(), 0);
  sim.Frames(1);
  EXPECT_EQ(Enemies(), 1);
  EXPECT_EQ(trigger->WaveNum(), 1);
  // The next follows 0.3 s later, from the grave nearest to the player, within its scale.
  sim.Seconds(0.3);
  ASSERT_EQ(Enemies(), 2);
  for (auto& [key, enemy] : scene->GetEnemies()) {
    EXPECT_EQ(enemy->GetState(), Enemy::GRAVEBORN_STATE) << key;
    EXPECT_NEAR(enemy->GetPosition().x, -10, 1.001f);
    EXPECT_NEAR(enemy->GetPosition().z, 20, 1.001f);
  }
  EXPECT_NE(scene->GetEnemyByID("E_1"), nullptr);
  EXPECT_NE(scene->GetEnemyByID("E_2"), nullptr);
}

TEST_F(DayTest, SpawnsHoldBackAtTheEnemyLimitAndGoOnWhenOneLeaves) {
  // The suite's configuration allows ten at once.
  StartDay(Day("<Wave intermission=\"0\"><Round intermission=\"0\">" + Order("zombie", 13, "door") + "</Round></Wave>"));
  sim.Frames(2);
  EXPECT_EQ(Enemies(), 1);
  sim.Seconds(0.3 * 9 + 0.2);
  EXPECT_EQ(Enemies(), 10);
  // Doors are taken in turn (the zombies have begun to walk toward the player).
  EXPECT_LT(scene->GetEnemyByID("E_1")->GetPosition().x, -10);
  EXPECT_GT(scene->GetEnemyByID("E_2")->GetPosition().x, 10);
  EXPECT_LT(scene->GetEnemyByID("E_3")->GetPosition().x, -10);
  sim.Seconds(2);
  EXPECT_EQ(Enemies(), 10);
  EXPECT_EQ(scene->GetEnemyByID("E_11"), nullptr);
  DamageProperty dp;
  dp.damage = 1000;
  scene->GetEnemyByID("E_1")->OnHit(dp, WeaponType::ShotGun, true);
  // Its death step takes it out of the table; the waiting spawn sees the room in that frame.
  sim.Frames(1);
  EXPECT_EQ(scene->GetEnemyByID("E_1"), nullptr);
  EXPECT_EQ(Enemies(), 10);
  EXPECT_NE(scene->GetEnemyByID("E_11"), nullptr);
}

TEST_F(DayTest, AWaveWaitsForThePreviousOneToBeCleared) {
  engine::Random::InitState(1);  // neither zombie rolls an elite, whose body would stay 3 s
  std::string wave = "<Wave intermission=\"1\"><Round intermission=\"0\">" + Order("zombie", 2, "door") + "</Round></Wave>";
  StartDay(Day(wave + wave));
  sim.Seconds(2);
  EXPECT_EQ(trigger->WaveNum(), 1);
  EXPECT_EQ(Enemies(), 2);
  sim.Seconds(20);
  EXPECT_EQ(trigger->WaveNum(), 1);
  KillAll();
  sim.Frames(2);
  EXPECT_EQ(trigger->WaveNum(), 2);
  EXPECT_EQ(Enemies(), 0);  // the wave's own intermission of 1 s comes first
  sim.Seconds(1.05);
  EXPECT_EQ(Enemies(), 1);
}

TEST_F(DayTest, ElitesFollowTheKindsRules) {
  // Large orders: every fifth zombie, every fourth nurse, with no roll.
  for (int i = 0; i < 10; ++i) EXPECT_EQ(ArenaTriggerFromConfigScript::EliteSpawn(EnemyType::E_ZOMBIE, 10, i), i % 5 == 4) << i;
  for (int i = 0; i < 8; ++i) EXPECT_EQ(ArenaTriggerFromConfigScript::EliteSpawn(EnemyType::E_NURSE, 8, i), i == 3 || i == 7) << i;
  struct Case {
    EnemyType kind;
    int count, day, percent;
  };
  // Small orders and the other kinds roll; tanks before day 21 and hunters before 16 never.
  const Case cases[] = {{EnemyType::E_ZOMBIE, 3, 1, 5},  {EnemyType::E_NURSE, 3, 1, 10},  {EnemyType::E_TANK, 1, 20, 0},
                        {EnemyType::E_TANK, 1, 21, 50},  {EnemyType::E_HUNTER, 1, 15, 0}, {EnemyType::E_HUNTER, 1, 16, 30},
                        {EnemyType::E_BOOMER, 1, 1, 10}, {EnemyType::E_SWAT, 1, 1, 15}};
  for (const Case& c : cases) {
    State().SetLevelNum(c.day);
    engine::Random::InitState(7);
    int elites = 0;
    const int n = 4000;
    for (int i = 0; i < n; ++i) elites += ArenaTriggerFromConfigScript::EliteSpawn(c.kind, c.count, 0) ? 1 : 0;
    EXPECT_NEAR(100.0 * elites / n, c.percent, 2.5) << static_cast<int>(c.kind) << " day " << c.day;
    if (c.percent == 0) {
      EXPECT_EQ(elites, 0);
    }
  }
}

TEST_F(DayTest, AnElitesBodyIsTheEliteTemplateAndEveryKindIsMade) {
  StartDay(Day("<Wave intermission=\"0\"><Round intermission=\"0\">" + Order("zombie", 5, "door") + "</Round></Wave>"));
  sim.Seconds(1.5);
  ASSERT_EQ(Enemies(), 5);
  EXPECT_TRUE(scene->GetEnemyByID("E_5")->IsElite);
  EXPECT_FALSE(scene->GetEnemyByID("E_4")->IsElite);
  EXPECT_EQ(scene->GetEnemyByID("E_5")->GetObject()->name, "E_5");
}

TEST_F(DayTest, AWonDayUnlocksSavesAsksForTheInterstitialAndGoesToTheHub) {
  // Day 2 unlocks the still locked Winchester.
  State().SetLevelNum(2);
  Weapon* winchester = nullptr;
  for (auto& w : State().GetWeapons())
    if (w->GetName() == "Winchester 1200") winchester = w.get();
  ASSERT_NE(winchester, nullptr);
  ASSERT_EQ(winchester->GetExist(), WeaponExistState::Locked);
  GameUIHooks::soundSize = 0;
  StartDay(Day(""));
  sim.Frames(2);  // no waves: won in the routine's first step
  EXPECT_TRUE(trigger->DayWon());
  EXPECT_EQ(scene->PlayingState(), PlayingState::GameWin);
  EXPECT_EQ(winchester->GetExist(), WeaponExistState::Unlocked);
  EXPECT_EQ(scene->BonusWeapon(), winchester);
  EXPECT_EQ(State().GetLevelNum(), 3);
  EXPECT_TRUE(arena_test::fs::exists(SavePath()));
  EXPECT_EQ(sim.host().Count("show_Inter_Ad"), 1);
  EXPECT_TRUE(DayClearShown());
  EXPECT_FLOAT_EQ(GameUIHooks::soundSize, 1);
  float won = sim.time();

  sim.Seconds(3.9);
  EXPECT_TRUE(DayClearShown());
  EXPECT_TRUE(hud->panels.empty());
  sim.Seconds(0.2);
  EXPECT_FALSE(DayClearShown());
  EXPECT_EQ(hud->panels, std::vector<int>{2});
  EXPECT_EQ(hud->cleared, 1);
  // The new-item panel stands 4 s, then the screen goes black over 1 s and 1.5 s after the
  // fade began the hub loads.
  sim.Seconds(3.8);
  EXPECT_FALSE(fadeScript->Animating());
  sim.Seconds(0.3);
  EXPECT_TRUE(fadeScript->Animating());
  sim.Seconds(1.1);
  EXPECT_TRUE(fadeScript->FadeInComplete());
  int loadFrame = -1;
  for (int i = 0; i < 60 && loadFrame < 0; ++i) {
    sim.Frames(1);
    if (engine::SceneManager::GetActiveSceneName() == "ArenaMenuUI") loadFrame = sim.frame();
  }
  ASSERT_GT(loadFrame, 0);
  EXPECT_NEAR(sim.time() - won, 4 + 4 + 1.5, 0.05);
}

TEST_F(DayTest, ADayThatUnlocksNothingShowsNoPanel) {
  State().SetLevelNum(7);  // no weapon's rule names day 7
  StartDay(Day(""));
  sim.Frames(2);
  EXPECT_EQ(scene->BonusWeapon(), nullptr);
  EXPECT_EQ(State().GetLevelNum(), 8);
  float won = sim.time();
  for (int i = 0; i < 60 * 7 && engine::SceneManager::GetActiveSceneName() != "ArenaMenuUI"; ++i) sim.Frames(1);
  EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "ArenaMenuUI");
  EXPECT_NEAR(sim.time() - won, 4 + 1.5, 0.05);
}

TEST_F(DayTest, TheLastWaveMustBeClearedWithoutATimeLimit) {
  StartDay(Day("<Wave intermission=\"0\"><Round intermission=\"0\">" + Order("zombie", 1, "door") + "</Round></Wave>"));
  sim.Seconds(60);
  EXPECT_FALSE(trigger->DayWon());
  KillAll();
  sim.Frames(2);
  EXPECT_TRUE(trigger->DayWon());
}

TEST_F(DayTest, GravesOutOfReachStillServe) {
  sim.Author([] {
    for (engine::GameObject* g : engine::GameObject::FindGameObjectsWithTag(TagName::GRAVE))
      g->transform()->SetPosition(g->transform()->position() + engine::Vector3(0, 0, 400));
  });
  engine::Transform* grave = ArenaTriggerFromConfigScript::CalculateGravePosition(scene->GetPlayer()->GetTransform());
  ASSERT_NE(grave, nullptr);
  EXPECT_EQ(grave->gameObject()->name, "NearGrave");
}

}  // namespace

namespace {

// The endless day over four placed points: one for every wave, one for every second wave, one
// from the second wave on, and one that never spawns.
class EndlessDayTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    engine::Random::InitState(2);
    struct Def {
      const char* name;
      int every, from;
    } defs[] = {{"Every", 1, 1}, {"Second", 2, 1}, {"Late", 1, 2}, {"Never", 0, 1}};
    sim.Author([&] {
      float x = -15;
      for (const Def& d : defs) {
        engine::GameObject* go = engine::GameObject::Create(d.name);
        go->transform()->SetPosition(At(x += 6, 40));
        auto* point = go->AddComponent<EnemySpawnScript>();
        point->onlySpawnEvery = d.every;
        point->onlySpawnFromRound = d.from;
        points.push_back(point);
      }
      endless = engine::GameObject::Create("ArenaTrigger")->AddComponent<ArenaTriggerScript>();
      for (EnemySpawnScript* p : points) endless->spawns.emplace_back(p);
    });
    sim.Frames(2);
    for (EnemySpawnScript* p : points) ASSERT_FALSE(p->IsDisabled()) << p->gameObject()->name << " (seed)";
  }
  int Alive() {
    int n = 0;
    for (auto& [key, enemy] : scene->GetEnemies()) n += enemy->HP() > 0 ? 1 : 0;
    return n;
  }
  void KillAll() {
    for (auto& [key, enemy] : scene->GetEnemies()) enemy->SetHP(0);
  }
  // Runs until the wave after `wave` has begun, at most `seconds`.
  bool NextWaveWithin(int wave, double seconds) {
    for (int f = 0; f < static_cast<int>(seconds * 60) && endless->WaveNum() == wave; ++f) sim.Frames(1);
    return endless->WaveNum() == wave + 1;
  }
  std::vector<EnemySpawnScript*> points;
  ArenaTriggerScript* endless = nullptr;
};

TEST_F(EndlessDayTest, EachWaveVisitsEveryPointOnceAndTheNextWaitsForTheField) {
  EXPECT_EQ(endless->WaveNum(), 1);
  EXPECT_FLOAT_EQ(endless->SpawnSpeed(), 1.9f);
  // One point every 1.9 s; in the odd first wave only "Every" spawns.
  sim.Seconds(1.9 * 4 + 0.5);
  EXPECT_EQ(endless->CurrentSpawnIndex(), 4);
  EXPECT_EQ(Alive(), 1);
  EXPECT_TRUE(points[0]->LastSpawnTime() > 0);
  // One alive within two minutes: the wave waits.
  EXPECT_FALSE(NextWaveWithin(1, 30));
  KillAll();
  ASSERT_TRUE(NextWaveWithin(1, 2.5));
  EXPECT_TRUE(sim.log().Contains("Wave 2"));
  EXPECT_FLOAT_EQ(endless->SpawnSpeed(), 1.8f);
  // Wave 2: "Every", "Second" and "Late" spawn; "Never" never does.
  sim.Seconds(1 + 1.8 * 4 + 0.5);
  EXPECT_EQ(endless->CurrentSpawnIndex(), 4);
  EXPECT_EQ(Alive(), 3);
  EXPECT_FLOAT_EQ(points[3]->LastSpawnTime(), 0);
  // At most four left: after two minutes from the wave's first point the next wave starts
  // with them still alive.
  EXPECT_FALSE(NextWaveWithin(2, 100));
  EXPECT_TRUE(NextWaveWithin(2, 30));
  EXPECT_EQ(Alive(), 3);
}

TEST_F(EndlessDayTest, MoreThanFourAliveHoldTheNextWaveForEver) {
  for (int i = 0; i < 5; ++i) points[0]->Spawn(1);
  sim.Seconds(1.9 * 4 + 0.5);
  EXPECT_GT(Alive(), 4);
  EXPECT_FALSE(NextWaveWithin(1, 200));
  // Down to four, past two minutes: the next wave comes.
  int toFell = Alive() - 4;
  for (auto& [key, enemy] : scene->GetEnemies())
    if (toFell > 0 && enemy->HP() > 0) enemy->SetHP(0), --toFell;
  EXPECT_TRUE(NextWaveWithin(1, 3));
  EXPECT_EQ(Alive(), 4);
}

}  // namespace
