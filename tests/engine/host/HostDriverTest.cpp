/*
 * Runs a whole simulation to see where the host's answers land. A call that matches a rule
 * schedules an answer, and a later frame hands it to a receiver on the chosen object, so each test
 * makes its call first, then steps frames, then looks at what arrived. The object is the one named
 * by the Lname preference if it is live, else the main camera.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Trace.h"
#include "engine/host/HostActivity.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/testing/Sim.h"

using namespace engine;
using engine::testing::Sim;

namespace {

class Bridge : public Behaviour, public HostAnswerReceiver {
 public:
  std::vector<std::string> got;
  // The result says whether the answer was taken; any other method name is refused and leaves
  // nothing in `got`.
  bool HandleHostAnswer(std::string_view method, const std::string& arg) override {
    if (method != "GetUIType") return false;
    got.push_back(arg);
    return true;
  }
};

// Has a method of the answer's name, but is no receiver: the host must not reach it.
class Bystander : public Behaviour {
  // Lists the method by name with the engine, so not being a receiver is the one thing that keeps
  // the answer away.
  ENGINE_MESSAGES(Bystander, Behaviour, {"GetUIType", &Bystander::GetUIType})
  int calls = 0;
  void GetUIType(std::string) { ++calls; }
};

}  // namespace

TEST(HostDriver, AnswersGoToTheLnameObjectElseTheMainCamera) {
  Sim sim;
  GameObject* camera = GameObject::Create("Main Camera");
  camera->tag = "MainCamera";
  auto* onCamera = camera->AddComponent<Bridge>();
  auto* elsewhere = GameObject::Create("Bridge")->AddComponent<Bridge>();
  sim.host().AddRule("get_UI_Type", "GetUIType", "0");

  Host::Call("get_UI_Type");
  EXPECT_TRUE(onCamera->got.empty());  // never inside the call
  sim.Frames(1);
  EXPECT_EQ(onCamera->got, std::vector<std::string>{"0"});

  Prefs::SetString("Lname", "Bridge");
  Host::Call("get_UI_Type");
  sim.Frames(1);
  EXPECT_EQ(elsewhere->got, std::vector<std::string>{"0"});

  Prefs::SetString("Lname", "Gone");  // names no live object: back to the camera
  Host::Call("get_UI_Type");
  sim.Frames(1);
  // Two in all, the first answer and this one: the answer sent to "Bridge" did not reach the
  // camera as well.
  EXPECT_EQ(onCamera->got.size(), 2u);
}

TEST(HostDriver, ReachesOnlyAnswerReceiversAndWarnsWhenNoneTakesIt) {
  Sim sim;
  GameObject* camera = GameObject::Create("Main Camera");
  camera->tag = "MainCamera";
  auto* bystander = camera->AddComponent<Bystander>();
  sim.host().AddRule("get_UI_Type", "GetUIType", "1");
  Host::Call("get_UI_Type");
  sim.Frames(1);
  EXPECT_EQ(bystander->calls, 0);
  EXPECT_TRUE(sim.log().Contains("reached no receiver", LogLevel::Warning));
}

TEST(HostDriver, DelaysRunOnRealTimeSoAPausedGameStillGetsItsAnswer) {
  Sim sim;
  GameObject* camera = GameObject::Create("Main Camera");
  camera->tag = "MainCamera";
  auto* bridge = camera->AddComponent<Bridge>();
  sim.host().AddRule("show_Inter_Video_Ad", "GetUIType", "true", 1.0);
  std::vector<std::string> trace;
  Trace::SetSink([&](const TraceEvent& e) { trace.push_back(e.Members()); });
  Host::Call("show_Inter_Video_Ad", {4});
  // Game time stands still from here, yet the answer's one-second delay must run out within the
  // 1.1 seconds below.
  Time::SetTimeScale(0);
  sim.Seconds(1.1);
  // The sink writes into the local `trace`, so it is taken away before that vector goes.
  Trace::SetSink({});
  EXPECT_EQ(bridge->got, std::vector<std::string>{"true"});
  ASSERT_EQ(trace.size(), 2u);
  EXPECT_EQ(trace[0], R"("ev":"host","method":"show_Inter_Video_Ad","args":[4])");
  EXPECT_EQ(trace[1], R"("ev":"answer","target":"Main Camera","method":"GetUIType","arg":"true")");
}

TEST(HostDriver, GameExitEndsTheRun) {
  Sim sim;
  Host::Call("gameExit");
  sim.Seconds(10);
  // Ten seconds were asked for, but the quit was requested before the first frame, so none runs.
  EXPECT_EQ(sim.frame(), 0);
  EXPECT_TRUE(Application::quitRequested());
}
