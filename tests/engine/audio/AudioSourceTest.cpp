/*
 * Drives audio sources through simulated time and checks when they count as playing and what gets
 * recorded. Each test builds a Sim, usually makes a source with MakeSource, then alternates
 * playback calls with sim.Seconds. Every play that starts leaves an entry in AudioJournal and an
 * event in the Trace sink; refused plays leave no journal entry. Because time moves only through
 * the Sim, the expected ends follow from clip length, pitch, delay and pauses.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioJournal.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Trace.h"
#include "engine/scene/Runtime.h"
#include "engine/testing/Sim.h"

using namespace engine;
using engine::testing::Sim;

namespace {

// A clip here is just a name and a length in seconds; the tests need no sample data, since playing
// time is worked out from the length.
std::shared_ptr<AudioClip> Clip(const std::string& name, float length) {
  auto c = std::make_shared<AudioClip>();
  c->name = name;
  c->length = length;
  return c;
}

AudioSource* MakeSource(Sim& sim, const std::string& object, std::shared_ptr<AudioClip> clip = nullptr,
                        bool playOnAwake = false) {
  AudioSource* s = nullptr;
  // The callback fills s by reference, so it must have run by the time Author returns. The clip
  // and playOnAwake are set after AddComponent but still inside the callback, and a source with
  // playOnAwake is already playing its clip when MakeSource returns.
  sim.Author([&] {
    s = GameObject::Create(object)->AddComponent<AudioSource>();
    s->clip = std::move(clip);
    s->playOnAwake = playOnAwake;
  });
  return s;
}

// Captures the trace's events while it lives.
struct TraceCapture {
  std::vector<std::string> events;
  TraceCapture() {
    // The sink holds this object's address, so a TraceCapture must stay where it was built. The
    // destructor installs an empty sink instead of restoring an earlier one, so captures must not
    // be nested.
    Trace::SetSink([this](const TraceEvent& e) { events.push_back("{" + e.Members() + "}"); });
  }
  ~TraceCapture() { Trace::SetSink({}); }
};

struct LengthCase {
  const char* name;
  float pitch;
  bool loop;
  // Simulated seconds after Play at which the playing state is checked.
  double at;
  bool playing;
};

TEST(AudioSourcePlaying, LastsTheClipsLengthOverThePitchUnlessLooping) {
  // The expected end is length / pitch: a one-second clip ends at 0.5 s at pitch 2, before the
  // check at 0.6, and at 2 s at pitch 0.5, after the check at 1.9.
  const LengthCase cases[] = {
      {"within the clip", 1, false, 0.9, true},
      {"past the clip", 1, false, 1.1, false},
      {"double pitch halves it", 2, false, 0.6, false},
      {"half pitch doubles it", 0.5f, false, 1.9, true},
      {"looping never ends", 1, true, 5, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Sim sim;
    AudioSource* s = MakeSource(sim, "Speaker", Clip("Beep", 1));
    s->pitch = c.pitch;
    s->loop = c.loop;
    s->Play();
    EXPECT_TRUE(s->isPlaying());
    sim.Seconds(c.at);
    EXPECT_EQ(s->isPlaying(), c.playing);
  }
}

TEST(AudioSourcePlaying, ASourceWithoutClipNeverPlays) {
  Sim sim;
  AudioSource* s = MakeSource(sim, "Speaker");
  s->Play();
  s->loop = true;
  EXPECT_FALSE(s->isPlaying());
  EXPECT_TRUE(AudioJournal::Entries().empty());
}

TEST(AudioSourcePlaying, TimeWrapsWhenLoopingAndFreezesWhilePaused) {
  Sim sim;
  AudioSource* s = MakeSource(sim, "Radio", Clip("Song", 1));
  s->loop = true;
  s->Play();
  sim.Seconds(1.25);
  // 1.25 s into a looping one-second clip is 0.25 s into its second round.
  EXPECT_NEAR(s->time(), 0.25f, 1e-3f);
  s->loop = false;
  // Stop rewinds, so the next Play counts from zero; resuming from 0.25 would give 0.75 in the
  // check below.
  s->Stop();
  s->Play();
  sim.Seconds(0.5);
  s->Pause();
  EXPECT_FALSE(s->isPlaying());
  sim.Seconds(2);
  // Two seconds is longer than the whole clip, yet the position stays where Pause left it.
  EXPECT_NEAR(s->time(), 0.5f, 1e-3f);
  s->UnPause();
  EXPECT_TRUE(s->isPlaying());
  // 0.5 s before the pause plus 0.4 s after it makes 0.9 s, still inside the clip; the next 0.2 s
  // takes it to 1.1 s.
  sim.Seconds(0.4);
  EXPECT_TRUE(s->isPlaying());  // the pause pushed the end back
  sim.Seconds(0.2);
  EXPECT_FALSE(s->isPlaying());
}

TEST(AudioSourceOneShot, PlaysOverTheClipWithoutTouchingItAndCountsAsPlaying) {
  Sim sim;
  TraceCapture trace;
  AudioSource* s = MakeSource(sim, "Gun", Clip("Hum", 10));
  s->volume = 0.5f;
  auto shot = Clip("Shot", 0.3f);
  s->PlayOneShot(shot, 0.5f);
  EXPECT_EQ(s->clip->name, "Hum");
  EXPECT_TRUE(s->isPlaying());
  sim.Seconds(0.2);
  // The first shot ends at 0.3 s and this one runs from 0.2 s to 0.5 s, so the source is playing
  // at 0.4 s and silent at 0.6 s.
  s->PlayOneShot(shot);  // overlapping shots: playing until the last one ends
  sim.Seconds(0.2);
  EXPECT_TRUE(s->isPlaying());
  sim.Seconds(0.2);
  EXPECT_FALSE(s->isPlaying());

  const auto& plays = AudioJournal::Entries();
  ASSERT_EQ(plays.size(), 2u);
  EXPECT_EQ(plays[0].clip, "Shot");
  EXPECT_EQ(plays[0].object, "Gun");
  EXPECT_TRUE(plays[0].oneShot);
  // The journalled volume is the source's volume times the shot's scale: 0.5 * 0.5 = 0.25. Without
  // a scale argument the second shot keeps 0.5.
  EXPECT_FLOAT_EQ(plays[0].volume, 0.25f);
  EXPECT_FLOAT_EQ(plays[1].volume, 0.5f);
  EXPECT_NEAR(plays[1].time, 0.2f, 1e-3f);
  ASSERT_EQ(trace.events.size(), 2u);
  EXPECT_EQ(trace.events[0], R"({"ev":"audio","clip":"Shot","object":"Gun"})");
}

// A long run plays without end: the journal keeps the latest plays in order and stays bounded,
// while the trace still gets every play.
TEST(AudioSourceOneShot, TheJournalKeepsTheLatestPlaysOnly) {
  Sim sim;
  TraceCapture trace;
  AudioSource* s = MakeSource(sim, "Gun", Clip("Hum", 10));
  const size_t total = 10 * AudioJournal::kKept + 5;
  for (size_t i = 0; i < total; ++i) s->PlayOneShot(Clip("Shot" + std::to_string(i), 0.1f));
  const auto& plays = AudioJournal::Entries();
  // The journal may hold anything from kKept to twice kKept entries, so the loop works out the
  // first expected number from the actual size: the last entry must be shot total - 1, with no
  // gaps before it.
  EXPECT_GE(plays.size(), AudioJournal::kKept);
  EXPECT_LE(plays.size(), 2 * AudioJournal::kKept);
  for (size_t i = 0; i < plays.size(); ++i)
    ASSERT_EQ(plays[i].clip, "Shot" + std::to_string(total - plays.size() + i));
  EXPECT_EQ(AudioJournal::Of("Shot" + std::to_string(total - 1)).size(), 1u);
  EXPECT_EQ(trace.events.size(), total);
}

TEST(AudioSourceOneShot, StopEndsOneShotsToo) {
  Sim sim;
  AudioSource* s = MakeSource(sim, "Gun");
  s->PlayOneShot(Clip("Shot", 1));
  s->Stop();
  EXPECT_FALSE(s->isPlaying());
}

TEST(AudioSourceOneShot, ANullClipOrADisabledSourcePlaysNothing) {
  Sim sim;
  AudioSource* s = MakeSource(sim, "Gun", Clip("Hum", 1));
  s->PlayOneShot(nullptr);
  s->SetEnabled(false);
  s->PlayOneShot(Clip("Shot", 1));
  // The source has a clip, so it is being disabled that makes this Play refuse. Together with the
  // null clip and the disabled one-shot it accounts for the three warnings.
  s->Play();
  EXPECT_FALSE(s->isPlaying());
  EXPECT_TRUE(AudioJournal::Entries().empty());
  EXPECT_EQ(sim.log().Count(LogLevel::Warning), 3);
}

TEST(AudioSourceLifecycle, PlayOnAwakePlaysAtEveryEnableAndDisablingStops) {
  Sim sim;
  AudioSource* s = MakeSource(sim, "Music", Clip("Theme", 100), true);
  EXPECT_TRUE(s->isPlaying());
  s->gameObject()->SetActive(false);
  EXPECT_FALSE(s->isPlaying());
  s->gameObject()->SetActive(true);  // a pooled object switched back on sounds again
  EXPECT_TRUE(s->isPlaying());
  // One entry for the first enable and one for the second; switching the object off adds none.
  ASSERT_EQ(AudioJournal::Entries().size(), 2u);
  EXPECT_EQ(AudioJournal::Entries()[0].object, "Music");
  EXPECT_FALSE(AudioJournal::Entries()[0].oneShot);
}

TEST(AudioSourceLifecycle, AnInstantiatedCopyStartsSilentAndPlaysOnItsOwnAwake) {
  Sim sim;
  AudioSource* s = MakeSource(sim, "Music", Clip("Theme", 100), true);
  ASSERT_TRUE(s->isPlaying());
  // Instantiate takes a component and returns the matching one on the copied object. The second
  // journal entry carries the clone's name, so it comes from the copy's own start and not from the
  // original's playback.
  AudioSource* copy = GameObject::Instantiate(s);
  ASSERT_EQ(AudioJournal::Entries().size(), 2u);
  EXPECT_EQ(AudioJournal::Entries()[1].object, "Music(Clone)");
  copy->Stop();
  EXPECT_TRUE(s->isPlaying());
}

TEST(AudioSourceDelayed, IsJournaledWhenItStarts) {
  Sim sim;
  AudioSource* s = MakeSource(sim, "Bell", Clip("Ding", 0.5f));
  s->PlayDelayed(0.5f);
  // A source waiting out its delay already counts as playing, although its time stays 0 and the
  // journal is empty until the sound starts.
  EXPECT_TRUE(s->isPlaying());
  sim.Seconds(0.4);
  EXPECT_TRUE(AudioJournal::Entries().empty());
  EXPECT_EQ(s->time(), 0.0f);
  sim.Seconds(0.2);
  ASSERT_EQ(AudioJournal::Entries().size(), 1u);
  EXPECT_NEAR(AudioJournal::Entries()[0].time, 0.5f, 0.02f);
  // This reaches 1.1 s, past the 0.5 s delay plus the 0.5 s clip.
  sim.Seconds(0.5);
  EXPECT_FALSE(s->isPlaying());
}

TEST(AudioClipAtPoint, PlaysOnATemporaryObjectThatGoesWithTheClip) {
  Sim sim;
  AudioSource* s = AudioSource::PlayClipAtPoint(Clip("Boom", 0.5f), Vector3(1, 2, 3), 0.7f);
  ASSERT_NE(s, nullptr);
  GameObject* go = GameObject::Find("One shot audio");
  ASSERT_NE(go, nullptr);
  EXPECT_EQ(go->transform()->position(), Vector3(1, 2, 3));
  ASSERT_EQ(AudioJournal::Entries().size(), 1u);
  EXPECT_EQ(AudioJournal::Entries()[0].object, "One shot audio");
  EXPECT_FLOAT_EQ(AudioJournal::Entries()[0].volume, 0.7f);
  sim.Seconds(0.4);
  EXPECT_NE(GameObject::Find("One shot audio"), nullptr);
  // At 0.6 s the half-second clip is over and the object is gone, so neither s nor go may be used
  // from here on.
  sim.Seconds(0.2);
  EXPECT_EQ(GameObject::Find("One shot audio"), nullptr);
  EXPECT_EQ(AudioSource::PlayClipAtPoint(nullptr, Vector3()), nullptr);
}

TEST(AudioListenerVolume, IsClampedAndOutlivesSceneLoads) {
  Sim sim;
  // The scene is empty, so no listener exists after the load; the volume must live outside the
  // AudioListener component to survive.
  sim.rt().RegisterScene("Next", [] {});
  AudioListener::SetVolume(1.5f);
  EXPECT_EQ(AudioListener::volume(), 1.0f);
  AudioListener::SetVolume(0.25f);
  sim.LoadScene("Menu", [] { GameObject::Create("Main Camera")->AddComponent<AudioListener>(); });
  SceneManager::LoadScene("Next");
  sim.Frames(1);
  EXPECT_EQ(SceneManager::GetActiveSceneName(), "Next");
  EXPECT_EQ(AudioListener::volume(), 0.25f);
}

}  // namespace
