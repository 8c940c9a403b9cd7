/*
 * Runs Animator inside a simulated engine, one frame (1/60 s) at a time, and checks state changes,
 * parameters, clocks and inverse kinematics. MakeController builds the small state graph that the
 * fixture puts on a "Hero" object. Tests set parameters or call Play, step the Sim, then read the
 * layer's state back, because a change takes effect at the next evaluation and not in the call.
 * Recorder instances report through a global pointer to the fixture's list, so that pointer must
 * be set before frames run and cleared before the list dies.
 */
#include "engine/animation/Animator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/scene/Runtime.h"
#include "engine/testing/Sim.h"

using namespace engine;
using engine::testing::Sim;

namespace {

// Points at the running fixture's list and is null otherwise, in which case Note drops the call.
// It is global because the recorders are added to a controller by type, which leaves the test no
// chance to hand each one a list.
std::vector<std::string>* gCalls = nullptr;

// Notes every callback with the animator's object, the state and the layer.
class Recorder : public StateMachineBehaviour {
 public:
  // Counted per instance, unlike the shared list, so it shows which animator's copy was called.
  int enters = 0;
  void OnStateEnter(Animator& a, const AnimatorStateInfo& s, int layer) override {
    ++enters;
    Note("enter", a, s, layer);
  }
  void OnStateExit(Animator& a, const AnimatorStateInfo& s, int layer) override { Note("exit", a, s, layer); }

