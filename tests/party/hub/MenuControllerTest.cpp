/*
 * Presses the menu's buttons in a simulated scene and checks which page opens, which preferences
 * are stored and which scene loads. The fixture builds a menu whose pages start hidden, so a page
 * seen open was opened by the controller. Preferences hold the choices, while static members of
 * the controller hold the page to reopen and the game awaiting its unlock, and these outlast a
 * scene change. What must hold on entry is set before the load; a case then steps a frame and
 * presses buttons.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioJournal.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/testing/Sim.h"
#include "engine/ui/Button.h"
#include "party/hub/LockButton.h"
#include "party/hub/MenuController.h"
#include "services/GlobalValue.h"
#include "services/Service.h"

using engine::Prefs;

namespace {

// The menu with its six pages, the bots page, the VS entries, the race and tank tabs, and a
// locked "Tanks" game button.
class MenuTest : public ::testing::Test {
 protected:
  engine::testing::Sim sim;
  // These references turn empty when their object is destroyed, and a second Load points them at
  // the new scene's objects.
  engine::Ref<MenuController> menu;
  engine::Ref<LockButton> lock;
  engine::Ref<engine::GameObject> tanksButton;

  void SetUp() override {
    // Registered before a menu is loaded, so that the host's answer to a video request can reach
    // it.
    MenuController::RegisterHostRewards();
    // Empty scenes, enough to see by name where a button leads.
    for (const char* scene : {"Soccer", "Sumo", "RaceMap3", "other"}) sim.rt().RegisterScene(scene, [] {});
  }

  void Load() {
    sim.LoadScene("menu", [this] {
      auto* camera = engine::GameObject::Create("Main Camera");
      camera->tag = "MainCamera";
      camera->AddComponent<engine::Camera>();
      camera->AddComponent<Service>();
      auto* go = engine::GameObject::Create("MenuController");
      go->AddComponent<engine::AudioSource>();
      menu = go->AddComponent<MenuController>();
      menu->ButtonSound = std::make_shared<engine::AudioClip>(engine::AudioClip{"Press", 0.1f});
      menu->LockSound = std::make_shared<engine::AudioClip>(engine::AudioClip{"Unlock", 0.1f});
      // The index is what the cases pass to Shown: 0 is the page the menu opens on, 1 the player
      // counts, 4 the race page and 5 the one that follows the player count in a tournament.
      for (int k = 0; k < 6; ++k) menu->Cam.emplace_back(Hidden("Page" + std::to_string(k)));
      menu->BotsCam = Hidden("Bots");
      menu->VSblackButton = Hidden("VSblack");
      menu->VSButton = {Hidden("VS")};
      for (int t = 0; t < 2; ++t) {
        menu->GameModeRaceNo[t] = Hidden("RaceNo");
        menu->GameModeRaceYes[t] = Hidden("RaceYes");
      }
      for (int t = 0; t < 3; ++t) {
        menu->GameModeTankNo[t] = Hidden("TankNo");
        menu->GameModeTankYes[t] = Hidden("TankYes");
        menu->TankMaps[t] = Hidden("TankMaps");
      }
      // The lock sits under the game's button, and the name of that parent, Tanks, is the key its
      // unlock is stored under.
      tanksButton = engine::GameObject::Create("Tanks", menu->Cam[0]->transform());
      auto* lockObject = engine::GameObject::Create("Lock", tanksButton->transform());
      lockObject->AddComponent<engine::Button>();
      lock = lockObject->AddComponent<LockButton>();
    });
  }
  static engine::GameObject* Hidden(const std::string& name) {
    auto* go = engine::GameObject::Create(name);
    go->SetActive(false);
    return go;
  }
  bool Shown(size_t page) const { return menu->Cam[page]->activeSelf(); }
};

TEST_F(MenuTest, EnteringTheMenuEndsAnyTournamentButKeepsLevelNamesAndUnlocks) {
  // Each key gets a value first, so that its absence afterwards proves a deletion. The check comes
  // before any frame is stepped, so the deletion belongs to the load itself.
  for (const char* key : MenuController::kDeletedKeys) Prefs::SetInt(key, 1);
  Prefs::SetString("Level2name", "Sumo");
  Prefs::SetString("Tanks", "Tanks");
  // Differs from the menu's own gravity, so the -1 read below must have been set by the menu.
  engine::Physics::SetGravity({0, -10, 0});
  Load();
  for (const char* key : MenuController::kDeletedKeys) EXPECT_FALSE(Prefs::HasKey(key)) << key;
  EXPECT_EQ(Prefs::GetString("Level2name"), "Sumo");
  EXPECT_EQ(Prefs::GetString("Tanks"), "Tanks");
  EXPECT_EQ(engine::Physics::gravity(), engine::Vector3(0, -1, 0));
  EXPECT_EQ(engine::Physics::bounceThreshold(), 2);
  EXPECT_EQ(MenuController::instance.get(), menu.get());
  sim.Frames(1);
  EXPECT_TRUE(Shown(0));
}

TEST_F(MenuTest, ASingleGameIsOneHumanAndLoadsAtOnce) {
  Load();
  sim.Frames(1);
  // The button goes on through Player1, which gives the stored count of 1 and the second press
  // sound, but neither the player page nor the bots page opens.
  menu->SumoGameButton();
  EXPECT_EQ(Prefs::GetInt("PlayerNumers"), 1);
  EXPECT_FALSE(Shown(0));
  EXPECT_FALSE(Shown(1));
  EXPECT_FALSE(menu->BotsCam->activeSelf());
  EXPECT_EQ(engine::AudioJournal::Of("Press").size(), 2u);  // the button and Player1
  // The scene changes in the next frame, so the menu's objects could still be read above.
  sim.Frames(1);
  EXPECT_EQ(sim.rt().activeSceneName(), "Sumo");
}

TEST_F(MenuTest, PlayerCountsLeadToBotsOrTheNextPageAndGreyTheTeamTournament) {
  Load();
  sim.Frames(1);
  menu->TournamentButton();
  EXPECT_TRUE(Shown(1));
  // Two players leave seats empty, so the bots question comes before page 5.
  menu->Player2();
  EXPECT_EQ(Prefs::GetInt("PlayerNumers"), 2);
  EXPECT_TRUE(menu->BotsCam->activeSelf());
  EXPECT_TRUE(menu->VSblackButton->activeSelf());
  EXPECT_FALSE(menu->VSButton[0]->activeSelf());
  menu->NeedBotYes();
  EXPECT_EQ(Prefs::GetInt("NeedBot"), 1);
  EXPECT_FALSE(menu->BotsCam->activeSelf());
  EXPECT_TRUE(Shown(5));
  menu->BackToPlayers();
  // The default of -1 tells a stored 0 from a missing key.
  EXPECT_EQ(Prefs::GetInt("NeedBot", -1), 0);
  EXPECT_TRUE(Shown(1));
  EXPECT_FALSE(Shown(5));
  // Four players fill the seats, so page 5 opens at once, and the VS entry that two players had
  // greyed comes back.
  menu->Player4();
  EXPECT_FALSE(menu->VSblackButton->activeSelf());
  EXPECT_TRUE(menu->VSButton[0]->activeSelf());
  EXPECT_TRUE(Shown(5));
  menu->Player1();
  EXPECT_TRUE(menu->VSButton[0]->activeSelf());  // one player leaves the entry as it was
}

TEST_F(MenuTest, SoccerWithTwoOrThreePlayersLoadsAtOnce) {
  Load();
  sim.Frames(1);
  menu->SoccerGameButton();
  sim.Frames(1);
  EXPECT_EQ(sim.rt().activeSceneName(), "Soccer");
  EXPECT_EQ(Prefs::GetInt("PlayerNumers"), 1);
}

TEST_F(MenuTest, RaceAndTankTabs) {
  Load();
  sim.Frames(1);
  menu->RaceGameButton();
  EXPECT_TRUE(Shown(4));
  // The stored mode counts from zero, so the second tab stores 1. Its mark goes on as the first
  // tab's goes off, and going back resets both.
  menu->GameMode2Race();
  EXPECT_EQ(Prefs::GetInt("GameMode"), 1);
  EXPECT_TRUE(menu->GameModeRaceYes[1]->activeSelf());
  EXPECT_FALSE(menu->GameModeRaceYes[0]->activeSelf());
  menu->BackToPlayers();
  EXPECT_EQ(Prefs::GetInt("GameMode", -1), 0);
  EXPECT_TRUE(menu->GameModeRaceYes[0]->activeSelf());
  EXPECT_TRUE(menu->GameModeRaceNo[1]->activeSelf());

  // Pairs each tab with the map group it shows. The two orders differ: the second tab shows group
  // 2 and the third shows group 1.
  const std::pair<void (MenuController::*)(), int> tabs[] = {
      {&MenuController::GameMode1Tank, 0}, {&MenuController::GameMode2Tank, 2}, {&MenuController::GameMode3Tank, 1}};
  // The tabs are pressed in turn without a reload, so each press must also hide the group shown
  // before it.
  for (int tab = 0; tab < 3; ++tab) {
    (menu.get()->*tabs[tab].first)();
    for (int g = 0; g < 3; ++g) EXPECT_EQ(menu->TankMaps[g]->activeSelf(), g == tabs[tab].second) << tab;
    EXPECT_TRUE(menu->GameModeTankYes[tab]->activeSelf());
  }
}

TEST_F(MenuTest, AGameReturningToItsMapPageReopensIt) {
  // Being static, the value survives the scene change. Page 4 opens instead of page 0, and the
  // value goes back to 0 so that the page is reopened just once.
  MenuController::isOpenMap = 4;
  Load();
  sim.Frames(1);
  EXPECT_EQ(MenuController::isOpenMap, 0);
  EXPECT_FALSE(Shown(0));
  EXPECT_TRUE(Shown(4));
  EXPECT_EQ(Prefs::GetInt("PlayerNumers"), 1);

  // The pages run from 0 to 5, so 7 names none of them: it is left untouched and the first page
  // opens.
  MenuController::isOpenMap = 7;
  Load();
  sim.Frames(1);
  EXPECT_EQ(MenuController::isOpenMap, 7);
  EXPECT_TRUE(Shown(0));
  // Statics outlive the test, so the value is cleared for the next one.
  MenuController::isOpenMap = 0;
}

TEST_F(MenuTest, LocksHideWithoutVideosAndStayHidden) {
  Load();
  sim.Frames(1);
  // activeSelf reads the lock's own flag, so this shows that the lock itself was switched off, not
  // merely that its page is hidden.
  EXPECT_FALSE(lock->gameObject()->activeSelf());
  // Videos that become available after the lock has hidden do not bring it back. In the next case
  // they are available before the load, and the lock shows.
  GlobalValue::SetVideoAppear(1);
  sim.Frames(2);
  EXPECT_FALSE(lock->gameObject()->activeSelf());
}

TEST_F(MenuTest, AWatchedVideoUnlocksOnlyTheTappedListedGameForGood) {
  GlobalValue::SetVideoAppear(1);
  // The host answers the video request with true through GetVideoCallback after 1 s, which the 1.1
  // s stepped below covers.
  sim.host().AddRule("show_Inter_Video_Ad", "GetVideoCallback", "true", 1);
  Load();
  sim.Frames(1);
  EXPECT_TRUE(lock->gameObject()->activeSelf());
  lock->GetComponent<engine::Button>()->Press();
  // The press records which game was asked for; the record is used and emptied when the host's
  // answer arrives.
  EXPECT_EQ(MenuController::itemToUnlock.get(), tanksButton.get());
  EXPECT_EQ(sim.host().Count("show_Inter_Video_Ad"), 1);
  sim.Seconds(1.1);
  EXPECT_EQ(Prefs::GetString("Tanks"), "Tanks");
  EXPECT_FALSE(MenuController::itemToUnlock);
  EXPECT_EQ(engine::AudioJournal::Of("Unlock").size(), 1u);
  // The lock hides in a later frame, once it has seen the stored key.
  sim.Frames(1);
  EXPECT_FALSE(lock->gameObject()->activeSelf());

  // A name outside the list only plays the sound; a present key is never overwritten.
  auto* other = engine::GameObject::Create("Settings");
  MenuController::itemToUnlock = other;
  menu->VideoRewarded();
  EXPECT_FALSE(Prefs::HasKey("Settings"));
  EXPECT_EQ(engine::AudioJournal::Of("Unlock").size(), 2u);
  Prefs::SetString("BankGame", "old");
  MenuController::itemToUnlock = engine::GameObject::Create("BankGame");
  menu->VideoRewarded();
  EXPECT_EQ(Prefs::GetString("BankGame"), "old");

  // Unlocks survive the menu; a request left from a menu that is gone unlocks nothing.
  MenuController::itemToUnlock = tanksButton;
  // Reloading destroys the button that was asked for, so the pending request must read as empty
  // while the stored unlock remains.
  Load();
  EXPECT_FALSE(MenuController::itemToUnlock);
  EXPECT_EQ(Prefs::GetString("Tanks"), "Tanks");
  sim.Frames(1);
  EXPECT_FALSE(lock->gameObject()->activeSelf());
}

TEST_F(MenuTest, TheMenuLetsGoOfItselfWhenItGoes) {
  Load();
  // Loading another scene destroys the menu, and the static instance must not go on pointing at
  // it.
  sim.LoadScene("other", [] {});
  EXPECT_FALSE(MenuController::instance);
}

}  // namespace
