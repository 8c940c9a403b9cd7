// The level modes: the goal tables at their ends, the level buttons' locks and replay rules, the
// goal check and win of a game, the mode list and label, and the screen fade.
#include "engine/core/Clock.h"
#include "engine/gui/GUIJournal.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/Service_Zombie.h"
#include "survival/manage/FadeComponent.h"
#include "survival/manage/GUILevelPresetSelector.h"
#include "survival/manage/GUILevelPresetsLoader.h"
#include "survival/manage/GameResult.h"
#include "survival/manage/LevelManager.h"
#include "survival/manage/LevelSelectMode0.h"
#include "survival/manage/LevelShow_Qel.h"
#include "survival/manage/MainMenuManager.h"
#include "survival/manage/PanelInstance.h"
#include "survival/world/PlayerHUDCanvas.h"
#include "tests/survival/SurvivalKit.h"

namespace {

using namespace survival_kit;

// These are statics and outlive a scene and its Sim, so a replay flag or level left by one test
// would change what the next one sees. Both fixtures call this before and after each test.
void ResetLevelStatics() {
  MainMenuManager::isRePlay0 = MainMenuManager::isRePlay1 = false;
  PlayerHUDCanvas::CurrentLevel0 = PlayerHUDCanvas::CurrentLevel1 = 0;
}

TEST(LevelGoals, ATableReadsItsNearestEntryPastEitherEnd) {
  const std::vector<int> table = {0, 2, 5};
  struct Case {
    int level, goal;
  };
  // The level is used as the index and held within the table: with three entries, level 3 and
  // level 40 both read the last one, 5, and level -1 reads the first.
  for (const Case& c : {Case{-1, 0}, Case{0, 0}, Case{1, 2}, Case{2, 5}, Case{3, 5}, Case{40, 5}})
    EXPECT_EQ(PlayerHUDCanvas::GoalAt(table, c.level), c.goal) << c.level;
  // An empty table has no nearest entry, so the goal is 0 and nothing is read out of bounds.
  EXPECT_EQ(PlayerHUDCanvas::GoalAt({}, 1), 0);
}

// Level buttons "1" to "3" beside a HUD whose win page keeps the results.
class LevelButtons : public ::testing::Test {
 protected:
  engine::testing::Sim sim;
  PlayerHUDCanvas* hud = nullptr;
  GameObject* win = nullptr;
  std::vector<LevelSelectMode0*> buttons;

