// Screens built from XML descriptions: the controls they list, with their looks and flags, the
// tweens applied to them, and descriptions with faults.
#include <gtest/gtest.h>

#include <string>

#include "UikitTestSupport.h"
#include "engine/assets/Resources.h"
#include "uikit/UIClickButton.h"
#include "uikit/UIHelper.h"
#include "uikit/UIImage.h"
#include "uikit/UIPushButton.h"
#include "uikit/UISelectButton.h"
#include "uikit/UIText.h"

namespace {

using engine::LogLevel;
using engine::Rect;
using engine::Vector2;

// Builds whole screens from XML text and checks the controls, tweens and log lines that result.
// Load registers the text as an asset, creates a UIHelper that points to it and runs one frame;
// after that the controls can be reached by id through the helper and in order through the
// manager. The building, animation and removal tests share kScreen, while the tests of faults
// bring their own text. Names in the XML are joined to the helper's path prefixes, so the
// resources registered in SetUp have to match the joined names.
constexpr float kPi = 3.1415927f;

// Several oddities here are deliberate input: spaces inside a rect, a button type in the wrong
// case, one-character values that are ignored, a second Texture, and white space around the text.
// Control ids and animation ids are counted separately, so both may use 1.
const char* kScreen = R"(<Screen>
  <UIElem>
    <UIButton id="1" rect=" 10, 20, 100, 50 " type="click" enable="no">
      <Normal rect="0,0,100,50" material="Buttons"/>
      <Press rect="0,50,100,50" material="Buttons"/>
      <Disable rect="0,100,100,50" material="Buttons"/>
      <Hover rect="0,150,20,20" material="Buttons"/>
    </UIButton>
    <UIButton id="2" rect="200,20,80,40" type="push" enable="1" visible="false"/>
    <UIButton id="3" rect="300,20,80,40" type="select"/>
    <UIButton id="4" rect="400,20,80,40" type="Click"/>
    <Unknown id="9"/>
    <!-- a comment -->
    <UIImage id="5" rect="0,300,64,32">
      <Texture rect="10,10,64,32" material="Dialog"/>
      <Texture rect="0,0,1,1" material="Buttons"/>
    </UIImage>
    <UIText id="6" rect="100,400,300,60" chargap="5" linegap="04" align="center"
            font="f" color="255,0,0,255" autoline="false">
      Hello world 	
    </UIText>
  </UIElem>
  <Other/>
  <UIAnimation>
    <Animation id="1" control_id="5, 6">
      <Translate time="1.0" offset="100, 0"/>
      <Rotate time="1" angle="90"/>
    </Animation>
    <Animation id="2" control_id="1">
      <Translate time="0.5"/>
    </Animation>
    <Animation id="3" control_id="2">
      <Translate time="0.5" offset="0,30" restore="true"/>
      <Rotate time="0.5" angle="180"/>
    </Animation>
  </UIAnimation>
</Screen>)";

// A started screen whose UIHelper reads the description registered as "ui/screen".
class UIHelperTest : public uikit_test::ScreenTest {
 protected:
  void SetUp() override {
    // The base class comes first because it provides the simulation and manager that Load works
    // with.
    ScreenTest::SetUp();
    // Material names are built as path, name and "_M": "Buttons" in the XML with the path "ui/"
    // becomes this one.
    engine::Resources::Register(uikit_test::MakeMaterial("ui/Buttons_M"));
    engine::Resources::Register(uikit_test::MakeMaterial("ui/Dialog_M"));
    uikit_test::RegisterTestFont("fonts/f");
  }
  void TearDown() override {
    engine::Resources::ClearForTests();
    ScreenTest::TearDown();
  }
  UIHelper* Load(const std::string& text) {
    auto asset = std::make_shared<engine::TextAsset>();
    asset->name = "ui/screen";
    asset->text = text;
    engine::Resources::Register(asset);
    UIHelper* helper = nullptr;
    // The fields are filled in the same Author call that adds the component, so they are set
    // before the helper reads its description.
    sim->Author([&] {
      helper = engine::GameObject::Create("Helper")->AddComponent<UIHelper>();
      helper->m_ui_cfgxml = "ui/screen";
      helper->m_ui_material_path = "ui/";
      helper->m_font_path = "fonts/";
      helper->m_UIManagerRef = manager;
    });
    // The controls are built during this frame; before it the helper has none to give.
    sim->Frames(1);
    return helper;
  }
};

