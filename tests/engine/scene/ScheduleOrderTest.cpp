// The order in which the routine pass resumes what is due: by due time, then in start order;
// waits that are not timed count as due at the pass itself. Conditions are read before anything
// of the pass runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Runtime.h"
#include "engine/testing/Sim.h"

using namespace engine;
using engine::testing::Sim;

namespace {

class Log : public Behaviour {
  // Invoke, InvokeRepeating and CancelInvoke name their method by string, so Call and Again are
  // listed here; the routines are passed to StartCoroutine directly and need no entry.
  ENGINE_MESSAGES(Log, Behaviour, {"Call", &Log::Call}, {"Again", &Log::Again})
 public:
  std::vector<std::string> got;
  bool flag = false;
  Coroutine victim;

  void Call() { got.push_back("call"); }
  void Again() { got.push_back("again@" + std::to_string(Time::frameCount())); }

  Routine Seconds(std::string name, float s) {
    co_await WaitForSeconds(s);
    got.push_back(name);
  }
  Routine Real(std::string name, float s) {
    co_await WaitForSecondsRealtime(s);
    got.push_back(name);
  }
  Routine Next(std::string name) {
    co_await NextFrame{};
    got.push_back(name);
  }
  Routine Until(std::string name) {
    // Captures `this`, so `flag` is read afresh at each check. The frame is noted on resuming,
    // which tells a resume in the raising frame from one in the next.
    co_await WaitUntil([this] { return flag; });
    got.push_back(name + "@" + std::to_string(Time::frameCount()));
  }
  Routine Raise(std::string name, float s) {
    co_await WaitForSeconds(s);
    flag = true;
    got.push_back(name);
  }
  Routine Stop(std::string name, float s) {
    co_await WaitForSeconds(s);
    StopCoroutine(victim);
    got.push_back(name);
  }
};

// One frame of a whole second, so that everything started before it is due in its pass.
struct OneSecondFrames {
  Sim sim{1};
  Log* log;
  OneSecondFrames() {
    // A lower cap would shorten the one-second step, and waits such as 0.9 might then miss the
    // first pass.
    sim.rt().clock().maximumDeltaTime = 1;
    log = GameObject::Create("L")->AddComponent<Log>();
  }
};

}  // namespace

TEST(ScheduleOrder, DueTimesFirstThenStartOrderThenUntimedWaitsInStartOrder) {
  OneSecondFrames f;
  Log& l = *f.log;
  l.StartCoroutine(l.Real("real", 0.1f));
  l.StartCoroutine(l.Seconds("0.5", 0.5f));
  l.StartCoroutine(l.Seconds("0.3 first", 0.3f));
  l.Invoke("Call", 0.2f);
  l.StartCoroutine(l.Next("next"));
  l.StartCoroutine(l.Seconds("0.3 second", 0.3f));
  l.StartCoroutine(l.Seconds("0.1", 0.1f));
  l.StartCoroutine(l.Seconds("0.9", 0.9f));
  f.sim.Frames(1);
  // "call" at 0.2 shows that Invoke shares one order with the routines. The two 0.3 waits tie and
  // keep their start order. "real" was started first and asked for 0.1, yet follows 0.9 because it
  // is ordered with the untimed waits.
  EXPECT_EQ(l.got, (std::vector<std::string>{"0.1", "call", "0.3 first", "0.3 second", "0.5", "0.9", "real", "next"}));
}