 private:
  // Gives entries such as "enter Hero Idle 0", the exact text the tests compare with.
  static void Note(const char* what, Animator& a, const AnimatorStateInfo& s, int layer) {
    if (gCalls) gCalls->push_back(std::string(what) + " " + a.gameObject()->name + " " + s.name + " " + std::to_string(layer));
  }
};

// Idle (loops) --Jump trigger--> Jump (0.5 s) --at its end--> Idle; Idle --Speed > 0.5--> Run.
std::shared_ptr<AnimatorController> MakeController() {
  auto c = std::make_shared<AnimatorController>();
  c->AddParameter("Jump", AnimatorControllerParameterType::Trigger);
  c->AddParameter("Speed", AnimatorControllerParameterType::Float);
  // Must start true: the any-state transition to Fall fires while this is false and would pull the
  // tests out of Idle.
  c->AddParameter("Grounded", AnimatorControllerParameterType::Bool).defaultBool = true;
  c->AddParameter("Weapon", AnimatorControllerParameterType::Int);
  // These references are used again after further AddState calls, so adding a state must not move
  // the earlier ones.
  auto& idle = c->AddState("Idle", 1, true);
  auto& jump = c->AddState("Jump", 0.5f);
  auto& run = c->AddState("Run", 0.8f, true);
  c->AddState("Fall", 1, true);
  c->AddState("Aim", 1, true);
  idle.AddTransition("Jump").If("Jump");
  // Keep this the second transition of Idle; the duration test below reaches it as transitions[1].
  idle.AddTransition("Run").Greater("Speed", 0.5f);
  idle.AddTransition("Aim").Equals("Weapon", 2);
  // The gap between 0.1 and 0.5 keeps the two states from flickering: at a Speed of 0.3 neither
  // condition holds, so Idle stays Idle and Run stays Run.
  run.AddTransition("Idle").Less("Speed", 0.1f);
  // Exit time is in state lengths, not seconds: 1 means the end of Jump, 0.5 s after it began.
  jump.AddTransition("Idle").ExitTime(1);
  c->layers.front().AddAnyStateTransition("Fall").IfNot("Grounded");
  // Run, Fall and Aim have no recorder, so entering or leaving them adds nothing to the list.
  idle.AddBehaviour<Recorder>();
  jump.AddBehaviour<Recorder>();
  c->layers.front().defaultState = "Idle";
  return c;
}

struct AnimatorFixture : ::testing::Test {
  Sim sim;
  std::vector<std::string> calls;
  Animator* animator = nullptr;
  void SetUp() override {
    // Set before the object exists, so that the first enter callback is caught as well.
    gCalls = &calls;
    auto controller = MakeController();
    sim.Author([&] {
      animator = GameObject::Create("Hero")->AddComponent<Animator>();
      animator->controller = controller;
    });
  }
  // Members die in reverse order, the list before the Sim. Clearing the pointer here means a
  // callback during the Sim's own teardown cannot write to a dead list.
  void TearDown() override { gCalls = nullptr; }
  std::string Current() { return animator->GetCurrentAnimatorStateInfo(0).name; }
};

TEST_F(AnimatorFixture, ATriggerTakesItsTransitionOnceAndIsConsumed) {
  EXPECT_EQ(Current(), "Idle");  // the default state before the first evaluation
  sim.Frames(1);
  animator->SetTrigger("Jump");
  // A trigger reads as a bool: true while it waits, false once a transition has used it.
  EXPECT_TRUE(animator->GetBool("Jump"));
  sim.Frames(1);
  EXPECT_EQ(Current(), "Jump");
  EXPECT_FALSE(animator->GetBool("Jump"));
  // 0.45 s is 27 frames, short of Jump's 0.5 s; the 0.1 s below brings it to about 33 and past the
  // end.
  sim.Seconds(0.45);
  EXPECT_EQ(Current(), "Jump");
  sim.Seconds(0.1);  // past its exit time
  EXPECT_EQ(Current(), "Idle");
  // The single "enter Hero Jump 0" proves the consumption: a trigger still set would send Idle
  // into Jump again.
  EXPECT_EQ(calls, (std::vector<std::string>{"enter Hero Idle 0", "exit Hero Idle 0", "enter Hero Jump 0",
                                             "exit Hero Jump 0", "enter Hero Idle 0"}));
}

TEST_F(AnimatorFixture, ATriggerNoTransitionUsesStaysSetUntilReset) {
  sim.Frames(1);
  animator->SetFloat("Speed", 1);
  sim.Frames(1);
  ASSERT_EQ(Current(), "Run");
  animator->SetTrigger("Jump");  // Run has no transition on it
  sim.Frames(5);
  EXPECT_TRUE(animator->GetBool("Jump"));
  // Has to come before the return to Idle, whose Jump transition would otherwise take the waiting
  // trigger.
  animator->ResetTrigger("Jump");
  animator->SetFloat("Speed", 0);
  // One frame goes back to Idle, the other gives Idle a chance to jump if the trigger had
  // survived.
  sim.Frames(2);
  EXPECT_EQ(Current(), "Idle");  // and did not jump on arrival
}

struct ConditionCase {
  const char* name;
  // Applied after the first frame, when the animator has settled in Idle.
  std::function<void(Animator&)> set;
  const char* expected;
};

TEST_F(AnimatorFixture, ConditionsOnEachParameterType) {
  // The pairs sit on both sides of a condition. Greater is strict, so 0.5 against a threshold of
  // 0.5 stays in Idle while 0.6 goes to Run.
  std::vector<ConditionCase> cases = {
      {"float not above the threshold", [](Animator& a) { a.SetFloat("Speed", 0.5f); }, "Idle"},
      {"float above the threshold", [](Animator& a) { a.SetFloat("Speed", 0.6f); }, "Run"},
      {"int equal", [](Animator& a) { a.SetInteger("Weapon", 2); }, "Aim"},
      {"int not equal", [](Animator& a) { a.SetInteger("Weapon", 3); }, "Idle"},
      {"bool false from any state", [](Animator& a) { a.SetBool("Grounded", false); }, "Fall"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new Sim and controller for each case, so no parameter or state carries over from the one
    // before.
    Sim local;
    Animator* a = nullptr;
    auto controller = MakeController();
    local.Author([&] {
      a = GameObject::Create("A")->AddComponent<Animator>();
      a->controller = controller;
    });
    local.Frames(1);
    c.set(*a);
    local.Frames(1);
    EXPECT_EQ(a->GetCurrentAnimatorStateInfo(0).name, c.expected);
  }
}

TEST_F(AnimatorFixture, EachAnimatorGetsItsOwnStateBehaviours) {
  Animator* other = nullptr;
  sim.Author([&] {
    other = GameObject::Create("Other")->AddComponent<Animator>();
    // Both animators share one controller object, yet parameters and behaviours are kept per
    // animator: the trigger set on Hero must not move Other.
    other->controller = animator->controller;
  });
  sim.Frames(1);
  animator->SetTrigger("Jump");
  sim.Frames(2);
  ASSERT_NE(animator->GetBehaviour<Recorder>(), other->GetBehaviour<Recorder>());
  // Idle's recorder on each: one enter each; Jump's only on the animator that jumped.
  EXPECT_EQ(other->GetBehaviour<Recorder>()->enters, 1);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "enter Hero Jump 0"), 1);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "enter Other Jump 0"), 0);
}

