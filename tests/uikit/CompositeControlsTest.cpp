// The 3D frame and the small composite controls: captioned buttons and images, the flip-book
// image and the pulsing button.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "UikitTestSupport.h"
#include "arena/core/ColorName.h"
#include "engine/core/Clock.h"
#include "engine/core/Quaternion.h"
#include "engine/scene/GameObjectCore.h"
#include "uikit/UI3DFrame.h"
#include "uikit/UIAnimatedImage.h"
#include "uikit/UIColoredButton.h"
#include "uikit/UITextButton.h"
#include "uikit/UITextImage.h"
#include "uikit/UITextSelectButton.h"

namespace {

using engine::Quaternion;
using engine::Rect;
using engine::Vector2;
using engine::Vector3;
using uikit_test::Began;
using uikit_test::Ended;
using uikit_test::MakeMaterial;
using uikit_test::Moved;
using uikit_test::RecordingContainer;
using uikit_test::ScreenTest;

// 64 frames per second, so that game times are exact binary fractions.
class CompositeTest : public ScreenTest {
 protected:
  CompositeTest() : ScreenTest(64) {}
  void SetUp() override {
    ScreenTest::SetUp();
    uikit_test::RegisterTestFont("tf");
  }
  void TearDown() override {
    ScreenTest::TearDown();
    engine::Resources::ClearForTests();
  }
};

TEST_F(CompositeTest, FrameTurnsItsModelWithSidewaysDrags) {
  UI3DFrame frame(Rect(0, 0, 300, 300), Vector3(0, 10000, 5));
  ASSERT_EQ(frame.Controls().size(), 1u);
  EXPECT_FALSE(frame.Visible());
  manager->Add(&frame);

  // Showing, hiding and dragging with no model do nothing to any object.
  frame.Show();
  manager->HandleInput(Began(100, 100));
  manager->HandleInput(Moved(150, 100));
  manager->HandleInput(Ended(150, 100));
  frame.Hide();

  engine::GameObject* model = engine::GameObject::Create("Avatar");
  engine::GameObject* gun = engine::GameObject::Create("Gun", model->transform());
  const Quaternion start = Quaternion::Euler(0, 30, 0);
  model->transform()->SetRotation(start);
  frame.SetModel(model);
  EXPECT_EQ(frame.GetModel(), model);
  EXPECT_EQ(model->transform()->position(), Vector3(0, 10000, 5));
  EXPECT_EQ(model->transform()->rotation(), start);

  frame.Hide();
  EXPECT_FALSE(model->activeSelf());
  EXPECT_FALSE(gun->activeSelf());
  frame.Show();
  EXPECT_TRUE(model->activeSelf());
  EXPECT_TRUE(gun->activeSelf());
  EXPECT_TRUE(frame.DragArea()->Enable());

  // A drag of 10 px to the right turns it by -10 degrees about its own up axis.
  manager->HandleInput(Began(100, 100));
  manager->HandleInput(Moved(110, 100));
  EXPECT_LT(Quaternion::Angle(model->transform()->rotation(), Quaternion::Euler(0, 20, 0)), 0.01f);
  manager->HandleInput(Moved(110, 160));  // vertical: no turn
  EXPECT_LT(Quaternion::Angle(model->transform()->rotation(), Quaternion::Euler(0, 20, 0)), 0.01f);
  manager->HandleInput(Moved(85, 160));
  EXPECT_LT(Quaternion::Angle(model->transform()->rotation(), Quaternion::Euler(0, 45, 0)), 0.01f);
  manager->HandleInput(Ended(85, 160));
  EXPECT_EQ(model->transform()->position(), Vector3(0, 10000, 5));
  EXPECT_TRUE(handler.events.empty());  // the frame reports nothing

  frame.ClearModels();
  EXPECT_EQ(frame.GetModel(), nullptr);
  sim->Frames(1);
  EXPECT_EQ(engine::GameObject::Find("Avatar"), nullptr);
  frame.ClearModels();  // nothing left to destroy
}

TEST_F(CompositeTest, TextButtonCaptionFollowsTheButtonState) {
  UITextButton button;
  auto look = MakeMaterial("btn");
  for (auto state : {UIButtonBase::Normal, UIButtonBase::Pressed, UIButtonBase::Disabled})
    button.SetTexture(state, look, Rect(0, 0, 100, 50));
  button.SetRect(Rect(100, 100, 200, 60));
  button.SetText("tf", "GO", engine::Color::white());
  EXPECT_EQ(button.Text().Rect(), Rect(100, 100, 200, 60));
  EXPECT_EQ(button.Text().AlignStyle(), UIText::center);
  EXPECT_EQ(button.Text().Color(), engine::Color::white());  // until the first draw
  manager->Add(&button);

  auto captionColor = [&] {
    sim->Frames(1);
    return Drawn().back()->Color();
  };
  EXPECT_EQ(Drawn().size(), 0u);
  EXPECT_EQ(captionColor(), Dunmarsh::ColorName::fontColor_orange);
  EXPECT_EQ(Drawn().front()->Material()->name, "btn");  // picture under the caption
  manager->HandleInput(Began(150, 120));
  EXPECT_EQ(captionColor(), Dunmarsh::ColorName::fontColor_yellow);
  manager->HandleInput(Ended(150, 120));
  EXPECT_EQ(captionColor(), Dunmarsh::ColorName::fontColor_orange);
  ASSERT_EQ(handler.events.size(), 1u);
  EXPECT_EQ(handler.events[0].control, &button);  // the button reports as a click button

  button.SetTextColor(engine::Color::red(), engine::Color::green());
  EXPECT_EQ(captionColor(), engine::Color::red());
  // Disabled shows the Disabled picture; the state and so the caption colour stay.
  button.SetEnable(false);
  EXPECT_EQ(captionColor(), engine::Color::red());

  // Moving the button leaves the caption until SetText is called again.
  button.SetRect(Rect(500, 500, 200, 60));
  EXPECT_EQ(button.Text().Rect(), Rect(100, 100, 200, 60));
  button.SetText("STOP");
  EXPECT_EQ(button.Text().GetText(), "STOP");
  EXPECT_EQ(button.Text().Rect(), Rect(100, 100, 200, 60));
}

TEST_F(CompositeTest, TextButtonLaysItsCaptionOutAgainAtEveryDraw) {
  UITextButton button;
  button.SetRect(Rect(100, 100, 200, 60));
  button.SetText("tf", "GO", engine::Color::white());
  manager->Add(&button);
  auto firstGlyph = [&] {
    sim->Frames(1);
    return Drawn().at(1);  // after the button's own (untextured) quad
  };
  const Vector2 size = firstGlyph()->Size();
  ASSERT_EQ(size, Vector2(20, 30));
  // A screen that sets the sprite scale directly sees its captions follow it at the next draw,
  // in Normal as in Pressed.
  ResolutionConstant::R = 0.5f;
  EXPECT_EQ(firstGlyph()->Size(), size * 0.5f);
  manager->HandleInput(Began(150, 120));
  ResolutionConstant::R = 1;
  EXPECT_EQ(firstGlyph()->Size(), size);
  // So do caption settings changed through the caption itself.
  manager->HandleInput(Ended(150, 120));
  const float centred = firstGlyph()->Position().x;
  button.Text().SetAlignStyle(UIText::left);
  EXPECT_LT(firstGlyph()->Position().x, centred);
}

TEST_F(CompositeTest, CaptionedControlsPassQuadsUpAndEventsAsTheirKindSays) {
  RecordingContainer parent;
  UITextButton button;
  UITextSelectButton select;
  UITextImage plate;
  for (UIControl* c : std::vector<UIControl*>{&button, &select, &plate}) parent.Add(c);

  // A button forwards what reaches it as a container unchanged; a plate drops it.
  UIImage stray;
  button.SendEvent(&stray, 7, 1, 2);
  select.SendEvent(&stray, 8, 3, 4);
  plate.SendEvent(&stray, 9, 5, 6);
  ASSERT_EQ(parent.events.size(), 2u);
  EXPECT_EQ(parent.events[0].control, &stray);
  EXPECT_EQ(parent.events[0].command, 7);
  EXPECT_EQ(parent.events[1].command, 8);

  // The plate's image still clicks to its own parent.
  plate.SetRect(Rect(0, 0, 100, 100));
  plate.HandleInput(Began(10, 10));
  plate.HandleInput(Ended(10, 10));
  ASSERT_EQ(parent.events.size(), 3u);
  EXPECT_EQ(parent.events[2].control, &plate);

  // Captions are drawn through the control to its parent, and take no part in touches.
  plate.SetTexture(MakeMaterial("plate"), Rect(0, 0, 100, 100));
  plate.SetText("tf", "AB", engine::Color::white());
  plate.Add(&stray);
  EXPECT_EQ(stray.Parent(), nullptr);  // Add does nothing
  parent.sprites.clear();
  plate.Draw();
  ASSERT_GE(parent.sprites.size(), 3u);
  EXPECT_EQ(parent.sprites[0]->Material()->name, "plate");
  EXPECT_EQ(parent.sprites[1]->Material()->name, "tf_M");

  // A moved plate takes its caption along when the alignment is set again.
  plate.SetRect(Rect(200, 0, 100, 100));
  EXPECT_EQ(plate.Text().Rect(), Rect(0, 0, 100, 100));
  plate.SetTextAlign(UIText::left);
  EXPECT_EQ(plate.Text().Rect(), Rect(200, 0, 100, 100));
  EXPECT_EQ(plate.Text().AlignStyle(), UIText::left);

  // The select button's caption keeps its own colour whatever the state.
  select.SetRect(Rect(0, 200, 100, 50));
  select.SetText("tf", "ON", engine::Color::green());
  select.Set(true);
  parent.sprites.clear();
  select.Draw();
  EXPECT_EQ(parent.sprites.back()->Color(), engine::Color::green());
}

TEST_F(CompositeTest, AnimatedImageAdvancesAtMostOneFramePerDraw) {
  UIAnimatedImage image;
  image.SetRect(Rect(0, 0, 50, 50));
  for (const char* name : {"f0", "f1", "f2"})
    image.AddAnimation(MakeMaterial(name), Rect(0, 0, 32, 32), Vector2(50, 50));
  manager->Add(&image);

  // At 10 frames per second and 64 draws per second a picture lasts 7 draws (> 0.1 s); the
  // first one from game time 0, whatever time the first draw comes at.
  std::vector<std::pair<std::string, int>> runs;
  for (int i = 0; i < 30; ++i) {
    sim->Frames(1);
    ASSERT_EQ(Drawn().size(), 1u);
    const std::string& name = Drawn()[0]->Material()->name;
    if (runs.empty() || runs.back().first != name) runs.push_back({name, 0});
    ++runs.back().second;
  }
  ASSERT_GE(runs.size(), 4u);
  EXPECT_EQ(runs[0].first, "f0");
  EXPECT_EQ(runs[1], (std::pair<std::string, int>{"f1", 7}));
  EXPECT_EQ(runs[2], (std::pair<std::string, int>{"f2", 7}));
  EXPECT_EQ(runs[3].first, "f0");
  EXPECT_EQ(Drawn()[0]->Size(), Vector2(50, 50));
  EXPECT_FALSE(image.Enable());  // once drawn it takes no touches

  UIAnimatedImage empty;  // no frames: draws nothing
  manager->Add(&empty);
  sim->Frames(1);
  EXPECT_EQ(Drawn().size(), 1u);
}

TEST_F(CompositeTest, ColoredButtonPulsesItsNormalAlpha) {
  UIColoredButton button;
  button.SetAnimatedColor(engine::Color(0, 0.5f, 1, 0.3f));
  RecordingContainer parent;
  parent.Add(&button);
  struct Case {
    float time;
    float alpha;
  };
  const Case cases[] = {{0.125f, 0.5f}, {0.25f, 1.0f}, {0.375f, 0.5f}, {0.5f, 0.0f},
                        {0.5625f, 0.25f}};
  for (const Case& c : cases) {
    while (engine::Time::time() < c.time) sim->Frames(1);
    ASSERT_FLOAT_EQ(engine::Time::time(), c.time);
    button.Draw();
    const engine::Color normal = button.GetSprite(UIButtonBase::Normal)->Color();
    EXPECT_NEAR(normal.a, c.alpha, 1e-5) << "at " << c.time;
    EXPECT_EQ(normal.g, 0.5f);
    EXPECT_EQ(button.GetSprite(UIButtonBase::Pressed)->Color(), engine::Color(0, 0.5f, 1, 1));
  }
  ASSERT_EQ(parent.sprites.size(), 5u);
  EXPECT_EQ(parent.sprites[0], button.GetSprite(UIButtonBase::Normal));
}

}  // namespace
