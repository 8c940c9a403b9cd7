#pragma once
// The network layer's player object of a survival connection: tells the server who plays,
// asks it to spawn the chosen character one second after it starts, and removes itself. The
// server takes the player's id from the connection the request came on.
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
                       engine::NetCommand("CmdTellServerMyCharacter", &PlayerConnector::CmdTellServerMyCharacter))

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

  void Start() override;
  void OnStartLocalPlayer() override { GetNetID(); }
  void Update() override;

 private:
  void SpawnFor(engine::NetworkConnection* from, const engine::Vector3& position, const std::string& userid,
                const std::string& usename, int characterindex, const std::string& characterkey, uint8_t team,
                int spawn);
};
