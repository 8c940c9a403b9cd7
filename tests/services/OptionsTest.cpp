/*
 * Exercises the sound and vibration settings end to end: the holder that keeps them between
 * scenes, the panel whose buttons show and change them, and the way home from that panel. The
 * settings live in preferences as 0 for on and 1 for off. Each test opens its preferences in a
 * folder of its own, so a restart can be played out by saving, dropping the simulated runtime and
 * opening the same folder again. The listener volume is static state outside the runtime, so the
 * fixture sets it back to 1 itself.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioJournal.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/testing/Sim.h"
#include "services/MenuMusicScript.h"
#include "services/Options.h"
#include "services/OptionsIntro.h"

using engine::Prefs;

namespace {

// Counts the selection feedback it gives.
class CountingOptions : public OptionsIntro {
 public:
  // Static, so the count outlives the holder, which a restart destroys; SetUp sets it to zero for
  // each test.
  static inline int selections = 0;
  void TriggerSelection() override { ++selections; }
};

// The name is what the audio journal is searched by later, as in Of("Click").
std::shared_ptr<engine::AudioClip> Clip(const char* name) {
  auto clip = std::make_shared<engine::AudioClip>();
  clip->name = name;
  clip->length = 0.2f;
  return clip;
}

class OptionsTest : public ::testing::Test {
 protected:
  // Held by pointer so that Restart can destroy the runtime and build a second one within the same
  // test.
  std::unique_ptr<engine::testing::Sim> sim = std::make_unique<engine::testing::Sim>();
  std::filesystem::path data;

  void SetUp() override {
    // Test name and process id together keep tests that run at the same time in separate processes
    // out of each other's folder.
    data = std::filesystem::temp_directory_path() /
           ("trio-options-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
            std::to_string(::getpid()));
    // A folder left by a run that never reached TearDown would otherwise be read as stored
    // settings.
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    Prefs::Open(data.string());
    engine::AudioListener::SetVolume(1);
    CountingOptions::selections = 0;
  }
  void TearDown() override {
    // The order matters: the runtime goes while its preferences are still open, and the
    // preferences let go of the folder before it is deleted.
    sim.reset();
    Prefs::UseMemoryOnly();
    std::filesystem::remove_all(data);
  }

  // The process ends (preferences saved at quit) and starts again.
  void Restart() {
    // Quit is announced before the save, so that anything a handler writes at that moment is saved
    // too.
    sim->rt().SendApplicationQuit();
    Prefs::Save();
    sim.reset();
    sim = std::make_unique<engine::testing::Sim>();
    // A new process starts at full volume. A volume of 0 after a restart can therefore only come
    // from a holder that applied the stored setting.
    engine::AudioListener::SetVolume(1);
    Prefs::Open(data.string());
  }

  OptionsIntro* CreateHolder() {
    OptionsIntro* made = nullptr;
    sim->Author([&] { made = engine::GameObject::Create("OptionsIntro")->AddComponent<CountingOptions>(); });
    return made;
  }
};

TEST_F(OptionsTest, SettingsSurviveARestart) {
  OptionsIntro* options = CreateHolder();
  EXPECT_EQ(OptionsIntro::Instance(), options);
  EXPECT_EQ(options->AudioCheck, 0);
  options->OffAllSound();
  options->OffVibration();
  EXPECT_EQ(engine::AudioListener::volume(), 0);

  Restart();
  // The slot must not keep pointing at the holder that went with the old runtime.
  EXPECT_EQ(OptionsIntro::Instance(), nullptr);
  options = CreateHolder();
  EXPECT_EQ(options->AudioCheck, 1);
  EXPECT_EQ(options->VibrationCheck, 1);
  EXPECT_EQ(engine::AudioListener::volume(), 0);

  options->OnAllSound();
  options->OnVibration();
  // One selection in total for the four setting calls made on both sides of the restart, since the
  // counter is not reset between them.
  EXPECT_EQ(CountingOptions::selections, 1);
  Restart();
  options = CreateHolder();
  EXPECT_EQ(options->AudioCheck, 0);
  EXPECT_EQ(options->VibrationCheck, 0);
  EXPECT_EQ(engine::AudioListener::volume(), 1);
}

TEST_F(OptionsTest, AnUnknownStoredValueLeavesTheVolumeAlone) {
  // 5 is neither on (0) nor off (1), so the new holder must apply neither and the 0.25 set
  // beforehand stays.
  Prefs::SetInt("AudioCheck", 5);
  engine::AudioListener::SetVolume(0.25f);
  CreateHolder();
  EXPECT_EQ(engine::AudioListener::volume(), 0.25f);
}

TEST_F(OptionsTest, TheFirstHolderIsKeptAcrossScenesAndLaterCopiesRemoveThemselves) {
  // Both scenes author a holder of their own, so loading the second one produces a duplicate while
  // the first is still alive.
  sim->rt().RegisterScene("Intro", [] { engine::GameObject::Create("OptionsIntro")->AddComponent<OptionsIntro>(); });
  sim->rt().RegisterScene("menu", [] { engine::GameObject::Create("OptionsIntro")->AddComponent<OptionsIntro>(); });
  sim->rt().LoadNow("Intro");
  OptionsIntro* first = OptionsIntro::Instance();
  ASSERT_TRUE(first);
  first->OffAllSound();
  sim->rt().LoadNow("menu");
  EXPECT_EQ(OptionsIntro::Instance(), first);
  EXPECT_EQ(first->AudioCheck, 1);
  // No frame runs after the load, so the duplicate has to be gone by the time LoadNow returns.
  EXPECT_EQ(engine::GameObject::FindObjectsOfType<OptionsIntro>().size(), 1u);
}

class OptionsPanelTest : public OptionsTest {
 protected:
  engine::Ref<Options> panel;
  engine::Ref<engine::GameObject> soundOn, soundOff, vibrationOn, vibrationOff, optionsPanel;

  // Builds the panel with its buttons and clips in one Author call. No frame follows, so the panel
  // has to have set its buttons from the preferences by the time this returns.
  void OpenPanel() {
    sim->Author([&] {
      engine::GameObject* go = engine::GameObject::Create("Options");
      go->AddComponent<engine::AudioSource>();
      auto* options = go->AddComponent<Options>();
      soundOn = engine::GameObject::Create("SoundOn", go->transform());
      soundOff = engine::GameObject::Create("SoundOff", go->transform());
      vibrationOn = engine::GameObject::Create("VOn", go->transform());
      vibrationOff = engine::GameObject::Create("VOff", go->transform());
      optionsPanel = engine::GameObject::Create("Panel", go->transform());
      options->SoundButtonOn = soundOn;
      options->SoundButtonOff = soundOff;
      options->VButtonOn = vibrationOn;
      options->VButtonOff = vibrationOff;
      options->OptionsPanel = optionsPanel;
      options->ButtonSound = Clip("Click");
      options->ButtonBackSound = Clip("Back");
      options->OpenOptionsSound = Clip("Open");
      panel = options;
    });
  }
};

TEST_F(OptionsPanelTest, ButtonsShowTheStoredSettings) {
  // Stored 1 means sound off, so the off button shows. Vibration has no stored value and counts as
  // on.
  Prefs::SetInt("AudioCheck", 1);
  CreateHolder();
  OpenPanel();
  EXPECT_FALSE(soundOn->activeSelf());
  EXPECT_TRUE(soundOff->activeSelf());
  EXPECT_TRUE(vibrationOn->activeSelf());
  EXPECT_FALSE(vibrationOff->activeSelf());
}

TEST_F(OptionsPanelTest, SoundTogglesClickOnlyWhenTheSoundIsBack) {
  CreateHolder();
  OpenPanel();
  engine::AudioJournal::Clear();
  // Switching the sound off plays no click, yet it still gives selection feedback because
  // vibration is on.
  panel->OffAllSound();
  EXPECT_TRUE(engine::AudioJournal::Entries().empty());
  EXPECT_EQ(Prefs::GetInt("AudioCheck"), 1);
  EXPECT_EQ(CountingOptions::selections, 1);
  panel->OnAllSound();
  ASSERT_EQ(engine::AudioJournal::Of("Click").size(), 1u);
  EXPECT_EQ(engine::AudioListener::volume(), 1);
  EXPECT_TRUE(soundOn->activeSelf());

  // With vibration off there is no selection feedback.
  panel->OffVibration();
  // Later calls are compared with this snapshot, so it does not matter what the earlier toggles
  // added to the count.
  int selections = CountingOptions::selections;
  panel->OpenOption();
  panel->CloseOptionsPanel();
  EXPECT_EQ(CountingOptions::selections, selections);
  EXPECT_EQ(engine::AudioJournal::Of("Open").size(), 1u);
  EXPECT_EQ(engine::AudioJournal::Of("Back").size(), 1u);
}

TEST_F(OptionsPanelTest, TheHandlersWorkWithoutAHolder) {
  // CreateHolder is not called here, so the handlers run without an OptionsIntro to give feedback
  // or apply the volume.
  OpenPanel();
  panel->OffAllSound();
  panel->OnVibration();
  panel->OpenOption();
  EXPECT_TRUE(optionsPanel->activeSelf());
}

TEST_F(OptionsPanelTest, HomeReturnsToTheSurvivalMenuOnceThenToTheArenaMap) {
  for (const char* name : {"mainmenu", "MapUI"}) sim->rt().RegisterScene(name, [] {});
  engine::Ref<engine::AudioSource> music;
  sim->Author([&] {
    engine::GameObject* go = engine::GameObject::Create("Music");
    music = go->AddComponent<engine::AudioSource>();
    // With no automatic start, the source can only be playing at the end because ToHome started
    // it.
    music->playOnAwake = false;
    music->loop = true;
    music->clip = std::make_shared<engine::AudioClip>(engine::AudioClip{"MenuMusic", 60});
    go->AddComponent<MenuMusicScript>();
  });
  // ToHome changes the scene twice, and the music has to survive both loads to be checked
  // afterwards.
  engine::DontDestroyOnLoad(music->gameObject());
  music->volume = 0.2f;
  music->SetEnabled(false);
  OpenPanel();

  // The stored name is a destination for one use: ToHome goes there and writes the text "null"
  // over it, so the next press leads to MapUI.
  Prefs::SetString("MoreGameExit", "mainmenu");
  panel->ToHome();
  // The requested scene becomes active during the next frame, not inside ToHome.
  sim->Frames(1);
  EXPECT_EQ(sim->rt().activeSceneName(), "mainmenu");
  EXPECT_EQ(Prefs::GetString("MoreGameExit"), "null");
  EXPECT_FALSE(music->enabled());

  OpenPanel();
  panel->ToHome();
  sim->Frames(1);
  EXPECT_EQ(sim->rt().activeSceneName(), "MapUI");
  // Only the way to the arena map brings the music back: the source is enabled, restarted and
  // raised from 0.2 to full volume, while the way to mainmenu left it disabled.
  EXPECT_TRUE(music->enabled());
  EXPECT_TRUE(music->isPlaying());  // playing again, not only enabled
  EXPECT_EQ(music->volume, 1);
}

}  // namespace
