// The options file, the audio manager that obeys it, and the damped oscillation.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <cmath>
#include <fstream>
#include <string>

#include "UikitTestSupport.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Files.h"
#include "uikit/AudioManager.h"
#include "uikit/DampedVibration.h"
#include "uikit/OptionsInterface.h"

namespace {

namespace fs = std::filesystem;
using engine::LogLevel;

// Checks that options saved through static setters survive a write and a reload, that the audio
// manager consults them when asked to play, and that a damped cosine gives the right distances and
// crossing times. The options are static state shared by the tests, so the first fixture resets
// them before and after each test and points the data folder at a fresh temporary directory. The
// audio fixture builds on it, adding a simulated scene and two registered clips, and takes these
// down before the options. The oscillation test needs no fixture.
class OptionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    OptionsInterface::ResetForTests();
    // mkdtemp replaces the X's in place, so the template has to be a writable array and not a
    // pointer to a literal.
    char tmpl[] = "/tmp/trio-options-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    root = fs::path(tmpl);
    engine::Paths::SetDataFolder((root / "data").string());
    file = root / "Documents" / "Options.dat";
    // The setters' output is read from this folder, a sibling of the data folder; an output stream
    // creates a file but not its directory.
    fs::create_directories(file.parent_path());
  }
  void TearDown() override {
    OptionsInterface::ResetForTests();
    fs::remove_all(root);
  }
  // The temporary stream closes at the end of the statement, so the text is on disk before Load
  // runs. Binary mode keeps "\r\n" as written.
  void Write(const std::string& text) { std::ofstream(file, std::ios::binary) << text; }
  std::string Read() {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  fs::path root, file;
};

TEST_F(OptionsTest, EverySetterWritesTheFileAndLoadReadsItBack) {
  OptionsInterface::SetSound(false);
  // One setter writes all three lines; the music and Yaris values here are the defaults after a
  // reset.
  EXPECT_EQ(Read(), "music:1\nsound:0\nYaris:0\n");
  OptionsInterface::SetRevertYAris(true);
  OptionsInterface::SetMusic(false);
  EXPECT_EQ(Read(), "music:0\nsound:0\nYaris:1\n");

  // The three saved values are the opposite of the defaults, so after this reset they can come
  // back only from the file.
  OptionsInterface::ResetForTests();
  OptionsInterface::Load();
  EXPECT_FALSE(OptionsInterface::IsOpenMusic());
  EXPECT_FALSE(OptionsInterface::IsOpenSound());
  EXPECT_TRUE(OptionsInterface::IsRevertYAris());
}

TEST_F(OptionsTest, ReadsLinesByExactKey) {
  struct Case {
    const char* file;
    bool music, sound, yaris;
  };
  // Each row starts from music on, sound on, Yaris off. In the second row music:2 reads as off and
  // the blanks around sound's 1 do no harm; in the third the order is free and unknown lines bring
  // no warning.
  const Case cases[] = {
      {"music:0\r\nsound:1\r\nYaris:1\r\n", false, true, true},
      {"Music:0\nmusic:2\nsound: 1 \nYaris:0\n", false, true, false},  // "Music" is another key
      {"Yaris:1\nsound:0\nmusic:1\nextra\nother:5\n", true, false, true},
  };
  for (const Case& c : cases) {
    OptionsInterface::ResetForTests();
    Write(c.file);
    engine::LogCapture log;
    OptionsInterface::Load();
    EXPECT_EQ(OptionsInterface::IsOpenMusic(), c.music) << c.file;
    EXPECT_EQ(OptionsInterface::IsOpenSound(), c.sound) << c.file;
    EXPECT_EQ(OptionsInterface::IsRevertYAris(), c.yaris) << c.file;
    EXPECT_EQ(log.Count(LogLevel::Warning), 0) << c.file;
  }
}

TEST_F(OptionsTest, ATruncatedFileIsReportedAndKeepsTheRest) {
  OptionsInterface::SetRevertYAris(true);
  OptionsInterface::ResetForTests();
  // Yaris is switched on again after the reset because its default is off: a value that was kept
  // can then be told from one that fell back to the default.
  OptionsInterface::SetRevertYAris(true);
  Write("music:0\nsound:");
  engine::LogCapture log;
  OptionsInterface::Load();
  EXPECT_FALSE(OptionsInterface::IsOpenMusic());   // read before the cut
  EXPECT_TRUE(OptionsInterface::IsOpenSound());    // kept
  EXPECT_TRUE(OptionsInterface::IsRevertYAris());  // kept
  EXPECT_TRUE(log.Contains("Options.dat: \"sound:\" is not a whole number; sound stays on",
                           LogLevel::Warning));
  EXPECT_TRUE(log.Contains("Options.dat: no \"Yaris\" line; Yaris stays on", LogLevel::Warning));

  // No file at all changes nothing and says nothing.
  fs::remove(file);
  // Drops the two warnings above, so the empty log below speaks for the second Load alone.
  log.Clear();
  OptionsInterface::Load();
  EXPECT_FALSE(OptionsInterface::IsOpenMusic());
  EXPECT_TRUE(log.Lines().empty());
}

