/*
 * Steps the small scenes and widgets around the game through simulated time and checks where they
 * lead. Timed scenes are probed just before and just after their switch, and the language tests
 * pass their choice through Prefs, which the components read when they start. Target scenes are
 * registered empty, so the active scene's name is enough to prove a change.
 */
#include <gtest/gtest.h>

#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "services/AdsControl.h"
#include "services/ButtonKongzhi.h"
#include "services/GameLanguage.h"
#include "services/InTextLanguage.h"
#include "services/Intro.h"
#include "services/IntroLanguage.h"
#include "services/LoadMain.h"
#include "services/Moregames.h"
#include "services/NextScene.h"
#include "services/ServiceSettings.h"
#include "engine/core/Application.h"
#include "tests/services/BridgeFixture.h"

using engine::Prefs;

namespace {

class ShellTest : public ::testing::Test {
 protected:
  engine::testing::Sim sim;

  void SetUp() override {
    ResetBridgeSlots<Service>();
    // A scene has to be registered before a component can load it; these need no content, as only
    // their names are compared.
    for (const char* name : {"StartMenuUI", "StartMenuUI1", "menu", "mainmenu", "MapUI"})
      sim.rt().RegisterScene(name, [] {});
  }
  void Splash() {
    sim.LoadScene("Splash", [] {
      AuthorCamera<Service>();
      engine::GameObject::Create("LoadMain")->AddComponent<LoadMain>();
    });
  }
};

TEST_F(ShellTest, TheSplashOpensTheStartMenuOfTheHostsUiType) {
  struct Case {
    const char* answer;  // nullptr: the host never answers
    // No answer and "1" both lead to StartMenuUI, while "2" and "0" lead to StartMenuUI1, so a
    // value other than 1 selects the second menu.
    const char* scene;
  } cases[] = {{nullptr, "StartMenuUI"}, {"1", "StartMenuUI"}, {"2", "StartMenuUI1"}, {"0", "StartMenuUI1"}};
  for (const Case& c : cases) {
    // Wiping Prefs and replacing the host keep one case from leaking into the next: no stored
    // type, no old answer rule, and a call count that starts at 0.
    Prefs::DeleteAll();
    sim.host() = engine::SimulatedHost();
    // The answer arrives after half a second, well before the splash ends.
    if (c.answer) sim.host().AddRule("get_UI_Type", "GetUIType", c.answer, 0.5);
    Splash();
    sim.Frames(1);
    EXPECT_EQ(sim.host().Count("get_UI_Type"), 1);
    // Still the splash after about 2.9 seconds and gone after about 3.1, which places the switch
    // near 3 seconds.
    sim.Seconds(2.9);
    EXPECT_EQ(sim.rt().activeSceneName(), "Splash") << (c.answer ? c.answer : "none");
    sim.Seconds(0.2);
    EXPECT_EQ(sim.rt().activeSceneName(), c.scene) << (c.answer ? c.answer : "none");
  }
}

TEST_F(ShellTest, TheIntroSetsTheLanguageAndOpensThePartyMenu) {
  // Both keys start with values the intro must replace, so the checks cannot pass on leftovers.
  Prefs::SetString("Language", "English");
  Prefs::SetString("Lname", "Main Camera");
  engine::Ref<engine::Text> logo, loading;
  sim.LoadScene("Intro", [&] {
    logo = engine::GameObject::Create("Logo")->AddComponent<engine::Text>();
    loading = engine::GameObject::Create("Loading")->AddComponent<engine::Text>();
    engine::GameObject* intro = engine::GameObject::Create("Intro");
    intro->AddComponent<Intro>();
    auto* language = intro->AddComponent<IntroLanguage>();
    language->LogoText = logo;
    language->LoadingText = loading;
  });
  EXPECT_EQ(Prefs::GetString("Language"), "ChinaS");
  EXPECT_EQ(logo->text, ServiceSettings::Get().appTitle);
  EXPECT_FALSE(logo->text.empty());
  EXPECT_EQ(loading->text, "载入中......");
  // The language changes at once, but Lname keeps its value until the switch, which falls between
  // 3.4 and 3.6 seconds.
  sim.Seconds(3.4);
  EXPECT_EQ(sim.rt().activeSceneName(), "Intro");
  EXPECT_EQ(Prefs::GetString("Lname"), "Main Camera");
  sim.Seconds(0.2);
  EXPECT_EQ(sim.rt().activeSceneName(), "menu");
  EXPECT_TRUE(Prefs::HasKey("Lname"));
  // The fallback "x" tells a stored empty name from a missing key, which would return "x".
  EXPECT_EQ(Prefs::GetString("Lname", "x"), "");
}

TEST_F(ShellTest, TranslatedTextsFollowTheStoredLanguage) {
  struct Case {
    const char* language;
    const char* shown;
  } cases[] = {{"ChinaS", "简体"}, {"English", "English"}, {"Korean", ""}, {"Klingon", "unchanged"}};
  for (const Case& c : cases) {
    Prefs::SetString("Language", c.language);
    engine::Ref<engine::Text> text;
    sim.Author([&] {
      engine::GameObject* go = engine::GameObject::Create("Label");
      text = go->AddComponent<engine::Text>();
      text->text = "unchanged";
      auto* lang = go->AddComponent<InTextLanguage>();
      lang->ChinaS = "简体";
      lang->English = "English";
    });
    sim.Frames(1);
    EXPECT_EQ(text->text, c.shown) << c.language;
  }
}

TEST_F(ShellTest, GameLanguageEnablesTheMatchingLoadingTextWithinItsArray) {
  Prefs::SetString("Language", "cn_CN");
  engine::Ref<GameLanguage> language;
  engine::Ref<engine::Text> english;
  sim.Author([&] {
    engine::GameObject* go = engine::GameObject::Create("Loading");
    language = go->AddComponent<GameLanguage>();
    english = go->AddComponent<engine::Text>();
    english->SetEnabled(false);
    // The code picks the index: cn_CN gives 2, past the end of this array of two, and en_US gives
    // 1, the English text. Entry 0 is null and is not reached by either.
    language->LoadingText = {nullptr, english};  // shorter than the codes
  });
  sim.Frames(1);  // index 2 is beyond the array: nothing happens
  EXPECT_FALSE(english->enabled());
  Prefs::SetString("Language", "en_US");
  // Called by hand because the engine has already run Start for this component, and the language
  // is read there.
  language->Start();
  EXPECT_TRUE(english->enabled());
}

TEST_F(ShellTest, NextSceneForwards) {
  sim.LoadScene("Forward", [] { engine::GameObject::Create("Next")->AddComponent<NextScene>(); });
  sim.Frames(1);
  EXPECT_EQ(sim.rt().activeSceneName(), "mainmenu");
}

TEST_F(ShellTest, MoreGamesOpensTheConfiguredStorePage) {
  std::vector<std::string> opened;
  // The handler writes into a local vector. It is removed before the ASSERT below, which may leave
  // the test early and would otherwise keep a handler pointing at a dead vector.
  engine::Application::SetUrlHandler([&](const std::string& url) { opened.push_back(url); });
  engine::Ref<Moregames> link, custom;
  sim.Author([&] {
    link = engine::GameObject::Create("More")->AddComponent<Moregames>();
    custom = engine::GameObject::Create("More2")->AddComponent<Moregames>();
  });
  // A frame passes first to show that starting up opens no page; only GoMarket does.
  sim.Frames(1);
  EXPECT_TRUE(opened.empty());
  link->GoMarket();
  custom->Link = "market://details?id=other";
  custom->SendMessage("GoMarket");
  engine::Application::SetUrlHandler({});
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[0], ServiceSettings::Get().storeLink);
  EXPECT_EQ(opened[1], "market://details?id=other");
}

