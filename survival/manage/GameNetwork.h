#pragma once
// The survival mode's network manager, on the persistent "GameManager" object. A game is always
// a local host; a solo game allows exactly one connection. It carries the matchmaking
// operations (the match service is never reachable: lists come back empty, joins fail) and the
// server-side spawn requests.
#include <string>
#include <vector>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/net/NetworkManager.h"
#include "engine/net/NetworkTypes.h"

class CharacterSystem;

class GameNetwork : public engine::NetworkManager {
 public:
  std::vector<engine::MatchInfoSnapshot> MatchListResponse;  // the last match list
  bool hasMatchList = false;
  engine::MatchInfoSnapshot MatchSelected;  // the match chosen in the room list
  bool hasMatchSelected = false;
  std::string HostPassword;
  std::string HostNameFillter;

  // Hosts a solo game of that scene: one connection, whatever the settings say.
  void HostGameSolo(const std::string& levelname);
  void HostGame(const std::string& levelname, bool online);
  void Disconnect();

  void FindInternetMatch();
  void GameSelected(const engine::MatchInfoSnapshot& match);
  void JoinGame();
  void GetStartMatchMaker(bool active);

  // Server side: builds the player's character at a spawn point and makes it the connection's
  // player. The player id is the connection's own; null when nothing could be created.
  engine::GameObject* RequestSpawnPlayer(const engine::Vector3& position, int connectid, const std::string& userid,
                                         const std::string& usename, int characterindex,
                                         const std::string& characterkey, uint8_t team, int spawnpoint,
                                         engine::NetworkConnection* conn);
  engine::GameObject* RequestSpawnObject(const engine::GameObject* original, const engine::Vector3& position,
                                         const engine::Quaternion& rotation);
  // A copy of an item's object carrying num of it with that per-item number, spawned; null when
  // the object is no item.
  engine::GameObject* RequestSpawnItem(const engine::GameObject* original, int numtag, int num,
                                       const engine::Vector3& position, const engine::Quaternion& rotation);
  // A copy of a backpack's object carrying that items text, spawned; null when it is no backpack.
  engine::GameObject* RequestSpawnBackpack(const engine::GameObject* original, const std::string& itemdata,
                                           const engine::Vector3& position, const engine::Quaternion& rotation);

  // Every survival scene authors a "GameManager" with a network manager; while the kept one
  // serves, this scene's copy goes with its object (GameManager::Awake) and takes nothing over.
  void Awake() override;

  void OnMatchCreate(bool success, const std::string& extendedInfo, const engine::MatchInfo* info) override;
  void OnMatchList(bool success, const std::string& extendedInfo,
                   const std::vector<engine::MatchInfoSnapshot>* matches) override;
  void OnMatchJoined(bool success, const std::string& extendedInfo, const engine::MatchInfo* info) override;
};
