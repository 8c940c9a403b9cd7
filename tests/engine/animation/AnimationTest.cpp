/*
 * Tests the Animation component by stepping a simulated runtime at 60 frames a second and reading
 * the states' time and weight after a known number of frames. The helpers build clips that have
 * just a name, a length and a wrap mode, and put them on an object before its start step. The
 * first tests cover timing, playing, fading and automatic start. The later ones let clip events
 * call methods on the same object, including methods that stop, destroy or change the animation
 * while it is being stepped.
 */
#include "engine/animation/Animation.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Runtime.h"
#include "engine/testing/Sim.h"

using namespace engine;
using engine::testing::Sim;

namespace {

// Makes a clip without any motion, which is enough because the tests look at time, weight and
// events. WrapMode::Default leaves the choice to the component's own wrapMode.
std::shared_ptr<AnimationClip> MakeClip(const std::string& name, float length, WrapMode wrap = WrapMode::Default) {
  auto c = std::make_shared<AnimationClip>();
  c->name = name;
  c->length = length;
  c->wrapMode = wrap;
  return c;
}

// An animated object whose clips are added before its start step.
Animation* MakeAnimated(Sim& sim, std::vector<std::shared_ptr<AnimationClip>> clips, bool autoPlay = false) {
  Animation* anim = nullptr;
  sim.Author([&] {
    anim = GameObject::Create("Hero")->AddComponent<Animation>();
    // Has to be set before the object's start step, where automatic playing happens. It is off
    // unless asked for, so a test's own Play decides what runs.
    anim->playAutomatically = autoPlay;
    for (auto& c : clips) anim->AddClip(c);
  });
  return anim;
}

struct WrapCase {
  WrapMode wrap;
  bool playingAfterEnd;
};

class WrapTiming : public ::testing::TestWithParam<WrapCase> {};

// The clip lasts one second and is looked at after 0.5 and after 1.5 seconds, once inside its
// length and once beyond it.
TEST_P(WrapTiming, OnceStopsAtItsEndWhileTheOthersKeepGrowing) {
  Sim sim;
  Animation* anim = MakeAnimated(sim, {MakeClip("Walk", 1.0f, GetParam().wrap)});
  ASSERT_TRUE(anim->Play("Walk"));
  sim.Seconds(0.5);
  EXPECT_TRUE(anim->IsPlaying("Walk"));
  EXPECT_NEAR(anim->State("Walk")->time, 0.5f, 1e-3f);
  // The normalized time is the time divided by the length; with a length of 1 both are 0.5.
  EXPECT_NEAR(anim->State("Walk")->normalizedTime(), 0.5f, 1e-3f);
  sim.Seconds(1.0);
  EXPECT_EQ(anim->IsPlaying("Walk"), GetParam().playingAfterEnd);
  EXPECT_EQ(anim->isPlaying(), GetParam().playingAfterEnd);
  if (GetParam().playingAfterEnd) {
    EXPECT_NEAR(anim->State("Walk")->time, 1.5f, 1e-3f);  // past the length, not wrapped
  } else {
    EXPECT_EQ(anim->State("Walk")->time, 0.0f);  // stopped and rewound
  }
}

// Default stops like Once here because the component's wrapMode is left untouched; a test below
// sets it to Loop and gets the other result.
INSTANTIATE_TEST_SUITE_P(Modes, WrapTiming,
                         ::testing::Values(WrapCase{WrapMode::Once, false}, WrapCase{WrapMode::Default, false},
                                           WrapCase{WrapMode::Loop, true}, WrapCase{WrapMode::PingPong, true},
                                           WrapCase{WrapMode::ClampForever, true}));

TEST(AnimationTiming, OnceIsPlayingUntilTheFrameThatReachesTheEnd) {
  Sim sim;  // 60 fps
  Animation* anim = MakeAnimated(sim, {MakeClip("Shoot", 0.5f, WrapMode::Once)});
  anim->Play("Shoot");
  // 29 frames are 29 / 60 = 0.483 seconds, just short of the clip's 0.5, and the two more below
  // make 0.517. Frame 30, where rounding could decide, is left between the checks.
  sim.Frames(29);
  EXPECT_TRUE(anim->IsPlaying("Shoot"));
  EXPECT_GT(anim->State("Shoot")->time, 0.47f);
  sim.Frames(2);
  EXPECT_FALSE(anim->IsPlaying("Shoot"));
  // A fresh play after the end starts over.
  anim->Play("Shoot");
  sim.Frames(1);
  EXPECT_TRUE(anim->IsPlaying("Shoot"));
  EXPECT_NEAR(anim->State("Shoot")->time, 1.0f / 60, 1e-4f);
}

TEST(AnimationTiming, TheAnimationWrapModeAppliesToDefaultClips) {
  Sim sim;
  Animation* anim = MakeAnimated(sim, {MakeClip("Idle", 0.25f)});
  anim->wrapMode = WrapMode::Loop;
  anim->Play("Idle");
  // Four times the clip's length, so a clip that did not take over the loop mode would have
  // stopped long before.
  sim.Seconds(1);
  EXPECT_TRUE(anim->IsPlaying("Idle"));
}

TEST(AnimationTiming, SpeedScalesTimeAndGameTimeScaleApplies) {
  Sim sim;
  Animation* anim = MakeAnimated(sim, {MakeClip("Run", 1.0f, WrapMode::Loop)});
  anim->Play("Run");
  anim->State("Run")->speed = 2;
  sim.Seconds(0.5);
  // Half a second at speed 2 moves the state by 0.5 * 2 = 1.0.
  EXPECT_NEAR(anim->State("Run")->time, 1.0f, 1e-3f);
  // The time scale is global, so it has to go back to 1 or later tests would stand still. While it
  // is 0 the state must not move, whatever its own speed.
  Time::SetTimeScale(0);
  sim.Seconds(0.5);
  Time::SetTimeScale(1);
  EXPECT_NEAR(anim->State("Run")->time, 1.0f, 1e-3f);
}

TEST(AnimationPlay, PlayStopsTheSameLayerOnlyAndKeepsAPlayingStatesTime) {
  Sim sim;
  Animation* anim = MakeAnimated(sim, {MakeClip("Walk", 1, WrapMode::Loop), MakeClip("Run", 1, WrapMode::Loop),
                                       MakeClip("Wave", 1, WrapMode::Loop)});
  // Layer 1 keeps this state apart from the other two, which stay on the layer they were created
  // with.
  anim->State("Wave")->layer = 1;
  anim->Play("Walk");
  anim->Play("Wave");
  sim.Seconds(0.5);
  anim->Play("Walk");  // already playing: keeps its time
  EXPECT_NEAR(anim->State("Walk")->time, 0.5f, 1e-3f);
  anim->Play("Run");
  EXPECT_FALSE(anim->IsPlaying("Walk"));
  EXPECT_TRUE(anim->IsPlaying("Wave"));
  EXPECT_EQ(anim->State("Run")->weight, 1.0f);
  // StopAll reaches over the layers, so Wave stops now although the plain Play above left it
  // running.
  anim->Play("Walk", PlayMode::StopAll);
  EXPECT_FALSE(anim->IsPlaying("Run"));
  EXPECT_FALSE(anim->IsPlaying("Wave"));
  EXPECT_EQ(anim->State("Walk")->time, 0.0f);  // it had been stopped: a fresh play
}

TEST(AnimationPlay, UnknownStatesAreWarnedAboutAndChangeNothing) {
  Sim sim;
  Animation* anim = MakeAnimated(sim, {MakeClip("Walk", 1, WrapMode::Loop)});
  anim->Play("Walk");
  // A name without a clip is refused without stopping what plays, so a wrong name cannot freeze a
  // character.
  EXPECT_FALSE(anim->Play("Fly"));
  anim->CrossFade("Fly");
  EXPECT_TRUE(sim.log().Contains("Fly", LogLevel::Warning));
  EXPECT_TRUE(anim->IsPlaying("Walk"));
  // Asking for an unknown state gives null and does not create one.
  EXPECT_EQ(anim->State("Fly"), nullptr);
}

TEST(AnimationCrossFade, RestartsAStoppedStateAndFadesTheOtherOut) {
  Sim sim;
  Animation* anim = MakeAnimated(sim, {MakeClip("Walk", 1, WrapMode::Loop), MakeClip("Run", 1, WrapMode::Loop)});
  anim->Play("Run");
  sim.Seconds(0.3);
  anim->Play("Walk");  // Run stopped mid-way
  sim.Seconds(0.5);
  anim->CrossFade("Run", 0.2f);
  AnimationState* run = anim->State("Run");
  AnimationState* walk = anim->State("Walk");
  // Run had stopped at some point in its clip, and a fade has to begin from the clip's start and
  // from no weight.
  EXPECT_EQ(run->time, 0.0f);
  EXPECT_EQ(run->weight, 0.0f);
  sim.Seconds(0.1);
  // After 0.1 of the 0.2 seconds both weights are halfway. One frame moves them by (1 / 60) / 0.2
  // = 0.083, so the tolerance of 0.02 would catch a fade that is a frame off.
  EXPECT_NEAR(run->weight, 0.5f, 0.02f);
  EXPECT_NEAR(walk->weight, 0.5f, 0.02f);
  EXPECT_TRUE(anim->IsPlaying("Walk"));
  sim.Seconds(0.15);
  EXPECT_EQ(run->weight, 1.0f);
  EXPECT_FALSE(anim->IsPlaying("Walk"));  // faded out and stopped
  // 0.1 + 0.15 = 0.25 seconds since the fade began, counted from the restart at 0; Run's time goes
  // on while its weight rises.
  EXPECT_NEAR(run->time, 0.25f, 1e-3f);
}

// Unlike CrossFade, Blend moves just the named state to its target weight. The second run here is
// twice the blend's length, so the weight must also stay at 0.5 once it is reached.
TEST(AnimationCrossFade, BlendLeavesTheOtherStatesAlone) {
  Sim sim;
  Animation* anim = MakeAnimated(sim, {MakeClip("Walk", 1, WrapMode::Loop), MakeClip("Aim", 1, WrapMode::Loop)});
  anim->Play("Walk");
  anim->Blend("Aim", 0.5f, 0.5f);
  sim.Seconds(1);
  EXPECT_NEAR(anim->State("Aim")->weight, 0.5f, 1e-4f);
  EXPECT_EQ(anim->State("Walk")->weight, 1.0f);
  EXPECT_TRUE(anim->IsPlaying("Walk"));
}

TEST(AnimationPlay, PlaysTheDefaultClipAutomaticallyAtTheStartStep) {
  Sim sim;
  Animation* anim = MakeAnimated(sim, {MakeClip("Idle", 1, WrapMode::Loop), MakeClip("Run", 1)}, true);
  // The first clip added becomes the default one, and a clip added later does not replace it.
  EXPECT_EQ(anim->clip, "Idle");
  EXPECT_FALSE(anim->isPlaying());
  sim.Frames(1);
  EXPECT_TRUE(anim->IsPlaying("Idle"));
  EXPECT_FALSE(anim->IsPlaying("Run"));
}

TEST(AnimationPlay, AClipPlayedBeforeTheStartStepIsNotReplacedByTheDefault) {
  Sim sim;
  Animation* anim = nullptr;
  sim.Author([&] {
    // As a spawner sets up a fresh copy: it plays a clip before the copy's start step.
    anim = GameObject::Create("Enemy")->AddComponent<Animation>();
    anim->AddClip(MakeClip("Walk", 1, WrapMode::Loop));
    // Added second, so it is not the default: if the start step ignored the earlier Play, Walk
    // would run instead.
    anim->AddClip(MakeClip("Idle01", 1, WrapMode::Loop));
    anim->Play("Idle01");
  });
  sim.Frames(1);
  EXPECT_TRUE(anim->IsPlaying("Idle01"));
  EXPECT_FALSE(anim->IsPlaying("Walk"));
}

// ---- events -----------------------------------------------------------------------------------

class EventReceiver : public Behaviour {
  ENGINE_MESSAGES(EventReceiver, Behaviour, {"Step", &EventReceiver::Step}, {"Say", &EventReceiver::Say},
                  {"Count", &EventReceiver::Count}, {"Halt", &EventReceiver::Halt})
 public:
  std::vector<std::string> got;
  // to_string gives "2.500000", cut to "2.5" by its first three characters. The frame number is
  // added so that tests can check when the event came.
  void Step(float strength) { got.push_back("Step " + std::to_string(strength).substr(0, 3) + " @" + Stamp()); }
  void Say(std::string text) { got.push_back("Say " + text); }
  void Count(int n) { got.push_back("Count " + std::to_string(n)); }
  // Notes the call first and then stops the very animation that is raising the event.
  void Halt() {
    got.push_back("Halt");
    GetComponent<Animation>()->Stop();
  }