  void SetUp() override {
    ResetLevelStatics();
    sim.LoadScene("Menu", [this] {
      GameObject* screen = GameObject::Create("Screen");
      hud = screen->AddComponent<PlayerHUDCanvas>();
      // Entry 0 belongs to no button. Levels 1 to 3 ask for 2, 3 and 5 kills here, and for 8, 20
      // and 40 seconds in the next table.
      hud->NeedKillNum = {0, 2, 3, 5};
      hud->NeedSurvivalTime = {0, 8, 20, 40};
      win = GameObject::Create("WInGameMenu");
      win->AddComponent<GameResult>();
      // Kept off so that a win is recorded only when Win() opens the page.
      win->SetActive(false);
      // The object's name is where a button gets its level from; no other number is given to it.
      for (const char* name : {"1", "2", "3"}) {
        GameObject* go = GameObject::Create(name);
        RectTransform::Of(go);
        go->AddComponent<Image>();
        go->AddComponent<Button>();
        GameObject* index = GameObject::Create("index", go->transform());
        RectTransform::Of(index);
        index->AddComponent<Text>();
        auto* button = go->AddComponent<LevelSelectMode0>();
        button->hud = hud;
        buttons.push_back(button);
      }
    });
    sim.Frames(1);
  }
  void TearDown() override { ResetLevelStatics(); }
  // The result is recorded by the opened page. It is closed again so that the next call is a fresh
  // opening and counts as a new win.
  void Win() {
    win->SetActive(true);
    sim.Frames(1);
    win->SetActive(false);
  }
  // Levels count from 1 and the vector from 0. The kill mode and the survival mode have separate
  // press handlers, each with its own lock and goal.
  void Press(int level, int mode) {
    if (mode == 0)
      buttons[static_cast<size_t>(level - 1)]->Selected();
    else
      buttons[static_cast<size_t>(level - 1)]->SelectedTime();
  }
};

TEST_F(LevelButtons, OnTheFirstStartOnlyLevelOneIsWhiteAndPressable) {
  EXPECT_EQ(Prefs::GetInt("LevelMode0", 0), 0);  // no game manager here: the defaults are read
  Prefs::SetInt("LevelMode", 0);
  Prefs::SetInt("LevelMode0", 1);
  // The other mode has two levels open on purpose: a button that read the wrong key would show
  // level 2 as unlocked.
  Prefs::SetInt("LevelMode1", 2);
  // The look is refreshed by the running frame, so each change of the preferences needs one before
  // it is checked.
  sim.Frames(1);
  const Color grey(0.45f, 0.45f, 0.45f, 1);
  for (LevelSelectMode0* b : buttons) {
    const bool open = b->Level() == 1;
    EXPECT_EQ(b->GetComponent<Button>()->interactable(), open) << b->Level();
    EXPECT_EQ(b->GetComponent<Image>()->color, open ? Color::white() : grey) << b->Level();
    EXPECT_EQ(b->transform()->Find("index")->GetComponent<Text>()->color, open ? Color::white() : grey);
  }
  Prefs::SetInt("LevelMode", 1);  // the survival mode's own lock: two levels open
  sim.Frames(1);
  EXPECT_TRUE(buttons[1]->GetComponent<Button>()->interactable());
  EXPECT_FALSE(buttons[2]->GetComponent<Button>()->interactable());
  Prefs::SetInt("LevelMode", 2);  // the endless mode leaves the look alone
  // Only one survival level is now open, so a refresh would lock button 2; that it stays pressable
  // shows that the endless mode refreshes nothing.
  Prefs::SetInt("LevelMode1", 1);
  sim.Frames(1);
  EXPECT_TRUE(buttons[1]->GetComponent<Button>()->interactable());
}

TEST_F(LevelButtons, OnlyAWonHighestLevelUnlocksTheNextOneOfItsMode) {
  for (int mode : {0, 1}) {
    SCOPED_TRACE("mode " + std::to_string(mode));
    const char* key = mode == 0 ? "LevelMode0" : "LevelMode1";
    // A reference to the static flag, so each later check reads its present value and not the one
    // from the start of the loop.
    const bool& replay = mode == 0 ? MainMenuManager::isRePlay0 : MainMenuManager::isRePlay1;
    Prefs::SetInt("LevelMode", mode);
    Prefs::SetInt("LevelMode0", 1);
    Prefs::SetInt("LevelMode1", 1);
    // Reads the goal just loaded for the mode in hand; the time is a float and is cut to whole
    // seconds to share the same checks.
    auto goal = [&] { return mode == 0 ? hud->CurrentEnemyNum : static_cast<int>(hud->CurrentTimeNum); };

    Press(3, mode);  // locked: nothing is chosen
    EXPECT_EQ(Prefs::GetInt(key), 1);
    EXPECT_EQ(goal(), 0);
    // Level 1 is the highest open level, so this is no replay and the win raises the stored number
    // from 1 to 2.
    Press(1, mode);
    EXPECT_FALSE(replay);
    EXPECT_EQ(goal(), mode == 0 ? 2 : 8);
    Win();
    EXPECT_EQ(Prefs::GetInt(key), 2);
    Press(2, mode);
    Win();
    EXPECT_EQ(Prefs::GetInt(key), 3);

    Press(1, mode);  // a replay wins nothing
    EXPECT_TRUE(replay);
    // A replay remembers its own level apart from the stored progress, which stands at 3; the
    // label must show 1.
    EXPECT_EQ(mode == 0 ? PlayerHUDCanvas::CurrentLevel0 : PlayerHUDCanvas::CurrentLevel1, 1);
    EXPECT_EQ(goal(), mode == 0 ? 2 : 8);
    EXPECT_EQ(PlayerHUDCanvas::LevelShown(mode), 1);
    Win();
    EXPECT_EQ(Prefs::GetInt(key), 3);

    Press(3, mode);
    EXPECT_FALSE(replay);
    EXPECT_EQ(goal(), mode == 0 ? 5 : 40);
    Win();
    // The stored number goes one past the last button, which marks that all three levels have been
    // won.
    EXPECT_EQ(Prefs::GetInt(key), 4);
    // Past the last button the goal is the table's last entry.
    hud->ShowInIt(4);
    EXPECT_EQ(goal(), mode == 0 ? 5 : 40);
  }
  EXPECT_EQ(Prefs::GetInt("KillEnemyNum"), 0);
}

// A game of "Land" played in a level mode, with the HUD's goal labels and win page.
class LevelGame : public SurvivalGame {
 protected:
  PlayerHUDCanvas* hud = nullptr;
  // Copied into the HUD when the scene is built, so a test has to fill them before the game
  // starts.
  std::vector<int> killGoals, timeGoals;

