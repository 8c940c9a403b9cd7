/*
 * Checks how GlobalValue maps its settings to Prefs keys: which reads store a default, and what
 * happens to stored text that is short, long or unreadable. Some values are read from Prefs on
 * each call, while the record flags and the times are static members filled by an explicit load,
 * so they carry over from one load to the next.
 */
#include <gtest/gtest.h>

#include "engine/core/Calendar.h"
#include "engine/prefs/Prefs.h"
#include "services/GlobalValue.h"

using engine::Prefs;

class GlobalValueTest : public ::testing::Test {
 protected:
  // Keeps the tests away from preferences stored on disk.
  void SetUp() override { Prefs::UseMemoryOnly(); }
  void TearDown() override { engine::Calendar::SetNowForTests({}); }
};

TEST_F(GlobalValueTest, HostSwitchesStoreTheirDefaultWhenRead) {
  EXPECT_EQ(GlobalValue::VideoAppear(), 0);
  // The fallback of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(Prefs::GetInt("videoAppear", -1), 0);
  EXPECT_EQ(GlobalValue::UITpyeAppear(), 1);
  EXPECT_EQ(Prefs::GetInt("uiTpyeAppear", -1), 1);
  EXPECT_EQ(GlobalValue::CommentAppear(), 0);
  EXPECT_TRUE(Prefs::HasKey("commentAppear"));

  GlobalValue::SetUITpyeAppear(2);
  EXPECT_EQ(GlobalValue::UITpyeAppear(), 2);
}

TEST_F(GlobalValueTest, OtherValuesStoreNothingWhenRead) {
  EXPECT_EQ(GlobalValue::GetNoTest_BL(), 100);
  EXPECT_EQ(GlobalValue::GetShowAdsLevel(), 0);
  EXPECT_EQ(GlobalValue::Coin(), 0);
  EXPECT_FALSE(GlobalValue::AllSoundPlay());
  EXPECT_TRUE(Prefs::Keys().empty());

  Prefs::SetInt("allSoundPlay", 2);
  // Only a stored 1 counts as on, so 2 reads as off.
  EXPECT_FALSE(GlobalValue::AllSoundPlay());
  GlobalValue::SetAllSoundPlay(true);
  EXPECT_EQ(Prefs::GetInt("allSoundPlay"), 1);
  EXPECT_TRUE(GlobalValue::AllSoundPlay());
}

TEST_F(GlobalValueTest, RecordFlagsAlwaysHaveTenElements) {
  struct Case {
    const char* stored;  // nullptr: absent
    std::vector<int> loaded;
  } cases[] = {
      {nullptr, std::vector<int>(10, 0)},
      {"1|0|0|0|0|0|1|0|0|0", {1, 0, 0, 0, 0, 0, 1, 0, 0, 0}},
      {"1|1", {1, 1, 0, 0, 0, 0, 0, 0, 0, 0}},               // short: padded
      {"1|2|3|4|5|6|7|8|9|10|11", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},  // long: cut
      {"garbage", std::vector<int>(10, 0)},                  // unreadable: the default
  };
  // TheRecordNumber is static, so each load has to replace whatever the previous case left in it.
  for (const Case& c : cases) {
    Prefs::DeleteAll();
    if (c.stored) Prefs::SetString("TheRecordNumber", c.stored);
    GlobalValue::LoadRecordNumber();
    EXPECT_EQ(GlobalValue::TheRecordNumber, c.loaded) << (c.stored ? c.stored : "absent");
  }
  // Loading the default writes nothing; setting a flag stores the ten.
  Prefs::DeleteAll();
  GlobalValue::LoadRecordNumber();
  EXPECT_FALSE(Prefs::HasKey("TheRecordNumber"));
  // The index is zero-based, so 6 sets the seventh element. All ten are written, including the
  // zeros.
  GlobalValue::SetRecordFlag(6);
  EXPECT_EQ(Prefs::GetString("TheRecordNumber"), "0|0|0|0|0|0|1|0|0|0");
}

TEST_F(GlobalValueTest, ChoujiangTimeStartsYesterdayAndKeepsItsValueOnABadText) {
  engine::Calendar::SetNowForTests([] { return engine::DateTime::Make(2026, 12, 26, 7, 44, 23); });
  GlobalValue::ReadLastChoujiangTime();
  // With no stored time, the result is exactly one day back with the time of day kept, and it is
  // saved at once.
  EXPECT_EQ(GlobalValue::LastChoujiangTime, engine::DateTime::Make(2026, 12, 25, 7, 44, 23));
  EXPECT_EQ(Prefs::GetString("LastChoujiangTime"), "2026-12-25T07:44:23");

  Prefs::SetString("LastChoujiangTime", "not a date");
  GlobalValue::ReadLastChoujiangTime();
  // The bad text is ignored, and the member keeps the value from the earlier read.
  EXPECT_EQ(GlobalValue::LastChoujiangTime, engine::DateTime::Make(2026, 12, 25, 7, 44, 23));

  Prefs::SetString("LastAutoOpenChoujiangTime", "2026-01-02T03:04:05");
  GlobalValue::ReadLastAutoOpenChoujiangTime();
  EXPECT_EQ(GlobalValue::LastAutoOpenChoujiangTime, engine::DateTime::Make(2026, 1, 2, 3, 4, 5));
}
