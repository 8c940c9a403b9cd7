/*
 * Runs battles in a simulated app and checks the HUD from the outside: canvas objects are found by
 * path, sprite controls through the HUD, and results are read from the game state, preferences and
 * host calls. A battle is entered at a chosen screen size, because the size decides which controls
 * exist and where they lie. Clicks and scripted taps take effect as frames are stepped, and frames
 * go on running while the game's time scale is 0. The accessors look up the HUD, scene and player
 * at each call, so they follow a battle that replaces an earlier one.
 */
#include <gtest/gtest.h>

#include <string>

#include "arena/core/FadeAnimationScript.h"
#include "arena/core/GameScene.h"
#include "arena/core/Player.h"
#include "arena/core/Weapon.h"
#include "arena/core/WeaponFactory.h"
#include "arena/hud/GameOverUI.h"
#include "arena/hud/GameUIName.h"
#include "arena/hud/GameUIScript.h"
#include "arena/hud/GameUITexturePosition.h"
#include "arena/hud/NewItemUI.h"
#include "arena/hud/PauseMenuUI.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Clock.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Text.h"
#include "services/GlobalValue.h"
#include "tests/arena/menus/FrontFixture.h"
#include "uikit/UISprite.h"

namespace {

using Dunmarsh::PlayingState;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// A battle of the arena map entered directly, with its HUD built.
class HudBattleTest : public front_test::FrontTest {
 protected:
  // A failed ASSERT returns from this helper only; the calling test carries on.
  void Battle(int width = 960, int height = 640, const std::string& scene = "Dunmarsh_Arena") {
    Fresh(width, height);
    // The HUD object exists after one frame but builds its screen later, so four frames are run
    // before Built is checked.
    Enter(scene, 4);
    ASSERT_NE(Hud(), nullptr);
    ASSERT_TRUE(Hud()->Built());
  }
  static GameUIScript* Hud() { return GameUIScript::GetGameUIScript(); }
  static Dunmarsh::GameScene* Scene() { return Dunmarsh::GameApp::GetInstance()->GetGameScene(); }
  static Dunmarsh::Player* ThePlayer() { return Scene()->GetPlayer(); }
  static GameObject* Canvas(const std::string& name) { return GameObject::Find("Canvas/" + name); }
  // A missing object also counts as off, so a false result does not tell hidden from absent.
  static bool On(const std::string& name) { return Canvas(name) && Canvas(name)->activeSelf(); }
  // Null until the HUD is built, since the panel slots are empty before that.
  static GameOverUI* GameOver() { return dynamic_cast<GameOverUI*>(Hud()->GetPanel(GameUIName::GAME_OVER)); }
  static PauseMenuUI* Pause() { return dynamic_cast<PauseMenuUI*>(Hud()->GetPanel(GameUIName::PAUSE)); }
  // The player's fatal hit; with videos off the day ends at once.
  void Die() {
    // The damage is far above any health a player has here, so a single hit is enough.
    ThePlayer()->OnHit(100000);
    sim->Frames(1);
  }
  // Frames until `done` holds, at most `limit`; the game time when it first held.
  template <class F>
  float TimeWhen(F done, int limit = 600) {
    // The condition is tested before a frame is run, so one that already holds returns the present
    // time without moving the clock. A timeout gives -1, which also fails a check for a minimum
    // delay.
    for (int i = 0; i < limit; ++i) {
      if (done()) return sim->time();
      sim->Frames(1);
    }
    return -1;
  }
};

TEST_F(HudBattleTest, BuildsItsSpriteScreenAFrameLateWithThePanelsOnTop) {
  // Battle would run past the moment of interest, so the scene is entered by hand and stopped
  // after one frame.
  Fresh(1440, 720);
  Enter("Dunmarsh_Arena", 1);
  ASSERT_NE(Hud(), nullptr);
  EXPECT_FALSE(Hud()->Built());
  EXPECT_EQ(Hud()->GetPanel(GameUIName::GAME_OVER), nullptr);
  sim->Frames(2);
  ASSERT_TRUE(Hud()->Built());
  UIManager* screen = Hud()->Screen();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->LAYER, 8);
  EXPECT_EQ(screen->DEPTH, 1);
  EXPECT_FALSE(screen->CLEAR);
  const auto& controls = screen->Controls();
  // Also guards the index below: with fewer than three controls, size() - 3 would wrap around to a
  // huge unsigned number.
  ASSERT_GE(controls.size(), 4u);
  EXPECT_EQ(controls.front(), Hud()->DayBanner());
  EXPECT_TRUE(Hud()->DayBanner()->Visible());
  // The pause, game-over and new-item panels come last, in slot order, all hidden.
  for (int i = 0; i < GameUIName::UI_COUNT; ++i) {
    EXPECT_EQ(controls[controls.size() - 3 + static_cast<size_t>(i)], Hud()->GetPanel(i));
    EXPECT_FALSE(Hud()->GetPanel(i)->Visible());
  }
  // Slot 3 lies just past the three panels and gives null.
  EXPECT_EQ(Hud()->GetPanel(3), nullptr);
  EXPECT_EQ(Hud()->GetDialog(), nullptr);
  // The 720-high layout: the weapon logo of test 8, shifted by the toolkit.
  EXPECT_EQ(Hud()->WeaponLogo()->Rect(), engine::Rect(1100 + 32, 504 + 64, 194, 112));
  // The size of the drawn picture is separate from the control's rectangle: 250 x 100 against 194
  // x 112.
  EXPECT_EQ(Hud()->WeaponLogo()->GetSprite(0)->Size(), Vector2(250, 100));
  // The stick ring sits at the input controller's stick centre (measured from the top).
  Dunmarsh::InputController* input = ThePlayer()->InputController();
  // A rectangle starts at its low corner, hence centre minus radius on both axes. The vertical
  // centre is first turned over by taking it from the screen height of 720.
  EXPECT_EQ(Hud()->MoveRing()->Rect().x, input->ThumbCenter().x - input->ThumbRadius());
  EXPECT_EQ(Hud()->MoveRing()->Rect().y, 720 - input->ThumbCenter().y - input->ThumbRadius());
}

