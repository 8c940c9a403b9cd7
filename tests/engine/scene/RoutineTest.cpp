/*
 * Checks coroutines and the clocks they wait on: when a routine resumes within a frame, how
 * routines nest, and what stops them. A Waiter component runs the routines and appends a text to
 * one list as each step is reached, so the list shows the order. Its late step writes an entry
 * every frame too, which marks where one frame ends; tests that don't need the marks filter them
 * out. The clock tests count frames to reach exact times.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Runtime.h"
#include "engine/testing/Sim.h"

using namespace engine;
using engine::testing::Sim;

namespace {

class Waiter : public Behaviour {
 public:
  std::vector<std::string> got;
  bool zeroInUpdate = false;
  int updates = 0;

  void Update() override {
    ++updates;
    if (zeroInUpdate) {
      // Cleared before the start, so the routine begins in one update only.
      zeroInUpdate = false;
      StartCoroutine(Zero());
    }
  }
  void LateUpdate() override { got.push_back("late@" + std::to_string(Time::frameCount())); }

  Routine Zero() {
    got.push_back("zero begin@" + std::to_string(Time::frameCount()));
    co_await WaitForSeconds(0);
    got.push_back("zero end@" + std::to_string(Time::frameCount()));
  }
  Routine Scaled(float s) {
    co_await WaitForSeconds(s);
    got.push_back("scaled");
  }
  Routine Real(float s) {
    co_await WaitForSecondsRealtime(s);
    got.push_back("real");
  }
  Routine Frames() {
    for (int i = 0; i < 3; ++i) {
      co_await NextFrame{};
      got.push_back("frame " + std::to_string(Time::frameCount()));
    }
  }
  Routine Child() {
    co_await WaitForSeconds(0.1f);
    got.push_back("child");
  }
  // Waits for a child in two ways: directly on the routine, and on the handle of one started by
  // itself. Both must bring the parent back once the child is done.
  Routine Parent() {
    co_await Child();
    got.push_back("parent after child");
    co_await StartCoroutine(Child());
    got.push_back("parent after second child");
  }
  Routine Forever() {
    for (;;) {
      co_await NextFrame{};
      got.push_back("tick");
    }
  }
  // Keeps the pointer and reads the flag again at each check, so the flag has to live as long as
  // the routine waits.
  Routine Until(bool* flag) {
    co_await WaitUntil([flag] { return *flag; });
    got.push_back("until");
  }
  Routine EndOfFrame() {
    co_await WaitForEndOfFrame{};
    got.push_back("end of frame");
  }
};

Waiter* MakeWaiter() { return GameObject::Create("W")->AddComponent<Waiter>(); }

}  // namespace

TEST(Routines, ZeroSecondWaitBegunInFrameStepResumesTheSameFrameBeforeLateStep) {
  Sim sim;
  Waiter* w = MakeWaiter();
  sim.Frames(1);
  // Removes the late mark of frame 1, which leaves only the entries of frame 2.
  w->got.clear();
  w->zeroInUpdate = true;
  sim.Frames(1);
  EXPECT_EQ(w->got, (std::vector<std::string>{"zero begin@2", "zero end@2", "late@2"}));
}

TEST(Routines, RunAtOnceUpToTheirFirstWaitAndResumeFrameByFrame) {
  Sim sim;
  Waiter* w = MakeWaiter();
  sim.Frames(1);
  w->got.clear();
  // The routine runs up to its first NextFrame here, still in frame 1, so its first entry comes in
  // frame 2. It also resumes before each frame's late step.
  w->StartCoroutine(w->Frames());
  sim.Frames(3);
  EXPECT_EQ(w->got, (std::vector<std::string>{"frame 2", "late@2", "frame 3", "late@3", "frame 4", "late@4"}));
}

// 2^31 frames are 25 days at 1000 fps: the count, the frame waits and the run time go on past
// it as they went before it.
TEST(Routines, FrameWaitsAndTheRunTimeGoOnPastTwoToTheThirtyOneFrames) {
  Sim sim;
  Waiter* w = MakeWaiter();
  sim.Frames(1);
  w->got.clear();
  // One short of the largest 32-bit count: the first frame reaches 2147483647 and the next two go
  // beyond it.
  sim.rt().clock().frameCount = INT32_MAX - 1;
  sim.rt().SetFrameRate(60);  // counts run times from here
  const double start = Time::unscaledTimeAsDouble();
  w->StartCoroutine(w->Frames());
  sim.Frames(3);
  EXPECT_EQ(w->got, (std::vector<std::string>{"frame 2147483647", "late@2147483647", "frame 2147483648",
                                              "late@2147483648", "frame 2147483649", "late@2147483649"}));
  // Widened before the addition, since INT32_MAX + 2 would overflow an int.
  EXPECT_EQ(sim.frame(), int64_t{INT32_MAX} + 2);
  EXPECT_NEAR(Time::unscaledTimeAsDouble() - start, 3.0 / 60, 1e-9);
}

TEST(Routines, TimeScaleZeroFreezesScaledWaitsButNotRealOnes) {
  Sim sim;
  Waiter* w = MakeWaiter();
  w->StartCoroutine(w->Scaled(0.5f));
  w->StartCoroutine(w->Real(0.5f));
  // Set after both routines have begun their waits, so it must also hold back a wait already under
  // way.
  Time::SetTimeScale(0);
  sim.Seconds(1);
  auto has = [&](const char* s) { return std::find(w->got.begin(), w->got.end(), s) != w->got.end(); };
  EXPECT_TRUE(has("real"));
  EXPECT_FALSE(has("scaled"));
  Time::SetTimeScale(1);
  // None of the frozen second counted, so the scaled wait needs its whole 0.5 s now, and 0.6 s
  // covers it.
  sim.Seconds(0.6);
  EXPECT_TRUE(has("scaled"));
}

TEST(Routines, NestedRoutinesResumeTheirCaller) {
  Sim sim;
  Waiter* w = MakeWaiter();
  w->StartCoroutine(w->Parent());
  // The two children wait 0.1 s each, one after the other, so 0.5 s leaves room to spare.
  sim.Seconds(0.5);
  std::vector<std::string> seen;
  for (auto& s : w->got)
    if (s.rfind("late", 0) != 0) seen.push_back(s);
  EXPECT_EQ(seen, (std::vector<std::string>{"child", "parent after child", "child", "parent after second child"}));
}

TEST(Routines, StopWithTheirObjectAndOnDeactivation) {
  Sim sim;
  Waiter* w = MakeWaiter();
  Ref<Waiter> alive(w);
  w->StartCoroutine(w->Forever());
  sim.Frames(2);
  w->gameObject()->SetActive(false);
  // The count is taken right after deactivation. The late step stops with the object as well, so
  // any later entry would come from a routine still running.
  size_t before = w->got.size();
  sim.Frames(2);
  EXPECT_EQ(w->got.size(), before);
  w->gameObject()->SetActive(true);
  // A new routine is started so that destruction too, and not only deactivation, meets one that is
  // waiting.
  w->StartCoroutine(w->Forever());
  Destroy(w->gameObject());
  sim.Frames(3);
  EXPECT_FALSE(alive);
}

TEST(Routines, StopCoroutineAndConditionsAndEndOfFrame) {
  Sim sim;
  Waiter* w = MakeWaiter();
  bool flag = false;
  w->StartCoroutine(w->Until(&flag));
  Coroutine forever = w->StartCoroutine(w->Forever());
  sim.Frames(2);
  w->StopCoroutine(forever);
  flag = true;
  // Cleared after the stop, so a single "tick" in the list would show that the stopped routine
  // went on.
  w->got.clear();
  w->StartCoroutine(w->EndOfFrame());
  sim.Frames(2);
  // In frame 3 the condition is seen before the late step, and the end-of-frame wait resumes after
  // it. Frame 4 has only its late mark.
  EXPECT_EQ(w->got, (std::vector<std::string>{"until", "late@3", "end of frame", "late@4"}));
}

TEST(Routines, CannotStartOnInactiveObject) {
  Sim sim;
  Waiter* w = MakeWaiter();
  w->gameObject()->SetActive(false);
  // The returned handle tests false when nothing was started.
  EXPECT_FALSE(w->StartCoroutine(w->Forever()));
  EXPECT_TRUE(sim.log().Contains("inactive", LogLevel::Warning));
}

// The clocks are the frame count over the rate: no 32-bit sums that drift.
TEST(Clock, ReadsExactlyFromTheFrameCountAcrossScaleAndRateChanges) {
  Sim sim;  // 60 fps
  sim.Frames(300);
  // 300 frames / 60 is exactly 5, so the test asks for equality and allows no tolerance.
  EXPECT_EQ(Time::timeAsDouble(), 5.0);
  EXPECT_EQ(Time::time(), 5.0f);
  EXPECT_EQ(Time::unscaledTimeAsDouble(), 5.0);
  Time::SetTimeScale(0.5f);
  sim.Frames(60);
  // 60 frames are one real second; at half speed they add 0.5 to the scaled clock and 1.0 to the
  // unscaled one.
  EXPECT_EQ(Time::timeAsDouble(), 5.5);
  EXPECT_EQ(Time::unscaledTimeAsDouble(), 6.0);
  Time::SetTimeScale(1);
  sim.rt().SetFrameRate(30);
  sim.Frames(3000);
  // 3000 frames at 30 a second add 100 s to both clocks. Time from before the change keeps its
  // value and is not worked out again at the new rate.
  EXPECT_EQ(Time::timeAsDouble(), 105.5);
  EXPECT_EQ(Time::unscaledTimeAsDouble(), 106.0);
  EXPECT_EQ(Time::deltaTime(), 1.0f / 30);
}

// 1.2f is a little over 1.2; a wait of it still ends on the frame that reaches 1.2 s.
TEST(Clock, FloatDelaysEndOnTheFrameOfTheirDecimalTime) {
  Sim sim;
  Waiter* w = nullptr;
  sim.Author([&] { w = MakeWaiter(); });
  sim.Frames(1);
  w->StartCoroutine(w->Scaled(1.2f));
  w->StartCoroutine(w->Real(0.7f));
  auto ended = [w] {
    std::vector<std::string> out;
    for (const std::string& g : w->got)
      if (g.rfind("late", 0) != 0) out.push_back(g);
    return out;
  };
  // 41 frames are 0.683 s, just short of the 0.7 s wait; the 42nd reaches it exactly.
  sim.Frames(41);
  EXPECT_EQ(ended(), std::vector<std::string>{});
  sim.Frames(1);  // 0.7 s after
  EXPECT_EQ(ended(), std::vector<std::string>{"real"});
  // 42 + 29 = 71 frames are 1.183 s. The 72nd makes 1.2 s, and a wait compared strictly with the
  // float 1.2f would end one frame too late.
  sim.Frames(29);
  EXPECT_EQ(ended().size(), 1u);
  sim.Frames(1);  // 1.2 s after
  EXPECT_EQ(ended(), (std::vector<std::string>{"real", "scaled"}));
}
