/*
 * Wraps preference keys in typed getters and setters that go to the store on each call, so no copy
 * of those values can go stale. The record flags and the two times are different: they are held in
 * static members, which the Load and Read methods fill from the store and SetRecordFlag and the
 * Refresh methods write back.
 */
#include "services/GlobalValue.h"

#include "engine/prefs/Prefs.h"
#include "services/PlayerPrefsExtend.h"

namespace {

int GetStoringDefault(const std::string& key, int def) {
  // HasKey tells a stored 0 from an absent key. Once the default is written, later reads find it
  // whatever default they pass.
  if (!engine::Prefs::HasKey(key)) engine::Prefs::SetInt(key, def);
  return engine::Prefs::GetInt(key, def);
}

void ReadTime(const char* key, engine::DateTime& time) {
  std::string text = engine::Prefs::GetString(key);
  if (text.empty()) {
    // A first read on the 5th at 14:00 gives the 4th at 14:00. Storing it at once fixes that
    // moment; otherwise each later read would move it along with the clock.
    time = engine::Calendar::Now().AddDays(-1);
    engine::Prefs::SetString(key, time.ToIsoDateTime());
    return;
  }
  if (auto parsed = engine::DateTime::ParseIso(text)) time = *parsed;
}

}  // namespace

int GlobalValue::VideoAppear() { return GetStoringDefault(videoAppear, 0); }
void GlobalValue::SetVideoAppear(int value) { engine::Prefs::SetInt(videoAppear, value); }
int GlobalValue::UITpyeAppear() { return GetStoringDefault(uiTpyeAppear, 1); }
void GlobalValue::SetUITpyeAppear(int value) { engine::Prefs::SetInt(uiTpyeAppear, value); }
int GlobalValue::CommentAppear() { return GetStoringDefault(commentAppear, 0); }
void GlobalValue::SetCommentAppear(int value) { engine::Prefs::SetInt(commentAppear, value); }
int GlobalValue::GetNoTest_BL() { return engine::Prefs::GetInt(getNoTest_BL, 100); }
void GlobalValue::SetGetNoTest_BL(int value) { engine::Prefs::SetInt(getNoTest_BL, value); }
int GlobalValue::GetShowAdsLevel() { return engine::Prefs::GetInt(getShowAdsLevel, 0); }
void GlobalValue::SetGetShowAdsLevel(int value) { engine::Prefs::SetInt(getShowAdsLevel, value); }
int GlobalValue::Coin() { return engine::Prefs::GetInt(coin, 0); }
void GlobalValue::SetCoin(int value) { engine::Prefs::SetInt(coin, value); }
int GlobalValue::SevenDayValue() { return engine::Prefs::GetInt(sevenDayValue, 0); }
void GlobalValue::SetSevenDayValue(int value) { engine::Prefs::SetInt(sevenDayValue, value); }
int GlobalValue::Budan() { return engine::Prefs::GetInt(budan, 0); }
void GlobalValue::SetBudan(int value) { engine::Prefs::SetInt(budan, value); }
bool GlobalValue::AllSoundPlay() { return engine::Prefs::GetInt("allSoundPlay", 0) == 1; }
void GlobalValue::SetAllSoundPlay(bool value) { engine::Prefs::SetInt("allSoundPlay", value ? 1 : 0); }

void GlobalValue::LoadRecordNumber() {
  auto stored = PlayerPrefsExtend::GetIntArray("TheRecordNumber", 0, kRecordCount);
  std::vector<int> flags = stored ? *stored : std::vector<int>();
  flags.resize(kRecordCount, 0);
  TheRecordNumber = std::move(flags);
}

// Writes the whole array from memory, so LoadRecordNumber has to run first for flags stored in an
// earlier run to survive.
void GlobalValue::SetRecordFlag(int index) {
  if (static_cast<int>(TheRecordNumber.size()) != kRecordCount) TheRecordNumber.resize(kRecordCount, 0);
  // Valid indices are 0 to 9; any other stores nothing.
  if (index < 0 || index >= kRecordCount) return;
  TheRecordNumber[static_cast<size_t>(index)] = 1;
  PlayerPrefsExtend::SetIntArray("TheRecordNumber", TheRecordNumber);
}

void GlobalValue::ReadLastChoujiangTime() { ReadTime("LastChoujiangTime", LastChoujiangTime); }
// Stores the time held in the member and reads no clock, so a caller assigns LastChoujiangTime
// before calling this.
void GlobalValue::RefreshLastChoujiangTime() {
  engine::Prefs::SetString("LastChoujiangTime", LastChoujiangTime.ToIsoDateTime());
}
void GlobalValue::ReadLastAutoOpenChoujiangTime() {
  ReadTime("LastAutoOpenChoujiangTime", LastAutoOpenChoujiangTime);
}
void GlobalValue::RefreshLastAutoOpenChoujiangTime() {
  engine::Prefs::SetString("LastAutoOpenChoujiangTime", LastAutoOpenChoujiangTime.ToIsoDateTime());
}