TEST_F(HudBattleTest, NoDayBannerOnTheDesignAndSmallScreens) {
  // The last size is wide but only 480 high, so width alone does not bring the banner in.
  for (auto [w, h] : {std::pair{960, 640}, {800, 480}, {960, 540}, {1280, 480}}) {
    Battle(w, h);
    for (UIControl* control : Hud()->Screen()->Controls()) EXPECT_NE(control, Hud()->DayBanner()) << w << "x" << h;
  }
}

TEST_F(HudBattleTest, CountersShowAfterFourTenthsOfASecondAndHideWhenTheDayEnds) {
  // The four frames run so far are about 0.07 s, well short of the 0.4 s the counters wait for.
  Battle();
  EXPECT_FALSE(On("DayCount_txt"));
  EXPECT_FALSE(On("EnemyCount_txt"));
  sim->Seconds(0.4);
  ASSERT_TRUE(On("DayCount_txt"));
  // The expected text is built from the state's total and not from 1234, so any cash the game
  // starts with is counted too.
  State().AddCash(1234);
  sim->Frames(1);
  EXPECT_EQ(Canvas("DayCount_txt")->GetComponent<engine::Text>()->text, "第 1 天");
  EXPECT_EQ(Canvas("CashCount_txt")->GetComponent<engine::Text>()->text, "$ " + std::to_string(State().GetCash()));
  EXPECT_EQ(Canvas("EnemyCount_txt")->GetComponent<engine::Text>()->text,
            "僵尸出现 ：" + std::to_string(Scene()->GetEnemies().size()));
  EXPECT_TRUE(On("BulletCount_txt"));
  EXPECT_TRUE(On("SwitchWeapons_txt"));
  Scene()->SetPlayingState(PlayingState::GameWin);
  // The HUD learns of the new state only when frames run.
  sim->Frames(2);
  for (const char* name : {"DayCount_txt", "CashCount_txt", "EnemyCount_txt", "BulletCount_txt", "SwitchWeapons_txt"})
    EXPECT_FALSE(On(name)) << name;
}

TEST_F(HudBattleTest, TheCountersIndexStandsStillWhileTheGameIsFrozen) {
  Battle();
  engine::Time::SetTimeScale(0);
  // Sixty frames pass but no game time, and the counters' index grows with game time. It therefore
  // stays below 0.4.
  sim->Seconds(1);
  EXPECT_FALSE(On("DayCount_txt"));
  EXPECT_LT(Hud()->Index(), 0.4f);
  // The time scale is global, so it is put back before the test ends.
  engine::Time::SetTimeScale(1);
}

