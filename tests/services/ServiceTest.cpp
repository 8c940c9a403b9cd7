/*
 * Drives the arena's host bridge from both sides: the requests it sends to the host, and the
 * host's answers, which grant coins, cash, revives and unlocks. A request puts its order in a
 * static slot: order_num for purchases, order_num1 for videos, order_num2 for comments. The answer
 * "true" grants the pending order and sets the slot to 99, meaning nothing pending, while "false"
 * leaves the order waiting. Because the slots are static, they outlast the bridge object, and a
 * bridge in a later scene can grant what an earlier one requested. The fixture therefore resets
 * them before each test.
 */
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>

#include <unistd.h>

#include "arena/core/GameApp.h"
#include "arena/core/GameScene.h"
#include "arena/core/GameState.h"
#include "arena/core/Player.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "party/hub/MenuController.h"
#include "services/GlobalValue.h"
#include "tests/services/BridgeFixture.h"

using engine::Prefs;

namespace {

class ServiceTest : public ::testing::Test {
 protected:
  engine::testing::Sim sim;
  // Set again whenever a registered bridge scene is loaded, so after LoadBridgeScene it refers to
  // the bridge of the current scene.
  engine::Ref<Service> service;

  std::filesystem::path data;

  void SetUp() override {
    // Arena grants write the save file beside the data folder.
    data = std::filesystem::temp_directory_path() /
           ("trio-service-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
            std::to_string(::getpid()));
    std::filesystem::remove_all(data);
    // The data folder is one level down, so a save file written beside it still lands inside the
    // folder that TearDown removes.
    engine::Paths::SetDataFolder((data / "data").string());
    // Slots, rewards and game state are put in order before the scene is loaded, because its
    // bridge already runs its start-up code during the load.
    ResetBridgeSlots<Service>();
    RegisterGameRewards();
    Dunmarsh::GameApp::ResetForTests();
    LoadBridgeScene("Scene");
    // The bridge asked the host its start-up questions while the scene loaded. Clearing them lets
    // tests count calls from index 0.
    sim.host().ClearCalls();
  }
  void TearDown() override {
    Dunmarsh::GameApp::ResetForTests();
    std::filesystem::remove_all(data);
  }

  // Every scene of these tests has a bridge on its main camera.
  void RegisterBridgeScene(const std::string& name) {
    // Registers a name once, so LoadBridgeScene can be called repeatedly for the same scene. The
    // callback runs at each load and creates a new bridge.
    if (!sim.rt().FindScene(name)) sim.rt().RegisterScene(name, [this] { service = AuthorCamera<Service>(); });
  }
  void LoadBridgeScene(const std::string& name) {
    RegisterBridgeScene(name);
    sim.rt().LoadNow(name);
  }