 private:
  static std::string Stamp() { return std::to_string(Time::frameCount()); }
};

// Holds one object with an animation and a receiver. A test has to call Make before it uses anim,
// receiver or clip, which are null until then.
struct EventFixture : ::testing::Test {
  Sim sim;
  Animation* anim = nullptr;
  EventReceiver* receiver = nullptr;
  std::shared_ptr<AnimationClip> clip;

  // The receiver sits on the same object as the animation, because that is where events are
  // delivered. Automatic playing is off, so events come only from the test's own Play.
  void Make(float length, WrapMode wrap, std::vector<AnimationEvent> events) {
    clip = MakeClip("Clip", length, wrap);
    clip->events = std::move(events);
    sim.Author([&] {
      GameObject* go = GameObject::Create("Hero");
      anim = go->AddComponent<Animation>();
      anim->playAutomatically = false;
      anim->AddClip(clip);
      receiver = go->AddComponent<EventReceiver>();
    });
  }
  static AnimationEvent Event(float time, std::string fn) {
    AnimationEvent e;
    e.time = time;
    e.functionName = std::move(fn);
    return e;
  }
};

// The event at 0.46 seconds is passed in frame 28, as 0.46 * 60 = 27.6, and one second later in
// frame 88. The third pass would be at 2.46 seconds, after the 2.25 played here.
TEST_F(EventFixture, ALoopingClipRaisesItsEventOnEveryPass) {
  AnimationEvent step = Event(0.46f, "Step");
  step.floatParameter = 2.5f;
  Make(1, WrapMode::Loop, {step});
  anim->Play("Clip");
  sim.Seconds(2.25);
  ASSERT_EQ(receiver->got.size(), 2u);
  EXPECT_EQ(receiver->got[0], "Step 2.5 @28");
  EXPECT_EQ(receiver->got[1], "Step 2.5 @88");
}

// Time 0 and the exact end are the two borders of a step. Each event must come once: the first not
// skipped at the start, the last not lost when the clip stops and rewinds.
TEST_F(EventFixture, EventsAtTheStartAndAtTheEndOfAOnceClipBothFire) {
  AnimationEvent start = Event(0, "Say");
  start.stringParameter = "go";
  AnimationEvent end = Event(0.5f, "Count");
  end.intParameter = 7;
  Make(0.5f, WrapMode::Once, {start, end});
  anim->Play("Clip");
  sim.Seconds(1);
  EXPECT_EQ(receiver->got, (std::vector<std::string>{"Say go", "Count 7"}));
}

TEST_F(EventFixture, APingPongClipPassesAnEventOnTheWayOutAndBack) {
  Make(1, WrapMode::PingPong, {Event(0.25f, "Count")});
  anim->Play("Clip");
  sim.Seconds(2.1);  // passes 0.25 going out and 1.75 (= 0.25 on the way back)
  // Out and back takes two seconds, so the next pass would be at 2.25 seconds, after the 2.1
  // played.
  EXPECT_EQ(receiver->got.size(), 2u);
}

TEST_F(EventFixture, AnEventThatStopsTheAnimationEndsTheRestOfThatStep) {
  Make(1, WrapMode::Loop, {Event(0.1f, "Halt"), Event(0.2f, "Count")});
  anim->Play("Clip");
  anim->State("Clip")->speed = 30;  // both events fall in the first step
  // At speed 30 one frame covers 30 / 60 = 0.5 seconds of the clip, past both 0.1 and 0.2. The
  // further frames show that the skipped event is not raised later either.
  sim.Frames(3);
  EXPECT_EQ(receiver->got, (std::vector<std::string>{"Halt"}));
}

TEST_F(EventFixture, AnEventWithoutReceiverIsWarnedAbout) {
  Make(1, WrapMode::Loop, {Event(0.1f, "Nobody")});
  anim->Play("Clip");
  sim.Seconds(0.2);
  // A missing receiver must leave a trace in the log but not disturb the clip.
  EXPECT_TRUE(sim.log().Contains("Nobody", LogLevel::Warning));
  EXPECT_TRUE(anim->IsPlaying("Clip"));
}

// Counts outside the component, because the component is gone with its object by the time the test
// looks.
int gAfterVanish = 0;
// Destroys its own object immediately from inside an event, so the animation being stepped
// disappears during its own step. After must then not be reached.
class Vanisher : public Behaviour {
  ENGINE_MESSAGES(Vanisher, Behaviour, {"Vanish", &Vanisher::Vanish}, {"After", &Vanisher::After})
 public:
  void Vanish() { DestroyImmediate(gameObject()); }
  void After() { ++gAfterVanish; }
};

TEST(AnimationEvents, AnEventThatDestroysItsObjectAtOnceEndsTheStep) {
  Sim sim;
  auto clip = MakeClip("Die", 1, WrapMode::Once);
  AnimationEvent vanish, after;
  vanish.time = 0.1f;
  vanish.functionName = "Vanish";
  after.time = 0.2f;
  after.functionName = "After";
  clip->events = {vanish, after};
  sim.Author([&] {
    GameObject* go = GameObject::Create("Zombie");
    go->AddComponent<Animation>()->AddClip(clip);
    go->AddComponent<Vanisher>();
  });
  // Set back here so that the result does not depend on an earlier run of this test in the same
  // process.
  gAfterVanish = 0;
  GameObject::Find("Zombie")->GetComponent<Animation>()->Play("Die");
  // One frame covers 0.5 seconds of the clip, so both events fall into the step in which the
  // object is destroyed.
  GameObject::Find("Zombie")->GetComponent<Animation>()->State("Die")->speed = 30;
  sim.Frames(2);
  EXPECT_EQ(GameObject::Find("Zombie"), nullptr);
  EXPECT_EQ(gAfterVanish, 0);
}

// Changes the clips of its own animation from inside one of its events.
class ClipChanger : public Behaviour {
  ENGINE_MESSAGES(ClipChanger, Behaviour, {"Swap", &ClipChanger::Swap}, {"Clone", &ClipChanger::Clone})
 public:
  std::shared_ptr<AnimationClip> replacement;
  Animation* clone = nullptr;
  // Noted inside the event itself, because the test can look only after the step has ended.
  bool cloneLostClip = false;  // right after its RemoveClip
  // Puts another clip under the same name while the state of the old one is being stepped.
  void Swap() {
    auto* anim = GetComponent<Animation>();
    anim->RemoveClip("Clip");
    anim->AddClip(replacement, "Clip");
  }
  // Copies the animation in the middle of its step and removes the clip from the copy alone.
  void Clone() {
    clone = GameObject::Instantiate(GetComponent<Animation>());
    clone->RemoveClip("Clip");
    cloneLostClip = clone->GetClip("Clip") == nullptr;
  }
};

// Changes made during a step must neither be undone when the step ends nor be put off until then.
// Swap checks this on the animation being stepped, Clone on a copy made during the step.
TEST(AnimationEvents, ClipChangesMadeByAnEventHoldAfterTheStep) {
  struct Case {
    const char* method;
    bool originalKeepsReplacement;  // else the clone loses the clip at once
  };
  for (const Case& c : {Case{"Swap", true}, Case{"Clone", false}}) {
    SCOPED_TRACE(c.method);
    Sim sim;
    auto clip = MakeClip("Clip", 1, WrapMode::Loop);
    AnimationEvent e;
    e.time = 0.1f;
    e.functionName = c.method;
    clip->events = {e};
    Animation* anim = MakeAnimated(sim, {clip});
    auto* changer = anim->gameObject()->AddComponent<ClipChanger>();
    changer->replacement = MakeClip("Other", 2, WrapMode::Once);
    anim->Play("Clip");
    // Passes the event at 0.1 seconds once; a looping clip would raise it again only at 1.1
    // seconds.
    sim.Seconds(0.2);
    if (c.originalKeepsReplacement) {
      EXPECT_EQ(anim->GetClip("Clip"), changer->replacement);
    } else {
      ASSERT_NE(changer->clone, nullptr);
      EXPECT_TRUE(changer->cloneLostClip);  // the copy is not being stepped
      // The copy lost its clip, but the original must still have the same one.
      EXPECT_EQ(anim->GetClip("Clip"), clip);
    }
  }
}

TEST(AnimationPlay, AStateAskedForByNameIsGoneOnceItsClipIsRemovedAndNewWhenAddedAgain) {
  Sim sim;
  Animation* anim = MakeAnimated(sim, {MakeClip("Walk", 1), MakeClip("Run", 2)});
  ASSERT_NE(anim->State("Walk"), nullptr);
  ASSERT_NE(anim->State("Run"), nullptr);
  anim->RemoveClip("Walk");
  EXPECT_EQ(anim->State("Walk"), nullptr);
  // Walk stood before Run, so removing it moves Run in the list; the lookup must still find the
  // right state and not one remembered by its old place.
  EXPECT_FLOAT_EQ(anim->State("Run")->length, 2);
  anim->AddClip(MakeClip("Walk", 3));
  ASSERT_NE(anim->State("Walk"), nullptr);
  // A length of 3 and not 1 shows that a new state was made for the new clip.
  EXPECT_FLOAT_EQ(anim->State("Walk")->length, 3);
  // Clears the list directly instead of through RemoveClip; the lookup has to notice that too and
  // not return a state that is gone.
  anim->states().clear();
  EXPECT_EQ(anim->State("Run"), nullptr);
}

TEST(AnimationCopy, AnInstantiatedCopyHasItsOwnStates) {
  Sim sim;
  Animation* anim = MakeAnimated(sim, {MakeClip("Walk", 1, WrapMode::Loop)});
  anim->Play("Walk");
  sim.Seconds(0.5);
  auto* copy = GameObject::Instantiate(anim);
  copy->Stop();
  EXPECT_TRUE(anim->IsPlaying("Walk"));
  EXPECT_FALSE(copy->IsPlaying("Walk"));
  // The clip itself is shared between the two, as it holds no playing state; time and weight
  // belong to each copy's own states.
  EXPECT_EQ(copy->GetClip("Walk"), anim->GetClip("Walk"));
}

}  // namespace