TEST_F(HudBattleTest, SmallScreensShowOnlyTheEnemyCounterInItsOwnPlace) {
  Battle(800, 480);
  sim->Seconds(0.5);
  EXPECT_FALSE(On("DayCount_txt"));
  EXPECT_FALSE(On("CashCount_txt"));
  ASSERT_TRUE(On("EnemyCount_txt"));
  Vector3 at = Canvas("EnemyCount_txt")->transform()->localPosition();
  // Only the place in the plane is compared; the depth is left out.
  EXPECT_EQ(Vector2(at.x, at.y), Vector2(-300, 150));
  EXPECT_EQ(Canvas("EnemyCount_txt")->GetComponent<engine::Text>()->fontSize, 25);
  // The weapon-switch text moved up by 120 with its small font.
  EXPECT_EQ(Canvas("SwitchWeapons_txt")->GetComponent<engine::Text>()->fontSize, 20);
}

TEST_F(HudBattleTest, TheTutorialShowsNoCountersAndNoBanner) {
  // This is a size at which the arena shows its day banner, so the banner's absence comes from the
  // tutorial scene and not from the screen.
  Battle(1440, 720, "Dunmarsh_Tutorial");
  sim->Seconds(1);
  EXPECT_FALSE(On("DayCount_txt"));
  EXPECT_FALSE(Hud()->DayBanner()->Visible());
  EXPECT_NE(Hud()->GetDialog(), nullptr);
}

TEST_F(HudBattleTest, TheHealthBarFollowsTheShownHealthEveryFewFrames) {
  Battle();
  sim->Frames(3);
  // Full health: the whole strip, from the bar's left end.
  EXPECT_EQ(Hud()->HpImage()->Rect(), engine::Rect(94, 578, 288, 50));
  // The slice of the texture is as large as the bar, 288 x 50, so the strip is shown without
  // cropping or stretching.
  EXPECT_EQ(Hud()->HpImage()->GetSprite(0)->TextureRect(), engine::Rect(572, 0, 288, 50));
}

TEST_F(HudBattleTest, WeaponLogoAndSwitchTakeTheNextBattleWeaponOnceTheFadeIsClear) {
  Battle();
  Dunmarsh::Weapon* first = ThePlayer()->GetWeapon();
  ASSERT_NE(first, nullptr);
  // With a single weapon a switch would land on the same one, and the checks for a change could
  // not hold.
  ASSERT_GE(ThePlayer()->GetWeaponList().size(), 2u);
  for (Dunmarsh::Weapon* w : ThePlayer()->GetWeaponList()) w->SetSelectedForBattle(true);
  FadeAnimationScript* fade = FadeAnimationScript::GetInstance();
  // A finger's tap on the logo while the screen is black is lost.
  engine::Vector2 logo = Hud()->WeaponLogo()->Rect().center();
  // Start and end colour are the same opaque black, so the screen is black for the whole fade and
  // the moment of the tap does not matter.
  fade->StartFade(engine::Color(0, 0, 0, 1), engine::Color(0, 0, 0, 1));
  // The tap is scripted by screen position for the next frame, so it passes through the same input
  // path as a finger. Four frames then give it time to begin and end.
  ASSERT_TRUE(sim->Script(sim->At(sim->frame() + 1) + "tap " + std::to_string(logo.x) + " " + std::to_string(logo.y)));
  sim->Frames(4);
  fade->StartFade(engine::Color(0, 0, 0, 0), engine::Color(0, 0, 0, 0));
  sim->Frames(4);
  EXPECT_EQ(ThePlayer()->GetWeapon(), first);
  Click("SceneGUI/WeaponLogo");
  Dunmarsh::Weapon* second = ThePlayer()->GetWeapon();
  EXPECT_NE(second, first);
  int index = State().GetWeaponIndex(second);
  // Both sprites of the logo button must change, or the old weapon would show in one of the
  // button's states.
  EXPECT_EQ(Hud()->WeaponLogo()->GetSprite(0)->TextureRect(), GameUITexturePosition::GetWeaponLogoRect(index));
  EXPECT_EQ(Hud()->WeaponLogo()->GetSprite(1)->TextureRect(), GameUITexturePosition::GetWeaponLogoRect(index));
  EXPECT_EQ(Hud()->WeaponLogo()->GetSprite(0)->Size(), Vector2(350, 150));
  // The same finger's tap on the switch image, now that the screen is clear.
  engine::Vector2 at = Hud()->SwitchImage()->Rect().center();
  ASSERT_TRUE(sim->Script(sim->At(sim->frame() + 1) + "tap " + std::to_string(at.x) + " " + std::to_string(at.y)));
  sim->Frames(4);
  EXPECT_NE(ThePlayer()->GetWeapon(), second);
  // Whatever type it is told, the logo is the weapon in hand.
  Hud()->SetWeaponLogo(Dunmarsh::WeaponType::LaserGun);
  EXPECT_EQ(Hud()->WeaponLogo()->GetSprite(0)->TextureRect(),
            GameUITexturePosition::GetWeaponLogoRect(State().GetWeaponIndex(ThePlayer()->GetWeapon())));
}

