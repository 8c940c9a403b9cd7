// The death panel: one revive per game, by video while videos are on, else the way back.
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "services/GlobalValue.h"
#include "services/Service_Zombie.h"
#include "survival/manage/AfterDeadHUD.h"
#include "survival/manage/GoldSystem.h"
#include "survival/manage/MainMenuManager.h"
#include "survival/manage/PanelInstance.h"
#include "survival/world/PlayerHUDCanvas.h"
#include "survival/world/SurvivalRewards.h"
#include "tests/survival/SurvivalKit.h"

namespace {

using namespace survival_kit;

class DeathPanelTest : public SurvivalGame {
 protected:
  // Both pointers stay null until Play loads "Land", where extraLand creates the objects, so use
  // them only after that.
  AfterDeadHUD* panel = nullptr;
  PlayerHUDCanvas* hud = nullptr;

  void SetUp() override {
    SurvivalGame::SetUp();
    RegisterSurvivalRewards();
    sim.host().AddRule("show_Inter_Video_Ad", "GetVideoCallback", "true", 1);
    // Assigning this after the base SetUp is early enough, because that loads only "Menu"; the
    // function is called when "Land" is built.
    extraLand = [this] {
      MainCamera()->AddComponent<Service_Zombie>();
      GameObject* screen = GameObject::Create("Screen");
      hud = screen->AddComponent<PlayerHUDCanvas>();
      GameObject* page = GameObject::Create("Afterdead", screen->transform());
      hud->Pages.emplace_back(page->AddComponent<PanelInstance>());
      panel = page->AddComponent<AfterDeadHUD>();
      for (auto* slot : {&panel->SpawnButton, &panel->backBtn, &panel->t1, &panel->t2})
        *slot = GameObject::Create("Part", page->transform());
      page->SetActive(false);
      // The manager can be found here because the scene's managers are authored before extraLand
      // runs.
      GameObject::FindObjectOfType<PlayerManager>()->hud = hud;
    };
    // The revive counter is static: 0 means the revive is available, -1 that it is spent.
    MainMenuManager::reSpawn = 0;
  }
  std::vector<HostCall> CallsOf(const std::string& method) {
    std::vector<HostCall> out;
    for (const HostCall& c : sim.host().Calls())
      if (c.method == method) out.push_back(c);
    return out;
  }
  // True only if all four parts agree: button and t1 on one side, way back and t2 on the other. A
  // mixed page fails both Offers(true) and Offers(false), so the two are not opposites.
  bool Offers(bool revive) const {
    return panel->SpawnButton->activeSelf() == revive && panel->t1->activeSelf() == revive &&
           panel->backBtn->activeSelf() != revive && panel->t2->activeSelf() != revive;
  }
};

TEST_F(DeathPanelTest, TheFirstDeathOffersTheReviveAndTheNextOnlyTheWayBack) {
  GlobalValue::SetVideoAppear(1);
  CharacterSystem* hero = Play();
  ASSERT_NE(hero, nullptr);
  // The template's health limit is 100, so a single hit of 255 kills.
  hero->ApplyDamage(255, Vector3::zero(), -1, 0);
  sim.Frames(2);
  ASSERT_TRUE(hud->IsPanelOpened("Afterdead"));
  EXPECT_TRUE(Offers(true));
  EXPECT_EQ(CallsOf("show_Inter_Ad").size(), 1u);

  panel->ReSpawn();
  EXPECT_FALSE(panel->gameObject()->activeSelf());
  ASSERT_EQ(CallsOf("show_Inter_Video_Ad").size(), 1u);
  // 10 is the order code of the respawn reward, which the bridge pays when the host answers.
  EXPECT_EQ(CallsOf("show_Inter_Video_Ad")[0].args, (std::vector<HostArg>{10}));
  // Until the host grants the video the revive is not spent: still dead, the page is back and
  // still offers it.
  EXPECT_EQ(MainMenuManager::reSpawn, 0);
  sim.Frames(1);
  EXPECT_TRUE(hud->IsPanelOpened("Afterdead"));
  EXPECT_TRUE(Offers(true));
  // The host's rule answers "true" one second after the request, so 1.5 seconds covers the answer
  // and the revive that follows.
  sim.Seconds(1.5);  // the video is watched
  EXPECT_TRUE(hero->IsAlive);
  EXPECT_EQ(MainMenuManager::reSpawn, -1);
  EXPECT_FALSE(hud->IsPanelOpened("Afterdead"));

  hero->ApplyDamage(255, Vector3::zero(), -1, 0);
  sim.Frames(2);
  EXPECT_TRUE(Offers(false));
  EXPECT_EQ(CallsOf("show_Inter_Ad").size(), 1u);  // one interstitial per menu visit
}

TEST_F(DeathPanelTest, WithVideosOffTheReviveIsNeverOffered) {
  GlobalValue::SetVideoAppear(0);
  CharacterSystem* hero = Play();
  ASSERT_NE(hero, nullptr);
  hero->ApplyDamage(255, Vector3::zero(), -1, 0);
  sim.Frames(2);
  EXPECT_TRUE(Offers(false));
  panel->ReSpawn();  // bound elsewhere, it revives at once
  sim.Frames(1);
  EXPECT_TRUE(hero->IsAlive);
  EXPECT_TRUE(CallsOf("show_Inter_Video_Ad").empty());
}

}  // namespace

namespace {

TEST_F(DeathPanelTest, TheBestTimeTakesTheCharactersTimeOnlyWhenItIsBetter) {
  CharacterSystem* hero = Play();
  ASSERT_NE(hero, nullptr);
  auto* gold = hero->gameObject()->AddComponent<GoldSystem>();
  sim.Frames(1);
  // The character's current time is stored under PlayerK plus the scene's build index, and the
  // best time under the same key with a "T" added.
  const std::string k = Prefs::GetString("PlayerK") + std::to_string(SceneManager::GetActiveSceneBuildIndex());
  ASSERT_FALSE(Prefs::GetString("PlayerK").empty());
  Prefs::SetFloat(k, 12.5f);
  // With no best time stored yet, 12.5 becomes the best and the current time returns to 0. The
  // fallback of -1 in the checks tells a written value from a missing key.
  panel->ZerarTempo();
  EXPECT_TRUE(gold->zerar);
  EXPECT_FLOAT_EQ(Prefs::GetFloat(k + "T", -1), 12.5f);
  EXPECT_FLOAT_EQ(Prefs::GetFloat(k, -1), 0);
  EXPECT_FLOAT_EQ(panel->TempoVivo, 12.5f);
  // 3 does not beat 12.5, so the best stays and the current time is not reset either.
  Prefs::SetFloat(k, 3);
  panel->ZerarTempo();
  EXPECT_FLOAT_EQ(Prefs::GetFloat(k + "T"), 12.5f);
  EXPECT_FLOAT_EQ(Prefs::GetFloat(k), 3);
}

}  // namespace
