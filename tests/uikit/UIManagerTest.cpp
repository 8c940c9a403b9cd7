// The screen manager: start-up, drawing order, touch routing and the mouse-to-touch adapter.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "UikitTestSupport.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObjectCore.h"
#include "uikit/UIClickButton.h"
#include "uikit/UIImage.h"
#include "uikit/UIPanel.h"

namespace {

using engine::Rect;
using engine::TouchPhase;
using uikit_test::Began;
using uikit_test::Ended;
using uikit_test::MakeMaterial;
using uikit_test::Moved;
using uikit_test::ScreenTest;

// A control that takes every touch it is offered (or none) and counts the calls it gets.
class Probe : public UIControl {
 public:
  explicit Probe(bool takes) : takes_(takes) {}
  int updates = 0, draws = 0, offered = 0;
  void Update() override { ++updates; }
  void Draw() override { ++draws; }
  bool HandleInput(UITouchInner) override {
    ++offered;
    return takes_;
  }

 private:
  bool takes_;
};

std::unique_ptr<UIClickButton> Button(Rect rect, std::shared_ptr<engine::Material> m) {
  auto b = std::make_unique<UIClickButton>();
  for (auto state : {UIButtonBase::Normal, UIButtonBase::Pressed, UIButtonBase::Disabled})
    b->SetTexture(state, m, Rect(0, 0, rect.width, rect.height));
  b->SetRect(rect);
  return b;
}

using UIManagerTest = ScreenTest;

TEST_F(UIManagerTest, StartUpBuildsMeshAndCameraChildren) {
  engine::Transform* root = manager->transform();
  ASSERT_NE(root->Find("UIMesh"), nullptr);
  ASSERT_NE(root->Find("SpriteCamera"), nullptr);
  EXPECT_EQ(root->Find("UIMesh")->gameObject()->layer, 8);

  engine::Camera* cam = manager->GetSpriteCamera()->GetCamera();
  ASSERT_NE(cam, nullptr);
  EXPECT_TRUE(cam->orthographic);
  EXPECT_EQ(cam->nearClipPlane, -1);
  EXPECT_EQ(cam->farClipPlane, 1);
  EXPECT_EQ(cam->cullingMask, 1 << 8);
  EXPECT_EQ(cam->depth, 1);
  EXPECT_EQ(cam->clearFlags, engine::CameraClearFlags::Nothing);
  EXPECT_EQ(cam->backgroundColor, engine::Color::black());
  // Full screen: one unit per pixel, offset by half a pixel.
  EXPECT_EQ(cam->transform()->position(), engine::Vector3(480.5f, 319.5f, 0));
  EXPECT_FLOAT_EQ(cam->orthographicSize, 320);
  EXPECT_FLOAT_EQ(cam->aspect(), 1.5f);
  EXPECT_EQ(manager->GetSpriteCamera()->ScreenToWorld({480, 160}), engine::Vector2(480, 160));

  // Only the stored values change once started.
  manager->SetParameter(9, 3, true);
  sim->Frames(1);
  EXPECT_EQ(manager->LAYER, 9);
  EXPECT_EQ(cam->cullingMask, 1 << 8);
  EXPECT_EQ(cam->clearFlags, engine::CameraClearFlags::Nothing);
}

TEST_F(UIManagerTest, ClearingCameraAndSmallViewport) {
  engine::Screen::SetSize(480, 320);
  engine::GameObject* go = engine::GameObject::Create("Dialogs");
  UIManager* m = go->AddComponent<UIManager>();
  m->SetParameter(9, 3, true);
  sim->Frames(1);
  SpriteCamera* sc = m->GetSpriteCamera();
  EXPECT_EQ(sc->GetCamera()->clearFlags, engine::CameraClearFlags::SolidColor);
  EXPECT_EQ(sc->GetCamera()->cullingMask, 1 << 9);
  EXPECT_EQ(sc->GetCamera()->depth, 3);
  EXPECT_EQ(sc->Range(), Rect(0, 0, 480, 320));
  EXPECT_FLOAT_EQ(sc->GetCamera()->orthographicSize, 160);
}

TEST_F(UIManagerTest, DrawsInOrderOfAdditionAndSkipsHiddenControls) {
  auto a = MakeMaterial("A"), b = MakeMaterial("B");
  auto bottom = Button(Rect(0, 0, 100, 50), a);
  auto top = Button(Rect(50, 0, 100, 50), b);
  Probe hidden(false);
  hidden.SetVisible(false);
  manager->Add(bottom.get());
  manager->Add(&hidden);
  manager->Add(top.get());
  sim->Frames(1);

  auto drawn = Drawn();
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[0]->Material(), a);
  EXPECT_EQ(drawn[1]->Material(), b);
  EXPECT_EQ(hidden.updates, 1);  // the per-frame hook runs for hidden controls too
  EXPECT_EQ(hidden.draws, 0);
  EXPECT_EQ(manager->GetUIMesh()->GetMeshFilter()->sharedMesh()->subMeshCount(), 2);

