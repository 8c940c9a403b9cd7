#pragma once
// Traces how a party match and a tournament ended, once each: the match's winners (by colour)
// or its tie, the four scores and the points it wrote for the tournament; the tournament's
// crowned colours and their totals. Observes only; nothing is traced without a trace.
#include <array>

#include "engine/scene/Component.h"

namespace content {

// On the match controller's object. The outcome goes out when the finished match's scene is
// left, so that it holds the points written for the results screen; in a tournament some games
// show no banner, and their winners are the colours given the most points.
class MatchOutcomeProbe : public engine::Behaviour {
 public:
  void Update() override;
  void OnApplicationQuit() override { quitting_ = true; }
  void OnDestroy() override;

 private:
  bool over_ = false;
  bool quitting_ = false;
  bool tie_ = false;
  std::array<bool, 4> banner_{};
  std::array<int, 4> scores_{};
};

// On the results screen's object.
class TournamentOutcomeProbe : public engine::Behaviour {
 public:
  void Update() override;

 private:
  bool written_ = false;
};

}  // namespace content
