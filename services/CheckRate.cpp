/*
 * Reads the stored count in Awake and writes its successor in Start: 0 becomes 1, 1 becomes 2,
 * while 2 and 3 stay as they are.
 */
#include "services/CheckRate.h"

#include "engine/prefs/Prefs.h"

void CheckRate::Awake() { rateCount_ = engine::Prefs::GetInt("RateCount", 0); }

void CheckRate::Start() {
  if (rateCount_ <= 1)
    engine::Prefs::SetInt("RateCount", rateCount_ + 1);
  else if (rateCount_ == 2)
    engine::Prefs::SetInt("RateCount", 2);
}
