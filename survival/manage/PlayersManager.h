#pragma once
// The networked score table of a game, on the per-game network object: one row per player and
// the teams in order of first appearance, synchronised to every client as one text of six
// "|"-joined lists (ids, teams, scores, deaths, names, teams), each entry followed by ",".
#include <string>
#include <vector>

#include "engine/net/NetworkBehaviour.h"
#include "survival/manage/PlayerData.h"

class PlayersManager : public engine::NetworkBehaviour {
 public:
  PlayersManager() = default;
  PlayersManager(const PlayersManager&) = default;

  float VersionCheckDelay = 5;
  engine::SyncVar<std::string> PlayersData{this, std::string(), &PlayersManager::OnDataChanged};
  std::vector<std::string> TeamsList;
  std::vector<PlayerData> PlayerList;

  void ClearPlayers();
  // The first row with that id, else a row of zeros without texts.
  PlayerData GetPlayerData(int ID) const;
  void AddPlayer(int id);
  void AddTeam(const std::string& team);
  void RemovePlayer(int id);
  void UpdatePlayerInfo(int id, int score, int dead, const std::string& name, const std::string& team,
                        const std::string& gameKey, bool isconnected);
  void AddScore(int id, int score, int dead);
  // The table's text; rows with id -1 are left out.
  std::string PlayersDataText() const;
  void rewritePlayersData();
  // Rebuilds both lists from a table text; a text of fewer than six lists leaves them empty.
  void ReadData(const std::string& data);
  void OnDataChanged(const std::string& data);

  void Awake() override { ClearPlayers(); }

 private:
  PlayerData* Row(int id);
};
