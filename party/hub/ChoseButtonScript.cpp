/*
 * Sends a pick to the set-up that IsVS selects and shows the count it reached.
 */
#include "party/hub/ChoseButtonScript.h"

#include "engine/core/Random.h"

void ChoseButtonScript::MyButton() {
  if (IsVS) {
    if (!VSScript || !VSScript->Pick(MyLevelName)) return;
    if (Mytext) Mytext->text = std::to_string(VSScript->GameCount);
    return;
  }
  // Tested before the draw, so a full set-up leaves MyLevelName unchanged.
  if (!BT || BT->GameCount >= BigTournament::kGames || BT->IsEnd) return;
  if (IsRace) {
    // RangeI excludes its upper bound here, giving RaceMap1 to RaceMap6.
    MyLevelName = "RaceMap" + std::to_string(engine::Random::RangeI(1, 7));
  } else if (IsRun) {
    int k = engine::Random::RangeI(1, 5);
    // A draw of 1 means SampleScene; 2 to 4 give RunMap2 to RunMap4.
    MyLevelName = k == 1 ? "SampleScene" : "RunMap" + std::to_string(k);
  } else if (IsTanks) {
    MyLevelName = "TankMap" + std::to_string(engine::Random::RangeI(1, 9));
  }
  BT->Pick(MyLevelName);
  if (Mytext) Mytext->text = std::to_string(BT->GameCount);
}

void ChoseButtonScript::FixedUpdate() {
  // Without a set-up the count is -1, which leaves the label alone.
  int count = IsVS ? (VSScript ? VSScript->GameCount : -1) : (BT ? BT->GameCount : -1);
  if (count == 0 && Mytext) Mytext->text.clear();
}
