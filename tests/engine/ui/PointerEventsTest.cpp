/*
 * Feeds touches, mouse moves and click commands to the EventSystem and checks which objects get
 * events and in what order. Recorder, Slot and Acts are handler components that append
 * "object:event" to a Log borrowed from the test, so one list shows the order across objects. Most
 * tests build a canvas, queue script lines and step frames before comparing; the hit tests query
 * the EventSystem directly. The last suite has handlers that destroy their own canvas or load a
 * scene in mid-gesture, and checks that no pointer state is left behind.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"

namespace engine::uitest {
namespace {

using Log = std::vector<std::string>;

// Logs every pointer event it gets as "object:event".
class Recorder : public Behaviour,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler {
 public:
  // Must be set before the first event, since Add uses it unchecked; AddRecorder does so.
  Log* log = nullptr;
  void OnPointerEnter(PointerEventData&) override { Add("enter"); }
  void OnPointerExit(PointerEventData&) override { Add("exit"); }
  void OnPointerDown(PointerEventData&) override { Add("down"); }
  void OnPointerUp(PointerEventData&) override { Add("up"); }
  void OnPointerClick(PointerEventData&) override { Add("click"); }

 private:
  void Add(const char* what) { log->push_back(name() + ":" + what); }
};

// A slot whose item can be dragged out and dropped on another slot.
class Slot : public Behaviour,
             public IBeginDragHandler,
             public IDragHandler,
             public IEndDragHandler,
             public IDropHandler,
             public IPointerClickHandler {
 public:
  Log* log = nullptr;
  // Name of the object being dragged when the drop arrived. It is empty before a drop, and also if
  // a drop comes with no dragged object.
  std::string droppedFrom;
  // Drag moves are counted rather than logged, which keeps the log down to the begin, drop and end
  // order.
  int drags = 0;
  void OnBeginDrag(PointerEventData& d) override {
    // Records the whole-number x at which the drag began, which shows that it starts at the move
    // that passed the threshold and not at the press.
    log->push_back(name() + ":begin@" + std::to_string(static_cast<int>(d.position.x)));
  }
  void OnDrag(PointerEventData&) override { ++drags; }
  void OnEndDrag(PointerEventData&) override { log->push_back(name() + ":end"); }
  void OnDrop(PointerEventData& d) override {
    droppedFrom = d.pointerDrag ? d.pointerDrag->name : "";
    log->push_back(name() + ":drop");
  }
  // Logged so that a click after a drag would show up as an extra entry.
  void OnPointerClick(PointerEventData&) override { log->push_back(name() + ":click"); }
};

// The Log is held by address, so it must outlive the events sent to the object.
Recorder* AddRecorder(GameObject* go, Log& log) {
  auto* r = go->AddComponent<Recorder>();
  r->log = &log;
  return r;
}

TEST_F(UiTest, TapGivesEnterDownUpClickExitInOrder) {
  Log log;
  GameObject* canvas = MakeCanvas();
  GameObject* button = MakeElement("Button", canvas, 100, 100, 200, 80);
  AddRecorder(button, log);
  // The label on the button is hit first; its events bubble to the button.
  MakeElement<Text>("Label", button, 10, 10, 180, 60);

  // A tap presses on its own frame and releases on the next, hence the two checks at frames 2 and
  // 3.
  Script({At(2) + "tap 150 130"});
  RunTo(2);
  EXPECT_EQ(log, (Log{"Button:enter", "Button:down"}));
  RunTo(3);
  EXPECT_EQ(log, (Log{"Button:enter", "Button:down", "Button:up", "Button:click", "Button:exit"}));
}

TEST_F(UiTest, ReleaseAwayFromThePressedObjectDoesNotClick) {
  Log log;
  GameObject* canvas = MakeCanvas();
  AddRecorder(MakeElement("A", canvas, 0, 0, 100, 100), log);
  AddRecorder(MakeElement("B", canvas, 200, 0, 100, 100), log);

  Script({At(1) + "down 0 50 50", At(2) + "move 0 250 50", At(3) + "up 0"});
  RunTo(3);
  // The press belongs to A, so A still gets the up after the pointer has left it. B is entered and
  // exited but gets neither up nor click.
  EXPECT_EQ(log, (Log{"A:enter", "A:down", "A:exit", "B:enter", "A:up", "B:exit"}));
}

TEST_F(UiTest, MouseHoverEntersAndExitsWithoutButtons) {
  Log log;
  GameObject* canvas = MakeCanvas();
  GameObject* panel = MakeElement("Panel", canvas, 0, 0, 400, 400);
  AddRecorder(panel, log);
  AddRecorder(MakeElement("Inner", panel, 100, 100, 50, 50), log);

  sim.Frames(1);
  Input::SetMousePosition(Vector2(10, 10));
  // Called by hand after each position, so each one is handled as a step of its own with no frame
  // in between.
  EventSystem::current()->BeforeGui();
  Input::SetMousePosition(Vector2(120, 120));
  EventSystem::current()->BeforeGui();
  Input::SetMousePosition(Vector2(500, 500));
  EventSystem::current()->BeforeGui();
  // Moving into a child enters only the child; leaving both exits both.
  EXPECT_EQ(log, (Log{"Panel:enter", "Inner:enter", "Inner:exit", "Panel:exit"}));
}

TEST_F(UiTest, DragAndDropFromOneSlotToAnother) {
  Log log;
  GameObject* canvas = MakeCanvas();
  GameObject* a = MakeElement("SlotA", canvas, 100, 100, 80, 80);
  GameObject* b = MakeElement("SlotB", canvas, 400, 100, 80, 80);
  auto* slotA = a->AddComponent<Slot>();
  auto* slotB = b->AddComponent<Slot>();
  slotA->log = slotB->log = &log;

  Script({At(1) + "down 0 140 140",
          At(2) + "move 0 145 140",  // under the drag threshold
          At(3) + "move 0 200 140",  // begins the drag
          At(4) + "move 0 300 140",
          At(5) + "move 0 440 140",
          At(6) + "up 0"});
  RunTo(2);
  // Slot has no down handler, and a 5 pixel move does not start a drag, so nothing is logged yet.
  EXPECT_TRUE(log.empty());
  RunTo(6);
  // The drop reaches the slot under the pointer before the dragged slot gets its end. No click
  // follows, although both slots handle clicks.
  EXPECT_EQ(log, (Log{"SlotA:begin@200", "SlotB:drop", "SlotA:end"}));
  EXPECT_EQ(slotB->droppedFrom, "SlotA");
  // The moves on frames 3, 4 and 5 count; the one that begins the drag also delivers a drag.
  EXPECT_EQ(slotA->drags, 3);
  // Drag events stay with the slot that was pressed, even while the pointer is over the other one.
  EXPECT_EQ(slotB->drags, 0);
  EXPECT_FALSE(EventSystem::current()->PointerState().dragging);
}

TEST_F(UiTest, TopMostGraphicTakesThePointer) {
  GameObject* low = MakeCanvas("Low");
  GameObject* high = MakeCanvas("High");
  high->GetComponent<Canvas>()->sortingOrder = 5;
  // Made later, yet the low canvas draws below the high one.
  MakeElement("OnHigh", high, 0, 0, 100, 100);
  GameObject* back = MakeElement("Back", low, 0, 0, 300, 300);
  MakeElement("Front", low, 150, 150, 100, 100);
  MakeElement("Child", back, 200, 0, 50, 50);
  auto* es = EventSystem::current();

  // This point also lies inside Back, so the canvas order decides.
  EXPECT_EQ(es->ObjectAt({50, 50})->name, "OnHigh");
  EXPECT_EQ(es->ObjectAt({160, 160})->name, "Front");    // later sibling over earlier
  EXPECT_EQ(es->ObjectAt({210, 10})->name, "Child");     // child over parent
  // Only Front and Back contain (210, 160), as Child ends at y = 50. The results come topmost
  // first.
  auto hits = es->RaycastAll({210, 160});
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].gameObject->name, "Front");
  EXPECT_EQ(hits[1].gameObject->name, "Back");

  // Now the High canvas sorts below Low, so Back covers OnHigh at the same point.
  high->GetComponent<Canvas>()->sortingOrder = -1;
  EXPECT_EQ(es->ObjectAt({50, 50})->name, "Back");
}

TEST_F(UiTest, WhatThePointerCannotHit) {
  GameObject* canvas = MakeCanvas();
  // Lies beneath all the cases below, so "Under" as the answer means the pointer went through the
  // element being tested.
  MakeElement("Under", canvas, 0, 0, 400, 400);
  GameObject* noTarget = MakeElement("NoTarget", canvas, 0, 0, 100, 100);
  noTarget->GetComponent<Image>()->raycastTarget = false;
  GameObject* group = MakeElement("Group", canvas, 100, 0, 100, 100);
  // Set on the group alone, yet it must also cover the child InGroup, which fills the same area.
  group->AddComponent<CanvasGroup>()->blocksRaycasts = false;
  MakeElement("InGroup", group, 0, 0, 100, 100);
  GameObject* masked = MakeElement("Viewport", canvas, 200, 0, 100, 100);
  masked->AddComponent<RectMask2D>();
  // The row spans x 200 to 500 but its viewport ends at 300, so it is hit at 250 and clipped at
  // 350.
  MakeElement("Row", masked, 0, 0, 300, 50);
  GameObject* hidden = MakeElement("Hidden", canvas, 300, 300, 100, 100);
  hidden->GetComponent<Image>()->SetEnabled(false);
  auto* es = EventSystem::current();

  EXPECT_EQ(es->ObjectAt({50, 50})->name, "Under");
  EXPECT_EQ(es->ObjectAt({150, 50})->name, "Under");
  EXPECT_EQ(es->ObjectAt({250, 20})->name, "Row");
  EXPECT_EQ(es->ObjectAt({350, 20})->name, "Under");  // the row outside its mask
  EXPECT_EQ(es->ObjectAt({350, 350})->name, "Under");
  canvas->GetComponent<Canvas>()->SetEnabled(false);
  // With the whole canvas off not even Under can be hit, and the answer is null.
  EXPECT_EQ(es->ObjectAt({50, 50}), nullptr);
}

TEST_F(UiTest, IsPointerOverGameObject) {
  GameObject* canvas = MakeCanvas();
  MakeElement("Panel", canvas, 0, 0, 100, 100);
  auto* es = EventSystem::current();
  sim.Frames(1);
  EXPECT_FALSE(es->IsPointerOverGameObject());  // no pointer yet
  // Finger id 3 is used so that asking about id 0 can show that ids are kept apart.
  Script({At(2) + "down 3 50 50", At(3) + "move 3 500 50", At(4) + "move 3 60 60", At(5) + "up 3"});
  RunTo(2);
  EXPECT_TRUE(es->IsPointerOverGameObject());
  EXPECT_TRUE(es->IsPointerOverGameObject(3));
  EXPECT_FALSE(es->IsPointerOverGameObject(0));
  RunTo(3);
  EXPECT_FALSE(es->IsPointerOverGameObject(3));
  RunTo(5);
  // On the frame of the lift the finger still counts as over the panel; one frame later it is
  // gone.
  EXPECT_TRUE(es->IsPointerOverGameObject());  // lifting over the panel
  RunTo(6);
  EXPECT_FALSE(es->IsPointerOverGameObject());  // the finger is gone
  Input::SetMousePosition(Vector2(20, 20));
  // No frame runs after the mouse is set, so the query itself must look at the current position.
  EXPECT_TRUE(es->IsPointerOverGameObject());  // a mouse hovering
}

// ---- the input script's click command ----

class ScriptedClick : public UiTest {
 protected:
  // The base SetUp must come first, as it resets the input and sets the screen size. Play ends up
  // at (300, 250) with size 200x100, so its centre is (400, 300).
  void SetUp() override {
    UiTest::SetUp();
    GameObject* canvas = MakeCanvas();
    GameObject* menu = MakeElement("Menu", canvas, 200, 200, 400, 200);
    play = MakeElement("Play", menu, 100, 50, 200, 100);
    play->AddComponent<Button>()->onClick.AddListener([this] { log.push_back("onClick"); });
    AddRecorder(play, log);
  }
  Log log;
  GameObject* play = nullptr;
};

TEST_F(ScriptedClick, PressesAndReleasesAtTheElementCentreInOnePass) {
  // Unlike a tap, the click command delivers press, release and exit within its one frame.
  Script({At(2) + "click Canvas/Menu/Play"});
  RunTo(2);
  // The button's onClick comes before the recorder's click: the button was added first.
  EXPECT_EQ(log, (Log{"Play:enter", "Play:down", "Play:up", "onClick", "Play:click", "Play:exit"}));
  // A click that lands on the element it names must leave no warning.
  EXPECT_EQ(sim.log().Count(LogLevel::Warning), 0);
}

TEST_F(ScriptedClick, GoesWhereATouchWouldGo) {
  // A blocker over the button takes the click, as it would take a finger.
  GameObject* blocker = MakeElement("Blocker", GameObject::Find("Canvas"), 0, 0, 800, 600);
  // The blocker was created after Menu under the same canvas, so it lies on top, and it covers the
  // screen including Play's centre.
  AddRecorder(blocker, log);
  Input::Click("Canvas/Menu/Play");
  sim.Frames(1);
  EXPECT_EQ(log, (Log{"Blocker:enter", "Blocker:down", "Blocker:up", "Blocker:click", "Blocker:exit"}));
  EXPECT_TRUE(sim.log().Contains("landed on \"Canvas/Blocker\"", LogLevel::Warning));
}

TEST_F(ScriptedClick, AWrongPathIsAWarning) {
  Input::Click("Canvas/Menu/Quit");
  // Switches off the parent, so Play is inactive through its hierarchy and not by its own flag.
  play->transform()->parent()->gameObject()->SetActive(false);
  Input::Click("Canvas/Menu/Play");
  // An object with no RectTransform and no canvas above it, which gets the same warning as a path
  // that does not exist.
  GameObject::Create("Loose");
  Input::Click("Loose");
  sim.Frames(1);
  EXPECT_TRUE(log.empty());
  // A path of no canvas element goes on down the click chain, and here nothing else knows it.
  EXPECT_TRUE(sim.log().Contains("nothing at \"Canvas/Menu/Quit\" takes clicks", LogLevel::Warning));
  EXPECT_TRUE(sim.log().Contains("\"Canvas/Menu/Play\" is inactive", LogLevel::Warning));
  EXPECT_TRUE(sim.log().Contains("nothing at \"Loose\" takes clicks", LogLevel::Warning));

  // An element that has left its canvas is still a canvas element, and says so.
  GameObject::Create("Stray")->AddComponent<RectTransform>();
  // The warning for this one is checked without another frame, so it must be logged during the
  // call.
  Input::Click("Stray");
  EXPECT_TRUE(sim.log().Contains("\"Stray\" is not on an active canvas", LogLevel::Warning));
}

}  // namespace
}  // namespace engine::uitest

// ---- handlers that destroy objects or load scenes ----

namespace engine::uitest {
namespace {

// Runs `onEvent` the first time it gets the named event.
class Acts : public Behaviour,
             public IPointerDownHandler,
             public IPointerClickHandler,
             public IBeginDragHandler,
             public IDragHandler,
             public IEndDragHandler {
 public:
  // Event name that sets off the action: "down", "click", "begin", "drag" or "end". It is compared
  // by content with what Got receives.
  std::string when;
  std::function<void()> onEvent;
  Log* log = nullptr;
  void OnPointerDown(PointerEventData&) override { Got("down"); }
  void OnPointerClick(PointerEventData&) override { Got("click"); }
  void OnBeginDrag(PointerEventData&) override { Got("begin"); }
  void OnDrag(PointerEventData&) override { Got("drag"); }
  void OnEndDrag(PointerEventData&) override { Got("end"); }

 private:
  // Logs before acting, so the event that triggers the action is always in the list. After the
  // call to fn no member is touched, because the action may have destroyed this component.
  void Got(const char* what) {
    log->push_back(name() + ":" + what);
    if (when == what && onEvent) {
      // Moved into a local, so the function stays alive while it runs even if the component goes
      // away.
      auto fn = std::move(onEvent);
      // A moved-from std::function has an unspecified state, so it is cleared explicitly; this is
      // what limits the action to one run.
      onEvent = nullptr;
      fn();
    }
  }
};

struct HandlerAction {
  const char* name;
  const char* when;
  bool loadScene;  // else destroys the element's canvas
  Log expected;    // what the first element gets
};

void PrintTo(const HandlerAction& a, std::ostream* os) { *os << a.name; }

class HandlerActions : public UiTest, public ::testing::WithParamInterface<HandlerAction> {};

TEST_P(HandlerActions, LeaveTheEventSystemReadyForTheNextElement) {
  const HandlerAction& c = GetParam();
  // log holds what the first element gets, next what its replacement gets.
  Log log, next;
  GameObject* canvas = MakeCanvas();
  auto* first = MakeElement("First", canvas, 100, 100, 100, 100)->AddComponent<Acts>();
  first->log = &log;
  first->when = c.when;
  // Serves both as the builder of the scene "Next" and as a direct call in the destroy cases. The
  // new element takes the same screen place as the old one, so a stale press would reach it.
  auto build = [&next] {
    GameObject* again = MakeCanvas("Again");
    AddRecorder(MakeElement("Next", again, 100, 100, 100, 100), next);
  };
  first->onEvent = [&] {
    if (c.loadScene)
      SceneManager::LoadScene("Next");
    else
      Object::Destroy(canvas);
  };
  sim.rt().RegisterScene("Next", build);

  // A press that drags a little, then a release; later a tap at the same place.
  Script({At(2) + "down 0 150 150", At(3) + "move 0 170 150", At(4) + "move 0 180 150", At(5) + "up 0",
          At(8) + "tap 150 150"});
  RunTo(7);
  // Destroy does not act at once: in DestroyOnBeginDrag the element still gets the drag of the
  // same move after its begin handler has run.
  EXPECT_EQ(log, c.expected);
  // The press that began on the old element neither presses nor clicks the new one.
  EXPECT_EQ(std::count(next.begin(), next.end(), "Next:down"), 0);
  EXPECT_EQ(std::count(next.begin(), next.end(), "Next:click"), 0);
  // Enter and exit from the finger still held down are allowed above, so they are dropped before
  // the exact comparison.
  next.clear();
  // When the scene was loaded the replacement already exists; building again would put two
  // elements in the same place.
  if (!c.loadScene) build();
  // The later tap presses on frame 8 and releases on 9, so the run passes both.
  RunTo(10);
  EXPECT_EQ(next, (Log{"Next:enter", "Next:down", "Next:up", "Next:click", "Next:exit"}));
  // Neither a dragged object nor the dragging flag may survive from the gesture that was cut
  // short.
  EXPECT_EQ(EventSystem::current()->PointerState().pointerDrag, nullptr);
  EXPECT_FALSE(EventSystem::current()->PointerState().dragging);
}

// No list holds "First:end", because the element is gone before the release on frame 5.
INSTANTIATE_TEST_SUITE_P(
    Cases, HandlerActions,
    ::testing::Values(HandlerAction{"DestroyOnDown", "down", false, {"First:down"}},
                      HandlerAction{"LoadOnDown", "down", true, {"First:down"}},
                      HandlerAction{"DestroyOnBeginDrag", "begin", false, {"First:down", "First:begin", "First:drag"}},
                      HandlerAction{"LoadOnDrag", "drag", true, {"First:down", "First:begin", "First:drag"}}),
    [](const ::testing::TestParamInfo<HandlerAction>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace engine::uitest