TEST(ScheduleOrder, ManyWaitsStartedInReverseComeDueInTimeOrder) {
  OneSecondFrames f;
  Log& l = *f.log;
  std::vector<std::string> expected;
  // Due times run from 0.496 for 99 down to 0.001 for 0, so start order is the exact reverse of
  // due order.
  for (int i = 99; i >= 0; --i) l.StartCoroutine(l.Seconds(std::to_string(i), 0.005f * static_cast<float>(i) + 0.001f));
  for (int i = 0; i < 100; ++i) expected.push_back(std::to_string(i));
  // At 1.5 these miss the first pass, and as they are all due together the second must run them in
  // start order.
  for (int i = 0; i < 50; ++i) l.StartCoroutine(l.Seconds("late " + std::to_string(i), 1.5f));
  f.sim.Frames(1);
  EXPECT_EQ(l.got, expected);
  l.got.clear();
  expected.clear();
  for (int i = 0; i < 50; ++i) expected.push_back("late " + std::to_string(i));
  f.sim.Frames(1);
  EXPECT_EQ(l.got, expected);
}

TEST(ScheduleOrder, ConditionsAreReadBeforeThePassRuns) {
  OneSecondFrames f;
  Log& l = *f.log;
  l.StartCoroutine(l.Until("until"));
  l.StartCoroutine(l.Raise("raise", 0.5f));
  f.sim.Frames(2);
  // "until" was started first, but its condition was read as false before "raise" set the flag in
  // frame 1, so it resumes in frame 2.
  EXPECT_EQ(l.got, (std::vector<std::string>{"raise", "until@2"}));
}

TEST(ScheduleOrder, WhatIsStoppedByAnEarlierOneOfThePassDoesNotRun) {
  OneSecondFrames f;
  Log& l = *f.log;
  l.StartCoroutine(l.Stop("stopper", 0.2f));
  // The stopper reads `victim` only after its wait of 0.2, so the handle may be stored after the
  // stopper has started.
  l.victim = l.StartCoroutine(l.Seconds("victim", 0.4f));
  l.StartCoroutine(l.Seconds("after", 0.6f));
  f.sim.Frames(2);
  EXPECT_EQ(l.got, (std::vector<std::string>{"stopper", "after"}));
  EXPECT_FALSE(f.sim.rt().RoutineRunning(l.victim.id()));
}

TEST(ScheduleOrder, WorkScheduledDuringThePassWaitsForTheNextOne) {
  OneSecondFrames f;
  Log& l = *f.log;
  // A repeating call far behind catches up one call per frame.
  l.InvokeRepeating("Again", 0.1f, 0.1f);
  f.sim.Frames(3);
  // Calls for 0.1, 0.2 and so on are already due in frame 1, yet the pass runs one and leaves the
  // next for the following frame.
  EXPECT_EQ(l.got, (std::vector<std::string>{"again@1", "again@2", "again@3"}));
  l.CancelInvoke();
  EXPECT_FALSE(l.IsInvoking());
  l.got.clear();
  f.sim.Frames(1);
  EXPECT_TRUE(l.got.empty());
}

TEST(ScheduleOrder, CancelledAndStoppedWaitsLeaveTheRestInOrder) {
  OneSecondFrames f;
  Log& l = *f.log;
  std::vector<Coroutine> started;
  // Routine 0 waits 1.0 and routine 19 waits 0.05, so the higher numbers come first.
  for (int i = 0; i < 20; ++i) started.push_back(l.StartCoroutine(l.Seconds(std::to_string(i), 0.05f * static_cast<float>(20 - i))));
  for (int i = 0; i < 20; i += 3) l.StopCoroutine(started[static_cast<size_t>(i)]);
  l.Invoke("Call", 0.52f);
  l.Invoke("Call", 0.53f);
  // Drops both pending calls of that name; the one scheduled afterwards is unaffected and must run
  // once.
  l.CancelInvoke("Call");
  l.Invoke("Call", 0.51f);
  f.sim.Frames(1);
  std::vector<std::string> expected;
  for (int i = 19; i >= 0; --i) {
    // Routine 10 is due at 0.5 and routine 9 at 0.55. Since 9 was stopped, "call" lands between 10
    // and 8.
    if (i == 9) expected.push_back("call");  // 0.51 falls between 0.5 and 0.55
    if (i % 3 != 0) expected.push_back(std::to_string(i));
  }
  EXPECT_EQ(l.got, expected);
}
