// Dialogs on a running screen: tap to dismiss, the close button of a yes-or-no dialog, the
// backdrop that keeps touches from the controls beneath, and the arena's standard layout.
#include <gtest/gtest.h>

#include "UikitTestSupport.h"
#include "arena/core/ColorName.h"
#include "uikit/GameDialog.h"
#include "uikit/UIClickButton.h"
#include "uikit/UIDialog.h"

namespace {

using engine::Rect;
using engine::Vector2;
using uikit_test::Began;
using uikit_test::Ended;
using uikit_test::MakeMaterial;
using uikit_test::ScreenTest;

// Records the outcomes, and whether the dialog was still shown when each arrived.
class Outcomes : public UIDialogEventHandler {
 public:
  explicit Outcomes(const UIDialog* dialog = nullptr) : dialog_(dialog) {}
  int yes = 0, no = 0;
  bool shownAtLastOutcome = false;
  void Yes() override { ++yes; Note(); }
  void No() override { ++no; Note(); }

 private:
  void Note() { shownAtLastOutcome = dialog_ && dialog_->Visible(); }
  const UIDialog* dialog_;
};

class DialogTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    engine::Resources::Register(MakeMaterial("Dialog", 1024, 512));
    engine::Resources::Register(MakeMaterial("Buttons", 512, 512));
    uikit_test::RegisterTestFont("font2");
  }
  void TearDown() override {
    ScreenTest::TearDown();
    engine::Resources::ClearForTests();
  }
  // A button on the screen below the dialog, added first so that it lies beneath.
  UIClickButton& Beneath(Rect rect) {
    beneath.SetRect(rect);
    manager->Add(&beneath);
    return beneath;
  }
  void Tap(Vector2 down, Vector2 up) {
    manager->HandleInput(Began(down.x, down.y));
    manager->HandleInput(Ended(up.x, up.y));
  }
  UIClickButton beneath;
};

// The picture of a GameDialog spans (673, 387)-(1247, 693) on a 960 x 640 screen.
constexpr Vector2 kOnPicture(900, 500);
constexpr Vector2 kOffPicture(100, 100);

TEST_F(DialogTest, TapToDismissHidesThenSaysYes) {
  Beneath(Rect(50, 50, 100, 100));
  GameDialog dialog(UIDialog::TAP_TO_DISMISS);
  Outcomes outcomes(&dialog);
  dialog.SetDialogEventHandler(&outcomes);
  manager->Add(&dialog);
  dialog.Show();

  // Outside the picture: the backdrop swallows the touch, nothing is reported.
  Tap(kOffPicture, kOffPicture);
  EXPECT_EQ(outcomes.yes, 0);
  EXPECT_TRUE(dialog.Visible());
  EXPECT_TRUE(handler.events.empty()) << "the button beneath was clicked";

  Tap(kOnPicture, kOnPicture);
  EXPECT_EQ(outcomes.yes, 1);
  EXPECT_EQ(outcomes.no, 0);
  EXPECT_FALSE(outcomes.shownAtLastOutcome);  // hidden before Yes
  EXPECT_FALSE(dialog.Visible());
  EXPECT_FALSE(dialog.Enable());
  EXPECT_TRUE(handler.events.empty());  // the dialog reports only to its own receiver

  // Once hidden the screen beneath takes touches again.
  Tap(kOffPicture, kOffPicture);
  EXPECT_EQ(handler.events.size(), 1u);

  // A press that begins outside the picture and ends inside it dismisses as well.
  dialog.Show();
  Tap(kOffPicture, kOnPicture);
  EXPECT_EQ(outcomes.yes, 2);
  EXPECT_FALSE(dialog.Visible());
}