TEST_F(AnimatorFixture, PlaySwitchesAtTheNextEvaluationAndTimeFollowsSpeed) {
  sim.Frames(1);
  // The last argument is a fraction of the state's length: 0.25 of 0.8 s starts Run at 0.2 s.
  animator->Play("Run", 0, 0.25f);
  EXPECT_EQ(Current(), "Idle");
  animator->speed = 2;
  animator->SetFloat("Speed", 1);  // keeps Run from going back to Idle
  sim.Frames(1);
  AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
  EXPECT_TRUE(info.IsName("Run"));
  // The length stays that of the state; speed changes only how fast time passes through it.
  EXPECT_FLOAT_EQ(info.length, 0.8f);
  // 0.25 of 0.8 s, then one frame at twice the speed.
  EXPECT_NEAR(info.normalizedTime, 0.25f + (2.0f / 60) / 0.8f, 1e-4f);
  sim.Seconds(1);
  // One second at double speed adds 2 / 0.8 = 2.5 to about 0.29. A time wrapped to 0..1 at each
  // loop would fail here.
  EXPECT_GT(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 2.5f);  // loops keep growing
  animator->Play("Nowhere");
  EXPECT_TRUE(sim.log().Contains("Nowhere", LogLevel::Warning));
}

TEST_F(AnimatorFixture, UnscaledTimeKeepsAnimatingWhileTheGameIsPaused) {
  sim.Frames(1);
  animator->Play("Run");
  animator->SetFloat("Speed", 1);
  // Lets the Play take effect before the clock stops, so the value saved below belongs to Run.
  sim.Frames(1);
  Time::SetTimeScale(0);
  float paused = animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
  sim.Frames(6);
  // Exact comparison is right here, since a frame of zero length adds nothing.
  EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, paused);  // scaled: frozen
  animator->updateMode = AnimatorUpdateMode::UnscaledTime;
  sim.Frames(6);
  // Six real frames are 0.1 s, which is 0.125 of Run's 0.8 s, even though the time scale is still
  // 0.
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, paused + (6.0f / 60) / 0.8f, 1e-4f);
}

TEST_F(AnimatorFixture, ATransitionWithDurationRunsBothStatesUntilItEnds) {
  // Changed before the first frame. The default transition in the other tests switches within a
  // single frame; this one takes 0.1 s, or six frames.
  animator->controller->FindState("Idle")->transitions[1].Duration(0.1f);  // Idle -> Run
  sim.Frames(1);
  animator->SetFloat("Speed", 1);
  sim.Frames(1);
  EXPECT_TRUE(animator->IsInTransition(0));
  // While the blend runs, the current state is still the source and the target is reported as the
  // next one. The nine frames below outlast it.
  EXPECT_EQ(Current(), "Idle");
  EXPECT_EQ(animator->GetNextAnimatorStateInfo(0).name, "Run");
  sim.Seconds(0.15);
  EXPECT_FALSE(animator->IsInTransition(0));
  EXPECT_EQ(Current(), "Run");
}

TEST_F(AnimatorFixture, UnknownOrMistypedParametersAreWarnedAboutAndIgnored) {
  animator->SetFloat("Missing", 1);
  // Speed is a Float, so a Bool write is refused and the value stays 0.
  animator->SetBool("Speed", true);
  EXPECT_TRUE(sim.log().Contains("Missing", LogLevel::Warning));
  EXPECT_TRUE(sim.log().Contains("Speed", LogLevel::Warning));
  // With a controller the parameter set is fixed: setting an unknown name does not create it,
  // unlike in the test without one below.
  EXPECT_FALSE(animator->HasParameter("Missing"));
  EXPECT_EQ(animator->GetFloat("Speed"), 0.0f);
  EXPECT_TRUE(animator->GetBool("Grounded"));  // the controller's default
}

