/*
 * Checks how GameParametersXML turns spawn plan XML into a SpawnConfig: which level a day gets,
 * the order of what is read, and what happens to odd or missing attributes. Plan() and One() build
 * the XML text, and LevelOf() tells from the zombie count which level was picked. The plain tests
 * each work under a Sim of their own and look for errors in its log. The two fixture tests go
 * through Load() instead, with and without a registry behind it.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "arena/core/GameParametersXML.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "tests/arena/core/ArenaFixture.h"

using namespace Dunmarsh;
using arena_test::ArenaTest;

namespace {

// `days` levels; level i (from 0) has one wave whose one round sends i + 1 zombies.
std::string Plan(int days) {
  std::string xml = "<Config><EnemySpawns>";
  for (int i = 0; i < days; ++i)
    xml += "<Level><Wave intermission=\"1\"><Round intermission=\"0\"><Enemy id=\"zombie\" count=\"" +
           std::to_string(i + 1) + "\" from=\"grave\" /></Round></Wave></Level>";
  return xml + "</EnemySpawns></Config>";
}

// Which level a plan of Plan() came from.
int LevelOf(const SpawnConfig& plan) { return plan.Waves.at(0).Rounds.at(0).EnemyInfos.at(0).Count - 1; }

// The attributes go into the XML as raw text, so a caller can misspell one, or pass an empty
// string to leave a round without any. The plan has a single level, read as day 1.
SpawnConfig One(const std::string& enemyAttributes, const std::string& roundAttributes = "intermission=\"2\"",
                const std::string& waveAttributes = "intermission=\"3\"") {
  return GameParametersXML::LoadFromText("<Config><EnemySpawns><Level><Wave " + waveAttributes + "><Round " +
                                             roundAttributes + "><Enemy " + enemyAttributes +
                                             " /></Round></Wave></Level></EnemySpawns></Config>",
                                         1);
}

}  // namespace

TEST(SpawnPlan, DaySelection) {
  engine::testing::Sim sim;
  const std::string sixty = Plan(60);
  EXPECT_EQ(LevelOf(GameParametersXML::LoadFromText(sixty, 1)), 0);
  // Days count from 1 and levels from 0: day 37 sends 37 zombies, which LevelOf() turns into 36.
  EXPECT_EQ(LevelOf(GameParametersXML::LoadFromText(sixty, 37)), 36);
  EXPECT_EQ(LevelOf(GameParametersXML::LoadFromText(sixty, 60)), 59);
  std::set<int> seen;
  for (int i = 0; i < 400; ++i) {
    // Days 61 to 65 all lie past the 60 levels, so the pick must fall in levels 50 to 59.
    int level = LevelOf(GameParametersXML::LoadFromText(sixty, 61 + i % 5));
    EXPECT_GE(level, 50);
    EXPECT_LE(level, 59);
    seen.insert(level);
  }
  // With even draws, 400 picks miss one of the ten levels with a chance of about 10 * 0.9^400, far
  // below one in a billion.
  EXPECT_EQ(seen.size(), 10u) << "one of the last ten, chosen afresh each time";
}

TEST(SpawnPlan, ShortPlansAndNoPlan) {
  engine::testing::Sim sim;
  for (int i = 0; i < 100; ++i) {
    int level = LevelOf(GameParametersXML::LoadFromText(Plan(4), 9));
    EXPECT_GE(level, 0);  // fewer than ten days: any of them, never below the first
    EXPECT_LE(level, 3);
  }
  // With no levels there is no valid index, hence -1; loading such a plan logs an error and gives
  // no waves.
  EXPECT_EQ(GameParametersXML::SelectLevelIndex(0, 1), -1);
  EXPECT_TRUE(GameParametersXML::LoadFromText("<Config><EnemySpawns /></Config>", 1).Waves.empty());
  EXPECT_TRUE(sim.log().Contains("no day", engine::LogLevel::Error));
  // A day without waves is an empty plan, without error.
  sim.log().Clear();
  EXPECT_TRUE(
      GameParametersXML::LoadFromText("<Config><EnemySpawns><Level /></EnemySpawns></Config>", 1).Waves.empty());
  // Counts from the Clear() above; without it the "no day" error would still be in the log.
  EXPECT_EQ(sim.log().Count(engine::LogLevel::Error), 0);
}

TEST(SpawnPlan, ReadsWavesRoundsAndEnemiesInOrder) {
  engine::testing::Sim sim;
  SpawnConfig plan = GameParametersXML::LoadFromText(R"(<Config><EnemySpawns><Level>
      <Wave intermission="5">
        <Round intermission="0"><Enemy id="zombie" count="3" from="grave" /><Enemy id="nurse" count="1" from="door" /></Round>
        <Round intermission="7"><Enemy id="swat" count="2" from="door" /></Round>
      </Wave>
      <Wave intermission="9"><Round intermission="1"><Enemy id="boomer" count="1" from="grave" />
        <Enemy id="hunter" count="1" from="door" /><Enemy id="tank" count="1" from="door" /></Round></Wave>
    </Level></EnemySpawns></Config>)",
                                                     1);
  // ASSERT rather than EXPECT, because the lines below index into the waves.
  ASSERT_EQ(plan.Waves.size(), 2u);
  EXPECT_FLOAT_EQ(plan.Waves[0].intermission, 5);
  ASSERT_EQ(plan.Waves[0].Rounds.size(), 2u);
  EXPECT_FLOAT_EQ(plan.Waves[0].Rounds[1].intermission, 7);
  const auto& first = plan.Waves[0].Rounds[0].EnemyInfos;
  ASSERT_EQ(first.size(), 2u);
  EXPECT_EQ(first[0].EType, EnemyType::E_ZOMBIE);
  EXPECT_EQ(first[0].Count, 3);
  EXPECT_EQ(first[1].EType, EnemyType::E_NURSE);
  EXPECT_EQ(first[1].From, SpawnFromType::Door);
  const auto& last = plan.Waves[1].Rounds[0].EnemyInfos;
  EXPECT_EQ(last[0].EType, EnemyType::E_BOOMER);
  EXPECT_EQ(last[1].EType, EnemyType::E_HUNTER);
  EXPECT_EQ(last[2].EType, EnemyType::E_TANK);
}

TEST(SpawnPlan, UnlistedWordsFallBack) {
  engine::testing::Sim sim;
  // Capitals make these words unlisted, since matching is by exact case: the enemy becomes a
  // zombie and the place a grave. The info is copied because the plan it comes from is a
  // temporary.
  EnemyInfo e = One(R"(id="Tank" count="1" from="Door")").Waves[0].Rounds[0].EnemyInfos[0];
  EXPECT_EQ(e.EType, EnemyType::E_ZOMBIE);
  EXPECT_EQ(e.From, SpawnFromType::Grave);
  // A written zero is a valid pause, unlike a missing one.
  EXPECT_FLOAT_EQ(One(R"(id="swat" count="1" from="grave")", R"(intermission="0")").Waves[0].Rounds[0].intermission, 0);
}

// Each row spoils one attribute. Numbers must be whole, so "2.5" and "1.0" fail like "x" does, and
// a missing id or from is an error where an unlisted word only falls back.
TEST(SpawnPlan, RequiredAttributesStopTheReading) {
  struct Case {
    const char* enemy;
    const char* round;
    const char* wave;
  } cases[] = {
      {R"(id="zombie" count="1" from="grave")", R"(intermission="2")", R"(intermission="2.5")"},
      {R"(id="zombie" count="1" from="grave")", R"(intermission="x")", R"(intermission="1")"},
      {R"(id="zombie" count="1" from="grave")", "", R"(intermission="1")"},
      {R"(id="zombie" count="1.0" from="grave")", R"(intermission="2")", R"(intermission="1")"},
      {R"(count="1" from="grave")", R"(intermission="2")", R"(intermission="1")"},
      {R"(id="zombie" from="grave")", R"(intermission="2")", R"(intermission="1")"},
      {R"(id="zombie" count="1")", R"(intermission="2")", R"(intermission="1")"},
  };
  for (const Case& c : cases) {
    // A Sim per row keeps one row's error from passing for the next one's.
    engine::testing::Sim sim;
    SpawnConfig plan = One(c.enemy, c.round, c.wave);
    EXPECT_TRUE(sim.log().Contains("spawn plan", engine::LogLevel::Error)) << c.enemy << c.round << c.wave;
    // Holds even for the first row, where the wave's own intermission is the bad value.
    EXPECT_EQ(plan.Waves.size(), 1u);  // what was read before the error stays
  }
}

TEST_F(ArenaTest, PlanComesFromTheRegistryOrAFile) {
  AddRegistry(Plan(3));
  App()->LoadResource();
  EXPECT_EQ(LevelOf(GameParametersXML::Load(2)), 1);
  ASSERT_TRUE(engine::Files::WriteText(engine::Paths::DataFolder() + "/config.xml", Plan(5)));
  // Level 4 can only come from the five-level file, as the registry's plan ends at level 2.
  EXPECT_EQ(LevelOf(GameParametersXML::Load(std::string("/"), 5)), 4);
  EXPECT_TRUE(sim.log().Contains("path not null"));
}

TEST_F(ArenaTest, PlanWithoutARegistryIsEmpty) {
  EXPECT_TRUE(GameParametersXML::Load(1).Waves.empty());
  EXPECT_TRUE(sim.log().Contains("no resource registry", engine::LogLevel::Error));
}
