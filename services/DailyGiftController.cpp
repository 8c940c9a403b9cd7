/*
 * Runs the gift ladder in three stages: set-up, decision and claim. Setup loads the stored state
 * and takes today's date from the device clock or from a web request that a coroutine waits for.
 * Decide or NoOnlineDate then sets CanUserGetGift, and SetInfos pushes a status to each cell. A
 * cell's click comes back through GetGift, which pays through the callback, moves the ladder on,
 * saves and redraws.
 */
#include "services/DailyGiftController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/TextForm.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObject.h"
#include "services/DailyGiftItem.h"
#include "services/ServiceSettings.h"
#include "services/ShowGold.h"

void DailyGiftController::Awake() {
  items.clear();
  for (DailyGiftItem* item : gameObject()->GetComponentsInChildren<DailyGiftItem>()) items.emplace_back(item);
  // The callback holds a Ref and tests it before use, so a call that comes after the controller is
  // gone pays nothing.
  engine::Ref<DailyGiftController> self(this);
  Setup([self](int day) {
          if (self) self->GoldReward(day);
        },
        MaxDayCount, kDayNames, kGiftInfos);
}

void DailyGiftController::Setup(GiftCallback callback, int /*maxDayCount*/, std::vector<std::string> names,
                                std::vector<std::string> gifts) {
  // Must come before Decide, which compares LastGiftDateTime with today and may reset DaysCount.
  Load();
  dayNames = std::move(names);
  giftInfos = std::move(gifts);
  // An empty callback keeps the one given in an earlier set-up.
  if (callback) OnUserWantGift = std::move(callback);
  ladderCompleted_ = false;
  noOnlineDate_ = false;
  onlineToday_ = false;
  today_ = engine::Calendar::Now();
  // An earlier wait is stopped before its request is released, because the wait's condition
  // dereferences onlineRequest_ on each check.
  if (onlineWait_) StopCoroutine(onlineWait_);
  onlineWait_ = {};
  onlineRequest_.reset();

  if (!UseOnlineTime) {
    Decide();
    return;
  }
  const ServiceSettings& settings = ServiceSettings::Get();
  std::string url = OnlineTimeUrl.empty() ? settings.onlineTimeUrl : OnlineTimeUrl;
  if (url.empty()) {
    engine::Debug::LogWarning("daily gift: no time service address configured");
    NoOnlineDate();
    return;
  }
  // Nothing can be taken while the date is asked for; the cells show the stored ladder.
  CanUserGetGift = false;
  SetInfos();
  onlineRequest_ = engine::WebRequestJob::Start(url, settings.onlineTimeTimeout);
  onlineWait_ = StartCoroutine(AwaitOnlineDate());
  // Without a running wait nothing would pick up the reply, so the request is dropped and the
  // set-up ends as if no date had come.
  if (!onlineWait_) {
    onlineRequest_.reset();
    NoOnlineDate();
  }
}

engine::Routine DailyGiftController::AwaitOnlineDate() {
  co_await engine::WaitUntil([this] { return onlineRequest_->done(); });
  std::optional<engine::DateTime> online = ReadOnlineDate(onlineRequest_->result());
  // The date is already read out of the reply here. Request and wait are cleared before the set-up
  // finishes, so awaitingOnlineDate() is false by the time the cells are redrawn.
  onlineRequest_.reset();
  onlineWait_ = {};
  if (!online) {
    NoOnlineDate();
    co_return;
  }
  HideNoInternetPanel();
  today_ = *online;
  onlineToday_ = true;
  Decide();
}

// A failed request, an empty body and a body that is no ISO date all give nullopt, so the caller
// has a single failure case to handle.
std::optional<engine::DateTime> DailyGiftController::ReadOnlineDate(const engine::WebResult& reply) {
  if (!reply.ok) {
    engine::Debug::LogWarning("daily gift: no online date: " + reply.error);
    return std::nullopt;
  }
  std::string text = engine::Trim(reply.body);
  std::optional<engine::DateTime> now = text.empty() ? std::nullopt : engine::DateTime::ParseIso(text);
  if (!now) engine::Debug::LogWarning("daily gift: the time service's reply is not a date and time");
  return now;
}

void DailyGiftController::NoOnlineDate() {
  ShowNoInternetPanel();
  // Makes StatusOf report every cell as not yet available, while DaysCount and the stored values
  // stay untouched.
  noOnlineDate_ = true;
  CanUserGetGift = false;
  SetInfos();
}