  manager->Remove(top.get());
  manager->Remove(top.get());  // absent: nothing
  sim->Frames(1);
  EXPECT_EQ(Drawn().size(), 1u);
  manager->RemoveAll();
  sim->Frames(1);
  EXPECT_TRUE(Drawn().empty());
}

// A control whose update hook hides another control, once asked to.
class Hider : public UIControl {
 public:
  UIControl* target = nullptr;
  void Update() override {
    if (target) target->SetVisible(false);
    target = nullptr;
  }
};

TEST_F(UIManagerTest, AStillScreenIsNotDrawnAgainButEveryChangeShowsTheSameFrame) {
  auto a = MakeMaterial("A"), b = MakeMaterial("B");
  UIPanel page;
  page.Show();
  auto first = Button(Rect(0, 0, 100, 50), a);
  auto second = Button(Rect(0, 60, 100, 50), b);
  auto third = Button(Rect(0, 120, 100, 50), a);
  Probe probe(false);
  Hider hider;
  page.Add(first.get());
  page.Add(&probe);
  page.Add(second.get());
  manager->Add(&page);
  manager->Add(&hider);
  sim->Frames(1);
  ASSERT_EQ(Drawn().size(), 2u);
  std::vector<Sprite*> still = Drawn();
  sim->Frames(5);
  EXPECT_EQ(probe.draws, 1);  // nothing changed: last frame's quads stand
  EXPECT_EQ(probe.updates, 0);  // a panel's children have no per-frame hook of their own
  EXPECT_EQ(Drawn(), still);

  // Each change, made between frames or by a later control's update hook, shows at once.
  struct Case {
    const char* what;
    std::function<void()> change;
    size_t quads;
  };
  std::vector<Case> cases = {
      {"hidden", [&] { second->SetVisible(false); }, 1},
      {"shown", [&] { second->SetVisible(true); }, 2},
      {"disabled", [&] { first->SetEnable(false); }, 2},
      {"page hidden", [&] { page.Hide(); }, 0},
      {"page shown", [&] { page.Show(); }, 2},
      {"hidden by a later update", [&] { hider.target = first.get(); }, 1},
      {"child added", [&] { page.Add(third.get()); }, 2},
  };
  for (const Case& c : cases) {
    int draws = probe.draws;
    c.change();
    sim->Frames(1);
    EXPECT_EQ(Drawn().size(), c.quads) << c.what;
    EXPECT_EQ(probe.draws, page.Visible() ? draws + 1 : draws) << c.what;
    if (c.what == std::string("disabled")) {
      EXPECT_EQ(Drawn()[0], first->GetSprite(UIButtonBase::Disabled));
    }
  }
  EXPECT_EQ(Drawn()[0], still[1]);
}

TEST_F(UIManagerTest, TouchesGoTopMostFirstAndStopAtTheFirstTaker) {
  Probe below(true), disabledTop(true), hiddenMiddle(true);
  disabledTop.SetEnable(false);
  hiddenMiddle.SetVisible(false);
  manager->Add(&below);
  manager->Add(&hiddenMiddle);
  manager->Add(&disabledTop);

  EXPECT_TRUE(manager->HandleInput(Began(1, 1)));
  EXPECT_EQ(disabledTop.offered, 0);   // never offered, and does not block
  EXPECT_EQ(hiddenMiddle.offered, 1);  // hidden but enabled: still takes touches
  EXPECT_EQ(below.offered, 0);

  hiddenMiddle.SetEnable(false);
  EXPECT_TRUE(manager->HandleInput(Began(1, 1)));
  EXPECT_EQ(below.offered, 1);
  below.SetEnable(false);
  EXPECT_FALSE(manager->HandleInput(Began(1, 1)));
}