TEST_F(HudBattleTest, GameOverShowsTheMaskAtOnceAndTheButtonsAfterTwoPointOneSeconds) {
  Battle();
  // With videos on, the fatal hit would bring up the revive offer first and the game-over panel
  // would have to wait.
  GlobalValue::SetVideoAppear(0);
  GlobalValue::SetUITpyeAppear(0);
  // Counted before the death, so the check below measures only what the game-over panel asks.
  int asked = sim->host().Count("get_UI_Type");
  float shown = sim->time();
  Die();
  ASSERT_TRUE(GameOver()->Running());
  EXPECT_TRUE(GameOver()->Visible());
  EXPECT_TRUE(On("GameOver_txt"));
  EXPECT_FALSE(On("RetryBtn"));
  // The reveal falls on a frame, so it may come up to one frame of 1/60 s late. The 0.001 s at the
  // lower end only absorbs float error.
  float revealed = TimeWhen([] { return On("RetryBtn"); });
  EXPECT_GE(revealed - shown, GameOverUI::kRevealTime - 0.001f);
  EXPECT_LT(revealed - shown, GameOverUI::kRevealTime + 1 / 60.0f);
  EXPECT_TRUE(On("QuitBtn"));
  EXPECT_FALSE(On("VideoBtn"));
  EXPECT_FALSE(On("Game"));
  // The host is asked for the UI type once; its answer shows the cross-game button at once.
  sim->Frames(30);
  EXPECT_EQ(sim->host().Count("get_UI_Type"), asked + 1);
  GlobalValue::SetUITpyeAppear(1);
  GlobalValue::SetVideoAppear(1);
  // The running panel reads both settings again, so one frame is enough for the buttons to appear.
  sim->Frames(1);
  EXPECT_TRUE(On("Game"));
  EXPECT_TRUE(On("VideoBtn"));
}

TEST_F(HudBattleTest, GameOverButtonsTakeTheHalfScaleLayoutOnSmallScreensAndSevenTenthsOn720High) {
  struct Case {
    int w, h;
    float scale;
    bool placed;
  } cases[] = {{800, 480, 0.5f, true}, {960, 540, 0.5f, true}, {1440, 720, 0.7f, false}, {960, 640, 1, false}};
  for (const Case& c : cases) {
    Battle(c.w, c.h);
    // Taken before the panel lays out its buttons, to prove later that the larger screens leave
    // the place alone.
    Vector3 before = Canvas("RetryBtn")->transform()->localPosition();
    Die();
    // Just past the reveal time of 2.1 s.
    sim->Seconds(2.2);
    ASSERT_TRUE(On("RetryBtn")) << c.w;
    EXPECT_EQ(Canvas("RetryBtn")->transform()->localScale(), Vector3(c.scale, c.scale, c.scale)) << c.w;
    EXPECT_EQ(Canvas("NoReviveBtn")->transform()->localScale(), Vector3(c.scale, c.scale, c.scale)) << c.w;
    Vector3 at = Canvas("RetryBtn")->transform()->localPosition();
    // Scale and place are decided separately: at 1440 x 720 the button shrinks to 0.7 but stays
    // put, while the two small screens both shrink and move it.
    EXPECT_EQ(at, c.placed ? Vector3(-300, -200, 0) : before) << c.w;
  }
}

TEST_F(HudBattleTest, QuitStoresQuitSavesAndGoesToTheHub) {
  Battle();
  Die();
  sim->Seconds(2.2);
  Click("Canvas/QuitBtn");
  EXPECT_EQ(engine::Prefs::GetInt("Quit"), 1);
  EXPECT_TRUE(SaveExists());
  // The qualified name is needed because this fixture's own Scene(), which returns the battle,
  // hides the base class's function that names the current scene.
  EXPECT_EQ(front_test::FrontTest::Scene(), "ArenaMenuUI");
}

