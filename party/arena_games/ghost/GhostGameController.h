#pragma once
// The infection match: the survivors run from one ghost that enters at the start; a survivor a
// ghost touches becomes a ghost of its colour, steered by the same kind of seat. The last
// survivor wins. A match also ends when TimeLimit seconds have passed since the start: one
// survivor left wins as ever; several share a tie, each placed above every infected seat.
#include <array>
#include <vector>

#include "party/hub/PartyGameController.h"

class GhostGameController : public PartyGameController {
 public:
  std::vector<engine::Ref<engine::GameObject>> GhostObject;  // [0] enters at the start
  float TimeLimit = 180;                                     // seconds of play at most

  GhostGameController() { endRule = EndRule::LastStanding; }

  void StartGame() override;
  void Update() override;

  // Whether the seat of that colour is played by a bot, by the set-up in the preference store.
  static bool IsBotSeat(int seat);

  // The points of a match that ran out of time with several survivors (object names): a tie;
  // the infected seats get their places' values as in any end, and the survivors all get the
  // value of the place after the last infected one.
  static MatchPoints TimeUpRanking(const std::vector<std::string>& survivors, const std::vector<std::string>& names,
                                   int playerNumers, int needBot);

 protected:
  MatchPoints Rank() override;

 private:
  float played_ = 0;
  bool timeUp_ = false;
};
