/*
 * Checks the order in which objects wake, start, update and die, and how they are found by name,
 * path and tag. Recorder components write each callback into a journal that the Journal fixture
 * owns, and tests compare that list or the order of two entries in it. Objects are built in Author
 * or scene callbacks, then frames are stepped one at a time, because destruction and scene changes
 * take effect at a frame's end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Runtime.h"
#include "engine/testing/Sim.h"

using namespace engine;
using engine::testing::Sim;

namespace {

// Points at the running fixture's log and is null between tests. Components are made by the engine
// and can't be handed the log, so they reach it through this; with no fixture Note() drops the
// entry.
std::vector<std::string>* gJournal = nullptr;
void Note(const std::string& s) {
  if (gJournal) gJournal->push_back(s);
}

// Writes one entry per callback, prefixed with its label. The label is empty until set, so it must
// be in place before the first callback for the entries to be told apart.
class Recorder : public Behaviour {
 public:
  std::string label;
  void Awake() override { Note(label + ".Awake"); }
  void OnEnable() override { Note(label + ".OnEnable"); }
  void Start() override { Note(label + ".Start"); }
  void Update() override { Note(label + ".Update"); }
  void OnDisable() override { Note(label + ".OnDisable"); }
  void OnDestroy() override { Note(label + ".OnDestroy"); }
};

// Activates another object from its start step.
class Activator : public Behaviour {
 public:
  Ref<GameObject> other;
  void Start() override {
    Note("Activator.Start");
    other->SetActive(true);
  }
};

struct Journal : ::testing::Test {
  std::vector<std::string> log;
  void SetUp() override { gJournal = &log; }
  void TearDown() override { gJournal = nullptr; }
  // Compares the first entry of each name. A missing entry makes the result false, so a callback
  // that never ran can't pass as being in order.
  bool Before(const std::string& a, const std::string& b) const {
    auto ia = std::find(log.begin(), log.end(), a);
    auto ib = std::find(log.begin(), log.end(), b);
    return ia != log.end() && ib != log.end() && ia < ib;
  }
};

Recorder* MakeRecorder(const std::string& name, bool active = true) {
  GameObject* go = GameObject::Create(name);
  // Set before the component is added, so that an inactive object never gets to wake its recorder.
  go->SetActive(active);
  auto* r = go->AddComponent<Recorder>();
  // The label comes after AddComponent, yet the tests expect entries such as "X.Awake". That holds
  // because waking waits until the build callback has finished.
  r->label = name;
  return r;
}

}  // namespace

TEST_F(Journal, ObjectActivatedInStartStepStartsBeforeItsFirstFrameStep) {
  Sim sim;
  sim.Author([] {
    Recorder* hidden = MakeRecorder("B", false);
    auto* a = GameObject::Create("A")->AddComponent<Activator>();
    a->other = hidden->gameObject();
  });
  sim.Frames(1);
  EXPECT_TRUE(Before("Activator.Start", "B.Awake"));
  EXPECT_TRUE(Before("B.Start", "B.Update"));
  // B wakes, starts and updates within the frame that activated it, and exactly once.
  EXPECT_EQ(std::count(log.begin(), log.end(), "B.Update"), 1);
}

TEST_F(Journal, SceneObjectsAreAllAwokenBeforeAnyStarts) {
  Sim sim;
  sim.rt().RegisterScene("First", [] { MakeRecorder("Old"); });
  sim.rt().RegisterScene("Second", [] {
    MakeRecorder("X");
    MakeRecorder("Y");
  });
  sim.rt().LoadNow("First");
  sim.Frames(1);
  // Drops the entries of the first scene's waking and first frame, leaving only what happens
  // around the switch.
  log.clear();
  SceneManager::LoadScene("Second");
  EXPECT_EQ(SceneManager::GetActiveSceneName(), "First");  // takes effect at the end of the frame
  sim.Frames(1);
  EXPECT_EQ(SceneManager::GetActiveSceneName(), "Second");
  // The old scene still gets its update for this frame and is then torn down before the new
  // objects wake. No Start appears: the new objects start in the next frame.
  std::vector<std::string> expected{"Old.Update", "Old.OnDisable", "Old.OnDestroy", "X.Awake",
                                    "X.OnEnable", "Y.Awake",    "Y.OnEnable",    };
  EXPECT_EQ(log, expected);
  sim.Frames(1);
  EXPECT_TRUE(Before("Y.OnEnable", "X.Start"));
  EXPECT_TRUE(Before("Y.Start", "X.Update"));
}

TEST_F(Journal, KeptAliveObjectsSurviveSceneLoads) {
  Sim sim;
  sim.rt().RegisterScene("A", [] {
    Recorder* r = MakeRecorder("Keeper");
    DontDestroyOnLoad(r->gameObject());
    // Added after the parent was marked, and still kept: a child goes along with its parent.
    GameObject::Create("Child", r->transform());
    MakeRecorder("Gone");
  });
  sim.rt().RegisterScene("B", [] {});
  sim.rt().LoadNow("A");
  // A Ref tests false once its object is destroyed, so it can be asked after the load, when a raw
  // pointer could not.
  Ref<GameObject> keeper = GameObject::Find("Keeper");
  Ref<GameObject> gone = GameObject::Find("Gone");
  SceneManager::LoadScene("B");
  sim.Frames(1);
  EXPECT_TRUE(keeper);
  EXPECT_FALSE(gone);
  EXPECT_NE(GameObject::Find("Keeper/Child"), nullptr);
}

TEST_F(Journal, DestroyIsDeferredToTheEndOfTheFrame) {
  Sim sim;
  Ref<GameObject> go;
  Ref<Recorder> rec;
  sim.Author([&] {
    rec = MakeRecorder("D");
    go = rec->gameObject();
  });
  sim.Frames(1);
  Destroy(go.get());
  Destroy(go.get());  // twice is harmless
  // Until the frame ends the object can be used and, unlike a component waiting for destruction,
  // still be found.
  EXPECT_TRUE(go);
  EXPECT_NE(GameObject::Find("D"), nullptr);
  sim.Frames(1);
  EXPECT_FALSE(go);
  EXPECT_FALSE(rec);
  EXPECT_EQ(GameObject::Find("D"), nullptr);
  EXPECT_EQ(std::count(log.begin(), log.end(), "D.OnDestroy"), 1);
}

TEST_F(Journal, ComponentPendingDestructionIsAbsentToLookUps) {
  Sim sim;
  GameObject* go = GameObject::Create("C");
  auto* r = go->AddComponent<Recorder>();
  Destroy(r);
  EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
  EXPECT_TRUE(go->GetComponents<Recorder>().empty());
  EXPECT_TRUE(Ref<Recorder>(r));  // still alive until the end of the frame
  sim.Frames(1);
  EXPECT_EQ(go->components().size(), 1u);  // only the Transform
}

TEST_F(Journal, DelayedDestroyWaitsScaledTime) {
  Sim sim;
  Ref<GameObject> go = GameObject::Create("Later");
  Destroy(go.get(), 0.5f);
  // 0.45 s is short of the 0.5 s delay; the next 0.1 s brings the total to 0.55 s and past it.
  sim.Seconds(0.45);
  EXPECT_TRUE(go);
  sim.Seconds(0.1);
  EXPECT_FALSE(go);
}

TEST(Finding, ByTagInSceneOrderAndByPathThroughInactiveChildren) {
  Sim sim;
  sim.LoadScene("S", [] {
    for (const char* n : {"e1", "e2", "e3"}) GameObject::Create(n)->tag = "Enemy";
    GameObject* root = GameObject::Create("Canvas");
    GameObject* panel = GameObject::Create("Panel", root->transform());
    GameObject::Create("Button", panel->transform());
    panel->SetActive(false);
  });
  // Made after the scene was loaded, so it comes last in scene order.
  GameObject::Create("e4")->tag = "Enemy";
  // An inactive object drops out of the tag search, which is why e2 is missing from the expected
  // names.
  GameObject::Find("e2")->SetActive(false);
  std::vector<std::string> names;
  for (GameObject* go : GameObject::FindGameObjectsWithTag("Enemy")) names.push_back(go->name);
  EXPECT_EQ(names, (std::vector<std::string>{"e1", "e3", "e4"}));
  EXPECT_EQ(GameObject::FindWithTag("Enemy")->name, "e1");
  EXPECT_EQ(GameObject::Find("Button"), nullptr);  // inactive
  // A bare name skips inactive objects, while a path is followed from child to child, even through
  // the inactive panel.
  ASSERT_NE(GameObject::Find("Canvas/Panel/Button"), nullptr);
  EXPECT_EQ(GameObject::Find("Canvas/Panel/Button")->name, "Button");
  EXPECT_EQ(GameObject::Find("Canvas/Nothing"), nullptr);
}

namespace {
// Removes its own object at once while the scene is being woken.
class SelfRemover : public Behaviour {
 public:
  void Awake() override { DestroyImmediate(gameObject()); }
};
}  // namespace

TEST_F(Journal, ImmediateDestroyOfItsOwnObjectDuringAwakeIsSafe) {
  Sim sim;
  sim.LoadScene("S", [] {
    GameObject* go = GameObject::Create("Doomed");
    // Added before the recorder so that it wakes first. The recorder is then gone before its turn,
    // and the waking loop must skip it and still reach "Kept".
    go->AddComponent<SelfRemover>();
    go->AddComponent<Recorder>()->label = "Doomed";
    MakeRecorder("Kept");
  });
  EXPECT_EQ(GameObject::Find("Doomed"), nullptr);
  EXPECT_NE(GameObject::Find("Kept"), nullptr);
  EXPECT_EQ(std::count(log.begin(), log.end(), "Doomed.Awake"), 0);
  sim.Frames(1);
}

TEST(RuntimeDeathTest, ReachingTheEngineWithNoRuntimeStopsUnlessATestAllowsADefault) {
  // This style runs the death statement in a freshly started test program instead of a bare fork,
  // so it does not depend on threads of the parent.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The checks mean nothing if an earlier test left a runtime behind, so the test stops here in
  // that case.
  ASSERT_FALSE(Runtime::HasCurrent());
  EXPECT_DEATH(Runtime::Current(), "no runtime");
  EXPECT_DEATH(GameObject::Create("Orphan"), "no runtime");
  // The default is allowed only inside the child process, so the permission and the runtime it
  // creates don't reach later tests. The child reports through its exit code: 0 if the runtime
  // exists and kept the rate of 30.
  EXPECT_EXIT(
      {
        Runtime::AllowDefaultForTests(true);
        Runtime::Current().SetFrameRate(30);
        std::exit(Runtime::HasCurrent() && Runtime::Current().frameRate() == 30 ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}