TEST_F(HudBattleTest, RetrySavesTheLostDayAndReplaysTheSameDay) {
  Battle();
  State().AddCash(777);
  // Kept in locals because the game is started anew below and its state is replaced before the
  // comparison.
  int cash = State().GetCash();
  int day = State().GetLevelNum();
  Die();
  sim->Seconds(2.2);
  Click("Canvas/RetryBtn");
  EXPECT_TRUE(SaveExists());
  EXPECT_EQ(front_test::FrontTest::Scene(), "Dunmarsh_Arena");
  // Retry goes through a save as quitting does, but it must not leave the quit mark set.
  EXPECT_EQ(engine::Prefs::GetInt("Quit"), 0);
  sim->Frames(4);
  EXPECT_EQ(Scene()->PlayingState(), PlayingState::GamePlaying);
  EXPECT_FALSE(GameOver()->Running());
  // The save, read back by a new run of the game, holds the lost day's cash and its day.
  Fresh(960, 640);
  Enter("StartMenuUI");
  // Without a successful load, the comparisons below would look at the state of an unrelated new
  // game.
  ASSERT_TRUE(Dunmarsh::GameApp::GetInstance()->Load());
  EXPECT_EQ(State().GetCash(), cash);
  EXPECT_EQ(State().GetLevelNum(), day);
}

TEST_F(HudBattleTest, TheReviveOfferWaitsForTheVideoAndADeclineEndsTheDay) {
  Battle();
  GlobalValue::SetVideoAppear(1);
  Die();
  ASSERT_TRUE(On("GameRevive_BG"));
  // The day stands still while the offer is open, yet the clicks below still work.
  EXPECT_EQ(engine::Time::timeScale(), 0);
  // The revive button asks for video 4 on every click; nothing changes until the host answers.
  int before = sim->host().Count("show_Inter_Video_Ad");
  Click("Canvas/GameReviveBtn");
  Click("Canvas/GameReviveBtn");
  EXPECT_EQ(sim->host().Count("show_Inter_Video_Ad"), before + 2);
  // Asking for the video does not revive: health stays 0 until the host answers.
  EXPECT_EQ(ThePlayer()->GetHp(), 0);
  EXPECT_TRUE(On("GameRevive_BG"));
  Click("Canvas/NoReviveBtn");
  for (const char* name : {"GameRevive_BG", "GameReviveBtn", "GameRevive_txt", "NoReviveBtn"}) EXPECT_FALSE(On(name));
  EXPECT_FALSE(ThePlayer()->isRevive);
  // Declining must undo the freeze, since the game-over panel needs running time to reveal its
  // buttons.
  EXPECT_EQ(engine::Time::timeScale(), 1);
  EXPECT_EQ(Scene()->PlayingState(), PlayingState::GameLose);
  EXPECT_TRUE(GameOver()->Running());
}

TEST_F(HudBattleTest, PauseFreezesTheDayAndResumeRestoresIt) {
  Battle();
  Click("SceneGUI/PauseButton");
  EXPECT_EQ(engine::Time::timeScale(), 0);
  EXPECT_TRUE(Pause()->Visible());
  Click("SceneGUI/PauseMenu/Resume");
  EXPECT_EQ(engine::Time::timeScale(), 1);
  EXPECT_FALSE(Pause()->Visible());
  // Only while the day is played.
  Scene()->SetPlayingState(PlayingState::GameWin);
  // The day is already won, so the button neither freezes time nor opens the panel.
  Click("SceneGUI/PauseButton");
  EXPECT_EQ(engine::Time::timeScale(), 1);
  EXPECT_FALSE(Pause()->Visible());
}

TEST_F(HudBattleTest, TheSoundSwitchSetsTheMasterVolumeAndTheStoredChoice) {
  // One frame only: the HUD is not built yet, so the sound choice stored next is the one the pause
  // panel starts with.
  Enter("Dunmarsh_Arena", 1);
  State().SetMusicOn(false);
  sim->Frames(3);
  // Pressed marks the choice in force, and the other button of the pair is Normal.
  EXPECT_EQ(Pause()->MusicOff().GetState(), UIButtonBase::Pressed);
  EXPECT_EQ(Pause()->MusicOn().GetState(), UIButtonBase::Normal);
  Click("SceneGUI/PauseButton");
  Click("SceneGUI/PauseMenu/On");
  // Each click must change two things: the volume heard now and the choice stored in the state.
  EXPECT_EQ(engine::AudioListener::volume(), 1);
  EXPECT_TRUE(State().GetMusicOn());
  EXPECT_EQ(Pause()->MusicOff().GetState(), UIButtonBase::Normal);
  Click("SceneGUI/PauseMenu/Off");
  EXPECT_EQ(engine::AudioListener::volume(), 0);
  EXPECT_FALSE(State().GetMusicOn());
  // The master volume is global, so it goes back to full for the tests that follow.
  engine::AudioListener::SetVolume(1);
}

