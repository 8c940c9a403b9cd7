/*
 * Sums in the wider type before clamping: 2147483647 plus 5 stays 2147483647, and that value is
 * both stored and returned.
 */
#include "services/PrefsAdd.h"

#include <algorithm>
#include <climits>

#include "engine/prefs/Prefs.h"

int AddToIntPref(std::string_view key, int amount) {
  long long sum = static_cast<long long>(engine::Prefs::GetInt(key, 0)) + amount;
  int value = static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
  engine::Prefs::SetInt(key, value);
  return value;
}