TEST_F(UIHelperTest, BuildsTheListedControlsInOrder) {
  UIHelper* helper = Load(kScreen);
  ASSERT_EQ(manager->Controls().size(), 5u);  // "Click" and the unknown element are skipped
  EXPECT_EQ(helper->GetControl(4), nullptr);

  auto* click = dynamic_cast<UIClickButton*>(helper->GetControl(1));
  ASSERT_NE(click, nullptr);
  EXPECT_EQ(manager->Controls()[0], click);
  EXPECT_EQ(click->Id(), 1);
  EXPECT_EQ(click->Rect(), Rect(10, 20, 100, 50));
  EXPECT_FALSE(click->Enable());  // any other text of two characters or more is false
  EXPECT_TRUE(click->Visible());
  // Looks 0, 1 and 2 are Normal, Press and Disable, whose texture rectangles lie 50 pixels apart.
  // All three share the control's size and its centre, (10 + 100 / 2, 20 + 50 / 2) = (60, 45).
  for (int s = 0; s < 3; ++s) {
    EXPECT_EQ(click->GetSprite(s)->Material()->name, "ui/Buttons_M");
    EXPECT_EQ(click->GetSprite(s)->TextureRect(), Rect(0, 50.0f * s, 100, 50));
    EXPECT_EQ(click->GetSprite(s)->Size(), Vector2(100, 50));
    EXPECT_EQ(click->GetSprite(s)->Position(), Vector2(60, 45));
  }
  // The hover look is held apart from the three numbered ones and keeps its own texture rectangle.
  ASSERT_NE(click->HoverSprite(), nullptr);
  EXPECT_EQ(click->HoverSprite()->TextureRect(), Rect(0, 150, 20, 20));

  auto* push = dynamic_cast<UIPushButton*>(helper->GetControl(2));
  ASSERT_NE(push, nullptr);
  EXPECT_TRUE(push->Enable());  // "1" is too short to count
  EXPECT_FALSE(push->Visible());
  EXPECT_NE(dynamic_cast<UISelectButton*>(helper->GetControl(3)), nullptr);

  auto* image = dynamic_cast<UIImage*>(helper->GetControl(5));
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->GetSprite(0)->Material()->name, "ui/Dialog_M");  // only the first Texture
  // The centre of the rectangle: 0 + 64 / 2 = 32 and 300 + 32 / 2 = 316.
  EXPECT_EQ(image->GetSprite(0)->Position(), Vector2(32, 316));

  auto* text = dynamic_cast<UIText*>(helper->GetControl(6));
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->GetText(), "Hello world");
  EXPECT_EQ(text->CharacterSpacing(), 1);  // "5" is one character: ignored
  // "04" has two characters and therefore counts, unlike the "5" given for the character gap.
  EXPECT_EQ(text->LineSpacing(), 4);
  EXPECT_EQ(text->AlignStyle(), UIText::center);
  EXPECT_FALSE(text->AutoLine());
  EXPECT_EQ(text->Color(), engine::Color(1, 0, 0, 1));
  EXPECT_TRUE(text->Clip());
  EXPECT_EQ(text->ClipRect(), Rect(100, 400, 300, 60));
  // One quad for each character of "Hello world". With wrapping off no blank is added, and the
  // white space around the text in the XML is gone.
  EXPECT_EQ(text->SpriteCount(), 11);
}

