// The property bag's typed reads, and named timer tasks: their calls over time, the registry's
// names, removal and scene loads.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "UikitTestSupport.h"
#include "uikit/PropUtils.h"
#include "uikit/TaskMangager.h"
#include "uikit/TimeTask.h"

namespace {

// Covers a property bag that converts stored values when they are read, giving a default where no
// conversion fits, and a registry that runs timer tasks by name. The task tests step a simulation
// frame by frame while a recorder notes the frame and arguments of each callback. The registry is
// a shared instance that the fixture does not own, so each task test removes the tasks it still
// has before it ends.
TEST(PropUtilsTest, TypedReadsWithDefaults) {
  PropUtils bag;
  bag.SetProp("text42", "42");
  bag.SetProp("half", 1.5f);
  bag.SetProp("flag", true);
  bag.SetProp("yes", std::string("TRUE"));
  bag.SetProp("none", std::any());
  bag.SetProp("v2", engine::Vector2(1, 2));
  // Does not fit 32 bits, so the GetLong read would fail if the text went through a 32-bit int.
  bag.SetProp("big", std::string("9000000000"));
  bag.SetProp("word", "many");

  EXPECT_EQ(bag.GetInt("text42", -1), 42);
  EXPECT_EQ(bag.GetInt("missing", -1), -1);
  EXPECT_EQ(bag.GetInt("none", -1), -1);
  EXPECT_EQ(bag.GetInt("word", -1), -1);  // a text that is no number
  EXPECT_EQ(bag.GetInt("half", -1), -1);  // not whole
  EXPECT_EQ(bag.GetLong("big", 0), 9000000000LL);
  EXPECT_EQ(bag.GetFloat("half", 0), 1.5f);
  EXPECT_EQ(bag.GetFloat("text42", 0), 42);
  EXPECT_TRUE(bag.GetBool("flag"));
  EXPECT_TRUE(bag.GetBool("yes"));
  EXPECT_FALSE(bag.GetBool("none"));
  EXPECT_EQ(bag.GetString("half"), "1.5");
  EXPECT_EQ(bag.GetString("flag"), "True");
  EXPECT_EQ(bag.GetString("none"), "");
  EXPECT_EQ(bag.GetString("v2"), "(1, 2)");
  EXPECT_EQ(bag.GetV2("v2"), engine::Vector2(1, 2));
  // A stored Vector2 is not widened: the Vector3 read treats it as a wrong type and gives zero.
  EXPECT_EQ(bag.GetV3("v2"), engine::Vector3(0, 0, 0));
  EXPECT_FALSE(bag.GetObject("none").has_value());
  // An empty value is still an entry. GetInt treats "none" like a missing name, but Has tells the
  // two apart.
  EXPECT_TRUE(bag.Has("none"));

  // "nothing" was never set; removing an unknown name does no harm to the others in the list.
  bag.RemoveProps({"half", "flag", "nothing"});
  EXPECT_FALSE(bag.Has("half"));
  EXPECT_TRUE(bag.Has("v2"));
  bag.Clear();
  EXPECT_FALSE(bag.Has("v2"));
}

TEST(PropUtilsTest, SceneObjectsAreHeldAsHandles) {
  engine::testing::Sim sim;
  PropUtils bag;
  engine::GameObject* go = engine::GameObject::Create("Box");
  bag.SetProp("box", go);
  EXPECT_EQ(bag.GetSceneObject("box"), go);
  EXPECT_EQ(bag.GetString("box"), "Box");
  engine::Destroy(go);
  // The destroyed object is gone once this frame has run, and the bag then gives null rather than
  // a dangling pointer.
  sim.Frames(1);
  EXPECT_EQ(bag.GetSceneObject("box"), nullptr);
}

struct Call {
  int64_t frame;
  std::string param;
  int attach;
  bool finish;
};

// Ten frames a second, so periods are whole frames.
class TaskTest : public ::testing::Test {
 protected:
  void SetUp() override { sim = std::make_unique<engine::testing::Sim>(10); }
  CallbackFunc Recorder() {
    return [this](const std::any& param, const std::any& attach, bool finish) {
      // The casts are strict: param must hold a std::string and attach an int, or any_cast throws.
      // That is why the tests pass std::string("p") and not a bare literal.
      calls.push_back({sim->frame(), std::any_cast<std::string>(param), std::any_cast<int>(attach),
                       finish});
    };
  }
  std::unique_ptr<engine::testing::Sim> sim;
  std::vector<Call> calls;
  TaskMangager& tasks = TaskMangager::Instance();
};

TEST_F(TaskTest, ALimitOfThreeCallsThreeTimesThenOnceMoreToFinish) {
  ASSERT_TRUE(tasks.AddTimeTask("tick", 1.0f, 3, Recorder(), std::string("p"), 7, false));
  // A period of 1 s is ten frames, so calls are due near frames 10, 20, 30 and 40. The limit
  // counts the ordinary calls, and the one with finish set comes a period later. The other 40
  // frames show that nothing follows it.
  sim->Frames(80);
  ASSERT_EQ(calls.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_NEAR(calls[i].frame, 10 * (i + 1), 1) << i;
    EXPECT_EQ(calls[i].finish, i == 3) << i;
    EXPECT_EQ(calls[i].param, "p");
    EXPECT_EQ(calls[i].attach, 7);
  }
  Task* task = tasks.GetTask("tick");
  ASSERT_NE(task, nullptr);
  EXPECT_EQ(task->CallTimes(), 4);
  EXPECT_EQ(task->State(), kFinish);
  EXPECT_NE(engine::GameObject::Find("tick"), nullptr);  // a finished task stays registered
  tasks.RemoveTask("tick");
}

TEST_F(TaskTest, NamesAreUniqueWhileTheirTaskLives) {
  ASSERT_TRUE(tasks.AddTimeTask("t", 0.5f, 0, Recorder(), std::string("first"), 1, false));
  // A taken name is refused, not replaced: the first task keeps its period and arguments, and 20
  // frames of 0.1 s at 0.5 s each give its 4 calls.
  EXPECT_FALSE(tasks.AddTimeTask("t", 0.1f, 0, Recorder(), std::string("second"), 2, false));
  sim->Frames(20);
  ASSERT_EQ(calls.size(), 4u);  // no limit: every period, for ever
  EXPECT_EQ(calls.back().param, "first");
  EXPECT_FALSE(calls.back().finish);

  engine::LogCapture log;
  // An unknown name is harmless in both calls: the lookup gives null, the removal returns, and the
  // log names the task.
  EXPECT_EQ(tasks.GetTask("never"), nullptr);
  tasks.RemoveTask("never");
  EXPECT_TRUE(log.Contains("dont fint the Task = never : "));

  // Removing stops a task of the scene at once and frees its name.
  tasks.RemoveTask("t");
  sim->Frames(20);
  EXPECT_EQ(calls.size(), 4u);
  EXPECT_EQ(engine::GameObject::Find("t"), nullptr);
  EXPECT_TRUE(tasks.AddTimeTask("t", 0.5f, 0, Recorder(), std::string("again"), 3, false));
  tasks.RemoveTask("t");
}

TEST_F(TaskTest, ATaskWithoutCallbackNeverFinishesAndPeriodZeroCallsEveryFrame) {
  // Ten frames of 0.1 s would use up a limit of 2, but without a callback no call is counted, so
  // the limit is never reached and the task stays in kDoing.
  ASSERT_TRUE(tasks.AddTimeTask("silent", 0.1f, 2, nullptr, {}, {}, false));
  ASSERT_TRUE(tasks.AddTimeTask("fast", 0, 0, Recorder(), std::string("f"), 0, false));
  sim->Frames(10);
  EXPECT_EQ(tasks.GetTask("silent")->State(), kDoing);
  EXPECT_EQ(tasks.GetTask("silent")->CallTimes(), 0);
  EXPECT_EQ(calls.size(), 10u);
  tasks.RemoveTask("silent");
  tasks.RemoveTask("fast");
}

TEST_F(TaskTest, OnlyGlobalTasksOutliveASceneLoad) {
  sim->LoadScene("One", [] {});
  ASSERT_TRUE(tasks.AddTimeTask("local", 1, 0, Recorder(), std::string("local"), 0, false));
  ASSERT_TRUE(tasks.AddTimeTask("global", 1, 0, Recorder(), std::string("global"), 0, true));
  EXPECT_TRUE(tasks.GetTask("global")->Global());
  sim->LoadScene("Two", [] {});
  // 2.5 s hold two whole periods of the global task; a local task still running would add calls of
  // its own.
  sim->Frames(25);
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].param, "global");
  // The local task's name went with its object: the new scene may use it again.
  EXPECT_EQ(tasks.GetTask("local"), nullptr);
  EXPECT_TRUE(tasks.AddTimeTask("local", 1, 0, Recorder(), std::string("local"), 0, false));
  tasks.RemoveTask("local");
  tasks.RemoveTask("global");
  // The object of the global task is looked for only after a frame has run, by which time its
  // removal has taken effect.
  sim->Frames(1);
  EXPECT_EQ(engine::GameObject::Find("global"), nullptr);
}

}  // namespace
