/*
 * Checks the small components between the games and the store or video provider: the gold display,
 * the two purchasers, the revive video and a background worker. Each test authors its objects in a
 * simulated scene, calls the component as a button or provider would, and reads the result from
 * Prefs, the log or the objects. Prefs is the shared state: the shop adds to the "Gold" key that
 * the display shows, and the "REVIVE" key decides whether the revive button is visible.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/animation/Animator.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObjectCore.h"
#include "engine/testing/Sim.h"
#include "engine/ui/Text.h"
#include "services/Purchaser.h"
#include "services/PurchaserZ.h"
#include "services/RewardedVideo.h"
#include "services/ShowGold.h"
#include "services/ThreadScript.h"
#include "survival/world/HumanCharacter.h"
#include "survival/world/SurvivalRewards.h"

using engine::Prefs;

namespace {

class FacadesTest : public ::testing::Test {
 protected:
  engine::testing::Sim sim;
  engine::Ref<ShowGold> display;
  engine::Ref<engine::Text> plus;
  engine::Ref<engine::Animator> icon;

  // Builds the display with its pop-up text and icon as children. The display's own Gold text is
  // not assigned here, so the component has to find it itself.
  void AuthorDisplay() {
    sim.Author([&] {
      engine::GameObject* go = engine::GameObject::Create("Gold");
      go->AddComponent<engine::Text>();
      display = go->AddComponent<ShowGold>();
      engine::GameObject* plusObject = engine::GameObject::Create("PlusGold", go->transform());
      plus = plusObject->AddComponent<engine::Text>();
      // Hidden at first, so a visible pop-up can only come from UpdategoldAnim.
      plusObject->SetActive(false);
      engine::GameObject* iconObject = engine::GameObject::Create("Icon", go->transform());
      icon = iconObject->AddComponent<engine::Animator>();
      display->PlusGold = plus;
      display->Icon = iconObject;
    });
  }
};

TEST_F(FacadesTest, GoldDisplayShowsTheStoredGoldAndAShortPopUp) {
  Prefs::SetInt("Gold", 42);
  AuthorDisplay();
  sim.Frames(1);
  EXPECT_EQ(display->Gold->text, "42");
  Prefs::SetInt("Gold", 44);
  // The argument only feeds the "+2" text. The total comes from the stored key, so the key has to
  // be updated before this call.
  display->UpdategoldAnim(2);
  EXPECT_EQ(display->Gold->text, "44");
  EXPECT_TRUE(plus->gameObject()->activeSelf());
  EXPECT_EQ(plus->text, "+2");
  EXPECT_TRUE(icon->GetBool("Anim"));
  sim.Seconds(0.25);
  EXPECT_FALSE(plus->gameObject()->activeSelf());
  EXPECT_FALSE(icon->GetBool("Anim"));
  // Runs well past the end of the pop-up to check that nothing brings it back.
  sim.Seconds(3.2);
  EXPECT_FALSE(plus->gameObject()->activeSelf());
}

TEST_F(FacadesTest, GoldPacksAddGoldAtOnce) {
  AuthorDisplay();
  engine::Ref<PurchaserZ> shop;
  sim.Author([&] { shop = engine::GameObject::Create("Shop")->AddComponent<PurchaserZ>(); });
  shop->Gold = display;
  struct Case {
    const char* id;
    int gold;
  } cases[] = {{"gold500", 500}, {"gold1000", 1000}, {"gold9999", 9999}, {"consumable", 0}, {"", 0}, {"Gold500", 0}};
  // Ids match exactly, including case, so "Gold500" buys nothing. Starting from 1 shows that a
  // pack is added to the stored gold: "gold9999" gives 10000.
  for (const Case& c : cases) {
    Prefs::SetInt("Gold", 1);
    // Blanked so that an unknown id can be seen to leave the display untouched.
    display->Gold->text = "";
    shop->BuyProductID(c.id);
    EXPECT_EQ(Prefs::GetInt("Gold"), 1 + c.gold) << c.id;
    EXPECT_EQ(display->Gold->text, c.gold ? std::to_string(1 + c.gold) : "") << c.id;
  }
  // Adds no gold. The last case left 1, so the 501 below comes entirely from the pack bought by
  // message name.
  shop->BuyConsumable();
  shop->SendMessage("BuyProductID", std::string("gold500"));
  EXPECT_EQ(Prefs::GetInt("Gold"), 501);
  EXPECT_TRUE(shop->IsInitialized());
}

TEST_F(FacadesTest, RestoringPurchasesIsNotSupportedHere) {
  engine::Ref<Purchaser> store;
  sim.Author([&] { store = engine::GameObject::Create("Store")->AddComponent<Purchaser>(); });
  // Set after the component is created but before its first frame, which is early enough for it to
  // be picked up.
  Prefs::SetInt("AdsID", 3);
  sim.Frames(1);
  EXPECT_EQ(store->AdsID, 3);
  store->RestorePurchases();
  EXPECT_TRUE(sim.log().Contains("RestorePurchases FAIL. Not supported on this platform. Current = android"));
}

TEST_F(FacadesTest, TheReviveButtonFollowsTheReviveKey) {
  RegisterSurvivalRewards();
  engine::Ref<RewardedVideo> video;
  engine::Ref<engine::GameObject> button;
  engine::Ref<HumanCharacter> human;
  engine::Ref<engine::GameObject> weapon;
  sim.Author([&] {
    button = engine::GameObject::Create("Reviver");
    video = engine::GameObject::Create("Video")->AddComponent<RewardedVideo>();
    video->BotaoReviver = button;
    engine::GameObject* player = engine::GameObject::Create("Player");
    player->tag = "Player";
    human = player->AddComponent<HumanCharacter>();
    weapon = engine::GameObject::Create("Weapon", player->transform());
  });

  // Hidden first, so the next call has to show it.
  button->SetActive(false);
  video->ShowRewardedVideo();  // absent key
  EXPECT_TRUE(button->activeSelf());
  EXPECT_TRUE(sim.log().Contains("PAssouaqui4"));
  ASSERT_EQ(video->Player.size(), 1u);

  // A key of 1 hides the button and is used up: the same call sets it back to 0.
  Prefs::SetInt("REVIVE", 1);
  video->ShowRewardedVideo();
  EXPECT_FALSE(button->activeSelf());
  EXPECT_EQ(Prefs::GetInt("REVIVE"), 0);

  video->Show();
  EXPECT_EQ(Prefs::GetInt("REVIVE"), 1);

  // The provider's reward revives the first player with five seconds of invulnerability.
  human->NetworkHP(0);
  // An unusual maximum, so the 120 expected below shows that the revive fills HP from HPmax.
  human->HPmax = 120;
  human->IsAlive = false;
  weapon->SetActive(false);
  video->HandleRewardBasedVideoRewarded(nullptr);
  EXPECT_EQ(human->HP.get(), 120);
  EXPECT_TRUE(human->IsAlive);
  EXPECT_TRUE(weapon->activeSelf());
  // 0 means invulnerable and 1 means the time is over. The default of -1 tells a stored 0 from a
  // missing key.
  EXPECT_EQ(Prefs::GetInt("INVULNERAVEL", -1), 0);
  sim.Seconds(5.1);
  EXPECT_EQ(Prefs::GetInt("INVULNERAVEL"), 1);

  // Without a player it does nothing more than the key and the button.
  video->Player.clear();
  video->HandleRewardBasedVideoRewarded(nullptr);
  video->HandleRewardBasedVideoClosed(nullptr);
  EXPECT_FALSE(button->activeSelf());
}

TEST_F(FacadesTest, TheBackgroundThreadStopsWithItsComponent) {
  engine::Ref<ThreadScript> script;
  sim.Author([&] {
    script = engine::GameObject::Create("Thread")->AddComponent<ThreadScript>();
    // Short pauses let the worker go round many times within the waits below.
    script->firstPauseMs = 1;
    script->secondPauseMs = 1;
  });
  // The frame step resets the vector; the worker's copies are logged on this thread.
  for (int i = 0; i < 200 && !sim.log().Contains("("); ++i) {
    // Frames have to run here, since the worker's values reach the log on this thread. The loop
    // gives up after 200 rounds.
    sim.Frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_TRUE(sim.log().Contains("("));
  engine::Destroy(script->gameObject());
  sim.Frames(1);  // joins the worker
  {
    std::lock_guard lock(ThreadScript::o);
    // A value the worker would overwrite if it were still running. The 20 ms wait below is many
    // times its pauses, so an unchanged x shows that it has stopped.
    ThreadScript::p = engine::Vector3(1, 1, 1);
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  // The vector is shared with the worker, so it is read under the same lock as it is written.
  std::lock_guard lock(ThreadScript::o);
  EXPECT_EQ(ThreadScript::p.x, 1);
}

}  // namespace
