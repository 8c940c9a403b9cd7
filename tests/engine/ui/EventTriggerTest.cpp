/*
 * Runs EventTrigger components under scripted pointer input and checks which methods they call, on
 * which object and in what order. Bind gives a trigger five entries aimed at a target object, and
 * the Pad on that target writes each call to a Log owned by the test body. A test must point Pad's
 * log at that Log before the first event, then queue its script lines and step frames with RunTo
 * before comparing.
 */
#include "engine/ui/EventTrigger.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"

namespace engine::uitest {
namespace {

using Log = std::vector<std::string>;

// The kind of game component a trigger calls: methods by name, one with an argument.
class Pad : public Behaviour {
  // The strings here are the names that Bind passes to AddPersistent, so renaming a method means
  // changing both places. Pick is the one entry that takes an argument.
  ENGINE_MESSAGES(Pad, Behaviour, {"PressButton", &Pad::PressButton}, {"ButtonUp", &Pad::ButtonUp},
                  {"Hover", &Pad::Hover}, {"Leave", &Pad::Leave}, {"Pick", &Pad::Pick})
 public:
  // Borrowed from the test and used without a null check. The copy test relies on a cloned Pad
  // still writing to the same Log.
  Log* log = nullptr;
  void PressButton() { Add("PressButton"); }
  void ButtonUp() { Add("ButtonUp"); }
  void Hover() { Add("Hover"); }
  void Leave() { Add("Leave"); }
  void Pick(int index) { Add("Pick " + std::to_string(index)); }