class AudioManagerTest : public OptionsTest {
 protected:
  void SetUp() override {
    OptionsTest::SetUp();
    sim = std::make_unique<engine::testing::Sim>();
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = "Click";
    clip->length = 0.5f;
    engine::Resources::Register(clip);
    auto song = std::make_shared<engine::AudioClip>();
    song->name = "Theme";
    song->length = 30;
    engine::Resources::Register(song);
    sim->Author([&] {
      engine::GameObject* go = engine::GameObject::Create("Audio");
      // Placed off the origin on purpose, so the test can see that the manager moves itself to (0,
      // 0, 0).
      go->transform()->SetPosition({5, 5, 5});
      audio = go->AddComponent<AudioManager>();
    });
  }
  void TearDown() override {
    // The scene goes first, while the clips its sources play are still registered; the audio
    // pointer must not be used after this.
    sim.reset();
    engine::Resources::ClearForTests();
    OptionsTest::TearDown();
  }
  std::vector<std::string> Children() const {
    std::vector<std::string> out;
    for (engine::Transform* t : audio->transform()->children()) out.push_back(t->gameObject()->name);
    return out;
  }
  std::unique_ptr<engine::testing::Sim> sim;
  AudioManager* audio = nullptr;
};

TEST_F(AudioManagerTest, PlaysOnChildrenAndObeysTheOptions) {
  EXPECT_EQ(audio->transform()->position(), engine::Vector3(0, 0, 0));
  audio->PlayMusic("Theme");
  audio->PlayMusic("Theme");  // two pieces at once
  audio->PlaySound("Click");
  // No clip of this name is registered, and no child appears for it.
  audio->PlaySound("Nothing");
  ASSERT_EQ(Children(), (std::vector<std::string>{"AudioMusic::Theme", "AudioMusic::Theme",
                                                   "AudioSound::Click"}));
  auto* music = audio->transform()->GetChild(0)->gameObject()->GetComponent<engine::AudioSource>();
  EXPECT_TRUE(music->loop);
  EXPECT_TRUE(music->isPlaying());
  auto* sound = audio->transform()->GetChild(2)->gameObject()->GetComponent<engine::AudioSource>();
  EXPECT_FALSE(sound->loop);
  EXPECT_TRUE(sound->isPlaying());

  // 0.6 s outlasts the 0.5 s click but not the 30 s theme.
  sim->Seconds(0.6);  // the sound's object goes with its clip
  EXPECT_EQ(Children().size(), 2u);

  OptionsInterface::SetMusic(false);
  audio->PlayMusic("Theme");
  EXPECT_EQ(Children().size(), 2u);  // music already playing goes on
  OptionsInterface::SetSound(false);
  audio->PlaySound("Click");
  EXPECT_EQ(Children().size(), 2u);

  // A new sound is started so that StopMusic has something to leave alone. Music is still switched
  // off in the options here, yet both playing pieces are removed.
  OptionsInterface::SetSound(true);
  audio->PlaySound("Click");
  audio->StopMusic();
  sim->Frames(1);
  EXPECT_EQ(Children(), (std::vector<std::string>{"AudioSound::Click"}));
}

TEST(DampedVibrationTest, DistanceAndZeroCrossings) {
  constexpr float kPi = 3.1415927f;
  DampedVibration v;
  // The arguments are amplitude, damping, angular frequency and phase: distance = 2 e^(-0 t)
  // cos(pi t), which is zero at t = 0.5 and 1.5.
  v.SetParameter(2, 0, kPi, 0);
  EXPECT_FLOAT_EQ(v.CalculateDistance(0), 2);
  EXPECT_NEAR(v.CalculateZeroTime(1), 0.5f, 1e-6f);
  EXPECT_NEAR(v.CalculateZeroTime(2), 1.5f, 1e-6f);
  v.SetParameter(2, 1, 3, 0);
  EXPECT_NEAR(v.CalculateDistance(1), 2 * std::exp(-1.0f) * std::cos(3.0f), 1e-5f);
  // Cosine is even, so a negative frequency has the same crossings, and the time stays positive.
  v.SetParameter(1, 0, -kPi, 0);
  EXPECT_NEAR(v.CalculateZeroTime(1), 0.5f, 1e-6f);
  v.SetParameter(1, 0, kPi, 1);  // phase moves the crossings earlier
  EXPECT_NEAR(v.CalculateZeroTime(1), (kPi / 2 - 1) / kPi, 1e-6f);
  EXPECT_NEAR(v.CalculateDistance(v.CalculateZeroTime(3)), 0, 1e-5f);
  // With no frequency the cosine stays at 1 and does not cross zero, hence an infinite time.
  v.SetParameter(1, 0, 0, 0);
  EXPECT_TRUE(std::isinf(v.CalculateZeroTime(1)));
}

}  // namespace