TEST_F(UIHelperTest, AnimationsMoveAndTurnTheirControls) {
  UIHelper* helper = Load(kScreen);
  auto* image = dynamic_cast<UIImage*>(helper->GetControl(5));
  auto* text = dynamic_cast<UIText*>(helper->GetControl(6));
  ASSERT_TRUE(image && text);
  UIAnimations* a = helper->GetAnimation(1);
  ASSERT_NE(a, nullptr);
  EXPECT_TRUE(a->translate_have && a->rotate_have);
  // The XML gives degrees and the tween keeps radians: 90 becomes pi / 2.
  EXPECT_NEAR(a->rotate_angle, kPi / 2, 1e-6f);
  ASSERT_EQ(a->control_data.size(), 2u);
  EXPECT_EQ(helper->GetAnimation(2)->translate_offset, Vector2(0, 0));  // no offset given

  helper->StartAnimation(1);
  // Half of the one-second tween: 100 x 0.5 = 50 pixels and half of the quarter turn. The
  // tolerances leave room for about a frame.
  sim->Seconds(0.5);
  EXPECT_NEAR(image->Rect().x, 50, 1.0f);
  EXPECT_NEAR(image->GetRotation(), kPi / 4, 0.03f);
  // Runs well past the duration, so the tween has ended and the values are the exact end values,
  // not ones close to them.
  sim->Seconds(1.0);
  EXPECT_FALSE(a->IsRuning());
  EXPECT_EQ(image->Rect(), Rect(100, 300, 64, 32));
  EXPECT_NEAR(image->GetRotation(), kPi / 2, 1e-6f);
  EXPECT_EQ(text->Rect(), Rect(200, 400, 300, 60));
  // The clip rectangle has to travel with the text, or the moved characters would be cut against
  // the old place.
  EXPECT_EQ(text->ClipRect(), Rect(200, 400, 300, 60));
  for (int i = 0; i < text->SpriteCount(); ++i)
    EXPECT_EQ(text->GetSprite(i)->Rotation(), 0);  // texts do not turn

  // Started again, it moves on from where the controls were left.
  helper->StartAnimation(1);
  sim->Seconds(1.5);
  EXPECT_EQ(image->Rect(), Rect(200, 300, 64, 32));

  // A button moves with its three looks, turns, and with restore jumps back.
  auto* push = dynamic_cast<UIPushButton*>(helper->GetControl(2));
  helper->StartAnimation(3);
  // Just the duration of the tween. The jump back comes only when the elapsed time is beyond it,
  // so the button still stands at the full offset: y is 20 + 30 = 50, and its sprites are centred
  // at 50 + 20 = 70.
  sim->Seconds(0.5);
  EXPECT_NEAR(push->Rect().y, 50, 1.0f);
  EXPECT_NEAR(push->GetSprite(2)->Position().y, 70, 1.0f);
  sim->Seconds(0.5);
  EXPECT_EQ(push->Rect(), Rect(200, 20, 80, 40));
  EXPECT_EQ(push->GetSprite(0)->Position(), Vector2(240, 40));
  // Only the Translate has restore set, so the half turn stays although the button is back in its
  // place.
  for (int s = 0; s < 3; ++s) EXPECT_NEAR(push->GetSprite(s)->Rotation(), kPi, 1e-6f);

  engine::LogCapture log;
  // An unknown animation id is only a warning, and nothing is started.
  helper->StartAnimation(42);
  EXPECT_TRUE(log.Contains("no animation 42", LogLevel::Warning));
}

