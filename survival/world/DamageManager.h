#pragma once
// Base of everything that can be hurt in the survival world (characters, boxes, vehicles). It
// owns the hit points, the team and the owning player's identity; damage is decided on the
// server only, the hit points reach every client as a synchronised variable, and the death and
// the respawn are announced to every client by client calls.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Vector3.h"
#include "engine/net/NetworkBehaviour.h"
#include "engine/scene/GameObjectCore.h"
#include "survival/world/DamagePackage.h"

class DamageManager : public engine::NetworkBehaviour {
  ENGINE_MESSAGES(DamageManager, engine::NetworkBehaviour, {"DirectDamage", &DamageManager::DirectDamage})
  ENGINE_NETWORK_CALLS(DamageManager, engine::NetworkBehaviour,
                       engine::NetCommand("CmdOnDead", &DamageManager::CmdOnDead),
                       engine::NetClientRpc("RpcODead", &DamageManager::RpcODead),
                       engine::NetCommand("CmdRespawn", &DamageManager::CmdRespawn),
                       engine::NetClientRpc("RpcRespawn", &DamageManager::RpcRespawn),
                       engine::NetTargetRpc("TargetCommandRefused", &DamageManager::TargetCommandRefused))

 public:
  DamageManager() = default;
  DamageManager(const DamageManager&) = default;

  bool IsAlive = true;  // alive and shown; set by SetEnable
  engine::SyncVar<uint8_t> HP{this, 100, &DamageManager::OnHPChanged};
  uint8_t HPmax = 250;  // hit points after a respawn, and the ceiling of HP
  engine::Ref<engine::GameObject> DeadReplacement;  // the dead-body copy spawned at death
  bool DestroyOnDead = true;                         // destroy the object 5 s after its death
  std::vector<std::shared_ptr<engine::AudioClip>> SoundPain;
  engine::Ref<engine::AudioSource> Audiosource;  // taken when the component starts
  bool spectreThis = false;                      // the spectator camera follows the dead body
  engine::SyncVar<uint8_t> Team{this, 0};        // 0: no team
  engine::SyncVar<int32_t> NetID{this, -1};      // owning player's network id; -1: nobody's
  engine::SyncVar<std::string> UserID{this, std::string()};
  engine::SyncVar<std::string> UserName{this, std::string()};
  engine::SyncVar<int32_t> LastHitByID{this, -1};  // attacker of the killing hit
  engine::Vector3 directionHit;                    // pushes the dead body
  uint8_t lastHP = 0;                              // hit points before the last change
  bool alreadyDead = false;                        // this death's dead body is spawned
  bool isQuitting = false;

  // The one entry for damage (hit marks, hunger and thirst, DirectDamage): remembers the
  // direction, applies the rule on the server and plays a pain clip on every machine.
  void ApplyDamage(uint8_t damage, const engine::Vector3& direction, int attackerID, uint8_t team);
  // Receiver of "DirectDamage".
  void DirectDamage(DamagePackage pack);
  // The damage rule; does nothing off the server.
  void DoApplyDamage(uint8_t damage, const engine::Vector3& direction, int attackerID, uint8_t team);

  // Asks the server to respawn this object in its own team at spawn point `spawner` of the
  // player manager (-1, or an index outside them: a random one).
  virtual void ReSpawn(int spawner);
  void ReSpawn(uint8_t team, int spawner);

  // Setters of the synchronised variables (on a host NetworkHP runs OnHPChanged first).
  void NetworkHP(uint8_t value) { HP = value; }
  void NetworkTeam(uint8_t value) { Team = value; }
  void NetworkNetID(int32_t value) { NetID = value; }
  void NetworkUserID(const std::string& value) { UserID = value; }
  void NetworkUserName(const std::string& value) { UserName = value; }
  void NetworkLastHitByID(int32_t value) { LastHitByID = value; }

  // Shows or hides the object (children, renderers, colliders) and marks it alive or dead.
  virtual void SetEnable(bool enable);
  virtual void OnKilled(int /*killer*/, int /*id*/, std::string /*type*/) {}
  virtual void OnThisThingDead() {}
  virtual void OnRespawn() { alreadyDead = false; }
  virtual void OnDestroyed() {}

  void OnHPChanged(uint8_t hp);

  // Network messages (see the call table).
  void CmdOnDead(engine::NetworkConnection* from, int killer, int id, std::string type);
  void RpcODead(int killer, int id, std::string type);
  // Only a dead object comes back; a peer's object only in the team the server gave it.
  void CmdRespawn(engine::NetworkConnection* from, uint8_t team, int spawner);
  void RpcRespawn(uint8_t team, int spawner);
  // The sender's client learns that the server refused one of its commands.
  void TargetCommandRefused(engine::NetworkConnection* conn, std::string command);

  // On the server: logs the refusal of `command` once and answers the client that sent it
  // (the owner's, when `from` is unknown). Nothing else changes.
  void RefuseCommand(engine::NetworkConnection* from, const std::string& command, const std::string& why);
  // A command with no connection, or on the host's own, is the server's own act.
  static bool FromHost(const engine::NetworkConnection* from);

  void Start() override { StartStep(); }
  void Update() override { FrameStep(); }
  void OnStartClient() override;
  void OnNetworkDestroy() override;
  void OnApplicationQuit() override { isQuitting = true; }

 protected:
  // The start step: takes the sound source.
  virtual void StartStep();
  // The per-frame step: keeps HP at or below HPmax.
  virtual void FrameStep();
  void ClampHP();
  void SpawnDeadBody();
  // On the server, when a respawn has been granted (before it is announced).
  virtual void OnRespawnGranted() {}

 private:
  bool deathAnnounced_ = false;  // one announcement per death
};