TEST_F(UIManagerTest, ACapturedFingerStaysWithItsButton) {
  auto m = MakeMaterial("A");
  auto left = Button(Rect(0, 0, 100, 100), m);
  auto right = Button(Rect(100, 0, 100, 100), m);  // added later: offered first
  manager->Add(left.get());
  manager->Add(right.get());

  manager->HandleInput(Began(50, 50));
  manager->HandleInput(Moved(150, 50));  // over the right button, which never captured it
  EXPECT_EQ(right->GetState(), UIButtonBase::Normal);
  EXPECT_EQ(left->GetState(), UIButtonBase::Normal);  // slid out of the left one
  manager->HandleInput(Moved(60, 50));
  EXPECT_EQ(left->GetState(), UIButtonBase::Pressed);
  manager->HandleInput(Ended(60, 50));
  ASSERT_EQ(handler.events.size(), 1u);
  EXPECT_EQ(handler.events[0].control, left.get());
  EXPECT_EQ(handler.events[0].command, UIClickButton::Click);

  // Two kinds sending command 0 reach one handler; only the source tells them apart.
  UIImage image;
  image.SetRect(Rect(300, 0, 50, 50));
  manager->Add(&image);
  manager->HandleInput(Began(310, 10));
  manager->HandleInput(Ended(310, 10));
  ASSERT_EQ(handler.events.size(), 2u);
  EXPECT_EQ(handler.events[1].control, &image);
  EXPECT_EQ(handler.events[1].command, 0);

  // Without a handler the event is dropped.
  manager->SetUIHandler(nullptr);
  manager->HandleInput(Began(50, 50));
  manager->HandleInput(Ended(50, 50));
  EXPECT_EQ(handler.events.size(), 2u);
}

// Reads the adapter in its frame step, as a screen does, and keeps what it got.
class TouchReader : public engine::Behaviour {
 public:
  std::vector<std::vector<UITouchInner>> frames;
  void Update() override { frames.push_back(iPhoneInputMgr::MockTouches()); }
};

TEST_F(UIManagerTest, MouseAdapterMakesAtMostOneRecordPerFrame) {
  TouchReader* first = engine::GameObject::Create("A")->AddComponent<TouchReader>();
  TouchReader* second = engine::GameObject::Create("B")->AddComponent<TouchReader>();
  sim->Frames(1);

  auto frame = [&](bool held, float x, float y) {
    engine::Input::SetMousePosition({x, y});
    engine::Input::SetMouseButton(0, held);
    sim->Frames(1);
    EXPECT_EQ(first->frames.back().size(), second->frames.back().size());
    return first->frames.back();
  };
  auto began = frame(true, 10, 20);
  ASSERT_EQ(began.size(), 1u);
  EXPECT_EQ(began[0].phase, TouchPhase::Began);
  EXPECT_EQ(began[0].fingerId, 0);
  EXPECT_EQ(began[0].position, engine::Vector2(10, 20));
  EXPECT_EQ(began[0].deltaTime, 0);
  ASSERT_EQ(second->frames.back().size(), 1u);
  EXPECT_EQ(second->frames.back()[0].phase,
            TouchPhase::Began);  // the same record, not a second Began

  EXPECT_TRUE(frame(true, 10, 20).empty());  // held still: no record at all
  EXPECT_TRUE(frame(true, 10, 20).empty());
  auto moved = frame(true, 13, 24);
  ASSERT_EQ(moved.size(), 1u);
  EXPECT_EQ(moved[0].phase, TouchPhase::Moved);
  EXPECT_EQ(moved[0].deltaPosition, engine::Vector2(3, 4));
  EXPECT_NEAR(moved[0].deltaTime, 3.0f / 60, 1e-5f);  // since the Began three frames ago
  auto ended = frame(false, 40, 40);
  ASSERT_EQ(ended.size(), 1u);
  EXPECT_EQ(ended[0].phase, TouchPhase::Ended);
  EXPECT_EQ(ended[0].position, engine::Vector2(40, 40));
  EXPECT_EQ(ended[0].deltaPosition, engine::Vector2(0, 0));
  EXPECT_TRUE(frame(false, 40, 40).empty());
}

// A screen that offers the adapter's touches to its manager, as the arena screens do.
class TapScreen : public engine::Behaviour {
 public:
  UIManager* manager = nullptr;
  void Update() override {
    for (const UITouchInner& t : iPhoneInputMgr::MockTouches()) manager->HandleInput(t);
  }
};