TEST_F(DialogTest, YesOrNoAnswersOnlyThroughItsCloseButton) {
  Beneath(Rect(680, 395, 100, 100));  // under the close button
  GameDialog dialog(UIDialog::YES_OR_NO);
  Outcomes outcomes(&dialog);
  dialog.SetDialogEventHandler(&outcomes);
  manager->Add(&dialog);
  dialog.Show();
  ASSERT_NE(dialog.CloseButton(), nullptr);
  EXPECT_EQ(dialog.TipText(), nullptr);

  // With no close button placed nothing on the dialog answers, and nothing beneath is reached.
  EXPECT_EQ(dialog.CloseButton()->Rect(), Rect());
  Tap(kOnPicture, kOnPicture);
  Tap({700, 420}, {700, 420});
  EXPECT_EQ(outcomes.yes + outcomes.no, 0);
  EXPECT_TRUE(handler.events.empty());

  auto buttons = UIResourceMgr::GetInstance().GetMaterial("Buttons");
  dialog.SetCloseButtonTexture(buttons, Rect(0, 0, 60, 50), Rect(60, 0, 60, 50));
  dialog.SetCloseButtonOffset({20, 20}, {60, 50});
  EXPECT_EQ(dialog.CloseButton()->Rect(), Rect(693, 407, 60, 50));

  Tap(kOnPicture, kOnPicture);  // the picture does nothing in this mode
  EXPECT_EQ(outcomes.yes + outcomes.no, 0);
  EXPECT_TRUE(dialog.Visible());

  Tap({700, 420}, {700, 420});
  EXPECT_EQ(outcomes.no, 1);
  EXPECT_EQ(outcomes.yes, 0);
  EXPECT_TRUE(outcomes.shownAtLastOutcome);
  EXPECT_TRUE(dialog.Visible());  // the receiver hides it when it wants to
  EXPECT_TRUE(handler.events.empty());
}

TEST_F(DialogTest, GameDialogLayoutAtBothSpriteScales) {
  struct Case {
    int width, height;
    Rect picture, atlas, message, tip;
  };
  const Case cases[] = {
      {960, 640, Rect(673, 387, 574, 306), Rect(0, 0, 574, 306), Rect(753, 457, 474, 216),
       Rect(853, 127, 574, 306)},
      {480, 320, Rect(336.5f, 193.5f, 287, 153), Rect(0, 0, 287, 153),
       Rect(376.5f, 228.5f, 237, 108), Rect(426.5f, 63.5f, 287, 153)},
  };
  for (const Case& c : cases) {
    uikit_test::ResetToolkit();
    engine::Screen::SetSize(c.width, c.height);
    GameDialog dialog(UIDialog::TAP_TO_DISMISS);
    EXPECT_FALSE(dialog.Visible());
    EXPECT_FALSE(dialog.Enable());
    EXPECT_EQ(dialog.BackgroundImage()->Rect(), c.picture) << c.width;
    EXPECT_EQ(dialog.BackgroundImage()->GetSprite(0)->TextureRect(), c.atlas) << c.width;
    EXPECT_EQ(dialog.BackgroundImage()->GetSprite(0)->Size(), c.atlas.size()) << c.width;
    EXPECT_EQ(dialog.Text()->Rect(), c.message) << c.width;
    EXPECT_EQ(dialog.TipText()->Rect(), c.tip) << c.width;
    EXPECT_EQ(dialog.Block()->Rect(), Rect(0, 0, c.width, c.height));
    EXPECT_EQ(dialog.TipText()->GetText(), "TAP TO DISMISS");
    EXPECT_EQ(dialog.TipText()->Color(), Dunmarsh::ColorName::fontColor_darkorange);
    ASSERT_NE(dialog.TipText()->GetFont(), nullptr);

    const auto& children = dialog.Controls();
    ASSERT_EQ(children.size(), 4u);
    EXPECT_EQ(children[0], dialog.Block());
    EXPECT_EQ(children[1], dialog.BackgroundImage());
    EXPECT_EQ(children[2], dialog.Text());
    EXPECT_EQ(children[3], dialog.TipText());
  }
  // Both atlases come from the material cache, "Buttons" only for the ignored setters.
  GameDialog yesNo(UIDialog::YES_OR_NO);
  EXPECT_NE(UIResourceMgr::GetInstance().GetMaterial("Buttons"), nullptr);
  EXPECT_EQ(yesNo.Text()->Color(), Dunmarsh::ColorName::fontColor_darkorange);
  EXPECT_EQ(yesNo.Text()->GetText(), "");
}

