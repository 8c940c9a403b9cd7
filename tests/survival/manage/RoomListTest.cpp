// The room list of internet matches and the connection settings.
#include "engine/ui/Text.h"
#include "survival/manage/ConnectingEvent.h"
#include "survival/manage/ConnectionInfo.h"
#include "survival/manage/GUIGameRoom.h"
#include "survival/manage/GUIGameRoomLoader.h"
#include "survival/manage/MainMenuManager.h"
#include "tests/survival/SurvivalKit.h"

namespace {

using namespace survival_kit;

// Runs the room list, the port setting and the connecting panel inside a started game. SetUp
// leaves one frame for the game to come up, then builds a loader over a content object that
// already holds a child. From there the loader's own refresh runs as frames pass, or a test hands
// a match list to the game network and the loader draws it some frames later. A row that is joined
// passes its match back to the game network and the start type to the menu.
class RoomListTest : public SurvivalGame {
 protected:
  GUIGameRoomLoader* loader = nullptr;
  void SetUp() override {
    SurvivalGame::SetUp();
    // The template has to exist before the loader is built, since GetTemplate("Row") is called
    // below to fill its prefab.
    sim.rt().DefineTemplate("Row", [] {
      GameObject* go = GameObject::Create("Row");
      go->AddComponent<RectTransform>()->sizeDelta = Vector2(200, 30);
      auto* room = go->AddComponent<GUIGameRoom>();
      room->RoomName = GameObject::Create("Label", go->transform())->AddComponent<Text>();
    });
    sim.Frames(1);
    sim.Author([&] {
      GameObject* content = GameObject::Create("Content");
      auto* rect = content->AddComponent<RectTransform>();
      // A leftover row: the list can only count 0 children later if the refresh removes what was
      // there.
      GameObject::Create("Stale", content->transform());
      loader = GameObject::Create("RoomList")->AddComponent<GUIGameRoomLoader>();
      loader->Canvas = rect;
      loader->GameRoomPrefab = sim.rt().GetTemplate("Row");
      loader->TimeOut = 2;
    });
  }
  Transform* Content() const { return loader->Canvas->transform(); }
};

TEST_F(RoomListTest, WithNoMatchTheListStaysEmptyAndTheWaitEndsAtItsTimeOut) {
  sim.Frames(2);
  EXPECT_EQ(Content()->childCount(), 0);  // cleared on refresh
  EXPECT_TRUE(Bastio::gameManager->IsRefreshing);
  const float asked = loader->timeTemp;
  sim.Seconds(2.5);
  // The end of the wait writes timeTemp again, 2 s after the request as TimeOut says; 0.05 allows
  // for the wait ending on a frame and not at the exact moment.
  EXPECT_NEAR(loader->timeTemp - asked, 2, 0.05);
  EXPECT_EQ(Content()->childCount(), 0);
}

TEST_F(RoomListTest, EveryMatchGetsARowThatSelectsIt) {
  std::vector<MatchInfoSnapshot> list(2);
  list[0].name = "north";
  list[0].currentSize = 1;
  list[0].maxSize = 4;
  list[1].name = "south";
  list[1].currentSize = 3;
  list[1].maxSize = 4;
  list[1].isPrivate = true;
  // Only the second match gets an id of its own, so finding 9 after the join shows that the row
  // passed on its own match and not the first.
  list[1].networkId = 9;
  sim.Frames(3);  // the matchmaker's own answer (no match) has come
  Bastio::gameNetwork->OnMatchList(true, "", &list);
  sim.Frames(3);  // the answer ends the wait and the list is drawn
  ASSERT_EQ(Content()->childCount(), 2);
  GUIGameRoom* second = Content()->GetChild(1)->gameObject()->GetComponent<GUIGameRoom>();
  EXPECT_EQ(Content()->GetChild(0)->gameObject()->GetComponent<GUIGameRoom>()->RoomName->text, "north 1/4");
  EXPECT_EQ(second->RoomName->text, "south 3/4 is Private");
  // Rows stack downward by the template's height of 30: row 0 at y = 0, row 1 at -30.
  EXPECT_EQ(second->GetComponent<RectTransform>()->anchoredPosition, Vector2(5, -30));
  EXPECT_TRUE(sim.log().Contains("Game south 3/4 (Private)True"));

  MainMenuManager* menu = nullptr;
  // The menu must exist before JoinRoom, because the join also changes its StartType.
  sim.Author([&] { menu = GameObject::Create("Menu")->AddComponent<MainMenuManager>(); });
  second->JoinRoom();
  EXPECT_TRUE(Bastio::gameNetwork->hasMatchSelected);
  EXPECT_EQ(Bastio::gameNetwork->MatchSelected.networkId, 9u);
  EXPECT_EQ(menu->StartType, BastioGameType::Connect);
}

TEST_F(RoomListTest, APortThatIsNotANumberLeavesThePort) {
  ConnectionInfo* info = nullptr;
  InputField* field = nullptr;
  sim.Author([&] {
    info = GameObject::Create("Settings")->AddComponent<ConnectionInfo>();
    field = GameObject::Create("Port")->AddComponent<InputField>();
  });
  // The order matters: "7000" sets a known port, "70x" and "" must then leave it, and "8080" shows
  // that a good text still gets through after bad ones.
  for (auto [text, port] : {std::pair{"7000", 7000}, {"70x", 7000}, {"", 7000}, {"8080", 8080}}) {
    field->SetTextWithoutNotify(text);
    info->SetPort(field);
    EXPECT_EQ(Bastio::gameNetwork->networkPort, port) << text;
  }
}

// The connecting panel shows its preloading mark each time it is shown, until its time-out.
TEST_F(RoomListTest, TheConnectingPanelShowsItsPreloadingMarkUntilItsTimeOut) {
  ConnectingEvent* panel = nullptr;
  sim.Author([&] {
    GameObject* go = GameObject::Create("Connecting");
    // Inactive while it is put together, so the panel is not shown before its text, mark and
    // time-out are set.
    go->SetActive(false);
    panel = go->AddComponent<ConnectingEvent>();
    panel->TextInfo = GameObject::Create("Text", go->transform())->AddComponent<Text>();
    panel->Preloading = GameObject::Create("Preloading", go->transform());
    panel->Preloading->SetActive(false);
    panel->Timeout = 2;
  });
  // The second showing proves that the time starts again: 1.9 s is inside the time-out of 2, and
  // 0.2 s more is past it.
  for (int showing = 0; showing < 2; ++showing) {
    panel->gameObject()->SetActive(true);
    EXPECT_TRUE(panel->Preloading->activeSelf());
    EXPECT_EQ(panel->TextInfo->text, "加载中");
    sim.Seconds(1.9);
    EXPECT_TRUE(panel->Preloading->activeSelf());
    sim.Seconds(0.2);
    EXPECT_FALSE(panel->Preloading->activeSelf());
    panel->gameObject()->SetActive(false);
  }
}

}  // namespace
