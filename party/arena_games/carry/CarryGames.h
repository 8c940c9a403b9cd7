#pragma once
// The two carry-to-base matches: every colour carries loose items to its own base, whose
// deliveries are its score. The chicken match also ends when twenty chickens are in.
#include "party/hub/PartyGameController.h"

class ChickenGameController : public PartyGameController {
 public:
  static constexpr int kChickensToEnd = 20;
  int ChickenCount = 0;  // chickens delivered by all colours together

  ChickenGameController() {
    MatchLength = 60;
    QuieterSource = true;
  }

 protected:
  bool OwnEnd() const override { return ChickenCount == kChickensToEnd; }
};

class BankgameController : public PartyGameController {
 public:
  BankgameController() {
    MatchLength = 85;
    QuieterSource = true;
  }
};