  int Coin() const { return Prefs::GetInt("Coin", 0); }
};

TEST_F(ServiceTest, StartUpStoresItsNameAsksTheHostAndRegisters) {
  // SetUp has already started one bridge, so its stored name, slots and recorded calls are cleared
  // to observe a start from nothing.
  Prefs::DeleteAll();
  Prefs::SetString("TheRecordNumber", "1|1");
  ResetBridgeSlots<Service>();
  sim.host().ClearCalls();
  sim.Author([&] { service = AuthorCamera<Service>(); });
  EXPECT_EQ(Prefs::GetString("Lname"), "Main Camera");
  EXPECT_EQ(Service::instance.get(), service.get());
  // The stored record holds two numbers and is filled up with zeros to ten.
  EXPECT_EQ(GlobalValue::TheRecordNumber, (std::vector<int>{1, 1, 0, 0, 0, 0, 0, 0, 0, 0}));
  ASSERT_EQ(sim.host().Calls().size(), 2u);
  EXPECT_EQ(sim.host().Calls()[0].method, "get_Show_Video_Button");
  EXPECT_EQ(sim.host().Calls()[1].method, "get_Show_Cm_Button");

  // A stored name stays; in the editor the queries are skipped.
  Prefs::SetString("Lname", "");
  Service::InEditor = true;
  sim.host().ClearCalls();
  sim.Author([&] {
    engine::GameObject::Create("Other")->AddComponent<Service>();
  });
  EXPECT_EQ(Prefs::GetString("Lname"), "");
  EXPECT_TRUE(sim.host().Calls().empty());
  // The flag is static; left on, it would make the bridges of later tests skip their queries.
  Service::InEditor = false;
}

TEST_F(ServiceTest, SlotsAreConsumedByTrueKeptByFalseAndOverwrittenByANewRequest) {
  // One action with the coin total and purchase slot expected right after it. The totals
  // accumulate within a case, so a second "answer true" must leave 5000 unchanged.
  struct Step {
    const char* action;  // "pay N" requests purchase N, "answer TEXT" answers it
    int coinAfter;
    int slotAfter;
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
  } cases[] = {
      {"false then true grants once",
       {{"pay 3", 0, 3}, {"answer false", 0, 3}, {"answer true", 5000, 99}, {"answer true", 5000, 99}}},
      {"order 9 grants nothing and resets", {{"pay 9", 0, 9}, {"answer true", 0, 99}}},
      {"a new request overwrites", {{"pay 1", 0, 1}, {"pay 2", 0, 2}, {"answer TRUE", 1000, 99}}},
      {"no pending order grants nothing", {{"answer true", 0, 99}}},
      {"an unreadable answer changes nothing", {{"pay 4", 0, 4}, {"answer yes", 0, 4}, {"answer  True ", 10000, 99}}},
  };
  for (const Case& c : cases) {
    // Each case starts with no coins and no pending order; steps within a case build on each
    // other.
    Prefs::DeleteKey("Coin");
    ResetBridgeSlots<Service>();
    for (const Step& step : c.steps) {
      std::string action = step.action;
      // rfind with position 0 tests for a prefix. "pay 3" yields order 3 from offset 4, and an
      // answer starts at offset 7, after "answer " with its one space. "answer  True " therefore
      // hands over " True ", with the blanks intact, and is still read as true.
      if (action.rfind("pay ", 0) == 0)
        service->CallPay(7, std::stoi(action.substr(4)));
      else
        service->GetPayCallback(action.substr(7));
      EXPECT_EQ(Coin(), step.coinAfter) << c.name << ": " << step.action;
      EXPECT_EQ(Service::order_num, step.slotAfter) << c.name << ": " << step.action;
    }
  }
}

TEST_F(ServiceTest, VideoAnswersGrantOnlyAPendingCodeWithAGrant) {
  // "true" consumes a pending code even if nothing is granted for it, as with 12 and 9. "False"
  // and the unreadable "1" leave code 1 pending.
  struct Case {
    const char* name;
    int code;  // kNone: nothing requested
    const char* answer;
    int coinAfter;
    int slotAfter;
  } cases[] = {
      {"coin video", 1, "true", 500, 99},
      {"declined", 1, "False", 0, 1},
      {"unreadable", 1, "1", 0, 1},
      {"nothing pending", Service::kNone, "true", 0, 99},
      {"a code without a grant", 12, "true", 0, 99},
      {"a survival code", 9, "true", 0, 99},
  };
  for (const Case& c : cases) {
    Prefs::DeleteAll();
    ResetBridgeSlots<Service>();
    // Without a request the slot keeps its reset value, which is the state the "nothing pending"
    // case needs.
    if (c.code != Service::kNone) service->CallVideo(c.code);
    service->GetVideoCallback(c.answer);
    EXPECT_EQ(Coin(), c.coinAfter) << c.name;
    EXPECT_EQ(Prefs::GetInt("Gold", 0), 0) << c.name;
    EXPECT_EQ(Service::order_num1, c.slotAfter) << c.name;
  }
}

TEST_F(ServiceTest, AGameGrantRunsOnceForItsBridgeAndCodeOnly) {
  int granted = 0;
  // Grants are registered on the class, not on one object, and run when that code is answered with
  // "true".
  Service::SetVideoGrant(40, [&] { ++granted; });
  service->CallVideo(40);
  service->GetVideoCallback("false");
  EXPECT_EQ(granted, 0);
  service->GetVideoCallback("true");
  service->GetVideoCallback("true");  // the order is consumed
  EXPECT_EQ(granted, 1);

  // The survival bridge has grants of its own.
  sim.Author([] { AuthorCamera<Service_Zombie>(); });
  Service_Zombie* zombie = engine::GameObject::FindObjectOfType<Service_Zombie>();
  ASSERT_NE(zombie, nullptr);
  // The same code on the other bridge type goes through that type's own slot and grants, so the
  // counter must not move.
  zombie->CallVideo(40);
  zombie->GetVideoCallback("true");
  EXPECT_EQ(granted, 1);
  EXPECT_TRUE(sim.log().Contains("video reward 40 has no grant", engine::LogLevel::Warning));

  // Registering replaces; an empty grant removes.
  Service::SetVideoGrant(40, [&] { granted += 10; });
  // Replaced, not added: 1 + 10 gives 11, whereas running both grants would give 12.
  service->CallVideo(40);
  service->GetVideoCallback("true");
  EXPECT_EQ(granted, 11);
  // Removing the grant also leaves no callback behind that refers to the local counter.
  Service::SetVideoGrant(40, {});
  service->CallVideo(40);
  service->GetVideoCallback("true");
  EXPECT_EQ(granted, 11);
  // SetUp resets the slots of Service only, so this test clears those of the survival bridge
  // itself.
  ResetBridgeSlots<Service_Zombie>();
}

TEST_F(ServiceTest, PurchaseVideoAndCommentSlotsDoNotDisturbEachOther) {
  // The digit in the method name is the order and the argument is passed on beside it, so the host
  // sees {0, 2}.
  service->CallPay2(0);
  service->CallVideo(1);
  service->CallComment(2);
  EXPECT_EQ(sim.host().Calls()[0].args, (std::vector<engine::HostArg>{0, 2}));
  EXPECT_EQ(sim.host().Calls()[1].method, "show_Inter_Video_Ad");
  EXPECT_EQ(sim.host().Calls()[2].method, "show_Cm_Dialog");
  service->GetVideoCallback("true");
  EXPECT_EQ(Coin(), 500);
  // The video answer has consumed its own slot only; the purchase and comment orders, both 2, are
  // still waiting.
  EXPECT_EQ(Service::order_num, 2);
  EXPECT_EQ(Service::order_num2, 2);
  service->GetPayCallback("true");
  // 500 from the video plus 1000 from purchase 2.
  EXPECT_EQ(Coin(), 1500);
  EXPECT_EQ(Service::order_num2, 2);
}

TEST_F(ServiceTest, PurchaseGrants) {
  struct Case {
    int order, coin;
  } cases[] = {{1, 500}, {2, 1000}, {3, 5000}, {4, 10000}, {5, 20000}, {6, 0}, {9, 0}};
  for (const Case& c : cases) {
    // Each order is measured from zero coins.
    Prefs::DeleteAll();
    service->CallPay(0, c.order);
    service->GetPayCallback("true");
    EXPECT_EQ(Coin(), c.coin) << c.order;
  }
}

TEST_F(ServiceTest, PurchaseOneSetsRecordFlagZeroAndHidesTheShopButton) {
  const char* buy = "MainMenuBackground/Shop/MainMenuShop(Clone)/Commodity1/Buy1";
  sim.Author([&] { AuthorCanvas({buy}); });
  engine::GameObject* button = engine::GameObject::Find(std::string("Canvas/") + buy);
  ASSERT_TRUE(button);
  // The button has to be visible first, otherwise finding it hidden afterwards would prove
  // nothing.
  button->SetActive(true);
  service->CallPay1(3);
  service->GetPayCallback("true");
  EXPECT_FALSE(button->activeSelf());
  // Only the first of the ten flags is set, and it is stored at once.
  EXPECT_EQ(Prefs::GetString("TheRecordNumber"), "1|0|0|0|0|0|0|0|0|0");
}

TEST_F(ServiceTest, CoinSaturatesInsteadOfOverflowing) {
  // Order 5 is worth 20000 but there is room for only 10 more. The sum has to stop at INT_MAX, as
  // signed overflow is undefined in C++.
  Prefs::SetInt("Coin", INT_MAX - 10);
  service->GetBudanCallback("5");
  EXPECT_EQ(Coin(), INT_MAX);
}

TEST_F(ServiceTest, GiftCodesAndRedelivery) {
  // Codes 1 and 10 pay, while their neighbours 0 and 11, a negative number and text that is no
  // number pay nothing.
  struct Case {
    const char* id;
    int coin;
  } codes[] = {{"1", 500}, {"10", 5000}, {"0", 0}, {"11", 0}, {"-3", 0}, {"x", 0}, {"", 0}};
  for (const Case& c : codes) {
    Prefs::DeleteKey("Coin");
    service->GetEx_ID(c.id);
    EXPECT_EQ(Coin(), c.coin) << c.id;
  }

  Prefs::DeleteAll();
  // Here the order number travels in the answer itself, so the purchase slot plays no part.
  service->GetBudanCallback("0");
  EXPECT_EQ(Coin(), 0);
  service->GetBudanCallback("4");  // nothing pending: the host's word is enough
  EXPECT_EQ(Coin(), 10000);
  EXPECT_EQ(Service::order_num, 99);
}

TEST_F(ServiceTest, CommentRewardsThenAskForTheCommentButtonAgain) {
  struct Case {
    int order, coin;
    bool flag6;
  } cases[] = {{1, 5000, true}, {2, 0, true}, {3, 0, false}};
  for (const Case& c : cases) {
    Prefs::DeleteAll();
    // The record flags are also held in static memory, which DeleteAll does not reach. Without
    // this reload, flag 6 set by case 2 would still be 1 in case 3, which expects 0.
    GlobalValue::LoadRecordNumber();
    sim.host().ClearCalls();
    service->CallComment(c.order);
    service->GetCmCallback("false");
    // A declined comment keeps the order pending and asks the host nothing, so the single query
    // counted below comes from the "true" answer.
    EXPECT_EQ(sim.host().Count("get_Show_Cm_Button"), 0);
    service->GetCmCallback("true");
    EXPECT_EQ(Coin(), c.coin) << c.order;
    EXPECT_EQ(GlobalValue::TheRecordNumber[6], c.flag6 ? 1 : 0) << c.order;
    EXPECT_EQ(sim.host().Count("get_Show_Cm_Button"), 1) << c.order;
    EXPECT_EQ(Service::order_num2, 99);
  }
}

TEST_F(ServiceTest, HostValueAnswers) {
  service->GetUIType("2");
  EXPECT_EQ(GlobalValue::UITpyeAppear(), 2);
  // Text that is no number leaves the earlier value 2 in place.
  service->GetUIType("two");
  EXPECT_EQ(GlobalValue::UITpyeAppear(), 2);
  service->GetValueOfVideoCallback("1");
  EXPECT_EQ(GlobalValue::VideoAppear(), 1);
  service->GetValueOfCommentCallback("1");
  EXPECT_EQ(GlobalValue::CommentAppear(), 1);
  // The arena bridge drops these two.
  service->GetPercentCallback("55");
  service->GetShowAdsLevel("3");
  EXPECT_FALSE(Prefs::HasKey("getNoTest_BL"));
  EXPECT_FALSE(Prefs::HasKey("getShowAdsLevel"));
}

TEST_F(ServiceTest, TheHostReachesOnlyTheAnswers) {
  // The rule makes the simulated host answer the video request by itself, and the answer arrives
  // with the next frame.
  sim.host().AddRule("show_Inter_Video_Ad", "GetVideoCallback", "true");
  service->CallVideo(1);
  sim.Frames(1);
  EXPECT_EQ(Coin(), 500);

  // Bridge operations are not callable by the host, even when they take no argument.
  sim.host().ClearCalls();
  for (const char* method : {"CallCdkey", "CallShowAds", "OpenMoreGame", "GameExit", "LL", "Awake"})
    sim.host().AddSend(0, method, "1");
  sim.Frames(1);
  // Several of the names sent would call the host if they ran, so an empty list shows that they
  // were not dispatched.
  EXPECT_TRUE(sim.host().Calls().empty());

  // The direct route applies the same restriction: a refused name returns false and logs a warning
  // instead of running.
  EXPECT_FALSE(service->HandleHostAnswer("CallCdkey", ""));
  EXPECT_TRUE(sim.log().Contains("CallCdkey", engine::LogLevel::Warning));
  EXPECT_TRUE(sim.host().Calls().empty());
  EXPECT_TRUE(service->HandleHostAnswer("GetEx_ID", "2"));
  // 500 from the video above plus 1000 for gift code 2.
  EXPECT_EQ(Coin(), 1500);
  EXPECT_TRUE(Service::IsHostAnswer("GetBudanCallback"));
  EXPECT_FALSE(Service::IsHostAnswer("CallPay"));
}

TEST_F(ServiceTest, AnAnswerAfterASceneChangeIsGrantedByTheNewBridge) {
  // The half-second delay makes the answer arrive after the scene has changed.
  sim.host().AddRule("SDKPay", "GetPayCallback", "true", 0.5);
  service->CallPay3(1);
  LoadBridgeScene("Other");
  // One second is longer than the delay. Order 3, left in the static slot by the first bridge, is
  // then granted by the second for 5000 coins.
  sim.Seconds(1);
  EXPECT_EQ(Coin(), 5000);
}

TEST_F(ServiceTest, ArenaVideoRewards) {
  Dunmarsh::GameState& state = Dunmarsh::GameApp::GetInstance()->GetGameState();
  int cash = state.GetCash();
  service->CallVideo(2);
  service->GetVideoCallback("true");
  EXPECT_EQ(state.GetCash(), cash + 5000);

  // An upgrade by video asks for video 7; the reward is the remembered price.
  GlobalValue::SetVideoAppear(1);
  cash = state.GetCash();
  // The last argument is the price. It is kept until the video is answered and then paid out as
  // cash, so 1200 here gives cash + 1200 below.
  state.VideoUpgradeWeapon(nullptr, 0, 0, 0, 1200);
  EXPECT_EQ(Service::order_num1, 7);
  service->GetVideoCallback("true");
  EXPECT_EQ(state.GetCash(), cash + 1200);
  EXPECT_EQ(Service::order_num1, 99);
}

TEST_F(ServiceTest, CashFromAVideoIsSavedInTheMenusButNotInABattle) {
  Dunmarsh::GameApp* app = Dunmarsh::GameApp::GetInstance();
  // An existing game scene is what counts as being in a battle.
  app->CreateScene();
  service->CallVideo(2);
  service->GetVideoCallback("true");
  // The cash is granted but not written to disk. The check relies on SetUp having removed the
  // files of earlier runs.
  EXPECT_FALSE(Dunmarsh::GameApp::SaveFileExists());

  // With the game scene gone, the same reward does write the save file.
  app->ClearScene();
  service->CallVideo(2);
  service->GetVideoCallback("true");
  EXPECT_TRUE(Dunmarsh::GameApp::SaveFileExists());
}

TEST_F(ServiceTest, ReviveHealsCountsHidesThePanelAndRestartsTime) {
  sim.Author([] { AuthorCanvas({"GameRevive_BG", "GameReviveBtn", "GameRevive_txt", "NoReviveBtn"}); });
  // The revive panel is made visible first, so that its later disappearance is the work of the
  // reward.
  for (const char* name : {"GameRevive_BG", "GameReviveBtn", "GameRevive_txt", "NoReviveBtn"})
    engine::GameObject::Find(std::string("Canvas/") + name)->SetActive(true);
  Dunmarsh::GameApp* app = Dunmarsh::GameApp::GetInstance();
  app->CreateScene();
  Dunmarsh::Player* player = app->GetGameScene()->GetPlayer();
  // The fraction tells the two revives apart: the video restores the whole part, 150, while LL
  // restores the full 150.5.
  player->SetMaxHp(150.5f);
  player->SetHp(0);
  // Stopped time is part of the starting state, because the revive also has to set it running
  // again.
  engine::Time::SetTimeScale(0);

  service->CallVideo(4);
  service->GetVideoCallback("true");
  EXPECT_EQ(player->GetHp(), 150);
  EXPECT_EQ(player->reviveIndex, 1);
  EXPECT_EQ(engine::Time::timeScale(), 1);
  for (const char* name : {"GameRevive_BG", "GameReviveBtn", "GameRevive_txt", "NoReviveBtn"})
    EXPECT_FALSE(engine::GameObject::Find(std::string("Canvas/") + name)->activeSelf()) << name;

  // LL revives without counting.
  player->SetHp(1);
  engine::Time::SetTimeScale(0);
  service->LL();
  EXPECT_EQ(player->GetHp(), 150.5f);
  EXPECT_EQ(player->reviveIndex, 1);
  EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(ServiceTest, ReviveAndUnlockWithoutTheirTargetGrantNothing) {
  engine::Time::SetTimeScale(0);
  service->CallVideo(4);
  // The order is consumed although there is no player to revive, and time stays stopped, so the
  // reward has no partial effect.
  service->GetVideoCallback("true");  // no battle
  EXPECT_EQ(Service::order_num1, 99);
  EXPECT_EQ(engine::Time::timeScale(), 0);

  service->CallVideo(3);
  service->GetVideoCallback("true");  // no party menu
  EXPECT_EQ(Service::order_num1, 99);
  EXPECT_TRUE(sim.log().Contains("no party menu", engine::LogLevel::Warning));
  // The test stopped time itself, so it sets it running again.
  engine::Time::SetTimeScale(1);
}

TEST_F(ServiceTest, UnlockVideoUnlocksTheLockedPartyGame) {
  engine::GameObject* button = nullptr;
  sim.Author([&] {
    engine::GameObject::Create("MenuController")->AddComponent<MenuController>();
    button = engine::GameObject::Create("Tanks");
  });
  // The menu remembers the locked button in a static field, which the reward reads to learn what
  // to unlock.
  MenuController::itemToUnlock = button;
  service->CallVideo(3);
  service->GetVideoCallback("true");
  // A game is unlocked by storing its button's name under that same name.
  EXPECT_EQ(Prefs::GetString("Tanks"), "Tanks");
  EXPECT_FALSE(MenuController::itemToUnlock);

  // A button that is not a party game unlocks nothing.
  sim.Author([&] { button = engine::GameObject::Create("Settings"); });
  // The field was cleared by the first unlock, so it has to be set again for the second request.
  MenuController::itemToUnlock = button;
  service->CallVideo(3);
  service->GetVideoCallback("true");
  EXPECT_FALSE(Prefs::HasKey("Settings"));
}

TEST_F(ServiceTest, GameExitDependsOnTheScene) {
  for (const char* name : {"MapUI", "StartMenuUI", "StartMenuUI1", "Dunmarsh_Arena"}) RegisterBridgeScene(name);
  LoadBridgeScene("MapUI");
  service->GameExit();
  sim.Frames(1);
  EXPECT_EQ(sim.rt().activeSceneName(), "StartMenuUI");

  LoadBridgeScene("MapUI");
  // The interface type selects the start menu: with 0, leaving the map leads to StartMenuUI1
  // instead of StartMenuUI.
  GlobalValue::SetUITpyeAppear(0);
  service->GameExit();
  sim.Frames(1);
  EXPECT_EQ(sim.rt().activeSceneName(), "StartMenuUI1");

  LoadBridgeScene("Dunmarsh_Arena");
  // Loading the scene made the new bridge ask its questions again; they are dropped before the
  // exit is tested.
  sim.host().ClearCalls();
  service->GameExit();
  sim.Frames(1);
  // In the arena scene the exit does nothing: no scene change and no call to the host.
  EXPECT_EQ(sim.rt().activeSceneName(), "Dunmarsh_Arena");
  EXPECT_EQ(sim.host().Count("gameExit"), 0);

  LoadBridgeScene("StartMenuUI1");
  // From the start menu there is no scene to go back to, so the host is asked to end the game. The
  // call is recorded at once, without a frame.
  service->GameExit();
  EXPECT_EQ(sim.host().Count("gameExit"), 1);
}

TEST_F(ServiceTest, HostCallsCarryTheirArguments) {
  service->CallShowPhoneShake(20);
  service->CallShowToast("hi");
  service->CallUIType();
  service->OpenMoreGame();
  // A fatal check, because the lines below index into the list and must not run on a shorter one.
  ASSERT_EQ(sim.host().Calls().size(), 4u);
  EXPECT_EQ(sim.host().Calls()[0].method, "show_Phone_Vibrator");
  EXPECT_EQ(sim.host().Calls()[0].args, std::vector<engine::HostArg>{20});
  EXPECT_EQ(sim.host().Calls()[1].args, std::vector<engine::HostArg>{std::string("hi")});
  EXPECT_EQ(sim.host().Calls()[2].method, "get_UI_Type");
  EXPECT_EQ(sim.host().Calls()[3].method, "Vrel_MoreGame");
}

}  // namespace
