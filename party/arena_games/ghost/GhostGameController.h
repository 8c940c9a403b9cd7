#pragma once
// The infection match: the survivors run from one ghost that enters at the start; a survivor a
// ghost touches becomes a ghost of its colour, steered by the same kind of seat. The last
// survivor wins.
#include <array>
#include <vector>

#include "party/hub/PartyGameController.h"

class GhostGameController : public PartyGameController {
 public:
  std::vector<engine::Ref<engine::GameObject>> GhostObject;  // [0] enters at the start

  GhostGameController() { endRule = EndRule::LastStanding; }

  void StartGame() override;

  // Whether the seat of that colour is played by a bot, by the set-up in the preference store.
  static bool IsBotSeat(int seat);
};
