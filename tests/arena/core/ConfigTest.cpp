/*
 * Checks how the configuration document turns into typed records and lookups, for the shipped
 * document, for kTestConfig and for small documents written inline. GameConfig fills its tables
 * from the text, while GameParametersXML takes the spawn plan of one day out of the same text. The
 * ArenaTest cases mostly go the game's way, through the registry and App()->Init, and the
 * ConfigParse cases hand text straight to LoadFromText. A bad value ends the parse but keeps the
 * records read so far, so the order of elements in a test document matters.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "arena/core/GameParametersXML.h"
#include "arena/core/NameTables.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "tests/arena/core/ArenaFixture.h"

using namespace Dunmarsh;
using arena_test::ArenaTest;
using arena_test::kTestConfig;

namespace {

// A document around the given body: one monster, so it counts as read.
std::string Doc(const std::string& body) {
  // The monster stands ahead of the body, so it is in the table by the time something in the body
  // stops the parse. A second Zombie in the body is then a duplicate.
  return "<Config><Monster name=\"Zombie\" hp=\"40\" />" + body + "</Config>";
}

}  // namespace

TEST(ShippedConfig, HoldsEverySectionTheGameReads) {
  engine::testing::Sim sim;
  GameConfig config;
  ASSERT_TRUE(config.LoadFromText(arena_test::ShippedConfig()));
  EXPECT_GT(config.GetGlobalConfig().startMoney, 0);
  EXPECT_GT(config.GetGlobalConfig().enemyLimit, 0);
  const PlayerConfig& player = config.GetPlayerConfig();
  EXPECT_GT(player.hp, 0);
  EXPECT_GT(player.walkSpeed, 0);
  EXPECT_GT(player.upgradeArmorPrice, 0);
  EXPECT_GT(player.maxArmorLevel, 0);

  EXPECT_EQ(config.avatarConfTable().size(), 7u);  // Plumber .. B.E.A.F.
  // The ids run from 1 to 7. The Human avatar has no record, and looking it up gives null.
  for (int t = 1; t <= 7; ++t) EXPECT_GT(config.GetAvatarConfig(t)->price, 0) << t;
  for (const char* name : {"Zombie", "Nurse", "Tank", "Hunter", "Boomer", "Swat"}) {
    const MonsterConfig* m = config.GetMonsterConfig(name);
    ASSERT_NE(m, nullptr) << name;
    EXPECT_GT(m->hp, 0) << name;
    EXPECT_GT(m->damage, 0) << name;
  }
  EXPECT_EQ(config.monsterConfTable().size(), 6u);

  auto weapons = config.GetWeapons();
  ASSERT_GE(weapons.size(), 13u);
  // Checked by position, index 8, and not by name, so a weapon inserted ahead of the saw would
  // break this.
  EXPECT_EQ(weapons[8]->name, GunName::SAW);
  std::set<std::string> names;
  std::set<WeaponType> kinds;
  for (const WeaponConfig* w : weapons) {
    names.insert(w->name);
    kinds.insert(w->wType);
    // NoGun is what an unknown type word turns into, so this catches a misspelt type in the
    // document.
    EXPECT_NE(w->wType, WeaponType::NoGun) << w->name;
    EXPECT_GT(w->damageConf.baseData, 0) << w->name;
    EXPECT_GT(w->attackRateConf.baseData, 0) << w->name;
    EXPECT_GT(w->accuracyConf.baseData, 0) << w->name;
  }
  EXPECT_EQ(names.size(), weapons.size()) << "weapon names are keys and must be unique";
  EXPECT_EQ(kinds.size(), 7u) << "every kind the factory builds";
  EXPECT_EQ(config.GetWeaponConfig(GunName::MP5)->startEquip, WeaponExistState::Owned);
  EXPECT_EQ(config.GetWeaponConfig(GunName::SAW)->startEquip, WeaponExistState::Owned);
  // Lock-on shots slower than about 4.71 units per second are dropped as stuck.
  EXPECT_GT(config.GetWeaponConfig(GunName::SNIPER)->flySpeed, 4.72f);
  // Every locked weapon is unlocked by some day's victory.
  for (const WeaponConfig* w : weapons)
    if (w->startEquip == WeaponExistState::Locked) {
      // 0 is what a weapon without loot data holds, and days count from 1, so 0 names no day at
      // all.
      EXPECT_GT(w->lootConf.giveAtWave, 0) << w->name;
    }
}

TEST(ShippedConfig, SpawnPlanHasTenDaysOrMoreThatGrowHarder) {
  engine::testing::Sim sim;
  const std::string xml = arena_test::ShippedConfig();
  // Adds up Count over every round of every wave. Growth is thus measured in heads, without regard
  // to how strong each kind of enemy is.
  auto enemies = [&](int day) {
    int n = 0;
    for (const Wave& w : GameParametersXML::LoadFromText(xml, day).Waves)
      for (const Round& r : w.Rounds)
        for (const EnemyInfo& e : r.EnemyInfos) n += e.Count;
    return n;
  };
  int days = 0;
  for (int d = 1; d <= 10; ++d) {
    SpawnConfig plan = GameParametersXML::LoadFromText(xml, d);
    ASSERT_FALSE(plan.Waves.empty()) << "day " << d;
    for (const Wave& w : plan.Waves) EXPECT_FALSE(w.Rounds.empty()) << "day " << d;
    ++days;
  }
  EXPECT_EQ(days, 10);
  for (int d = 2; d <= 10; ++d) EXPECT_GE(enemies(d), enemies(d - 1)) << "day " << d;
  // Neighbouring days may tie, but over the ten days the number must more than double: 20 enemies
  // on day 1 would ask for at least 41 on day 10.
  EXPECT_GT(enemies(10), 2 * enemies(1));
  EXPECT_FALSE(sim.log().Contains("spawn plan", engine::LogLevel::Error));
}

TEST_F(ArenaTest, RegistryTextAssetIsTheShippedDocument) {
  // Sends the resource loader to the content folder of the source tree, so that the asset found by
  // name can be compared with the shipped text character for character.
  engine::Resources::SetContentRoot(std::string(TRIO_SOURCE_DIR) + "/content");
  auto text = engine::Resources::LoadText("arena/config");
  ASSERT_TRUE(text);
  EXPECT_EQ(text->text, arena_test::ShippedConfig());
  AddRegistry(text->text);
  App()->Init();
  EXPECT_TRUE(Config().IsLoaded());
  // No ClearState is called here, so the start money and day 1 reach the state through Init alone.
  EXPECT_EQ(State().GetCash(), Config().GetGlobalConfig().startMoney);
  EXPECT_EQ(State().GetLevelNum(), 1);
}

TEST_F(ArenaTest, InitReadsTheConfigurationOnce) {
  AddRegistry(kTestConfig);
  App()->Init();
  App()->Init();
  EXPECT_EQ(Config().GetWeapons().size(), 9u);
  EXPECT_EQ(Config().avatarConfTable().size(), 7u);
  // A second parse into the same tables would meet every monster name again, and a repeated
  // monster is an error. The clean log backs up the two counts above.
  EXPECT_EQ(sim.log().Count(engine::LogLevel::Error), 0);
}

TEST_F(ArenaTest, ADocumentWithoutMonstersIsNotReadAgain) {
  // With no monsters the monster table stays empty after a read, so it cannot serve as the sign
  // that reading is done. A second read would show up as two avatars or two weapons.
  AddRegistry("<Config><Avatar price=\"5\" /><Weapon name=\"M4\" type=\"Rifle\" /></Config>");
  App()->Init();
  App()->Init();
  EXPECT_EQ(Config().avatarConfTable().size(), 1u);
  EXPECT_EQ(Config().GetWeapons().size(), 1u);
}

TEST_F(ArenaTest, NoRegistryLogsAndRetriesAtTheNextInit) {
  App()->Init();
  EXPECT_TRUE(sim.log().Contains("ResourceConfig", engine::LogLevel::Error));
  EXPECT_TRUE(Config().monsterConfTable().empty());
  AddRegistry(kTestConfig);
  // The failed Init must not mark the configuration as read, or this call would skip the load and
  // leave the tables empty.
  App()->Init();
  EXPECT_EQ(Config().monsterConfTable().size(), 6u);
}

TEST(ConfigParse, FillsRecordsByAttributeName) {
  engine::testing::Sim sim;
  GameConfig c;
  ASSERT_TRUE(c.LoadFromText(kTestConfig));
  EXPECT_EQ(c.GetGlobalConfig().startMoney, 1000);
  EXPECT_FLOAT_EQ(c.GetGlobalConfig().resolution, 1.5f);
  EXPECT_EQ(c.GetPlayerConfig().upgradeArmorPrice, 1000);  // "armorPrice"
  const MonsterConfig* tank = c.GetMonsterConfig("Tank");
  EXPECT_FLOAT_EQ(tank->rushInterval, 8);       // "rushRate"
  EXPECT_FLOAT_EQ(tank->rushAttackDamage, 40);  // "rushAttack"
  const WeaponConfig* m4 = c.GetWeaponConfig("M4");
  EXPECT_EQ(m4->wType, WeaponType::AssaultRifle);
  EXPECT_FLOAT_EQ(m4->damageConf.maxLevel, 5.0f);
  EXPECT_FLOAT_EQ(m4->lootConf.rate, 0.1f);  // "lootRate"
  // Names are compared with their case, and a miss gives null rather than a default record, so
  // callers have to check.
  EXPECT_EQ(c.GetWeaponConfig("m4"), nullptr);
  EXPECT_EQ(c.GetMonsterConfig("zombie"), nullptr);
  // A weapon with an empty "Loot" keeps an all-zero rule.
  EXPECT_EQ(c.GetWeaponConfig("Chainsaw")->lootConf.giveAtWave, 0);
}

TEST(ConfigParse, LookupsByDayAndAvatar) {
  engine::testing::Sim sim;
  GameConfig c;
  ASSERT_TRUE(c.LoadFromText(kTestConfig));
  // The lookup takes a plain number as well as the enum, and both lead to the same records.
  EXPECT_EQ(c.GetAvatarConfig(1)->price, 100);  // the Plumber's
  EXPECT_EQ(c.GetAvatarConfig(AvatarType::EnegyArmor)->price, 700);
  EXPECT_EQ(c.GetAvatarConfig(AvatarType::Human), nullptr);
  // One past the last avatar: out of range gives null.
  EXPECT_EQ(c.GetAvatarConfig(8), nullptr);
  EXPECT_EQ(c.GetUnLockWeapon(2)->name, "Winchester 1200");
  // Where several weapons name the same day, the first one found is returned and the others are
  // passed over.
  EXPECT_EQ(c.GetUnLockWeapon(3)->name, "AK-47");  // AK-47 and AUG both name day 3
  EXPECT_EQ(c.GetUnLockWeapon(40), nullptr);
  // Both ends of a weapon's loot range count, so a range of 2..2 still offers the weapon on day 2
  // and takes it out again on day 3.
  auto loot = c.GetPossibleLootWeapons(2);
  ASSERT_EQ(loot.size(), 2u);
  EXPECT_EQ(loot[0]->name, "M4");
  EXPECT_EQ(loot[1]->name, "Winchester 1200");  // range exactly 2..2
  EXPECT_EQ(c.GetPossibleLootWeapons(3).size(), 1u);
}

TEST(ConfigParse, TypeWordsAreExact) {
  struct Case {
    const char* word;
    WeaponType type;
  } cases[] = {{"Rifle", WeaponType::AssaultRifle}, {"ShotGun", WeaponType::ShotGun},
               {"RPG", WeaponType::RocketLauncher}, {"MachineGun", WeaponType::MachineGun},
               {"Laser", WeaponType::LaserGun},     {"Sniper", WeaponType::Sniper},
               {"Saw", WeaponType::Saw},            {"rifle", WeaponType::NoGun},
               {"Grenade", WeaponType::NoGun},      {"", WeaponType::NoGun}};
  // Case counts here too. A word outside the table, the empty one included, comes back as NoGun
  // and not as an error.
  for (const Case& c : cases) EXPECT_EQ(GameConfig::WeaponTypeFromText(c.word), c.type) << c.word;
}

TEST(ConfigParse, ABadValueStopsTheParseAndKeepsWhatCameBefore) {
  // Some of these values could be read in part, 12.5 as 12 or 1,5 as 1. None of them is cut down
  // that way or replaced by a default; each one ends the parse.
  struct Case {
    const char* body;
    const char* why;
  } cases[] = {
      {R"(<Global startMoney="12.5" />)", "a float for an integer"},
      {R"(<Global startMoney="lots" />)", "not a number"},
      {R"(<Player hp="1,5" />)", "a comma"},
      {R"(<Weapon name="X" type="Rifle"><Damage maxLevel="5.0" /></Weapon>)", "maxLevel is an integer"},
      {R"(<Weapon name="X" type="Rifle" startEquip="3" />)", "no such state"},
      {R"(<Monster name="Zombie" hp="1" />)", "the same monster twice"},
      {R"(<Monster hp="1" />)", "a monster without a name"},
  };
  for (const Case& c : cases) {
    // Every case gets its own Sim and config, so the log line and the records it finds cannot come
    // from the case before.
    engine::testing::Sim sim;
    GameConfig config;
    EXPECT_FALSE(config.LoadFromText(Doc(std::string(c.body) + R"(<Avatar price="9" />)"))) << c.why;
    // WasRead and the result answer different questions: the text was taken in, though not to its
    // end.
    EXPECT_TRUE(config.WasRead());
    EXPECT_TRUE(sim.log().Contains("parse stopped", engine::LogLevel::Error)) << c.why;
    EXPECT_NE(config.GetMonsterConfig("Zombie"), nullptr) << c.why;  // read before the error
    EXPECT_TRUE(config.avatarConfTable().empty()) << c.why;          // after it: not read
  }
}

TEST(ConfigParse, MissingSectionsLeaveZeros) {
  engine::testing::Sim sim;
  GameConfig c;
  // Absent sections are no error: the load succeeds and their fields stay zero, so a missing
  // section looks the same as one written with zeros.
  EXPECT_TRUE(c.LoadFromText(Doc(R"(<Weapon name="Bare" type="Laser" />)")));
  EXPECT_EQ(c.GetGlobalConfig().startMoney, 0);
  EXPECT_EQ(c.GetGlobalConfig().enemyLimit, 0);
  EXPECT_EQ(c.GetPlayerConfig().maxArmorLevel, 0);
  const WeaponConfig* bare = c.GetWeaponConfig("Bare");
  ASSERT_NE(bare, nullptr);
  EXPECT_EQ(bare->damageConf.baseData, 0);
  EXPECT_EQ(bare->lootConf.toWave, 0);
  // Bare has no loot data, so its giveAtWave of 0 matches no day.
  EXPECT_EQ(c.GetUnLockWeapon(1), nullptr);
}

TEST(ConfigParse, ElementsCountByNameWhereverTheyAreAndOthersAreIgnored) {
  engine::testing::Sim sim;
  GameConfig c;
  // A Damage element goes to the last Weapon read before it, wherever it is nested. Base 99
  // precedes every weapon and is dropped with a warning; base 3 sits inside Other yet lands on A;
  // B comes later and keeps 0. Unknown elements and attributes do not stop the parse.
  ASSERT_TRUE(c.LoadFromText(Doc(R"(
    <Damage base="99" />
    <Section><Global startMoney="7" colour="red" /></Section>
    <Weapon name="A" type="Rifle" unknown="x"><Extra /></Weapon>
    <Other><Damage base="3" /></Other>
    <Weapon name="B" type="Saw" />)")));
  EXPECT_TRUE(sim.log().Contains("before any <Weapon>", engine::LogLevel::Warning));
  EXPECT_EQ(c.GetGlobalConfig().startMoney, 7);
  EXPECT_FLOAT_EQ(c.GetWeaponConfig("A")->damageConf.baseData, 3);  // the nearest Weapon before it
  EXPECT_FLOAT_EQ(c.GetWeaponConfig("B")->damageConf.baseData, 0);
}

TEST(ConfigParse, AnUnreadableDocumentFails) {
  engine::testing::Sim sim;
  GameConfig c;
  // The end tag of Config arrives while Global is still open, so this is not well-formed XML and
  // fails as a document, unlike a bad value inside well-formed text.
  EXPECT_FALSE(c.LoadFromText("<Config><Global></Config>"));
  EXPECT_TRUE(c.monsterConfTable().empty());
}

TEST_F(ArenaTest, ConfigurationFromAFileUnderTheDataFolder) {
  // LoadFromXML is given a folder relative to the data folder and looks for config.xml inside it,
  // so the file has to be written under exactly that name.
  ASSERT_TRUE(engine::Files::WriteText(engine::Paths::DataFolder() + "/cfg/config.xml", kTestConfig));
  GameConfig c;
  EXPECT_TRUE(c.LoadFromXML(std::string("/cfg")));
  EXPECT_EQ(c.GetWeapons().size(), 9u);
  GameConfig missing;
  EXPECT_FALSE(missing.LoadFromXML(std::string("/nowhere")));
  EXPECT_TRUE(arena_test::fs::is_directory(root / "data" / "nowhere"));  // created when missing
}
