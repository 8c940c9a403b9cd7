/*
 * Checks the loading panel's text and the two prompt dialogs apart from the hub itself. SetUp
 * enters the start menu, resets the game state and creates both dialogs there, so the tests can
 * reach them through GetInstance(). The loading panel is built directly in its test, since its
 * text depends on the first-game flag at the time of construction.
 */
#include <gtest/gtest.h>

#include <string>

#include "arena/core/AvatarInfo.h"
#include "arena/menus/LoadingPanel.h"
#include "arena/menus/ReviewDialogUI.h"
#include "arena/menus/TopDialogUI.h"
#include "tests/arena/menus/FrontFixture.h"

namespace {

using front_test::FrontTest;

class HubPromptsTest : public FrontTest {
 protected:
  // The hub's two prompt screens, each on its own object, in a scene that holds the registry.
  void SetUp() override {
    FrontTest::SetUp();
    Enter("StartMenuUI");
    State().ClearState();
    State().InitWeapons();
    sim->Author([] {
      engine::GameObject::Create("ReviewDialogUI")->AddComponent<ReviewDialogUI>();
      engine::GameObject::Create("TopDialogUI")->AddComponent<TopDialogUI>();
    });
    // One frame runs on the new objects before a test uses them.
    sim->Frames(1);
  }
};

TEST_F(HubPromptsTest, TheLoadingPanelTellsTheStoryOnAFirstGameAndATipOtherwiseAndDrawsNothing) {
  LoadingPanel story;
  EXPECT_EQ(story.LoadingText().GetText(), "LOADING...");
  EXPECT_EQ(story.Desc().GetText(), LoadingPanel::kStory);
  // The flag changes between the two constructions: the first panel was built for a first game,
  // the second for a later one.
  State().SetFirstTimeGame(false);
  LoadingPanel tip;
  bool known = false;
  // Which tip comes up is left open, so a match with any entry of the list will do.
  for (const char* t : Dunmarsh::AvatarInfo::TIPS_INO) known = known || tip.Desc().GetText() == t;
  EXPECT_TRUE(known) << tip.Desc().GetText();
  tip.Show();
  EXPECT_TRUE(tip.Visible());
  EXPECT_TRUE(tip.Controls().empty());
}

TEST_F(HubPromptsTest, AReviewYesAddsAThousandToTheScoreAndSavesAtOnce) {
  ReviewDialogUI* review = ReviewDialogUI::GetInstance();
  ASSERT_NE(review, nullptr);
  EXPECT_FALSE(review->IsVisible());
  review->ShowDialog();
  EXPECT_TRUE(review->IsVisible());
  int score = State().GetScore();
  // With no save beforehand, the one found after Yes() must come from it.
  ASSERT_FALSE(SaveExists());
  review->Yes();
  EXPECT_EQ(State().GetScore(), score + 1000);
  EXPECT_TRUE(SaveExists());
  EXPECT_FALSE(review->IsVisible());
}

TEST_F(HubPromptsTest, TheTopDialogClosesByItsCloseButtonAndNotByItsBackground) {
  TopDialogUI* top = TopDialogUI::GetInstance();
  ASSERT_NE(top, nullptr);
  top->ShowDialog();
  const engine::Rect& bg = top->Dialog()->BackgroundImage()->Rect();
  // The tap is scripted for the next frame at the centre of the background; three frames give it
  // time to act.
  ASSERT_TRUE(sim->Script(sim->At(sim->frame() + 1) + "tap " + std::to_string(bg.x + bg.width / 2) + " " +
                          std::to_string(bg.y + bg.height / 2)));
  sim->Frames(3);
  EXPECT_TRUE(top->Dialog()->Visible());
  const engine::Rect& close = top->Dialog()->CloseButton()->Rect();
  // Ten units in from the button's corner, so the tap lands inside it.
  ASSERT_TRUE(sim->Script(sim->At(sim->frame() + 1) + "tap " + std::to_string(close.x + 10) + " " +
                          std::to_string(close.y + 10)));
  sim->Frames(3);
  EXPECT_FALSE(top->Dialog()->Visible());
}

}  // namespace
