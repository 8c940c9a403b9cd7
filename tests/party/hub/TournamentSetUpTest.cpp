/*
 * Drives the menu components that pick a tournament's games, whether by buttons, by the random
 * case or by random tank slots, and checks the stored preferences and the scene that opens. Each
 * test builds its components inside a "menu" scene and then steps simulated time. The first pick
 * is the game that opens, while the later ones are stored from Level2name on for the results
 * screen to read. Storing and opening are separate moments, so the tests check the preferences
 * first and the scene a little later.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/prefs/Prefs.h"
#include "engine/testing/Sim.h"
#include "engine/ui/Image.h"
#include "party/hub/BigTournament.h"
#include "party/hub/CaseScript.h"
#include "party/hub/ChoseButtonScript.h"
#include "party/hub/RandomLevel.h"
#include "party/hub/RandomLevelTanks.h"

using engine::Prefs;

namespace {

class TournamentSetUpTest : public ::testing::Test {
 protected:
  engine::testing::Sim sim;

  void SetUp() override {
    for (const char* scene : {"Sumo", "Ghost", "BoxGame", "Soccer", "TankFlag1", "TankMap1"})
      sim.rt().RegisterScene(scene, [] {});
    for (int i = 1; i <= 6; ++i) sim.rt().RegisterScene("RaceMap" + std::to_string(i), [] {});
  }

  // Builds a button wired to its set-up script. The two scripts have different types and go into
  // different fields, so if constexpr drops the branch that would not compile for the other one.
  // An empty level only names the object "Race"; the caller still has to set IsRace.
  template <class SetUp>
  ChoseButtonScript* Button(engine::Ref<SetUp> setUp, const std::string& level) {
    auto* go = engine::GameObject::Create(level.empty() ? "Race" : level);
    auto* button = go->AddComponent<ChoseButtonScript>();
    button->MyLevelName = level;
    button->Mytext = go->AddComponent<engine::Text>();
    if constexpr (std::is_same_v<SetUp, VsTournamentScript>) {
      button->VSScript = setUp;
      button->IsVS = true;
    } else {
      button->BT = setUp;
    }
    return button;
  }
};

TEST_F(TournamentSetUpTest, FivePicksStoreTheBigTournamentOnTheNextStepAndStartItSoonAfter) {
  engine::Ref<BigTournament> big;
  ChoseButtonScript *sumo = nullptr, *race = nullptr;
  sim.LoadScene("menu", [&] {
    big = engine::GameObject::Create("Big")->AddComponent<BigTournament>();
    sumo = Button(big, "Sumo");
    race = Button(big, "");
    race->IsRace = true;
  });
  sim.Frames(1);
  sumo->MyButton();
  race->MyButton();
  // The label is written within the press itself; no frame has run since.
  EXPECT_EQ(sumo->Mytext->text, "1");
  EXPECT_EQ(race->Mytext->text, "2");
  // A race button has no fixed level, so only the start of the chosen map's name can be expected.
  EXPECT_EQ(big->Levelname[1].rfind("RaceMap", 0), 0u) << big->Levelname[1];

  big->ClearLevels();  // cleared labels on the next physics step; the next pick is number 1
  sim.Frames(2);
  EXPECT_EQ(sumo->Mytext->text, "");
  EXPECT_EQ(race->Mytext->text, "");
  // The race is the second of five picks, so it must turn up as Level2name, and Sumo, picked
  // first, is the scene that opens.
  for (int i = 0; i < 5; ++i) (i == 1 ? race : sumo)->MyButton();
  EXPECT_EQ(sumo->Mytext->text, "5");
  sumo->MyButton();  // a sixth pick and a clear after the fifth change nothing
  big->ClearLevels();
  EXPECT_EQ(big->GameCount, 5);
  sim.Frames(2);
  EXPECT_TRUE(big->IsEnd);
  EXPECT_EQ(Prefs::GetString("Level2name").rfind("RaceMap", 0), 0u);
  for (const char* key : {"Level3name", "Level4name", "Level5name"}) EXPECT_EQ(Prefs::GetString(key), "Sumo") << key;
  EXPECT_EQ(Prefs::GetInt("IsBigTournament"), 1);
  EXPECT_EQ(Prefs::GetInt("IsCups"), 1);
  sim.Seconds(0.12);
  EXPECT_EQ(sim.rt().activeSceneName(), "Sumo");
}

TEST_F(TournamentSetUpTest, ThreeTeamPicksStoreTheTeamTournamentWithoutTheBigFlag) {
  engine::Ref<VsTournamentScript> vs;
  ChoseButtonScript *flag = nullptr, *soccer = nullptr;
  sim.LoadScene("menu", [&] {
    vs = engine::GameObject::Create("VS")->AddComponent<VsTournamentScript>();
    flag = Button(vs, "TankFlag1");
    soccer = Button(vs, "Soccer");
  });
  sim.Frames(1);
  flag->MyButton();
  soccer->MyButton();
  soccer->MyButton();
  // A fourth pick comes after the set is full. It must not replace Soccer as the third game.
  flag->MyButton();
  EXPECT_EQ(soccer->Mytext->text, "3");
  sim.Frames(1);
  EXPECT_EQ(Prefs::GetString("Level2name"), "Soccer");
  EXPECT_EQ(Prefs::GetString("Level3name"), "Soccer");
  // HasKey is stricter than reading the value, since a stored 0 would fail here too.
  EXPECT_FALSE(Prefs::HasKey("IsBigTournament"));
  EXPECT_EQ(Prefs::GetInt("IsCups"), 1);
  sim.Seconds(0.12);
  EXPECT_EQ(sim.rt().activeSceneName(), "TankFlag1");
}

TEST_F(TournamentSetUpTest, TheRandomCaseStoresItsSlotsAndOpensTheFirstGameAtFourSeconds) {
  sim.LoadScene("menu", [&] {
    auto* page = engine::GameObject::Create("Random");
    page->AddComponent<engine::AudioSource>();
    auto* box = page->AddComponent<CaseScript>();
    const char* names[] = {"Ghost", "BoxGame", "Sumo"};
    // Pointers to the three fields let one loop fill them in order.
    engine::Ref<engine::GameObject>* slots[] = {&box->Level1, &box->Level2, &box->Level3};
    for (int i = 0; i < 3; ++i) {
      auto* slot = engine::GameObject::Create("Slot", page->transform());
      slot->AddComponent<RandomLevel>()->LevelName = names[i];
      *slots[i] = slot;
    }
  });
  // At 3.9 seconds nothing is stored yet; by 4.05 the preferences are written and the first slot's
  // game is open.
  sim.Seconds(3.9);
  EXPECT_FALSE(Prefs::HasKey("IsCups"));
  sim.Seconds(0.15);
  EXPECT_EQ(Prefs::GetInt("IsCups"), 1);
  EXPECT_EQ(Prefs::GetString("Level2name"), "BoxGame");
  EXPECT_EQ(Prefs::GetString("Level3name"), "Sumo");
  EXPECT_EQ(sim.rt().activeSceneName(), "Ghost");
}

TEST_F(TournamentSetUpTest, RandomTankSlotsNeverRepeatAMapAndEndWithFewPictures) {
  // With 8 or 3 pictures three different maps are possible. With 2 a repeat can't be avoided, so
  // the point is that the draw still ends, leaving two distinct names.
  for (int pictures : {8, 3, 2}) {
    for (int seed = 1; seed <= 20; ++seed) {
      // A fixed seed makes a failing draw repeatable, and twenty of them vary the order of the
      // picks.
      engine::Random::InitState(static_cast<uint64_t>(seed));
      std::array<engine::Ref<RandomLevelTanks>, 3> slot;
      sim.LoadScene("menu", [&] {
        for (int i = 0; i < 3; ++i) {
          auto* go = engine::GameObject::Create("Slot" + std::to_string(i + 1));
          go->AddComponent<engine::Image>();
          slot[i] = go->AddComponent<RandomLevelTanks>();
          // The sprites stay empty; it is their number that limits the draw.
          slot[i]->LevelSprite.resize(static_cast<size_t>(pictures));
        }
        // A second loop is needed because every slot refers to the objects of the first two, which
        // must all exist by then.
        for (int i = 0; i < 3; ++i) {
          slot[i]->IsLevel1 = i == 0;
          slot[i]->IsLevel2 = i == 1;
          slot[i]->IsLevel3 = i == 2;
          slot[i]->Level1 = slot[0]->gameObject();
          slot[i]->Level2 = slot[1]->gameObject();
        }
      });
      sim.Frames(1);
      EXPECT_FALSE(slot[0]->LevelName.empty());
      // The first slot has its name after one frame; the others are given 2.1 seconds before the
      // three are compared.
      sim.Seconds(2.1);
      std::set<std::string> names = {slot[0]->LevelName, slot[1]->LevelName, slot[2]->LevelName};
      EXPECT_EQ(names.size(), pictures >= 3 ? 3u : 2u) << pictures << " pictures, seed " << seed;
      for (auto& s : slot) EXPECT_LT(s->LevelNum, pictures);
    }
  }
}

}  // namespace
