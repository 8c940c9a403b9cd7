#pragma once
// A five-day ladder of login gifts in survival gold (10, 20, 30, 50, 100). One gift may be
// taken per calendar day; a gift on each following day climbs the ladder, a missed day starts
// it again at day 1, and after the fifth it starts again at day 1. The state is "DaysCount"
// (the next gift's index) and "LastGiftDateTime" (the date of the last gift, "2026-12-26").
//
// With UseOnlineTime, today's date comes from the configured time service. The request runs
// beside the frame and a timed routine finishes the set-up when it ends (within the configured
// timeout); until then no gift can be taken. When the date cannot be had no gift is offered
// and the stored ladder is left as it is.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Calendar.h"
#include "engine/net/WebRequestJob.h"
#include "engine/scene/GameObjectCore.h"

class DailyGiftItem;
class ShowGold;

class DailyGiftController : public engine::Behaviour {
 public:
  using GiftCallback = std::function<void(int day)>;

  static inline const std::vector<std::string> kDayNames = {"第 1 天", "第 2 天", "第 3 天", "第 4 天", "第 5 天"};
  static inline const std::vector<std::string> kGiftInfos = {"10 金币", "20 金币", "30 金币", "50 金币",
                                                             "100 金币"};
  static constexpr int kGold[] = {10, 20, 30, 50, 100};

  // Set in the scene.
  engine::Ref<engine::AudioSource> Audio;
  std::shared_ptr<engine::AudioClip> Clipe;
  engine::Ref<ShowGold> GoldUpdate, GoldUpdateLoja;
  bool LockeInActiveGifts = false;
  bool UseOnlineTime = false;
  bool ChangeDayName = true;
  bool ChangeGiftInfo = true;
  engine::Ref<engine::GameObject> NoInternetMessage;
  // The time service; the configured one when the scene sets none.
  std::string OnlineTimeUrl;

  int DaysCount = 0;
  int MaxDayCount = 5;
  engine::DateTime LastGiftDateTime;  // the minimum date when no gift was taken
  bool CanUserGetGift = false;
  GiftCallback OnUserWantGift;
  std::vector<engine::Ref<DailyGiftItem>> items;
  std::vector<std::string> dayNames, giftInfos;

  // Collects the cells of this object and its active children, then sets up with the gold
  // reward and the five day names and gift texts.
  void Awake() override;

  // Loads the ladder, decides whether a gift may be taken today and redraws; with
  // UseOnlineTime the decision waits for the time service (awaitingOnlineDate()). maxDayCount
  // is not used: MaxDayCount keeps its value.
  void Setup(GiftCallback callback, int maxDayCount, std::vector<std::string> names,
             std::vector<std::string> gifts);
  // Takes today's gift when allowed; saves and redraws in every case.
  void GetGift();
  void Save();
  void Load();
  void SetInfos();
  void ShowNoInternetPanel();
  void HideNoInternetPanel();
  bool awaitingOnlineDate() const { return onlineRequest_ != nullptr; }
  // Pays gift `day` (0..4) into "Gold", refreshes both gold displays and plays Clipe.
  void GoldReward(int day);

 private:
  engine::Routine AwaitOnlineDate();
  std::optional<engine::DateTime> ReadOnlineDate(const engine::WebResult& reply);
  void NoOnlineDate();
  void Decide();
  int StatusOf(int cell) const;

  std::unique_ptr<engine::WebRequestJob> onlineRequest_;
  engine::Coroutine onlineWait_;

  engine::DateTime today_;
  bool onlineToday_ = false;       // today_ came from the time service
  bool noOnlineDate_ = false;      // the time service failed in the last set-up
  bool ladderCompleted_ = false;   // the fifth gift was taken in this set-up
};
