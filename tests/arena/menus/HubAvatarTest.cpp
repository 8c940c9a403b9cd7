/*
 * Checks the hub's avatar panel: what its button and price tag say, what a press does, and what
 * remains once the panel is closed. The tests open the panel through the hub's canvas, then bring
 * an avatar into view by sending the scroller's select event straight to the panel. BuyBtn() acts
 * on the avatar in view and reports an Outcome, while cash, ownership and the current avatar are
 * read back from the shared game state. The view set before a press therefore decides what that
 * press buys or chooses.
 */
#include <gtest/gtest.h>

#include "arena/menus/AvatarUI.h"
#include "tests/arena/menus/HubFixture.h"

namespace {

using hub_test::HubTest;
using Dunmarsh::AvatarState;
using Dunmarsh::AvatarType;
using Outcome = AvatarUI::Outcome;

// The list runs EnegyArmor (entry 0) down to the Human (entry 7); the Plumber, entry 6, costs
// 15,000 and the EnegyArmor 150,000.
class HubAvatarTest : public HubTest {
 protected:
  void Open(int videos = 0) {
    OpenHub(960, 640, videos);
    Click("Canvas/CharacterBtn");
    ASSERT_TRUE(Avatars()->Visible());
  }
  AvatarUI* Avatars() { return Panel<AvatarUI>(MenuName::AVATAR); }
  // The entry number travels as the event's float argument, so no drag has to be simulated.
  void View(int entry) {
    Avatars()->HandleEvent(&Avatars()->AvatarScroller(), UIImageScroller::ScrollSelect, static_cast<float>(entry), 0);
  }
};

TEST_F(HubAvatarTest, CaptionsAndPriceTagFollowTheAvatarOnView) {
  Open();
  EXPECT_EQ(Avatars()->AvatarScroller().GetSelection(), 7);
  EXPECT_EQ(Caption("BuyBtn"), "已选择");
  EXPECT_FALSE(On("Cost_Img"));
  struct Case {
    int entry;
    const char* caption;
    bool tag;
    const char* price;
  };
  for (const Case& c : {Case{6, "获取", true, "$ -15000"}, Case{0, "获取", true, "$ -150000"},
                        Case{7, "已选择", false, nullptr}}) {
    View(c.entry);
    EXPECT_EQ(Caption("BuyBtn"), c.caption) << c.entry;
    EXPECT_EQ(On("Cost_Img"), c.tag) << c.entry;
    if (c.price) {
      EXPECT_EQ(Caption("Cost_Img"), c.price);
    }
  }
  // The model previews the avatar on view, owned or not.
  View(0);
  // The model is looked up after a frame has run; its name carries the "(Clone)" of an
  // instantiated prefab.
  sim->Frames(1);
  ASSERT_NE(Avatars()->AvatarFrame().GetModel(), nullptr);
  EXPECT_EQ(Avatars()->AvatarFrame().GetModel()->name, "EnegyArmor(Clone)");
  // The buy badges mark the seven for sale.
  EXPECT_TRUE(Avatars()->AvatarScroller().OverlayImage(6)->Visible());
  EXPECT_FALSE(Avatars()->AvatarScroller().OverlayImage(7)->Visible());
}

TEST_F(HubAvatarTest, APurchaseOwnsTheAvatarAndASecondPressChoosesIt) {
  Open();
  // SetCash adds the difference to a new game's 5,000, here 15,000. Paying 15,000 for entry 6 then
  // leaves 5,000 again.
  SetCash(20000);
  View(6);
  EXPECT_EQ(Avatars()->BuyBtn(), Outcome::Bought);
  EXPECT_EQ(State().GetCash(), 5000);
  EXPECT_EQ(State().GetAvatarData(AvatarType::Plumber), AvatarState::Avaliable);
  EXPECT_EQ(Caption("BuyBtn"), "选择");
  EXPECT_FALSE(On("Cost_Img"));
  EXPECT_FALSE(Avatars()->AvatarScroller().OverlayImage(6)->Visible());
  // Buying leaves the current avatar as it was; the second press is what switches it.
  EXPECT_EQ(State().GetAvatar(), AvatarType::Human);
  EXPECT_EQ(Avatars()->BuyBtn(), Outcome::Chosen);
  EXPECT_EQ(Caption("BuyBtn"), "已选择");
  EXPECT_EQ(State().GetAvatar(), AvatarType::Plumber);
  // The return hides the panel's canvas, restores the main page's and saves the choice.
  Click("ArenaMenuUI/Avatars/ReturnButton");
  EXPECT_FALSE(On("BuyBtn"));
  EXPECT_FALSE(On("Cost_Img"));
  EXPECT_TRUE(On("CharacterBtn"));
  EXPECT_TRUE(SaveExists());
  // Opened again, the current avatar is on view.
  Click("Canvas/CharacterBtn");
  EXPECT_EQ(Avatars()->CurrentSelectionIndex(), 6);
  EXPECT_EQ(Caption("BuyBtn"), "已选择");
}

TEST_F(HubAvatarTest, ShortOfCashTheButtonAsksForAVideoOrSaysSo) {
  Open(1);
  View(6);
  EXPECT_EQ(Avatars()->BuyBtn(), Outcome::VideoRequested);
  EXPECT_EQ(VideosAsked(), std::vector<int>{6});
  EXPECT_EQ(State().GetAvatarData(AvatarType::Plumber), AvatarState::ToBuy);
  EXPECT_EQ(Caption("BuyBtn"), "获取");
  EXPECT_FALSE(On("DialogBtn"));
  // The flag decides where a shortage leads: at 1 the press asked the host for a video, at 0 it
  // opens the dialog. Neither way touches the 5,000 in cash, which is 10,000 short of the price.
  GlobalValue::SetVideoAppear(0);
  EXPECT_EQ(Avatars()->BuyBtn(), Outcome::ShortOfCash);
  EXPECT_TRUE(On("DialogBtn"));
  EXPECT_EQ(Text("DialogBtn/Dialog_txt"), "金币不足！");
  EXPECT_EQ(State().GetCash(), 5000);
}

TEST_F(HubAvatarTest, AHumanNotOwnedInASaveCostsNothingAndBuysForFree) {
  Open();
  // The tag appears because the avatar is not owned, even at a price of zero, and 5,000 less 0
  // stays 5,000.
  State().SetAvatarData(AvatarType::Human, AvatarState::ToBuy);
  View(7);
  EXPECT_EQ(Caption("Cost_Img"), "$ -0");
  EXPECT_EQ(Avatars()->BuyBtn(), Outcome::Bought);
  EXPECT_EQ(State().GetCash(), 5000);
  // One nobody can buy does nothing.
  State().SetAvatarData(AvatarType::Nerd, AvatarState::NotAvaliable);
  View(5);
  EXPECT_EQ(Avatars()->BuyBtn(), Outcome::Nothing);
}

}  // namespace
