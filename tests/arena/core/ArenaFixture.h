/*
 * Gives arena tests a small configuration with known numbers and the steps that bring the game up
 * on it. A test derives from ArenaTest, calls NewGame, and then works on the application, state
 * and configuration through the short accessors. Because the application is one shared object, it
 * is renewed both before and after each test. Weapon order in the text matters, since tests pick
 * weapons by index.
 */
#pragma once
// A fresh arena for each test: its own runtime, a scratch data folder (the save file lands in
// ROOT/Documents), a new application object and a registry holding a configuration text.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "arena/core/ArenaRewards.h"
#include "arena/core/GameApp.h"
#include "arena/core/GameConfig.h"
#include "arena/core/GameState.h"
#include "arena/core/ResourceConfigScript.h"
#include "engine/assets/Assets.h"
#include "engine/core/Files.h"
#include "engine/scene/GameObjectCore.h"
#include "engine/testing/Sim.h"
#include "services/GlobalValue.h"

namespace arena_test {

namespace fs = std::filesystem;

// Nine weapons with the MP5 third and the Chainsaw ninth; round numbers.
inline const char* kTestConfig = R"(<?xml version="1.0"?>
<Config>
  <Global startMoney="1000" enemyLimit="10" resolution="1.5" />
  <Player hp="100" walkSpeed="5" armorPrice="1000" upPriceFactor="0.5" maxArmorLevel="3" />
  <Avatar price="100" /><Avatar price="200" /><Avatar price="300" /><Avatar price="400" />
  <Avatar price="500" /><Avatar price="600" /><Avatar price="700" />
  <Monster name="Zombie" damage="5" attackRate="1.5" walkSpeed="2.5" hp="40" lootCash="50" score="10" />
  <Monster name="Nurse" damage="8" hp="60" lootCash="80" />
  <Monster name="Tank" damage="25" hp="800" rushRate="8" rushDamage="30" rushSpeed="12" rushAttack="40" />
  <Monster name="Hunter" damage="12" hp="150" />
  <Monster name="Boomer" damage="30" hp="80" lootCash="100" />
  <Monster name="Swat" damage="10" hp="120" lootCash="120" />
  <Weapon name="M4" type="Rifle" range="10" price="500" initBullet="100" bullet="50" startEquip="1">
    <Damage base="10" upFactor="0.1" basePrice="1000" upPriceFactor="0.5" maxLevel="5" />
    <Frequency base="0.5" upFactor="0.1" basePrice="1000" upPriceFactor="0.5" maxLevel="5" />
    <Accuracy base="50" upFactor="0.1" basePrice="1000" upPriceFactor="0.5" maxLevel="5" />
    <Loot giveAtWave="0" fromWave="1" toWave="5" lootRate="0.1" increaseRate="0.01" />
  </Weapon>
  <Weapon name="Winchester 1200" type="ShotGun" range="4" price="800" initBullet="40" startEquip="0">
    <Damage base="30" /><Frequency base="0.5" /><Accuracy base="50" />
    <Loot giveAtWave="2" fromWave="2" toWave="2" />
  </Weapon>
  <Weapon name="MP5" type="Rifle" range="8" initBullet="100" startEquip="2">
    <Damage base="12.34" upFactor="0.1" basePrice="99" upPriceFactor="0.5" maxLevel="5" />
    <Frequency base="0.5" /><Accuracy base="50" />
    <Loot giveAtWave="0" />
  </Weapon>
  <Weapon name="AK-47" type="Rifle" price="1000" initBullet="100" startEquip="1">
    <Damage base="14" /><Frequency base="0.5" /><Accuracy base="50" /><Loot giveAtWave="3" />
  </Weapon>
  <Weapon name="AUG" type="Rifle" price="1200" initBullet="100" startEquip="0">
    <Damage base="16" /><Frequency base="0.5" /><Accuracy base="50" /><Loot giveAtWave="3" />
  </Weapon>
  <Weapon name="P90" type="Rifle" price="1400" initBullet="100" startEquip="0">
    <Damage base="18" /><Frequency base="0.5" /><Accuracy base="50" /><Loot giveAtWave="4" />
  </Weapon>
  <Weapon name="RPG-7" type="RPG" range="4" price="2000" initBullet="10" flySpeed="25" startEquip="0">
    <Damage base="100" /><Frequency base="1.5" /><Accuracy base="80" /><Loot giveAtWave="5" />
  </Weapon>
  <Weapon name="Gatling" type="MachineGun" price="3000" initBullet="500" startEquip="1">
    <Damage base="8" /><Frequency base="0.2" upFactor="0.1" basePrice="1000" maxLevel="5" />
    <Accuracy base="60" /><Loot giveAtWave="6" />
  </Weapon>
  <Weapon name="Chainsaw" type="Saw" range="2" startEquip="2">
    <Damage base="20" /><Frequency base="0.2" /><Accuracy base="100" /><Loot />
  </Weapon>
  <EnemySpawns>
    <Level><Wave intermission="3"><Round intermission="0"><Enemy id="zombie" count="4" from="grave" /></Round></Wave></Level>
  </EnemySpawns>
</Config>
)";