void DailyGiftController::Decide() {
  // Times of day are cut off first, so calendar days count and not 24-hour spans: a gift taken on
  // the 10th at 23:00 allows the next one on the 11th at 01:00.
  engine::DateTime today = today_.Date();
  engine::DateTime last = LastGiftDateTime.Date();
  if (today.AddDays(-1) == last) {
    CanUserGetGift = true;
  } else if (today == last) {
    CanUserGetGift = false;
  } else {
    // Reached after a missed day, with the minimum date of a player who has taken no gift yet, and
    // with a last date later than today. The reset stays in memory until GetGift saves it.
    DaysCount = 0;
    CanUserGetGift = true;
  }
  SetInfos();
}

void DailyGiftController::GetGift() {
  if (CanUserGetGift) {
    // The callback gets the index before it advances: with DaysCount 2 it pays gift 2 (30 gold),
    // and DaysCount then becomes 3.
    if (OnUserWantGift) OnUserWantGift(DaysCount);
    ++DaysCount;
    if (DaysCount >= MaxDayCount) {
      DaysCount = 0;
      // DaysCount is back at 0 here, which alone would show all cells as not taken; the flag keeps
      // the whole ladder shown as taken until the next set-up.
      ladderCompleted_ = true;
    }
    // The gift belongs to the day the set-up decided on; only the online date is trusted over
    // the device's clock.
    LastGiftDateTime = onlineToday_ ? today_ : engine::Calendar::Now();
    CanUserGetGift = false;
  }
  Save();
  SetInfos();
}

void DailyGiftController::Save() {
  engine::Prefs::SetInt("DaysCount", DaysCount);
  // Only the date is stored; the time of day is not needed, since Decide compares dates.
  engine::Prefs::SetString("LastGiftDateTime", LastGiftDateTime.ToIsoDate());
}

void DailyGiftController::Load() {
  int stored = engine::Prefs::GetInt("DaysCount", 0);
  // Keeps the index within the ladder: with MaxDayCount 5 a stored 7 becomes 4 and a stored -1
  // becomes 0. The inner max keeps the upper bound from falling below the lower one, which
  // std::clamp requires.
  DaysCount = std::clamp(stored, 0, std::max(MaxDayCount - 1, 0));
  // Reset first, so that a missing or unreadable text leaves the minimum date and Decide starts
  // the ladder again.
  LastGiftDateTime = engine::DateTime{};
  if (engine::Prefs::HasKey("LastGiftDateTime")) {
    std::string text = engine::Prefs::GetString("LastGiftDateTime");
    if (auto parsed = engine::DateTime::ParseIso(text))
      LastGiftDateTime = *parsed;
    else
      engine::Debug::LogWarning("daily gift: stored last gift date \"" + text + "\" does not read; the ladder restarts");
  }
}

int DailyGiftController::StatusOf(int cell) const {
  // The two flags come first because they override the position in the ladder. Otherwise, with
  // DaysCount 2 and a gift available, cells 0 and 1 are taken, 2 can be taken, and 3 and 4 are not
  // yet; once it is claimed, cells 0 to 2 are taken and 3 is not yet.
  if (noOnlineDate_) return DailyGiftItem::kNotYet;
  if (ladderCompleted_) return DailyGiftItem::kTaken;
  if (cell == DaysCount && CanUserGetGift) return DailyGiftItem::kCanTake;
  return cell < DaysCount ? DailyGiftItem::kTaken : DailyGiftItem::kNotYet;
}

void DailyGiftController::SetInfos() {
  for (size_t i = 0; i < items.size(); ++i) {
    DailyGiftItem* item = items[i].get();
    if (!item) continue;
    // Cells beyond the end of the name or gift list get an empty text rather than an index out of
    // range.
    std::string dayText = ChangeDayName && i < dayNames.size() ? dayNames[i] : std::string();
    std::string giftText = ChangeGiftInfo && i < giftInfos.size() ? giftInfos[i] : std::string();
    item->SetInfo(this, dayText, giftText, StatusOf(static_cast<int>(i)));
  }
}

void DailyGiftController::ShowNoInternetPanel() {
  if (NoInternetMessage) NoInternetMessage->SetActive(true);
}

void DailyGiftController::HideNoInternetPanel() {
  if (NoInternetMessage) NoInternetMessage->SetActive(false);
}

void DailyGiftController::GoldReward(int day) {
  // Bounded by the gold table and not by MaxDayCount, so a longer ladder pays nothing past index
  // 4.
  if (day < 0 || day >= static_cast<int>(std::size(kGold))) return;
  engine::Prefs::AddInt("Gold", kGold[day]);
  if (day <= 1) engine::Debug::Log("User get " + std::to_string(kGold[day]) + " GOLD");
  if (GoldUpdate) GoldUpdate->Updategold();
  if (GoldUpdateLoja) GoldUpdateLoja->Updategold();
  if (Audio && Clipe) Audio->PlayOneShot(Clipe);
}