 private:
  // The object's name is read at the time of the call, so a copy renamed after cloning logs under
  // its new name.
  void Add(const std::string& what) { log->push_back(gameObject()->name + ":" + what); }
};

// Adds one entry per event kind. The 2 stored with PointerClick comes back as the argument of Pick
// and is logged as "Pick 2". The target may be the element itself, as in the copy test.
EventTrigger* Bind(GameObject* element, GameObject* target) {
  auto* trigger = element->AddComponent<EventTrigger>();
  trigger->AddPersistent(EventTriggerType::PointerEnter, target, "Hover");
  trigger->AddPersistent(EventTriggerType::PointerDown, target, "PressButton");
  trigger->AddPersistent(EventTriggerType::PointerUp, target, "ButtonUp");
  trigger->AddPersistent(EventTriggerType::PointerClick, target, "Pick", 2);
  trigger->AddPersistent(EventTriggerType::PointerExit, target, "Leave");
  return trigger;
}

TEST_F(UiTest, TriggerCallsItsBindingsByNameForEachPointerEvent) {
  Log log;
  GameObject* canvas = MakeCanvas();
  GameObject* button = MakeElement("Button", canvas, 100, 100, 200, 80);
  MakeElement<Text>("Label", button, 10, 10, 180, 60);  // hit first; events bubble to the button
  GameObject* player = GameObject::Create("Player");
  player->AddComponent<Pad>()->log = &log;
  EventTrigger* trigger = Bind(button, player);
  // A second entry of a kind runs after the first; a code listener gets the event's data.
  float downX = -1;
  // Reuses "Hover", so the log shows it twice by frame 2: once from the enter entry and once after
  // PressButton.
  trigger->AddPersistent(EventTriggerType::PointerDown, player, "Hover");
  trigger->Get(EventTriggerType::PointerDown).AddListener([&](PointerEventData* d) { downX = d->position.x; });

  Script({At(2) + "down 0 150 130", At(4) + "up 0"});
  RunTo(2);
  EXPECT_EQ(log, (Log{"Player:Hover", "Player:PressButton", "Player:Hover"}));
  EXPECT_FLOAT_EQ(downX, 150);
  RunTo(4);
  EXPECT_EQ(log, (Log{"Player:Hover", "Player:PressButton", "Player:Hover", "Player:ButtonUp",
                      "Player:Pick 2", "Player:Leave"}));
}

TEST_F(UiTest, TriggerRunsOnlyWhileEnabledAndSkipsAGoneTarget) {
  Log log;
  GameObject* canvas = MakeCanvas();
  GameObject* button = MakeElement("Button", canvas, 0, 0, 100, 100);
  GameObject* player = GameObject::Create("Player");
  player->AddComponent<Pad>()->log = &log;
  EventTrigger* trigger = Bind(button, player);
  // A tap takes two frames, press on 2 and release on 3, so RunTo(3) covers the whole first tap
  // while the trigger is off.
  trigger->SetEnabled(false);
  Script({At(2) + "tap 50 50", At(5) + "tap 50 50"});
  RunTo(3);
  EXPECT_TRUE(log.empty());

  trigger->SetEnabled(true);
  // Only the target goes; the button and its bindings remain, so the second tap still reaches
  // entries that have nothing to call.
  Object::DestroyImmediate(player);
  LogCapture warnings;
  RunTo(6);
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(warnings.Contains("the target of \"PressButton\" is gone", LogLevel::Warning));
}

TEST_F(UiTest, CopiedTriggerCallsTheCopiedTargetAndDropsCodeListeners) {
  Log log;
  GameObject* canvas = MakeCanvas();
  GameObject* panel = MakeElement("Panel", canvas, 0, 0, 400, 100);
  GameObject* seat = MakeElement("Seat", panel, 0, 0, 100, 100);
  seat->AddComponent<Pad>()->log = &log;
  int listened = 0;
  Bind(seat, seat)->Get(EventTriggerType::PointerClick).AddListener([&](PointerEventData*) { ++listened; });

  GameObject* copy = GameObject::Instantiate(panel, canvas->transform());
  GameObject* copiedSeat = copy->transform()->Find("Seat")->gameObject();
  // The new name and place tell the two seats apart: the original covers x 0 to 100, the copy 200
  // to 300, so a tap at 250 can only reach the copy.
  copiedSeat->name = "Seat2";
  copiedSeat->GetComponent<RectTransform>()->anchoredPosition = Vector2(200, 0);
  // One entry for each AddPersistent call in Bind; the code listener adds none to the copy.
  ASSERT_EQ(copiedSeat->GetComponent<EventTrigger>()->triggers.size(), 5u);

  Script({At(2) + "tap 250 50"});
  RunTo(3);
  EXPECT_EQ(log, (Log{"Seat2:Hover", "Seat2:PressButton", "Seat2:ButtonUp", "Seat2:Pick 2", "Seat2:Leave"}));
  EXPECT_EQ(listened, 0);
}

TEST_F(UiTest, ScriptedClickByPathReachesATrigger) {
  Log log;
  GameObject* canvas = MakeCanvas();
  GameObject* button = MakeElement("Go", canvas, 300, 300, 100, 50);
  GameObject* player = GameObject::Create("Player");
  player->AddComponent<Pad>()->log = &log;
  Bind(button, player);
  Script({At(2) + "click Canvas/Go"});
  RunTo(3);
  EXPECT_EQ(log, (Log{"Player:Hover", "Player:PressButton", "Player:ButtonUp", "Player:Pick 2", "Player:Leave"}));
}

TEST_F(UiTest, PointerDataCarriesThePressingCameraOfItsCanvas) {
  GameObject* overlay = MakeCanvas("Hud");
  GameObject* worldUi = MakeCanvas("Board");
  Camera* cam = GameObject::Create("UICamera")->AddComponent<Camera>();
  Canvas* board = worldUi->GetComponent<Canvas>();
  board->renderMode = RenderMode::ScreenSpaceCamera;
  board->worldCamera = cam;
  // The two canvases' elements do not overlap on screen, so each tap has one possible receiver
  // whatever the order.
  board->sortingOrder = 1;
  GameObject* hudButton = MakeElement("Pause", overlay, 0, 0, 100, 100);
  GameObject* boardButton = MakeElement("Cell", worldUi, 400, 0, 100, 100);
  std::vector<Camera*> seen;
  for (GameObject* b : {hudButton, boardButton})
    b->AddComponent<EventTrigger>()->Get(EventTriggerType::PointerUp).AddListener([&](PointerEventData* d) {
      seen.push_back(d->pressEventCamera);
    });
  // The second tap is released on frame 5, so the run must reach that frame to record both
  // cameras.
  Script({At(2) + "tap 50 50", At(4) + "tap 450 50"});
  RunTo(5);
  // The first canvas keeps the mode MakeCanvas left it in and reports no camera; the second
  // reports its worldCamera.
  EXPECT_EQ(seen, (std::vector<Camera*>{nullptr, cam}));
}

}  // namespace
}  // namespace engine::uitest