TEST_F(DialogTest, TextSettersBackdropAndCallerErrors) {
  UIDialog dialog(UIDialog::YES_OR_NO);
  dialog.SetBackgroundTexture(MakeMaterial("Pic"), Rect(0, 0, 200, 100), Rect(100, 100, 200, 100));
  dialog.SetText("font2", "first", engine::Color::red());
  auto font = dialog.Text()->GetFont();
  dialog.SetText("second");
  EXPECT_EQ(dialog.Text()->GetText(), "second");
  EXPECT_EQ(dialog.Text()->Color(), engine::Color::red());
  EXPECT_EQ(dialog.Text()->GetFont(), font);
  dialog.SetTextAreaOffset(Rect(10, 20, -30, -40));
  EXPECT_EQ(dialog.Text()->Rect(), Rect(110, 120, 170, 60));

  // The backdrop keeps the screen of the moment it was built.
  engine::Screen::SetSize(1024, 768);
  EXPECT_EQ(dialog.Block()->Rect(), Rect(0, 0, 960, 640));

  // A setter for the part the mode lacks is a caller error: logged, nothing else happens.
  engine::LogCapture log;
  dialog.SetTipText("font2", "tip", engine::Color::red());
  dialog.SetTipTextOffset(Rect(1, 1, 1, 1));
  UIDialog tap(UIDialog::TAP_TO_DISMISS);
  tap.SetCloseButtonOffset({1, 1}, {1, 1});
  tap.SetCloseButtonTexture(MakeMaterial("X"), Rect(), Rect());
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 4);

  // The yes and no setters are accepted and change nothing.
  dialog.SetButtonTexture(MakeMaterial("B"), Rect(0, 0, 1, 1), Rect(0, 0, 1, 1), {1, 1});
  dialog.SetYesButtonText("font2", "YES", engine::Color::red());
  dialog.SetNoButtonOffset({5, 5}, {5, 5});
  dialog.DisableNoButton();
  EXPECT_EQ(dialog.Controls().size(), 4u);
  EXPECT_EQ(dialog.CloseButton()->Rect(), Rect());
}

TEST_F(DialogTest, DismissWithoutReceiverStillHides) {
  GameDialog dialog(UIDialog::TAP_TO_DISMISS);
  manager->Add(&dialog);
  dialog.Show();
  Tap(kOnPicture, kOnPicture);
  EXPECT_FALSE(dialog.Visible());
}

TEST_F(DialogTest, DrawsPictureUnderItsTexts) {
  GameDialog dialog(UIDialog::TAP_TO_DISMISS);
  dialog.SetText("font2", "HI", engine::Color::white());
  manager->Add(&dialog);
  sim->Frames(1);
  EXPECT_TRUE(Drawn().empty());
  dialog.Show();
  sim->Frames(1);
  auto drawn = Drawn();
  const int message = dialog.Text()->SpriteCount(), tip = dialog.TipText()->SpriteCount();
  EXPECT_GE(message, 2);
  EXPECT_GE(tip, 14);
  ASSERT_EQ(drawn.size(), static_cast<size_t>(1 + message + tip));
  EXPECT_EQ(drawn[0]->Material()->name, "Dialog");
  for (size_t i = 1; i < drawn.size(); ++i) EXPECT_EQ(drawn[i]->Material()->name, "font2_M");
  EXPECT_EQ(drawn[1]->Color(), engine::Color::white());
  EXPECT_EQ(drawn.back()->Color(), Dunmarsh::ColorName::fontColor_darkorange);
}

}  // namespace