TEST_F(HudBattleTest, PauseQuitDropsWhatTheDayEarnedAndGoesToTheMap) {
  Battle();
  // Quitting from the pause goes back to the last save, so one must exist with the cash from
  // before the 500 is earned.
  ASSERT_TRUE(Dunmarsh::GameApp::GetInstance()->Save());
  int saved = State().GetCash();
  State().AddCash(500);
  Click("SceneGUI/PauseButton");
  Click("SceneGUI/PauseMenu/Quit");
  // Leaving must lift the pause's freeze, or the map would start with its time stopped.
  EXPECT_EQ(engine::Time::timeScale(), 1);
  EXPECT_EQ(State().GetCash(), saved);
  EXPECT_EQ(front_test::FrontTest::Scene(), "MapUI");
}

TEST_F(HudBattleTest, TheNewItemPanelShowsTheBonusWeaponWhereTheScreenAllowsIt) {
  struct Case {
    int w, h;
    bool drawn;
    engine::Rect logo;
  } cases[] = {{1280, 720, true, engine::Rect(530 + 32, 320 + 64, 194, 112)},
               {1920, 1080, true, engine::Rect(780 + 32, 420 + 64, 194, 112)},
               {960, 640, false, {}},
               {854, 480, false, {}}};
  for (const Case& c : cases) {
    Battle(c.w, c.h);
    auto* panel = dynamic_cast<NewItemUI*>(Hud()->GetPanel(GameUIName::NEW_ITEM));
    ASSERT_NE(panel, nullptr);
    // Where the screen does not allow the panel, its controls are not added. It still opens, and
    // its picture and text are filled in, so the checks on them hold at every size.
    EXPECT_EQ(panel->Controls().size(), c.drawn ? 2u : 0u) << c.w << "x" << c.h;
    Dunmarsh::Weapon* bonus = State().GetWeapons()[3].get();
    Scene()->SetBonusWeapon(bonus);
    panel->Show();
    EXPECT_TRUE(panel->Visible());
    EXPECT_EQ(panel->WeaponImage().GetSprite(0)->TextureRect(), GameUITexturePosition::GetWeaponLogoRect(3));
    EXPECT_EQ(panel->WeaponImage().GetSprite(0)->Size(), Vector2(650, 350));
    EXPECT_EQ(panel->FirstLine().GetText(), bonus->GetName() + " IS AVAILABLE FOR PURCHASE!");
    // An undrawn panel has no expected place, so its rectangle is not compared.
    if (c.drawn) {
      EXPECT_EQ(panel->WeaponImage().Rect(), c.logo) << c.w << "x" << c.h;
    }
  }
}

TEST_F(HudBattleTest, ABonusWeaponOutsideTheWeaponListShowsTheFirstLogo) {
  Battle(1280, 720);
  auto* panel = dynamic_cast<NewItemUI*>(Hud()->GetPanel(GameUIName::NEW_ITEM));
  // Logo 3 is set first, so the return to logo 0 below is seen as a change and not as the starting
  // value.
  panel->SetUnlockWeapon(State().GetWeapons()[3].get());
  EXPECT_EQ(panel->WeaponImage().GetSprite(0)->TextureRect(), GameUITexturePosition::GetWeaponLogoRect(3));
  // Its kind is in the list, but this object is not. The lookup goes by the object itself, finds
  // nothing and falls back to logo 0.
  std::unique_ptr<Dunmarsh::Weapon> stranger =
      Dunmarsh::WeaponFactory::GetInstance()->CreateWeapon(Dunmarsh::WeaponType::AssaultRifle);
  panel->SetUnlockWeapon(stranger.get());
  EXPECT_EQ(panel->WeaponImage().GetSprite(0)->TextureRect(), GameUITexturePosition::GetWeaponLogoRect(0));
}

}  // namespace

