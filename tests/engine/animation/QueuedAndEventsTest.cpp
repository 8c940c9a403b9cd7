/*
 * Checks two timing features: clips queued on an Animation component, and events attached to
 * Animator states. The first half starts and queues clips, then steps the Sim until a clip begins
 * and compares game times. The second half sends events to a Hands component, which notes each
 * message with its frame number, so that order, count and timing are checked together. Both rest
 * on a fixed step of 1/60 s.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"
#include "engine/testing/Sim.h"

using namespace engine;
using engine::testing::Sim;

namespace {

std::shared_ptr<AnimationClip> MakeClip(const std::string& name, float length, WrapMode wrap) {
  auto c = std::make_shared<AnimationClip>();
  c->name = name;
  c->length = length;
  c->wrapMode = wrap;
  return c;
}

Animation* MakeAnimated(Sim& sim, std::vector<std::shared_ptr<AnimationClip>> clips) {
  Animation* anim = nullptr;
  sim.Author([&] {
    anim = GameObject::Create("Avatar")->AddComponent<Animation>();
    // Off, so that a clip runs only when a test starts it.
    anim->playAutomatically = false;
    for (auto& c : clips) anim->AddClip(c);
  });
  return anim;
}

// Steps frame by frame until pred holds; the game time then, or -1 after `limit` frames.
template <class Pred>
float TimeWhen(Sim& sim, Pred pred, int limit = 600) {
  // Steps before it tests, so a condition that already holds still costs one frame. The default
  // limit is 10 s of game time, and the negative result on a timeout cannot pass for a time.
  for (int i = 0; i < limit; ++i) {
    sim.Frames(1);
    if (pred()) return Time::time();
  }
  return -1;
}

// ---- queued play ----------------------------------------------------------------------------

TEST(QueuedAnimation, PlayQueuedStartsInTheFrameTheOthersEnd) {
  Sim sim;
  Animation* anim = MakeAnimated(sim, {MakeClip("Shoot", 0.5f, WrapMode::Once), MakeClip("Idle", 1, WrapMode::Loop)});
  anim->Play("Shoot");
  float start = Time::time();
  // The returned state is the component's own entry for the clip, not a separate one for the
  // queue.
  EXPECT_EQ(anim->PlayQueued("Idle"), anim->State("Idle"));
  EXPECT_TRUE(anim->IsQueued("Idle"));
  float began = TimeWhen(sim, [&] { return anim->IsPlaying("Idle"); });
  EXPECT_NEAR(began - start, 0.5f, 1e-3f);
  EXPECT_FALSE(anim->IsPlaying("Shoot"));
  EXPECT_FALSE(anim->IsQueued("Idle"));
  // The clip has begun but not yet advanced in this frame, and without a cross-fade it has its
  // full weight at once.
  EXPECT_EQ(anim->State("Idle")->time, 0.0f);
  EXPECT_EQ(anim->State("Idle")->weight, 1.0f);
}

// The turntable's saw motion: idle loop, cross-fade to the first clip, the second queued.
TEST(QueuedAnimation, QueuedCrossFadeStartsWhenTheOthersHaveEndedAndFadesIn) {
  Sim sim;
  Animation* anim = MakeAnimated(sim, {MakeClip("Idle01_Saw", 1, WrapMode::Loop), MakeClip("Shoot01_Saw", 1, WrapMode::Once),
                                       MakeClip("Shoot01_Saw2", 0.4f, WrapMode::ClampForever)});
  anim->Play("Idle01_Saw");
  sim.Frames(10);
  float start = Time::time();
  anim->CrossFade("Shoot01_Saw", 0.3f);
  anim->CrossFadeQueued("Shoot01_Saw2", 0.3f);
  // Past the 0.3 s fade but short of the 1 s clip: the idle loop has ended by fading out, and the
  // queued clip still waits for the shot.
  sim.Seconds(0.5);
  EXPECT_FALSE(anim->IsPlaying("Idle01_Saw")) << "faded out";
  EXPECT_TRUE(anim->IsQueued("Shoot01_Saw2"));

  float began = TimeWhen(sim, [&] { return anim->IsPlaying("Shoot01_Saw2"); });
  EXPECT_NEAR(began - start, 1.0f, 0.02f);  // within a frame: the clip time sums frame times
  EXPECT_FALSE(anim->IsPlaying("Shoot01_Saw"));
  // The fade begins with the clip, at weight 0, and not while it waits in the queue; 0.3 s later,
  // about 18 frames, it reaches 1.
  EXPECT_EQ(anim->State("Shoot01_Saw2")->weight, 0.0f);
  float done = TimeWhen(sim, [&] { return anim->State("Shoot01_Saw2")->weight == 1; });
  EXPECT_NEAR(done - began, 0.3f, 0.02f);
  // Far beyond the clip's 0.4 s. ClampForever keeps it playing, where a Once clip such as
  // Shoot01_Saw stops by itself.
  sim.Seconds(2);
  EXPECT_TRUE(anim->IsPlaying("Shoot01_Saw2")) << "holds its last frame";
}

TEST(QueuedAnimation, WaitsBehindLoopsAndInOrderAndIsDroppedByWhatStopsIt) {
  Sim sim;
  Animation* anim = MakeAnimated(sim, {MakeClip("Loop", 1, WrapMode::Loop), MakeClip("A", 0.2f, WrapMode::Once),
                                       MakeClip("B", 0.2f, WrapMode::Once)});
  anim->Play("Loop");
  anim->PlayQueued("A");
  anim->PlayQueued("B");
  sim.Seconds(2);
  EXPECT_TRUE(anim->IsQueued("A")) << "a loop never completes";
  // Stopping one clip by name keeps the queue, unlike the Stop without a name further down.
  anim->Stop("Loop");
  // The limit of 2 makes this strict: A has to start within two frames of the loop's stop.
  EXPECT_EQ(TimeWhen(sim, [&] { return anim->IsPlaying("A"); }, 2) >= 0, true);
  EXPECT_TRUE(anim->IsQueued("B"));
  float aStart = Time::time();
  float bStart = TimeWhen(sim, [&] { return anim->IsPlaying("B"); });
  // B waits for A's whole 0.2 s, 12 frames, and not just for the loop that held up both.
  EXPECT_NEAR(bStart - aStart, 0.2f, 0.02f);

  // A plain Play of the layer drops what was queued on it; Stop drops everything.
  anim->PlayQueued("A");
  anim->Play("Loop");
  EXPECT_FALSE(anim->IsQueued("A"));
  anim->PlayQueued("A");
  anim->Stop();
  EXPECT_FALSE(anim->IsQueued("A"));
  // Time enough for a queue entry that survived the Stop to start and be noticed.
  sim.Seconds(0.5);
  EXPECT_FALSE(anim->isPlaying());

  // PlayNow plays at once; a missing clip is reported.
  anim->Play("Loop");
  // PlayNow does not wait for the loop; it replaces it in the same call, with no frame in between.
  anim->PlayQueued("A", QueueMode::PlayNow);
  EXPECT_TRUE(anim->IsPlaying("A"));
  EXPECT_FALSE(anim->IsPlaying("Loop"));
  LogCapture log;
  EXPECT_EQ(anim->CrossFadeQueued("Nope"), nullptr);
  EXPECT_TRUE(log.Contains("Nope", LogLevel::Warning));
}

// ---- animator state events ------------------------------------------------------------------

class Hands : public Behaviour {
  // The handler's parameter decides what an event delivers: none, its intParameter, or its
  // stringParameter.
  ENGINE_MESSAGES(Hands, Behaviour, {"ReloadComplete", &Hands::ReloadComplete}, {"OnAction", &Hands::OnAction},
                  {"Step", &Hands::Step}, {"Say", &Hands::Say})
 public:
  std::vector<std::string> got;
  void ReloadComplete() { Note("ReloadComplete"); }
  void OnAction(int kind) { Note("OnAction " + std::to_string(kind)); }
  void Step() { Note("Step"); }
  void Say(std::string text) { Note("Say " + text); }

 private:
  void Note(const std::string& what) {
    // Adds a half before the cut to int, so that a sum of frame times just under a whole frame,
    // such as 14.9999, gives 15 and not 14.
    got.push_back(what + " @" + std::to_string(static_cast<int>(Time::time() * 60 + 0.5f)));
  }
};

AnimationEvent Event(float time, std::string function) {
  AnimationEvent e;
  e.time = time;
  e.functionName = std::move(function);
  return e;
}

struct StateEvents : ::testing::Test {
  Sim sim;  // 60 fps: the notes carry frame numbers since the start
  Animator* animator = nullptr;
  Hands* hands = nullptr;
  // Frame number at the end of SetUp; expected notes are counted from here.
  int start = 0;

  void SetUp() override {
    auto c = std::make_shared<AnimatorController>();
    c->AddParameter("reloading", AnimatorControllerParameterType::Trigger);
    auto& idle = c->AddState("Idle", 1, true);
    auto& reload = c->AddState("Reload", 0.5f);
    auto& walk = c->AddState("Walk", 0.5f, true);
    idle.AddTransition("Reload").If("reloading");
    reload.AddTransition("Idle").ExitTime(1);
    // The events are added out of order (0, 0.5, 0.25 s) on purpose of the check: they must be
    // sent by time, not by insertion.
    AnimationEvent say = Event(0, "Say");
    say.stringParameter = "go";
    reload.AddEvent(say);
    // Falls exactly on the state's end, where the exit transition is also due; the event must
    // still be sent.
    reload.AddEvent(Event(0.5f, "ReloadComplete"));
    AnimationEvent action = Event(0.25f, "OnAction");
    action.intParameter = 3;
    reload.AddEvent(action);
    walk.AddEvent(Event(0.125f, "Step"));
    sim.Author([&] {
      GameObject* go = GameObject::Create("Hands");
      animator = go->AddComponent<Animator>();
      animator->controller = c;
      hands = go->AddComponent<Hands>();
    });
    sim.Frames(5);
    start = sim.frame();
  }
  // With start at 5, At(2) gives " @7", the same form Hands::Note writes.
  std::string At(int frames) const { return " @" + std::to_string(start + frames); }
};

TEST_F(StateEvents, SentAtTheirTimesInOrderOnceForAStateThatDoesNotLoop) {
  animator->SetTrigger("reloading");
  sim.Frames(1);  // the transition is taken; the state starts at time 0 on the next evaluation
  EXPECT_TRUE(hands->got.empty());
  // Runs about 30 frames beyond the last event, so one sent twice would show up in the list.
  sim.Frames(60);
  // Its first evaluation (frame 2) passes time 0; 0.25 s is 15 frames on, its end 30.
  EXPECT_EQ(hands->got, (std::vector<std::string>{"Say go" + At(2), "OnAction 3" + At(16), "ReloadComplete" + At(31)}));
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

TEST_F(StateEvents, ALoopingStateSendsItsEventsEveryCycle) {
  // Play advances the state in the frame that switches to it, while a transition starts its target
  // one frame later. So 0.125 s, or 7.5 frames, is passed on frame 8, the next at 37.5 on frame
  // 38, and a third at 67.5 lies outside the 60 run.
  animator->Play("Walk");
  sim.Frames(60);
  // 0.125 s into each 0.5 s cycle: at 8, 38 frames after the first evaluation.
  EXPECT_EQ(hands->got, (std::vector<std::string>{"Step" + At(8), "Step" + At(38)}));
}

}  // namespace
