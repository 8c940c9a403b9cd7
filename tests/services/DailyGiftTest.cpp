/*
 * Plays the daily gift screen against a clock the tests set, checking which of its five cells is
 * offered, what a take pays and what is stored. Each test puts a gift count and a last date into
 * Prefs, opens a screen through OpenScreen and compares the row from Statuses. Prefs outlives a
 * screen, so opening another one after moving the clock stands for coming back later. The online
 * tests swap the device's date for a local server's reply, and need WaitForDate to pump frames
 * until the answer or the timeout is in.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "engine/assets/Resources.h"
#include "engine/core/Calendar.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObjectCore.h"
#include "engine/testing/Sim.h"
#include "engine/ui/Text.h"
#include "services/DailyGiftController.h"
#include "services/DailyGiftItem.h"
#include "services/ServiceSettings.h"
#include "tests/services/LocalHttpServer.h"

using engine::DateTime;
using engine::Prefs;

namespace {

class DailyGiftTest : public ::testing::Test {
 protected:
  // Declared first, so it is built before the Refs below and destroyed after them.
  engine::testing::Sim sim;
  // The calendar reads this member each time it is asked, so assigning it moves the date for the
  // next screen.
  DateTime now = DateTime::Make(2026, 12, 26, 10, 30, 0);
  engine::Ref<DailyGiftController> controller;
  std::vector<engine::Ref<DailyGiftItem>> cells;
  engine::Ref<engine::GameObject> noInternet;

  void SetUp() override {
    // The function captures this fixture, which is why TearDown has to replace it before the
    // fixture goes.
    engine::Calendar::SetNowForTests([this] { return now; });
    auto settings = std::make_shared<engine::TextAsset>();
    settings->name = "services/settings";
    // The short timeout keeps the hanging-server tests quick. No service address is given, which
    // the "no address" case relies on.
    settings->text = "<Settings><OnlineTimeTimeout>0.5</OnlineTimeTimeout></Settings>";
    engine::Resources::Register(settings);
    ServiceSettings::Reload();
  }
  void TearDown() override {
    engine::Calendar::SetNowForTests({});
    engine::Resources::ClearForTests();
    ServiceSettings::Reload();
  }

  // A gift screen as a scene builds it; its set-up runs when it is created. An online set-up
  // is waited for, frame by frame, unless asked not to.
  void OpenScreen(bool online = false, const std::string& url = {}, bool waitForDate = true) {
    // The tests index cells by day, so those of the previous screen have to go before five new
    // ones are added.
    cells.clear();
    // The counter keeps scene names distinct even when two screens open at the same frame number.
    sim.LoadScene("Gifts" + std::to_string(sim.frame()) + "-" + std::to_string(screens_++), [&] {
      engine::GameObject* root = engine::GameObject::Create("DailyGift");
      auto* c = root->AddComponent<DailyGiftController>();
      c->UseOnlineTime = online;
      c->OnlineTimeUrl = url;
      c->LockeInActiveGifts = true;
      noInternet = engine::GameObject::Create("NoInternet", root->transform());
      // Starts hidden, so finding it active later shows that the set-up turned it on.
      noInternet->SetActive(false);
      c->NoInternetMessage = noInternet.get();
      for (int i = 0; i < 5; ++i) {
        engine::GameObject* cell = engine::GameObject::Create("Day" + std::to_string(i + 1), root->transform());
        auto* item = cell->AddComponent<DailyGiftItem>();
        item->day = engine::GameObject::Create("Day", cell->transform())->AddComponent<engine::Text>();
        item->giftInfo = engine::GameObject::Create("Gift", cell->transform())->AddComponent<engine::Text>();
        item->GiftedPanel = engine::GameObject::Create("Gifted", cell->transform());
        item->GetGiftButton = engine::GameObject::Create("Get", cell->transform());
        item->LockedPanel = engine::GameObject::Create("Locked", cell->transform());
        cells.emplace_back(item);
      }
      controller = c;
    });
    if (online && waitForDate) WaitForDate();
  }

  // The request runs beside the frames; frames go on until the set-up has its answer.
  void WaitForDate() {
    // Real time, not simulated time, because the request runs on its own. The ten seconds only
    // stop a test that would otherwise wait forever.
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (controller && controller->awaitingOnlineDate() && std::chrono::steady_clock::now() < end) {
      sim.Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_FALSE(controller->awaitingOnlineDate());
  }

  // One number per cell in day order: 0 is not available, 1 is on offer, 2 is taken. {2, 2, 2, 1,
  // 0} means three gifts taken and the fourth waiting.
  std::vector<int> Statuses() const {
    std::vector<int> out;
    for (auto& cell : cells) out.push_back(cell->status());
    return out;
  }
  // The count is the number of gifts taken on the current ladder, so it is also the zero-based
  // index of the next one. The date is stored without a time of day.
  void Store(int daysCount, const DateTime& last) {
    Prefs::SetInt("DaysCount", daysCount);
    Prefs::SetString("LastGiftDateTime", last.ToIsoDate());
  }
  int Gold() const { return Prefs::GetInt("Gold", 0); }

  int screens_ = 0;
};

TEST_F(DailyGiftTest, FreshInstallOffersDayOne) {
  OpenScreen();
  ASSERT_EQ(controller->items.size(), 5u);
  EXPECT_EQ(Statuses(), (std::vector<int>{1, 0, 0, 0, 0}));
  EXPECT_TRUE(cells[0]->GetGiftButton->activeSelf());
  EXPECT_FALSE(cells[0]->LockedPanel->activeSelf());
  EXPECT_TRUE(cells[1]->LockedPanel->activeSelf());
  EXPECT_EQ(cells[0]->day->text, "第 1 天");
  EXPECT_EQ(cells[4]->giftInfo->text, "100 金币");

  controller->GetGift();
  EXPECT_EQ(Gold(), 10);
  EXPECT_TRUE(sim.log().Contains("User get 10 GOLD"));
  EXPECT_EQ(Prefs::GetInt("DaysCount"), 1);
  EXPECT_EQ(Prefs::GetString("LastGiftDateTime"), "2026-12-26");
  EXPECT_EQ(Statuses(), (std::vector<int>{2, 0, 0, 0, 0}));
  EXPECT_TRUE(cells[0]->GiftedPanel->activeSelf());

  // A second take the same day pays nothing but still saves.
  Prefs::DeleteKey("DaysCount");
  // The count key was just deleted, so finding 1 again shows that the save ran even though the
  // gold stayed at 10.
  controller->GetGift();
  EXPECT_EQ(Gold(), 10);
  EXPECT_EQ(Prefs::GetInt("DaysCount", -1), 1);
}

TEST_F(DailyGiftTest, TheLadderClimbsDayByDayAndStartsAgainAfterTheFifth) {
  const int gold[] = {10, 20, 30, 50, 100, 10};
  int total = 0;
  for (int day = 0; day < 6; ++day) {
    // Runs from 26 to 31 December, so the day number stays valid for all six rounds.
    now = DateTime::Make(2026, 12, 26 + day, 8, 0, 0);
    OpenScreen();
    // On the sixth round 5 % 5 is 0: the first cell is offered again and pays 10, for a total of
    // 220.
    int offered = day % 5;
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Statuses()[i], i == offered ? 1 : i < offered ? 2 : 0) << day << " " << i;
    controller->GetGift();
    total += gold[day];
    EXPECT_EQ(Gold(), total) << day;
  }
  // The day after the fifth gift: taken, stored as 0, and all cells show taken until reopened.
  now = DateTime::Make(2026, 12, 30, 8, 0, 0);
  // Clears the gold and the count left by the loop. The next line then stores four gifts, the last
  // of them yesterday, so the fifth is on offer.
  Prefs::DeleteAll();
  Store(4, now.AddDays(-1));
  OpenScreen();
  controller->GetGift();
  EXPECT_EQ(Prefs::GetInt("DaysCount", -1), 0);
  EXPECT_EQ(Statuses(), (std::vector<int>{2, 2, 2, 2, 2}));
  now = now.AddDays(1);
  OpenScreen();
  // The stored 0 with yesterday's date reads as a fresh ladder, not as five gifts taken.
  EXPECT_EQ(Statuses(), (std::vector<int>{1, 0, 0, 0, 0}));
}

TEST_F(DailyGiftTest, TheLastGiftsDateDecides) {
  struct Case {
    const char* name;
    int storedDays;
    int lastDaysAgo;
    std::vector<int> statuses;
  } cases[] = {
      {"yesterday at day 3", 3, 1, {2, 2, 2, 1, 0}},
      {"today at day 3", 3, 0, {2, 2, 2, 0, 0}},
      {"two days ago", 3, 2, {1, 0, 0, 0, 0}},
      {"a month ago", 4, 31, {1, 0, 0, 0, 0}},
      // Out-of-range counts are taken as the nearest day of the ladder.
      {"stored count too high", 7, 1, {2, 2, 2, 2, 1}},
      {"stored count negative", -2, 1, {1, 0, 0, 0, 0}},
  };
  // A last gift from yesterday puts the cell at the stored count on offer: count 3 offers the
  // fourth. The same count dated today leaves that cell at 0, and a gap of two days or more starts
  // from day one. A count of 7 acts as 4, and -2 acts as 0.
  for (const Case& c : cases) {
    Prefs::DeleteAll();
    Store(c.storedDays, now.AddDays(-c.lastDaysAgo));
    OpenScreen();
    EXPECT_EQ(Statuses(), c.statuses) << c.name;
  }
}

TEST_F(DailyGiftTest, AnUnreadableStoredDateRestartsTheLadder) {
  Prefs::SetInt("DaysCount", 3);
  // This is the test's current day written in another order. It must not be taken for today, which
  // would have left three cells marked as taken.
  Prefs::SetString("LastGiftDateTime", "26/12/2026");
  OpenScreen();
  EXPECT_EQ(Statuses(), (std::vector<int>{1, 0, 0, 0, 0}));
  EXPECT_TRUE(sim.log().Contains("does not read", engine::LogLevel::Warning));
}

TEST_F(DailyGiftTest, TheOnlineDateOverridesTheDevicesClock) {
  // The device says two days later than the service; the gift is dated by the service.
  LocalHttpServer server(LocalHttpServer::Reply(200, "2026-12-26T09:00:00\n"));
  now = DateTime::Make(2026, 12, 28, 9, 0, 0);
  // By the device's clock the last gift is three days old and the ladder would restart. By the
  // service's date it was yesterday, so the third gift is due and pays 30.
  Store(2, DateTime::Make(2026, 12, 25));
  OpenScreen(true, server.url());
  // One opened screen makes one request.
  EXPECT_EQ(server.requests(), 1);
  EXPECT_FALSE(noInternet->activeSelf());
  EXPECT_EQ(Statuses(), (std::vector<int>{2, 2, 1, 0, 0}));
  controller->GetGift();
  EXPECT_EQ(Gold(), 30);
  EXPECT_EQ(Prefs::GetString("LastGiftDateTime"), "2026-12-26");

  // Reopened the same online day, nothing more can be taken.
  OpenScreen(true, server.url());
  EXPECT_EQ(Statuses(), (std::vector<int>{2, 2, 2, 0, 0}));
}

TEST_F(DailyGiftTest, WithoutAnOnlineDateNothingIsOfferedAndTheStreakIsKept) {
  // The body holds a readable date, so only the status can be the reason for refusing it.
  LocalHttpServer failing(LocalHttpServer::Reply(500, "2026-12-26T09:00:00"));
  LocalHttpServer empty(LocalHttpServer::Reply(200, ""));
  LocalHttpServer garbage(LocalHttpServer::Reply(200, "Saturday, 26 December"));
  LocalHttpServer hanging("", true);
  struct Case {
    const char* name;
    std::string url;
  } cases[] = {
      {"refused", LocalHttpServer::ClosedUrl()},
      {"error status", failing.url()},
      {"empty reply", empty.url()},
      {"unreadable reply", garbage.url()},
      {"no reply within the timeout", hanging.url()},
      {"no address", ""},
  };
  for (const Case& c : cases) {
    Prefs::DeleteAll();
    // With the device's clock this state would offer the fourth gift. A screen that fell back on
    // that clock would therefore fail the checks below.
    Store(3, now.AddDays(-1));
    OpenScreen(true, c.url);
    if (c.url.empty()) {
      // Only the test's settings are registered, and they name no service.
      EXPECT_TRUE(sim.log().Contains("no time service", engine::LogLevel::Warning));
    }
    EXPECT_TRUE(noInternet->activeSelf()) << c.name;
    EXPECT_FALSE(controller->CanUserGetGift) << c.name;
    EXPECT_EQ(Statuses(), (std::vector<int>{0, 0, 0, 0, 0})) << c.name;
    // A take with nothing on offer must leave the gold, the count and the date as they were.
    // Rewriting the date alone would change what the next screen offers.
    controller->GetGift();
    EXPECT_EQ(Gold(), 0) << c.name;
    EXPECT_EQ(Prefs::GetInt("DaysCount"), 3) << c.name;
    EXPECT_EQ(Prefs::GetString("LastGiftDateTime"), now.AddDays(-1).ToIsoDate()) << c.name;
  }
}

TEST_F(DailyGiftTest, TheFramesGoOnWhileTheOnlineDateIsAskedFor) {
  LocalHttpServer hanging("", true);
  LocalHttpServer answering(LocalHttpServer::Reply(200, "2026-12-26T09:00:00"));
  Store(1, now.AddDays(-1));

  // A service that never answers: the set-up returns at once and gives up after the timeout.
  OpenScreen(true, hanging.url(), false);
  // OpenScreen was told not to wait, so this sees the screen with its request still open.
  EXPECT_TRUE(controller->awaitingOnlineDate());
  EXPECT_FALSE(noInternet->activeSelf());
  EXPECT_FALSE(controller->CanUserGetGift);
  controller->GetGift();  // nothing to take yet
  EXPECT_EQ(Gold(), 0);
  WaitForDate();
  EXPECT_TRUE(noInternet->activeSelf());
  // After giving up, even the gift already taken shows 0, unlike the waiting state checked below.
  EXPECT_EQ(Statuses(), (std::vector<int>{0, 0, 0, 0, 0}));

  // A service that answers: the gift is offered once the answer is in.
  OpenScreen(true, answering.url(), false);
  // While the answer is pending, the cells show the stored count of one gift taken and offer
  // nothing. The second cell changes to 1 only when the date arrives.
  EXPECT_EQ(Statuses(), (std::vector<int>{2, 0, 0, 0, 0}));
  WaitForDate();
  EXPECT_EQ(Statuses(), (std::vector<int>{2, 1, 0, 0, 0}));
  controller->GetGift();
  EXPECT_EQ(Gold(), 20);
}

TEST_F(DailyGiftTest, AScreenClosedWhileAskingLeavesTheLadderAlone) {
  LocalHttpServer hanging("", true);
  Store(2, now.AddDays(-1));
  OpenScreen(true, hanging.url(), false);
  engine::Destroy(controller->gameObject());
  // Lets the destruction take effect while the request is still unanswered. The Ref then tests
  // false, and the count must still be 2.
  sim.Frames(2);
  EXPECT_FALSE(controller);
  EXPECT_EQ(Prefs::GetInt("DaysCount"), 2);
}

TEST_F(DailyGiftTest, GoldRewardPaysOnlyTheFiveDays) {
  OpenScreen();
  // Days are zero-based here, so 5 is already one past the end, and 4 below is the fifth day with
  // its 100 gold.
  for (int day : {-1, 5, 99}) controller->GoldReward(day);
  EXPECT_EQ(Gold(), 0);
  controller->GoldReward(4);
  EXPECT_EQ(Gold(), 100);
}

}  // namespace