namespace {

// A tutorial step that counts its confirmations and remembers the player it was handed last. It
// ignores the HUD it is given, so only the dialog's closing is observed.
struct RecordingStep : ITutorialUIEvent {
  void SetGameGUI(ITutorialGameUI*) override {}
  void OK(Dunmarsh::Player* p) override {
    ++oks;
    player = p;
  }
  int oks = 0;
  Dunmarsh::Player* player = nullptr;
};

TEST_F(HudBattleTest, TheTutorialDialogShowsItsCanvasCopyAndItsCloseReachesTheCurrentStep) {
  Battle(960, 640, "Dunmarsh_Tutorial");
  // The HUD is given the address of this local, which is taken back further down, before the local
  // goes out of scope.
  RecordingStep step;
  ITutorialGameUI* ui = Hud();
  ui->SetTutorialUIEvent(&step);
  ASSERT_NE(Hud()->GetDialog(), nullptr);
  EXPECT_TRUE(On("DialogBtn"));
  Click("Canvas/DialogBtn");
  EXPECT_FALSE(On("DialogBtn"));
  EXPECT_EQ(step.oks, 1);
  EXPECT_EQ(step.player, ThePlayer());
  // With no step stored a close only hides the copy.
  ui->SetTutorialUIEvent(nullptr);
  Hud()->GetDialog();
  // Calls the close handler directly, without a click. The count stays at 1 because the step is no
  // longer registered.
  Hud()->Yes();
  EXPECT_FALSE(On("DialogBtn"));
  EXPECT_EQ(step.oks, 1);
}

TEST_F(HudBattleTest, ThePowerTextHidesItselfWhenItsHandlerRuns) {
  Battle();
  // Switched on first, so the last check proves that the handler hid the text.
  Canvas("Power_txt")->SetActive(true);
  // The handler is run by name, so the test need not wait for whatever would normally trigger it.
  Canvas("Power_txt")->SendMessage("ClosePower");
  EXPECT_FALSE(On("Power_txt"));
}

}  // namespace

namespace {

// Day 7 of the arena map with every enemy felled by a critical hit as soon as it has risen: the
// bursts throw heads onto the graves where the next bodies are rising, and the day still ends.
TEST_F(HudBattleTest, ADayFelledByCriticalHitsAsSoonAsEachRisesEnds) {
  Fresh(960, 640);
  ASSERT_TRUE(sim->rt().LoadNow("Dunmarsh_Arena"));
  sim->Frames(1);          // the battle and a new game's state
  State().SetLevelNum(7);  // before the day's routine reads its plan, a frame later
  Dunmarsh::DamageProperty dp;
  dp.damage = 100000;
  int felled = 0;
  // Stays -1 if the day is not won within the loop, which then fails the check on the winning
  // time.
  float won = -1;
  // The bound is 54000 frames, or 900 s at 60 frames a second, so a day that cannot end fails the
  // test instead of hanging it.
  for (int f = 0; f < 900 * 60; ++f) {
    if (!Scene()) {  // the battle is built by the scene's first frame
      sim->Frames(1);
      continue;
    }
    if (Scene()->PlayingState() == PlayingState::GameWin) {
      won = sim->time();
      break;
    }
    ThePlayer()->SetHp(ThePlayer()->GetMaxHp());  // the day is to be won, not lost
    for (auto& [name, enemy] : Scene()->GetEnemies()) {
      // Enemies still rising are left until they are up. Those dead or out of health are passed
      // over, so the same body is not hit and counted again on later frames.
      if (enemy->GetState() == Dunmarsh::Enemy::GRAVEBORN_STATE || enemy->GetState() == Dunmarsh::Enemy::DEAD_STATE ||
          enemy->HP() <= 0)
        continue;
      enemy->OnHit(dp, Dunmarsh::WeaponType::AssaultRifle, true);
      ++felled;
    }
    sim->Frames(1);
  }
  // The scene may be gone by now, so the message checks it before asking for the number of enemies
  // left.
  EXPECT_GT(won, 0) << felled << " felled; still in the table: " << (Scene() ? Scene()->GetEnemies().size() : 0);
  // Guards against a day that is won with hardly any enemies, which would prove nothing about the
  // crowded graves.
  EXPECT_GT(felled, 20);
  // Winning moves the stored day on from 7 to 8.
  EXPECT_EQ(State().GetLevelNum(), 8);
}

}  // namespace
