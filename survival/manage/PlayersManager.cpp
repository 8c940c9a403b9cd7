/*
 * Keeps the score rows and the team list, and turns them into the single text PlayersData, from
 * which a receiver rebuilds both lists. RemovePlayer, UpdatePlayerInfo and AddScore edit the lists
 * first and then call rewritePlayersData. AddPlayer, AddTeam and ClearPlayers touch only the
 * lists, so the text stays as it was until something rewrites it. Rows are found by a linear
 * search on the id, and the first match counts.
 */
#include "survival/manage/PlayersManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/TextForm.h"

namespace {
// Empty pieces are kept, so "7,9," gives "7", "9" and "", and an empty text gives one empty piece
// rather than none.
std::vector<std::string> Split(const std::string& text, char at) {
  std::vector<std::string> parts;
  size_t begin = 0;
  for (size_t i = 0; i <= text.size(); ++i)
    if (i == text.size() || text[i] == at) {
      parts.push_back(text.substr(begin, i - begin));
      begin = i + 1;
    }
  return parts;
}
// Text that does not parse as an integer counts as 0.
int Number(const std::string& text) { return engine::ParseInt(text).value_or(0); }
}  // namespace

void PlayersManager::ClearPlayers() {
  TeamsList.clear();
  PlayerList.clear();
}

// The pointer leads into PlayerList and holds only until a row is added or removed; it is null for
// an unknown id.
PlayerData* PlayersManager::Row(int id) {
  for (PlayerData& row : PlayerList)
    if (row.ID == id) return &row;
  return nullptr;
}

PlayerData PlayersManager::GetPlayerData(int ID) const {
  for (const PlayerData& row : PlayerList)
    if (row.ID == ID) return row;
  return PlayerData();
}

void PlayersManager::AddPlayer(int id) {
  PlayerData row;
  row.ID = id;
  PlayerList.push_back(row);
}

void PlayersManager::AddTeam(const std::string& team) {
  if (std::find(TeamsList.begin(), TeamsList.end(), team) == TeamsList.end()) TeamsList.push_back(team);
}

void PlayersManager::RemovePlayer(int id) {
  engine::Debug::Log(std::to_string(id) + " Removed");
  auto it = std::find_if(PlayerList.begin(), PlayerList.end(), [id](const PlayerData& r) { return r.ID == id; });
  if (it == PlayerList.end()) return;
  PlayerList.erase(it);
  rewritePlayersData();
}

void PlayersManager::UpdatePlayerInfo(int id, int score, int dead, const std::string& name, const std::string& team,
                                      const std::string& /*gameKey*/, bool /*isconnected*/) {
  if (!Row(id)) AddPlayer(id);
  AddTeam(team);
  // Looked up only now because AddPlayer may have moved the rows in memory. The row surely exists
  // at this point.
  PlayerData* row = Row(id);
  row->Score = score;
  row->Team = team;
  row->Dead = dead;
  row->Name = name;
  rewritePlayersData();
}

// Adds to the totals, where UpdatePlayerInfo replaces them. An unknown id changes no row, but the
// text is still rebuilt.
void PlayersManager::AddScore(int id, int score, int dead) {
  if (PlayerData* row = Row(id)) {
    row->Score += score;
    row->Dead += dead;
  }
  rewritePlayersData();
}

std::string PlayersManager::PlayersDataText() const {
  std::string ids, teams, scores, deaths, names, teamList;
  for (const PlayerData& row : PlayerList) {
    if (row.ID == -1) continue;
    ids += std::to_string(row.ID) + ",";
    teams += row.Team + ",";
    scores += std::to_string(row.Score) + ",";
    deaths += std::to_string(row.Dead) + ",";
    names += row.Name + ",";
  }
  for (const std::string& team : TeamsList) teamList += team + ",";
  return ids + "|" + teams + "|" + scores + "|" + deaths + "|" + names + "|" + teamList;
}

void PlayersManager::rewritePlayersData() { PlayersData = PlayersDataText(); }

void PlayersManager::ReadData(const std::string& data) {
  ClearPlayers();
  std::vector<std::string> parts = Split(data, '|');
  if (parts.size() < 6) return;
  std::vector<std::vector<std::string>> lists;
  for (size_t i = 0; i < 6; ++i) lists.push_back(Split(parts[i], ','));
  // A received text may hold lists of unequal length: only the rows present in every list count.
  size_t rows = lists[0].size();
  // The sixth list holds the teams, whose number is unrelated to the players, so it stays out of
  // the minimum.
  for (size_t i = 1; i < 5; ++i) rows = std::min(rows, lists[i].size());
  for (size_t i = 0; i < rows; ++i) {
    // The "," after the last id leaves an empty piece, which would otherwise become a player with
    // id 0.
    if (lists[0][i].empty()) continue;
    PlayerData row;
    row.ID = Number(lists[0][i]);
    row.Team = lists[1][i];
    row.Score = Number(lists[2][i]);
    row.Dead = Number(lists[3][i]);
    row.Name = lists[4][i];
    PlayerList.push_back(row);
  }
  for (const std::string& team : lists[5]) AddTeam(team);
}

void PlayersManager::OnDataChanged(const std::string& data) { ReadData(data); }