TEST_F(UIManagerTest, AScriptedTapClicksAButtonThroughTheAdapter) {
  auto button = Button(Rect(400, 300, 100, 40), MakeMaterial("A"));
  manager->Add(button.get());
  TapScreen* screen = manager->gameObject()->AddComponent<TapScreen>();
  screen->manager = manager;
  ASSERT_TRUE(sim->Script("at 0.1 tap 450 320\nat 0.3 tap 10 10\n"));
  sim->Seconds(0.5);
  ASSERT_EQ(handler.events.size(), 1u);
  EXPECT_EQ(handler.events[0].control, button.get());
}

TEST_F(UIManagerTest, AScriptedClickFindsANamedControlByPathAndPressesItAtItsCentre) {
  // A page on a page, each holding a button of the same name: the path tells them apart.
  UIPanel page, inner;
  page.SetName("Page");
  inner.SetName("Inner");
  page.Show();
  inner.Show();
  page.SetUIHandler(&handler);
  inner.SetUIHandler(&handler);
  auto play = Button(Rect(400, 300, 100, 40), MakeMaterial("A"));
  auto innerPlay = Button(Rect(100, 100, 50, 50), MakeMaterial("A"));
  auto cover = Button(Rect(0, 0, 960, 640), MakeMaterial("A"));
  play->SetName("Play");
  innerPlay->SetName("Play");
  manager->Add(&page);
  page.Add(play.get());
  page.Add(&inner);
  inner.Add(innerPlay.get());
  TapScreen* screen = manager->gameObject()->AddComponent<TapScreen>();
  screen->manager = manager;
  EXPECT_EQ(UIManager::FindControl("UI/Page/Play"), play.get());
  EXPECT_EQ(UIManager::FindControl("UI/Page/Inner/Play"), innerPlay.get());
  EXPECT_EQ(UIManager::FindControl("UI/Play"), nullptr);
  EXPECT_EQ(UIManager::FindControl("UI/Page/Play/More"), nullptr);
  EXPECT_EQ(UIManager::FindControl("Page/Play"), nullptr);

  ASSERT_TRUE(sim->Script("at 0.1 click UI/Page/Inner/Play\nat 0.3 click UI/Page/Play\n"
                          "at 0.5 click UI/Page/Stop\n"));
  sim->Seconds(0.6);
  ASSERT_EQ(handler.events.size(), 2u);
  EXPECT_EQ(handler.events[0].control, innerPlay.get());
  EXPECT_EQ(handler.events[1].control, play.get());
  EXPECT_TRUE(sim->log().Contains("click: nothing at \"UI/Page/Stop\" takes clicks", engine::LogLevel::Warning));

  // A press goes where a finger would: a control over the named one takes it.
  cover->SetName("Cover");
  manager->Add(cover.get());
  ASSERT_TRUE(sim->Script("at 0.7 click UI/Page/Play\n"));
  sim->Seconds(0.2);
  ASSERT_EQ(handler.events.size(), 3u);
  EXPECT_EQ(handler.events[2].control, cover.get());
}

// A screen component that handles its manager's events and counts them where it outlives it.
class CountingScreen : public engine::Behaviour, public UIHandler {
 public:
  int* count = nullptr;
  void HandleEvent(UIControl*, int, float, float) override { ++*count; }
};

TEST_F(UIManagerTest, AScreenComponentGoneFirstHearsNoMoreEvents) {
  auto button = Button(Rect(0, 0, 100, 40), MakeMaterial("A"));
  manager->Add(button.get());
  int heard = 0;
  auto tap = [&] {
    manager->HandleInput(Began(10, 10));
    manager->HandleInput(Ended(10, 10));
  };
  for (bool immediately : {true, false}) {
    SCOPED_TRACE(immediately ? "destroyed at once" : "destroyed at the end of the frame");
    heard = 0;
    auto* screen = engine::GameObject::Create("Screen")->AddComponent<CountingScreen>();
    screen->count = &heard;
    manager->SetUIHandler(screen);
    tap();
    EXPECT_EQ(heard, 1);
    if (immediately) {
      engine::DestroyImmediate(screen);
    } else {
      engine::Destroy(screen->gameObject());
      sim->Frames(1);
    }
    tap();
    EXPECT_EQ(heard, 1);
  }
  // A handler that is no component stays until replaced.
  manager->SetUIHandler(&handler);
  tap();
  EXPECT_EQ(handler.events.size(), 1u);
}

}  // namespace
