#pragma once
// Typed access to the preference values that the host sets through the bridges and that all
// three games read, and the shared record flags. The values live in the preference store;
// only the record array is kept here.
#include <string>
#include <vector>

#include "engine/core/Calendar.h"

class GlobalValue {
 public:
  static inline const std::string coin = "Coin";
  static inline const std::string apple = "apple";
  static inline const std::string sevenDayValue = "sevenDayValue";
  static inline const std::string videoAppear = "videoAppear";
  static inline const std::string uiTpyeAppear = "uiTpyeAppear";
  static inline const std::string commentAppear = "commentAppear";
  static inline const std::string getNoTest_BL = "getNoTest_BL";
  static inline const std::string budan = "budan";
  static inline const std::string getShowAdsLevel = "getShowAdsLevel";

  // 1: watch-a-video buttons shown and videos offered. Reading stores the default 0 when absent.
  static int VideoAppear();
  static void SetVideoAppear(int value);
  // 1: the start scene "StartMenuUI" and the cross-game buttons. Reading stores 1 when absent.
  static int UITpyeAppear();
  static void SetUITpyeAppear(int value);
  // Reading stores the default 0 when absent.
  static int CommentAppear();
  static void SetCommentAppear(int value);
  // The getters below store nothing.
  static int GetNoTest_BL();  // 100 when absent
  static void SetGetNoTest_BL(int value);
  static int GetShowAdsLevel();
  static void SetGetShowAdsLevel(int value);
  static int Coin();
  static void SetCoin(int value);
  static int SevenDayValue();
  static void SetSevenDayValue(int value);
  static int Budan();
  static void SetBudan(int value);
  // True only for a stored 1.
  static bool AllSoundPlay();
  static void SetAllSoundPlay(bool value);

  // The record flags: always ten elements once loaded.
  static constexpr int kRecordCount = 10;
  static inline std::vector<int> TheRecordNumber = std::vector<int>(kRecordCount, 0);
  // Loads "TheRecordNumber"; a missing or unreadable array gives ten 0s, and a stored array of
  // another length is cut or padded with 0s to ten.
  static void LoadRecordNumber();
  // Sets one flag to 1 and stores the array.
  static void SetRecordFlag(int index);

  static inline engine::DateTime LastChoujiangTime;
  static inline engine::DateTime LastAutoOpenChoujiangTime;
  // Empty text: the time becomes now minus one day and is stored. A text that does not parse
  // leaves the time as it was.
  static void ReadLastChoujiangTime();
  static void RefreshLastChoujiangTime();
  static void ReadLastAutoOpenChoujiangTime();
  static void RefreshLastAutoOpenChoujiangTime();
};