TEST_F(UIHelperTest, ABadElementIsSkippedWithAnErrorAndTheRestIsBuilt) {
  // Each element but the first and last image has one fault or repeats an id. They are mixed in
  // with good ones to show that a fault ends the work on its own element and not on the rest.
  const char* text = R"(<S><UIElem>
      <UIImage id="1" rect="0,0,10,10"/>
      <UIImage id="2" rect="0,0,10"/>
      <UIImage id="x" rect="0,0,10,10"/>
      <UIImage id="1" rect="5,5,10,10"/>
      <UIButton id="3" rect="0,0,10,10" type="click"><Normal rect="0,0,a,1" material="M"/></UIButton>
      <UIText id="4" rect="0,0,10,10" font="f" color="255,0,0"/>
      <UIText id="5" rect="0,0,10,10" font="f" align="middle"/>
      <UIText id="6" rect="0,0,10,10"/>
      <UIImage id="7" rect="0,0,10,10"><Texture rect="0,0,4,4" material="Missing"/></UIImage>
    </UIElem>
    <UIAnimation>
      <Animation id="1" control_id="1, 99"><Translate time="1"/></Animation>
      <Animation id="2" control_id="1"><Translate time="soon"/></Animation>
      <Animation id="1" control_id="1"><Translate time="1"/></Animation>
      <Animation id="3" control_id="1"><Rotate time="1"/></Animation>
    </UIAnimation></S>)";
  UIHelper* helper = Load(text);
  // The simulation's own log is read because the messages appear while Load is running.
  const engine::LogCapture& log = sim->log();
  ASSERT_EQ(manager->Controls().size(), 2u);
  EXPECT_EQ(helper->GetControl(1)->Rect(), Rect(0, 0, 10, 10));  // the first of the id stays
  // A missing material does not cost the control its place: it is logged and the image is built
  // without one. A malformed attribute, in contrast, drops the whole element, as with button 3.
  EXPECT_EQ(dynamic_cast<UIImage*>(helper->GetControl(7))->GetSprite(0)->Material(), nullptr);
  EXPECT_TRUE(log.Contains("load material error: ui/Missing_M"));
  // Each entry is only the part of the message that identifies the element and its fault, so the
  // wording after it may vary.
  for (const char* what : {"UIImage id \"2\" skipped: \"rect\" is not four whole numbers",
                           "UIImage id \"x\" skipped: \"id\" is not a whole number",
                           "UIImage id \"1\" skipped: a control with id 1 exists",
                           "UIButton id \"3\" skipped: \"Normal\": \"rect\"",
                           "UIText id \"4\" skipped: \"color\"",
                           "UIText id \"5\" skipped: \"align\"",
                           "UIText id \"6\" skipped: no \"font\"",
                           "Animation id \"2\" skipped: \"Translate\": \"time\"",
                           "Animation id \"1\" skipped: an animation with id 1 exists",
                           "Animation id \"3\" skipped: \"Rotate\": \"angle\""})
    EXPECT_TRUE(log.Contains(what, LogLevel::Error)) << what;
  EXPECT_TRUE(log.Contains("animation 1 names no control 99", LogLevel::Warning));
  ASSERT_NE(helper->GetAnimation(1), nullptr);
  // The unknown control 99 is left out with a warning and the animation keeps control 1. The later
  // animation with the same id does not replace it.
  EXPECT_EQ(helper->GetAnimation(1)->control_data.size(), 1u);
  EXPECT_EQ(helper->GetAnimation(2), nullptr);
  // A Rotate needs its angle, while a Translate without an offset is accepted and moves by (0, 0).
  EXPECT_EQ(helper->GetAnimation(3), nullptr);
}

TEST_F(UIHelperTest, AMissingOrBrokenDescriptionBuildsNothing) {
  // The text breaks off inside a closing tag. The image before it is complete, but still not
  // built: the description must parse as a whole before any control is made.
  Load("<S><UIElem><UIImage id=\"1\" rect=\"0,0,1,1\"/></UIElem");
  EXPECT_TRUE(manager->Controls().empty());
  // The match stops at "(line" so that the test does not depend on the reported line number.
  EXPECT_TRUE(sim->log().Contains("UIHelper \"ui/screen\": not a valid description (line",
                                  LogLevel::Error));

  UIHelper* helper = nullptr;
  sim->Author([&] {
    helper = engine::GameObject::Create("Other")->AddComponent<UIHelper>();
    // No asset has this name, which gives a different message from a text that exists but cannot
    // be parsed.
    helper->m_ui_cfgxml = "ui/none";
    helper->m_UIManagerRef = manager;
  });
  sim->Frames(1);
  EXPECT_TRUE(manager->Controls().empty());
  EXPECT_TRUE(sim->log().Contains("UIHelper \"ui/none\": no such screen description",
                                  LogLevel::Error));
}

TEST_F(UIHelperTest, ControlsLeaveTheManagerWithTheirHelper) {
  UIHelper* helper = Load(kScreen);
  ASSERT_FALSE(manager->Controls().empty());
  // Destroying the object that carries the helper must also take its controls out of the manager's
  // list, or the next draw would reach controls that are gone.
  engine::Destroy(helper->gameObject());
  sim->Frames(2);  // the manager draws after the helper is gone
  EXPECT_TRUE(manager->Controls().empty());
}

}  // namespace