TEST(AnimatorParameters, WithoutAControllerParametersAreMadeBySetting) {
  Sim sim;
  Animator* a = nullptr;
  sim.Author([&] { a = GameObject::Create("Icon")->AddComponent<Animator>(); });
  a->SetBool("Anim", false);
  a->SetBool("Anim", true);
  a->SetInteger("Level", 3);
  sim.Frames(2);
  EXPECT_TRUE(a->GetBool("Anim"));
  EXPECT_EQ(a->GetInteger("Level"), 3);
  // Without a controller, reading a name that was never set gives zero silently; the warning count
  // below includes this read.
  EXPECT_EQ(a->GetFloat("Never"), 0.0f);
  EXPECT_EQ(sim.log().Count(LogLevel::Warning), 0);
}

// ---- inverse kinematics -------------------------------------------------------------------------

class HeadTurner : public Behaviour {
  // Ties the message name to the handler. OnAnimatorIK is not a virtual override, so this table is
  // how the message finds it.
  ENGINE_MESSAGES(HeadTurner, Behaviour, {"OnAnimatorIK", &HeadTurner::OnAnimatorIK})
 public:
  // One entry per call, in the order the layers were raised.
  std::vector<int> layers;
  void OnAnimatorIK(int layer) {
    layers.push_back(layer);
    auto* a = GetComponent<Animator>();
    a->SetBoneLocalRotation(HumanBodyBones::Head, Quaternion::Euler(0, 30, 0));
    a->SetLookAtWeight(0.5f);
  }
};

TEST(AnimatorIK, BoneRotationsAreSetOnTheNamedBoneDuringTheIKPassOnly) {
  Sim sim;
  Animator* a = nullptr;
  HeadTurner* turner = nullptr;
  Transform* head = nullptr;
  sim.Author([&] {
    GameObject* body = GameObject::Create("Soldier");
    GameObject* spine = GameObject::Create("Bip01 Spine", body->transform());
    head = GameObject::Create("Bip01 Head", spine->transform())->transform();
    a = body->AddComponent<Animator>();
    // Maps the bone to the name of an object, which is then found below the body at any depth
    // tried here: the head is a grandchild.
    a->boneNames[HumanBodyBones::Head] = "Bip01 Head";
    turner = body->AddComponent<HeadTurner>();
  });
  EXPECT_EQ(a->GetBoneTransform(HumanBodyBones::Head), head);
  // Names must match whole; the object called "Bip01 Spine" does not count.
  EXPECT_EQ(a->GetBoneTransform(HumanBodyBones::Spine), nullptr);  // "Spine" is not there

  // Outside the pass the call only warns. The 90 degrees differ from the 30 HeadTurner sets, so a
  // write that got through would show.
  a->SetBoneLocalRotation(HumanBodyBones::Head, Quaternion::Euler(0, 90, 0));
  EXPECT_TRUE(sim.log().Contains("OnAnimatorIK", LogLevel::Warning));
  EXPECT_EQ(head->localRotation(), Quaternion::identity());

  sim.Frames(1);
  EXPECT_EQ(turner->layers, std::vector<int>{0});
  EXPECT_EQ(head->localRotation(), Quaternion::Euler(0, 30, 0));
  EXPECT_EQ(a->boneLocalRotations().at(HumanBodyBones::Head), Quaternion::Euler(0, 30, 0));
  EXPECT_FLOAT_EQ(a->lookAtWeight(), 0.5f);
}

TEST(AnimatorIK, EveryLayerWithAnIKPassIsRaised) {
  Sim sim;
  auto c = std::make_shared<AnimatorController>();
  // States added on the controller itself go to layer 0, which exists from the start; Arms is
  // layer 1 and Face layer 2.
  c->AddState("Idle");
  c->AddLayer("Arms").AddState("Hold");
  c->AddLayer("Face").ikPass = false;
  c->layers[2].AddState("Blink");
  HeadTurner* turner = nullptr;
  sim.Author([&] {
    GameObject* go = GameObject::Create("Soldier");
    go->AddComponent<Animator>()->controller = c;
    turner = go->AddComponent<HeadTurner>();
  });
  sim.Frames(1);
  // Arms is raised without being asked for, so the pass is on by default and Face is left out only
  // by its flag.
  EXPECT_EQ(turner->layers, (std::vector<int>{0, 1}));
}

}  // namespace
