/*
 * Plays a scripted input file through the whole program against a small scene built here, then
 * checks what the scene logged. The text field and the button report only through the log, so the
 * trace file is the one link between scene and assertions. Mock touches are static state shared
 * across the process, and for that reason they are reset before the run.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/CommandLine.h"
#include "app/Runner.h"
#include "content/kit/CanvasBuilder.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObjectCore.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "uikit/UIClickButton.h"
#include "uikit/UIManager.h"
#include "uikit/UIPanel.h"
#include "uikit/iPhoneInputMgr.h"

namespace fs = std::filesystem;

namespace {

// A sprite screen with one page holding one button, "Screen/Page/Play"; it logs the clicks.
class ReachScreen : public engine::Behaviour, public UIHandler {
 public:
  // Set by Build and dereferenced unchecked in Update, so Build must run before the first frame.
  UIManager* manager = nullptr;
  // The page and button are held by value and handed on by address, so they live exactly as long
  // as this component.
  UIPanel page;
  UIClickButton play;

  void Build(UIManager* onto) {
    manager = onto;
    manager->SetUIHandler(this);
    page.SetName("Page");
    page.SetUIHandler(this);
    page.Show();
    play.SetName("Play");
    play.SetRect(engine::Rect(600, 100, 120, 60));
    manager->Add(&page);
    page.Add(&play);
  }
  void Update() override {
    for (const UITouchInner& touch : iPhoneInputMgr::MockTouches()) manager->HandleInput(touch);
  }
  // Page and button share this handler; checking both control and command keeps other events out
  // of the log.
  void HandleEvent(UIControl* control, int command, float, float) override {
    if (control == &play && command == UIClickButton::Click) engine::Debug::Log("toolkit button Play clicked");
  }
};

// The scene of this road only: a canvas name field and the sprite screen.
void BuildReachScene() {
  content::kit::CanvasBuilder canvas;
  engine::GameObject* name = canvas.AddImage("Canvas/Name", nullptr,
                                             content::kit::RectDef::Centered({-200, 0}, {240, 40}))
                                 ->gameObject();
  auto* field = name->AddComponent<engine::InputField>();
  field->onEndEdit.AddListener([](std::string text) { engine::Debug::Log("name entered: " + text); });

  engine::GameObject* screen = engine::GameObject::Create("Screen");
  auto* manager = screen->AddComponent<UIManager>();
  manager->SetParameter(8, 1, false);
  screen->AddComponent<ReachScreen>()->Build(manager);
}

// Typing into a canvas field and clicking a toolkit button by path, as the program runs them.
TEST(ScriptedReachRoad, TypesIntoAFieldAndClicksAToolkitButtonByPath) {
  fs::path dir = fs::temp_directory_path() / ("trio-road-reach-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  fs::path trace = dir / "trace.jsonl";
  std::vector<std::string> args = {"--scene", "ScriptedReach", "--seconds", "3",
                                   "--input", (fs::path(TRIO_ROADS_DIR) / "reach" / "reach.input").string(),
                                   "--data",  dir.string(),
                                   "--trace", trace.string(),
                                   "--date",  "2026-12-26"};
  app::Options options;
  std::string error;
  ASSERT_TRUE(app::ParseCommandLine(args, options, error)) << error;
  std::ostringstream err;
  iPhoneInputMgr::ResetForTests();
  // The hook registers the scene under the same name that --scene asks for; the two strings must
  // match.
  ASSERT_EQ(app::Run(options, err, [](engine::Runtime& rt) { rt.RegisterScene("ScriptedReach", BuildReachScene); }), 0)
      << err.str();

  std::vector<std::string> logs;
  std::ifstream in(trace);
  // Cutting at "level" drops the fields before it, such as the time, so the comparison does not
  // depend on the frame an event fell in.
  for (std::string line; std::getline(in, line);)
    if (line.find(R"("ev":"log")") != std::string::npos) logs.push_back(line.substr(line.find(R"("level")")));
  // Whole-vector equality also fixes order and count: one extra log line of any level fails the
  // test. The third entry comes from a click on a path that the scene lacks.
  EXPECT_EQ(logs, (std::vector<std::string>{
                      R"("level":"info","text":"name entered: Hunter Two"})",
                      R"("level":"info","text":"toolkit button Play clicked"})",
                      R"("level":"warning","text":"click: nothing at \"Screen/Page/Missing\" takes clicks; nearest: \"Screen/Page/Play\", \"Canvas/Name\""})",
                  }));
  fs::remove_all(dir);
}

}  // namespace
