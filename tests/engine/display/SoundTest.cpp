/*
 * Checks the sound mixer by pulling samples from it and measuring the loudest, then checks the
 * output that turns the audio system's plays into the mixer's voices. The mixer tests start sounds
 * directly and move them on by mixing past them. The output tests let a simulation play or record
 * sounds, call Update, and count voices, so each Update has to come after the frames or records it
 * should pick up.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/display/SoundMixer.h"
#include "engine/display/SoundOut.h"
#include "engine/scene/GameObjectCore.h"
#include "engine/testing/Sim.h"

namespace displaytest {
namespace {

using engine::SoundMixer;

// The loudest sample of the next `seconds` of the mix.
float Peak(SoundMixer& mixer, float seconds) {
  // Mixing is what moves the voices on, so a call whose result is dropped skips that many seconds.
  std::vector<float> out(static_cast<size_t>(seconds * SoundMixer::kRate));
  mixer.Mix(out.data(), static_cast<int>(out.size()));
  float peak = 0;
  for (float s : out) {
    // std::max(peak, NaN) keeps peak because the comparison is false, so without this check a NaN
    // sample would leave no mark on the result.
    EXPECT_TRUE(std::isfinite(s));
    peak = std::max(peak, std::fabs(s));
  }
  return peak;
}

TEST(SoundMixer, ClipsSoundOnceOrRoundAndRoundAtTheirVolume) {
  SoundMixer mixer;
  mixer.Start("Click", 1, false);
  EXPECT_GT(Peak(mixer, 0.05f), 0.05f);
  Peak(mixer, 2);
  EXPECT_EQ(mixer.voices(), 0) << "a one-shot ends";

  int music = mixer.Start("BattleMusic", 1, true);
  float loud = Peak(mixer, 1);
  Peak(mixer, 10);
  EXPECT_EQ(mixer.voices(), 1) << "a loop goes on";
  mixer.SetVolume(music, 0.25f);
  // The bound is half rather than a quarter, which leaves room for one second of the music being
  // louder than another.
  EXPECT_LT(Peak(mixer, 1), loud * 0.5f);
  mixer.SetMaster(0);
  EXPECT_EQ(Peak(mixer, 0.5f), 0);
  // Full volume comes back before the pause, so that the next silence can come from the pause
  // alone.
  mixer.SetMaster(1);
  mixer.SetPaused(true);
  EXPECT_EQ(Peak(mixer, 0.5f), 0);
  mixer.SetPaused(false);
  mixer.Stop(music);
  EXPECT_EQ(Peak(mixer, 0.5f), 0);

  // Many voices at once stay within the sample range; a NaN volume is silence.
  for (int i = 0; i < 60; ++i) mixer.Start("Explosion", 1, false);
  mixer.Start("Shot", std::nanf(""), false);
  EXPECT_LE(Peak(mixer, 0.3f), 1.0f);
}

TEST(SoundMixer, NamesGiveTheirKindOfSound) {
  const std::pair<const char*, SoundMixer::Kind> table[] = {
      {"Click", SoundMixer::Kind::Blip},      {"ak47_fire", SoundMixer::Kind::Burst},
      {"Explosion", SoundMixer::Kind::Burst}, {"CoinPickup", SoundMixer::Kind::Sweep},
      {"MenuMusic", SoundMixer::Kind::Music}, {"Zzz", SoundMixer::Kind::Tone},
  };
  for (auto [name, kind] : table) EXPECT_EQ(SoundMixer::KindOf(name, false), kind) << name;
  // The name that gives a Tone when played once gives Music when it loops.
  EXPECT_EQ(SoundMixer::KindOf("Zzz", true), SoundMixer::Kind::Music);
  SoundMixer a, b;
  EXPECT_EQ(*a.SoundOf("Zombie_Roar", false), *b.SoundOf("Zombie_Roar", false)) << "the same sound in every run";
}

// The sound follows the audio system: plays are heard once, looping sources while they play,
// muted ones not at all; --mute hears nothing.
TEST(SoundOut, FollowsThePlaysOfTheAudioSystem) {
  for (bool mute : {false, true}) {
    SCOPED_TRACE(mute ? "muted" : "heard");
    engine::testing::Sim sim;
    engine::SoundOut out;
    ASSERT_TRUE(out.Open(mute, false));
    engine::AudioSource* music = nullptr;
    engine::AudioSource* quiet = nullptr;
    sim.Author([&] {
      // The music is never told to play: playOnAwake keeps its default here, and the first frame
      // starts it.
      music = engine::GameObject::Create("Music")->AddComponent<engine::AudioSource>();
      music->clip = std::make_shared<engine::AudioClip>(engine::AudioClip{"Theme", 30});
      music->loop = true;
      quiet = engine::GameObject::Create("Quiet")->AddComponent<engine::AudioSource>();
      quiet->clip = std::make_shared<engine::AudioClip>(engine::AudioClip{"Shot", 0.5f});
      quiet->playOnAwake = false;
      quiet->mute = true;
    });
    sim.Frames(1);
    out.Update();
    EXPECT_EQ(out.mixer().voices(), mute ? 0 : 1) << "the looping music, journaled once, is one voice";
    quiet->Play();
    music->PlayOneShot(std::make_shared<engine::AudioClip>(engine::AudioClip{"Click", 0.1f}));
    sim.Frames(1);
    out.Update();
    EXPECT_EQ(out.mixer().voices(), mute ? 0 : 2) << "the muted play is silent, the one-shot sounds";
    music->Stop();
    sim.Frames(1);
    out.Update();
    // Mixing half a second also runs the one-shot to its end, so the zero below covers both it and
    // the stopped music.
    float peak = Peak(out.mixer(), 0.5f);
    EXPECT_EQ(out.mixer().voices(), 0);
    if (mute) {
      EXPECT_EQ(peak, 0);
    }
  }
}

// The journal drops its older half now and then; every play is still heard once, none twice.
TEST(SoundOut, HearsEachPlayOnceAcrossTheJournalsTrims) {
  engine::testing::Sim sim;
  engine::SoundOut out;
  ASSERT_TRUE(out.Open(false, false));
  auto& audio = sim.rt().Get<engine::AudioSystem>();
  out.Update();
  int plays = 0;
  for (int batch : {1500, 600, 1000, 3}) {
    SCOPED_TRACE(batch);
    // The number runs on across the batches, from Click0 to Click3102, so no name comes twice.
    for (int i = 0; i < batch; ++i, ++plays)
      audio.Record("Click" + std::to_string(plays), "Source", 1, true, false);
    // With the last batch's voices gone, a lost play would make the count too small and a play
    // heard twice too large.
    out.mixer().StopAll();
    out.Update();
    EXPECT_EQ(out.mixer().voices(), batch);
  }
}

}  // namespace
}  // namespace displaytest