TEST_F(ShellTest, ButtonPressFeedbackFollowsTheLastPointerEvent) {
  engine::Ref<ButtonKongzhi> button;
  sim.Author([&] { button = engine::GameObject::Create("Button")->AddComponent<ButtonKongzhi>(); });
  engine::PointerEventData e;
  auto scale = [&] { return button->transform()->localScale().x; };
  // Each event sets the scale outright, without regard to the one before: enter gives 0.9, release
  // 1, click 0.9 again, exit 1. The button therefore stays shrunk after a click until the pointer
  // leaves.
  button->OnPointerEnter(e);
  EXPECT_EQ(scale(), 0.9f);
  button->OnPointerDown(e);
  button->OnPointerUp(e);
  EXPECT_EQ(scale(), 1);
  button->OnPointerClick(e);  // the click comes after the release
  EXPECT_EQ(scale(), 0.9f);
  button->OnPointerExit(e);
  EXPECT_EQ(scale(), 1);
}

TEST_F(ShellTest, TheFirstAdsControlIsKeptAndAskedForInterstitialsThroughTheBridge) {
  EXPECT_EQ(AdsControl::Instance(), nullptr);
  AdsControl::showAds();  // no instance, no bridge: nothing, no crash
  AdsControl::HideBanner();

  // The first scene holds the ads object alone, the second a bridge and another ads object. This
  // way the survivor has to outlive a scene load and then work with a bridge that did not exist
  // when it was created.
  sim.rt().RegisterScene("Intro", [] { engine::GameObject::Create("AdsControl")->AddComponent<AdsControl>(); });
  sim.rt().RegisterScene("Game", [] {
    AuthorCamera<Service>();
    engine::GameObject::Create("AdsControl")->AddComponent<AdsControl>();
  });
  sim.rt().LoadNow("Intro");
  AdsControl* first = AdsControl::Instance();
  ASSERT_TRUE(first);
  sim.rt().LoadNow("Game");
  // The frame lets the duplicate's removal finish before the objects are counted.
  sim.Frames(1);
  EXPECT_EQ(AdsControl::Instance(), first);
  EXPECT_EQ(engine::GameObject::FindObjectsOfType<AdsControl>().size(), 1u);
  // Drops the calls made while the scene started, so the single interstitial counted below comes
  // from showAds.
  sim.host().ClearCalls();
  AdsControl::showAds();
  EXPECT_EQ(sim.host().Count("show_Inter_Ad"), 1);
}

}  // namespace
