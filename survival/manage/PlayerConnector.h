#pragma once
// The network layer's player object of a survival connection: tells the server who plays and
// asks it to spawn the chosen character one second after it starts; the server removes it once
// the character stands. The server takes the player's id from the connection the request came
// on. A spawn the server cannot make is answered: the connector asks again a second later (with
// the first preset when the chosen one failed), and after its last try leaves the game for the
// menu with a message.
#include <cstdint>
#include <string>

#include "engine/core/Vector3.h"
#include "engine/net/NetworkBehaviour.h"
#include "engine/scene/GameObjectCore.h"

class PlayerConnector : public engine::NetworkBehaviour {
  ENGINE_NETWORK_CALLS(PlayerConnector, engine::NetworkBehaviour,
                       engine::NetCommand("CmdRequestSpawnPlayer", &PlayerConnector::CmdRequestSpawnPlayer),
                       engine::NetCommand("CmdRequestSpawnWithTeam", &PlayerConnector::CmdRequestSpawnWithTeam),
                       engine::NetCommand("CmdTellServerMyInfo", &PlayerConnector::CmdTellServerMyInfo),
                       engine::NetCommand("CmdTellServerMyCharacter", &PlayerConnector::CmdTellServerMyCharacter),
                       engine::NetTargetRpc("TargetSpawnFailed", &PlayerConnector::TargetSpawnFailed))

 public:
  engine::SyncVar<engine::Ref<engine::GameObject>> PlayingCharacter{this, engine::Ref<engine::GameObject>()};
  engine::NetworkInstanceId NetID;
  float SpawnwDelay = 1;
  bool AutoSpawn = true;
  engine::SyncVar<int32_t> ConnectID{this, -1};
  float timetmp = 0;

  void GetNetID();
  void RequestSpawn(int spawnpoint);
  void RequestSpawnWithTeam(uint8_t team, int spawnpoint);

  void CmdRequestSpawnPlayer(engine::NetworkConnection* from, engine::Vector3 position, int connectid,
                             std::string userid, std::string usename, int characterindex, std::string characterkey,
                             int spawn);
  void CmdRequestSpawnWithTeam(engine::NetworkConnection* from, engine::Vector3 position, int connectid,
                               std::string userid, std::string usename, int characterindex, std::string characterkey,
                               uint8_t team, int spawn);
  void CmdTellServerMyInfo(int id, std::string username, std::string team, std::string gamekey);
  void CmdTellServerMyCharacter(engine::NetworkConnection* from, engine::Ref<engine::GameObject> player);
  // On the client: the server could not make the character of that preset.
  void TargetSpawnFailed(engine::NetworkConnection* conn, int characterindex);

  static constexpr int kSpawnTries = 3;
  static constexpr const char* kSpawnFailedNotice = "Your character could not enter the world. Please try again.";

  void Start() override;
  void OnStartLocalPlayer() override { GetNetID(); }
  void Update() override;

 private:
  int spawnFailures_ = 0;
  bool awaitingSpawn_ = false;  // a request is on its way and not yet answered
  int retryIndex_ = -1;         // the preset the next request asks for, -1 for the chosen one
  bool leaveForMenu_ = false;
  void SpawnFor(engine::NetworkConnection* from, const engine::Vector3& position, const std::string& userid,
                const std::string& usename, int characterindex, const std::string& characterkey, uint8_t team,
                int spawn);
};