// The path is relative to the source tree, whose place comes from the TRIO_SOURCE_DIR macro set at
// build time. A file that cannot be opened gives an empty string, not an error.
inline std::string ReadSourceFile(const std::string& relative) {
  std::ifstream in(std::string(TRIO_SOURCE_DIR) + "/" + relative, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The game's own configuration, for tests that check real values; kTestConfig is for those that
// need fixed ones.
inline std::string ShippedConfig() { return ReadSourceFile("content/resources/arena/config.xml"); }

// SetUp and TearDown frame each test, and a derived fixture that overrides them has to call these
// as well.
class ArenaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the final name over the X characters, so this must be a writable array and
    // not a pointer to a literal.
    char tmpl[] = "/tmp/trio-arena-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    root = tmpl;
    // The folder is redirected before the application is renewed, so that a save goes below root
    // and not into a real user's folder.
    engine::Paths::SetDataFolder((root / "data").string());
    Dunmarsh::GameApp::ResetForTests();
    Dunmarsh::RegisterArenaRewards();
    // A process-wide value, set here so that each test starts from the same one.
    GlobalValue::SetVideoAppear(0);
  }
  void TearDown() override {
    // The application goes first, while its runtime and files still exist; the folder is deleted
    // after it.
    Dunmarsh::GameApp::ResetForTests();
    fs::remove_all(root);
  }

  // Authors the registry "ResourceConfig" holding `xml` as its configuration text.
  ResourceConfigScript* AddRegistry(const std::string& xml) {
    ResourceConfigScript* registry = nullptr;
    // The lambda fills the local pointer by reference, so the component can be returned once
    // Author has run it.
    sim.Author([&] {
      registry = engine::GameObject::Create("ResourceConfig")->AddComponent<ResourceConfigScript>();
      registry->configXml = std::make_shared<engine::TextAsset>(engine::TextAsset{"arena/config", xml});
    });
    return registry;
  }

  // The start menu's road: registry, Init, then a new game.
  Dunmarsh::GameState& NewGame(const std::string& xml = kTestConfig) {
    // The text must be in place before Init looks for its configuration, and the weapons are set
    // up last, on the cleared state. With the default text the game then has nine weapons and 1000
    // in cash.
    AddRegistry(xml);
    App()->Init();
    State().ClearState();
    State().InitWeapons();
    return State();
  }

  // Looks the instance up on each call, because ResetForTests replaces it; a pointer kept across a
  // reset would be stale.
  static Dunmarsh::GameApp* App() { return Dunmarsh::GameApp::GetInstance(); }
  static Dunmarsh::GameState& State() { return App()->GetGameState(); }
  static GameConfig& Config() { return App()->GetGameConfig(); }
  // Documents lies beside the data folder, not in it, so the save is at root/Documents while the
  // data is in root/data.
  fs::path SavePath() const { return root / "Documents" / "MySavedGame.game"; }

  // As a member it is built before SetUp and destroyed after TearDown, so the runtime is there for
  // both resets.
  engine::testing::Sim sim;
  fs::path root;
};

}  // namespace arena_test