  void SetUp() override {
    SurvivalGame::SetUp();
    ResetLevelStatics();
    // The host answers each request for an interstitial through this callback, as there is no real
    // page behind the test to do so.
    sim.host().AddRule("show_Inter_Ad", "GetVideoCallback", "true", 1);
    // The lambda is only stored here and runs when the game's scene is built, which is how it sees
    // the goal tables that PlayLevelOne sets later.
    extraLand = [this] {
      MainCamera()->AddComponent<Service_Zombie>();
      GameObject* screen = GameObject::Create("Screen");
      hud = screen->AddComponent<PlayerHUDCanvas>();
      hud->NeedKillNum = killGoals;
      hud->NeedSurvivalTime = timeGoals;
      hud->Canvas = RectTransform::Of(GameObject::Create("Play", screen->transform()));
      // Pointers to the HUD's own references, so the loop fills Mode0 to Mode2 in place.
      engine::Ref<Text>* labels[] = {&hud->Mode0, &hud->Mode1, &hud->Mode2};
      for (int i = 0; i < 3; ++i) {
        GameObject* label = GameObject::Create("Mode" + std::to_string(i), hud->Canvas->transform());
        RectTransform::Of(label);
        *labels[i] = label->AddComponent<Text>();
      }
      // The object's name is what IsPanelOpened and ClosePanelByName look for, so its odd spelling
      // has to match theirs.
      GameObject* page = GameObject::Create("WInGameMenu", screen->transform());
      hud->Pages.emplace_back(page->AddComponent<PanelInstance>());
      page->AddComponent<GameResult>();
      // The page starts closed; opening it is the sign of a win, and its GameResult then stores
      // the progress.
      page->SetActive(false);
      GameObject::FindObjectOfType<PlayerManager>()->hud = hud;
    };
  }
  void TearDown() override {
    ResetLevelStatics();
    // A won game ends with time stopped, and the time scale would stay at 0 for the tests that
    // follow.
    Time::SetTimeScale(1);
  }
  // Plays level 1 of the mode with that goal table.
  CharacterSystem* PlayLevelOne(int mode, std::vector<int> goals) {
    // The mode and the level have to be stored before Play(), because the goal is looked up from
    // them as the player spawns.
    Prefs::SetInt("LevelMode", mode);
    PlayerHUDCanvas::CurrentLevel0 = PlayerHUDCanvas::CurrentLevel1 = 1;
    sim.Frames(1);
    (mode == 0 ? killGoals : timeGoals) = std::move(goals);
    return Play();  // the spawn loads the level's goal
  }
  size_t Interstitials() { return static_cast<size_t>(sim.host().Count("show_Inter_Ad")); }
};

TEST_F(LevelGame, AKillGoalOfNoneWinsOnceOnTheFirstFrame) {
  ASSERT_NE(PlayLevelOne(0, {0, 0, 0}), nullptr);
  // A goal of 0 is already met by 0 kills, so the first goal check wins.
  sim.Frames(1);
  EXPECT_TRUE(hud->IsPanelOpened("WInGameMenu"));
  EXPECT_FLOAT_EQ(Time::timeScale(), 0);
  // Keeps the goal met for half a second of frames while the page is open; a win repeated on each
  // frame would raise the progress by about thirty.
  sim.Frames(30);
  EXPECT_EQ(Prefs::GetInt("LevelMode0"), 2);  // not one level per frame
  EXPECT_EQ(Interstitials(), 1u);
  // A second win in the same menu visit asks for no second interstitial.
  hud->ClosePanelByName("WInGameMenu");
  sim.Frames(2);
  // Level 2 has a goal of 0 as well, so it is won at once and the stored progress goes from 2 to
  // 3.
  hud->ShowInIt(2);
  sim.Frames(2);
  EXPECT_EQ(Prefs::GetInt("LevelMode0"), 3);
  EXPECT_EQ(Interstitials(), 1u);
}

TEST_F(LevelGame, TheKillLabelCountsThisGamesKillsToTheGoal) {
  // Above the goal of 2: if the start of a game did not clear the count, the level would be won
  // before a single kill.
  Prefs::SetInt("KillEnemyNum", 4);  // left from a lost game
  ASSERT_NE(PlayLevelOne(0, {0, 2, 3}), nullptr);
  sim.Frames(1);
  EXPECT_EQ(hud->Mode0->text, "第 1 关：击杀僵尸(0/2)");
  // Only the label of the mode being played is on; the others stay hidden.
  EXPECT_TRUE(hud->Mode0->gameObject()->activeSelf());
  EXPECT_FALSE(hud->Mode1->gameObject()->activeSelf());
  // The test writes the count itself in place of real kills; the HUD reads it again on the next
  // frame.
  Prefs::SetInt("KillEnemyNum", 1);
  sim.Frames(1);
  EXPECT_EQ(hud->Mode0->text, "第 1 关：击杀僵尸(1/2)");
  EXPECT_FALSE(hud->IsPanelOpened("WInGameMenu"));
  // Reaching the goal is enough, it need not be passed. The win also clears the count for the next
  // game.
  Prefs::SetInt("KillEnemyNum", 2);
  sim.Frames(1);
  EXPECT_TRUE(hud->IsPanelOpened("WInGameMenu"));
  EXPECT_EQ(Prefs::GetInt("KillEnemyNum"), 0);
  EXPECT_EQ(Prefs::GetInt("LevelMode0"), 2);
}

TEST_F(LevelGame, TheSurvivalLabelCountsDownInWholeSecondsToTheWin) {
  ASSERT_NE(PlayLevelOne(1, {0, 2, 60}), nullptr);
  ASSERT_FALSE(hud->IsPanelOpened("WInGameMenu"));
  hud->ShowInIt(1);  // the countdown from its start
  sim.Frames(1);
  // One frame has already gone, leaving about 1.98 s, yet the label says 2: the seconds are
  // rounded and not cut. After one more second about 0.98 is left and reads 1.
  EXPECT_EQ(hud->Mode1->text, "第 1 关：生存 2 秒");
  sim.Seconds(1);
  EXPECT_EQ(hud->Mode1->text, "第 1 关：生存 1 秒");
  EXPECT_FALSE(hud->IsPanelOpened("WInGameMenu"));
  // In all a little over 2.1 s since the countdown began, just past the goal of 2.
  sim.Seconds(1.1);
  EXPECT_TRUE(hud->IsPanelOpened("WInGameMenu"));
  EXPECT_EQ(Prefs::GetInt("LevelMode1"), 2);
  EXPECT_FLOAT_EQ(hud->CurrentTimeNum, 2);  // reset to the level played
  // The countdown has been reset and the page is still open, so more time must not bring a second
  // win.
  sim.Seconds(1);
  EXPECT_EQ(Prefs::GetInt("LevelMode1"), 2);
  // The next level: 60 seconds read as such.
  hud->ClosePanelByName("WInGameMenu");
  hud->ShowInIt(2);
  // About 59.97 s are left, which must read as 60 and not be turned into minutes.
  sim.Frames(2);
  EXPECT_EQ(hud->Mode1->text, "第 2 关：生存 60 秒");
}

TEST_F(LevelGame, TheEndlessModeShowsItsNameAndNeverWins) {
  Prefs::SetInt("LevelMode", 2);
  // No goal tables are set, so either goal would read as 0. In the kill mode that wins on the
  // first frame; here three seconds pass without a win because the endless mode checks no goal.
  ASSERT_NE(Play(), nullptr);
  sim.Seconds(3);
  EXPECT_EQ(hud->Mode2->text, "无尽模式");
  EXPECT_TRUE(hud->Mode2->gameObject()->activeSelf());
  EXPECT_FALSE(hud->Mode0->gameObject()->activeSelf());
  EXPECT_FALSE(hud->IsPanelOpened("WInGameMenu"));
  EXPECT_EQ(Interstitials(), 0u);
}

class ModeMenu : public ::testing::Test {
 protected:
  engine::testing::Sim sim;
  void SetUp() override {
    sim.LoadScene("Menu", [] {
      auto* levels = GameObject::Create("LevelManager")->AddComponent<LevelManager>();
      // Each entry holds a name, a mode number, the scene and an icon. The place in the list
      // equals the mode number, and the first preset has no icon.
      levels->LevelPresets = {{"Kill", 0, "zombieland", nullptr},
                              {"Survival", 1, "zombieland", std::make_shared<Texture>()},
                              {"Endless", 2, "sandbox", std::make_shared<Texture>()}};
      GameObject::Create("BastioManager")->AddComponent<BastioManager>();
    });
    sim.Frames(1);
  }
};

TEST_F(ModeMenu, TheListHasAnEntryPerPresetAndChoosingOneStoresItsMode) {
  // The endless mode is stored before the list is built, so its marker must be the one lit at
  // first.
  Prefs::SetInt("LevelMode", 2);
  std::array<engine::Ref<GameObject>, 3> markers;
  GUILevelPresetsLoader* loader = nullptr;
  sim.Author([&] {
    GameObject* entry = GameObject::Create("Entry");
    RectTransform::Of(entry)->sizeDelta = Vector2(400, 60);
    auto* selector = entry->AddComponent<GUILevelPresetSelector>();
    selector->Detail = GameObject::Create("Detail", entry->transform())->AddComponent<Text>();
    for (size_t i = 0; i < markers.size(); ++i) {
      markers[i] = GameObject::Create("Marker");
      markers[i]->SetActive(false);
      // The markers lie outside the template, so the copies made from it all refer to the same
      // three objects; choosing in one entry can therefore clear the marker of another.
      selector->Selected[i] = markers[i];
    }
    // The template itself stays hidden and serves only to be copied, once for each preset.
    entry->SetActive(false);
    GameObject* list = GameObject::Create("List");
    RectTransform::Of(list)->sizeDelta = Vector2(420, 0);
    loader = list->AddComponent<GUILevelPresetsLoader>();
    loader->LevelPrefab = entry;
    loader->Canvas = list;
  });
  sim.Frames(1);
  std::vector<Transform*> entries = loader->transform()->children();
  ASSERT_EQ(entries.size(), 3u);
  // Each entry takes its height of 60 and a gap of 5, so the third sits at -2 * 65 = -130. The
  // list grows to 3 * 65 = 195 and keeps its width.
  EXPECT_EQ(RectTransform::Of(entries[2]->gameObject())->anchoredPosition, Vector2(5, -130));
  EXPECT_EQ(RectTransform::Of(loader->gameObject())->sizeDelta, Vector2(420, 195));
  EXPECT_EQ(entries[1]->gameObject()->name, "Survival");
  // The object carries the preset's name, while the visible text is worded from the mode.
  EXPECT_EQ(entries[1]->GetComponentInChildren<Text>()->text, "求生模式");
  EXPECT_TRUE(markers[2]->activeSelf());
  // The choice is stored and the marker moves from the endless mode to the kill mode within this
  // call, with no frame in between.
  entries[0]->GetComponent<GUILevelPresetSelector>()->Select();
  EXPECT_EQ(Prefs::GetInt("LevelMode"), 0);
  EXPECT_TRUE(markers[0]->activeSelf());
  EXPECT_FALSE(markers[2]->activeSelf());
}

TEST_F(ModeMenu, TheLabelNamesTheSurvivalModeDifferentlyOnItsFirstShowing) {
  struct Case {
    int mode;
    const char* first;
    const char* later;
  };
  // Only mode 1 has two wordings; the other rows make sure that a second showing leaves their
  // labels alone.
  for (const Case& c : {Case{0, "任务模式", "任务模式"}, Case{1, "生存模式", "求生模式"}, Case{2, "无尽模式", "无尽模式"}}) {
    Prefs::SetInt("LevelMode", c.mode);
    // The icon is picked by the start scene and not by the mode: "sandbox" belongs to the third
    // preset, so its icon is expected in all three cases.
    Prefs::SetString("StartScene", "sandbox");
    LevelShow_Qel* label = nullptr;
    sim.Author([&] {
      GameObject* go = GameObject::Create("Mode");
      label = go->AddComponent<LevelShow_Qel>();
      label->modeText = go->AddComponent<Text>();
      label->icon = GameObject::Create("Icon")->AddComponent<RawImage>();
    });
    sim.Frames(1);
    EXPECT_EQ(label->modeText->text, c.first) << c.mode;
    EXPECT_EQ(label->icon->texture, Bastio::levelManager->LevelPresets[2].Icon);
    // Switching the label off and on is its second showing. No frame runs before the check, so the
    // text must be set as the object is enabled.
    label->gameObject()->SetActive(false);
    label->gameObject()->SetActive(true);
    EXPECT_EQ(label->modeText->text, c.later) << c.mode;
  }
}

TEST(ScreenFade, TheFadeEasesTowardItsTargetAndStopsDrawingWhenClear) {
  engine::testing::Sim sim;
  FadeComponent* fade = nullptr;
  sim.LoadScene("Land", [&] {
    fade = GameObject::Create("Fade")->AddComponent<FadeComponent>();
    fade->BG = std::make_shared<Texture>();
    fade->Alpha = 0.3f;
  });
  sim.Frames(2);
  // Without a call to Fade the opacity must not drift toward 0 or 1.
  EXPECT_FLOAT_EQ(fade->Alpha, 0.3f);  // the target starts at the opacity it had
  fade->Fade(1, 0);
  sim.Frames(1);
  // Each frame closes the gap to the target by the frame's share of a second: from 1 toward 0, one
  // frame of 1/60 s leaves 1 - 1/60.
  EXPECT_NEAR(fade->Alpha, 1 - 1.0f / 60, 1e-5f);
  std::vector<GUIDraw> draws = GUIJournal::OfKind(GUIDrawKind::Texture);
  ASSERT_EQ(draws.size(), 1u);
  // The texture is drawn once, across the whole screen, with the opacity just reached and the
  // depth the fade was built with.
  EXPECT_NEAR(draws[0].color.a, fade->Alpha, 1e-5f);
  EXPECT_EQ(draws[0].depth, 1);
  EXPECT_EQ(draws[0].rect.width, static_cast<float>(Screen::width()));
  // The fade slows down as it nears its target: each frame keeps 59/60 of the opacity, so after
  // 241 frames about 0.017 is left and it is still drawn. After 301 frames it is about 0.006,
  // below the 0.01 at which drawing stops; the target itself is never quite reached.
  sim.Seconds(4);
  EXPECT_GT(fade->Alpha, 0.01f);
  EXPECT_EQ(GUIJournal::OfKind(GUIDrawKind::Texture).size(), 1u);
  sim.Seconds(1);
  EXPECT_LE(fade->Alpha, 0.01f);
  EXPECT_TRUE(GUIJournal::OfKind(GUIDrawKind::Texture).empty());
}

}  // namespace
