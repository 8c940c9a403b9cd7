#pragma once
// Adds scores and deaths to the score table on the server, pushes kill lines to the kill feed
// and toggles the score board with Tab. On the per-game network object.
#include <string>

#include "engine/net/NetworkBehaviour.h"

class GUIKillBadgeManager;

class ScoreManager : public engine::NetworkBehaviour {
 public:
  ScoreManager() = default;
  ScoreManager(const ScoreManager&) = default;

  bool Toggle = false;  // score board shown
  engine::Ref<GUIKillBadgeManager> guiBadgeManager;

  void AddScore(int score, int id) { UpdatePlayerScore(id, score, 0); }
  void AddDead(int dead, int id) { UpdatePlayerScore(id, 0, dead); }
  // Server only: the players table's AddScore.
  void UpdatePlayerScore(int id, int score, int dead);
  // Pushes "killer kind victim" with the two players' names ("N/A" for a missing one).
  void AddKillText(int killer, int victim, const std::string& killtype);

  void Start() override;
  void Update() override;
};
