/*
 * Turns damage into lost hit points, a death and later a respawn. On the server DoApplyDamage
 * lowers HP; the change hook OnHPChanged hides or shows the object and spawns the dead body, while
 * CmdOnDead announces the kill through RpcODead. CmdRespawn refills HP and sends RpcRespawn, which
 * places the player and runs OnRespawn. Two flags, deathAnnounced_ for the announcement and
 * alreadyDead for the body, keep a death from counting twice until the respawn clears them.
 */
#include "survival/world/DamageManager.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/net/NetworkServer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "survival/manage/Bastio.h"
#include "survival/manage/NetworkSyncObject.h"
#include "survival/manage/PlayerManager.h"
#include "survival/manage/PlayersManager.h"
#include "survival/manage/SpectreCamera.h"

using engine::GameObject;
using engine::Vector3;

void DamageManager::StartStep() { Audiosource = GetComponent<engine::AudioSource>(); }

void DamageManager::FrameStep() { ClampHP(); }

void DamageManager::ClampHP() {
  if (HP > HPmax) NetworkHP(HPmax);
}

void DamageManager::ApplyDamage(uint8_t damage, const Vector3& direction, int attackerID, uint8_t team) {
  // Stored before the damage is applied, because on a host a killing hit runs the change hook at
  // once and the dead body is pushed along this direction.
  directionHit = direction;
  DoApplyDamage(damage, direction, attackerID, team);
  if (Audiosource && !SoundPain.empty())
    Audiosource->PlayOneShot(SoundPain[engine::Random::RangeI(0, static_cast<int>(SoundPain.size()))], 1);
}

void DamageManager::DirectDamage(DamagePackage pack) { ApplyDamage(pack.Damage, pack.Direction, pack.ID, pack.Team); }

void DamageManager::DoApplyDamage(uint8_t damage, const Vector3& /*direction*/, int attackerID, uint8_t team) {
  if (!isServer()) return;
  lastHP = HP;
  // Team 0 is no team and gets no protection: team 2 against team 2 stops here, 0 against 0 goes
  // on.
  if (team != 0 && team == Team) return;
  if (HP == 0) return;
  // Strictly less keeps the result above zero: 29 damage on 30 leaves 1, while 30 or more falls
  // through to the kill.
  if (damage < HP) {
    NetworkHP(static_cast<uint8_t>(HP - damage));
    return;
  }
  // HP and the attacker are set first, since CmdOnDead refuses while HP is not 0 and is handed
  // LastHitByID.
  NetworkHP(0);
  NetworkLastHitByID(attackerID);
  // The death is announced from here, on the server; a client cannot announce one.
  CmdOnDead(nullptr, LastHitByID, NetID, "Kill");
}

void DamageManager::ReSpawn(int spawner) { ReSpawn(Team, spawner); }

void DamageManager::ReSpawn(uint8_t team, int spawner) { engine::CmdSend(this, "CmdRespawn", team, spawner); }

void DamageManager::SetEnable(bool enable) {
  IsAlive = enable;
  GameObject* go = gameObject();
  for (engine::Transform* child : go->transform()->children()) child->gameObject()->SetActive(enable);
  // When hiding, the children are already inactive here, so the search has to include inactive
  // objects. The object itself stays active and loses only its renderers and colliders.
  for (engine::Renderer* r : go->GetComponentsInChildren<engine::Renderer>(true)) r->SetEnabled(enable);
  for (engine::Collider* c : go->GetComponentsInChildren<engine::Collider>(true)) c->SetEnabled(enable);
}

// A hidden object is shown again only at full hit points: with HPmax 250, a change to 100 leaves
// it hidden.
void DamageManager::OnHPChanged(uint8_t hp) {
  if (hp == 0)
    SetEnable(false);
  else if (hp >= HPmax && !IsAlive)
    SetEnable(true);
  if (!IsAlive && lastHP != 0 && !alreadyDead) {
    SpawnDeadBody();
    alreadyDead = true;
  }
  lastHP = HP;
}

void DamageManager::SpawnDeadBody() {
  if (isQuitting || !DeadReplacement) return;
  GameObject* copy = GameObject::Instantiate(DeadReplacement.get(), transform()->position(), engine::Quaternion::identity());
  if (!copy) return;
  if (spectreThis)
    if (SpectreCamera* spectre = GameObject::FindObjectOfType<SpectreCamera>(true)) spectre->LookingAtObject(copy);
  // Copies the pose down the two trees, pairing children by name.
  auto pose = [this](auto& self, engine::Transform* to, engine::Transform* from) -> void {
    // A parent is placed before its children, since moving it later would carry them along. A
    // child without a namesake keeps its local pose, as does everything below it.
    to->SetPositionAndRotation(from->position(), from->rotation());
    // VelocityChange ignores mass, so light and heavy parts get the same push.
    if (auto* body = to->gameObject()->GetComponent<engine::Rigidbody>())
      body->AddForce(directionHit * 5.0f, engine::ForceMode::VelocityChange);
    for (engine::Transform* child : to->children())
      if (engine::Transform* match = from->Find(child->gameObject()->name)) self(self, child, match);
  };
  pose(pose, copy->transform(), transform());
  engine::Destroy(copy, 2.5f);
}

void DamageManager::CmdOnDead(engine::NetworkConnection* from, int killer, int id, std::string type) {
  // Deaths are the server's to announce, each once.
  if (!FromHost(from)) return RefuseCommand(from, "CmdOnDead", "deaths are the server's to announce");
  if (HP != 0 || deathAnnounced_) return RefuseCommand(from, "CmdOnDead", "not dead");
  deathAnnounced_ = true;
  engine::RpcSend(this, "RpcODead", killer, id, type);
}

void DamageManager::RpcODead(int killer, int id, std::string type) {
  OnThisThingDead();
  OnKilled(killer, id, type);
  if (DestroyOnDead) engine::Destroy(gameObject(), 5);
}

void DamageManager::CmdRespawn(engine::NetworkConnection* from, uint8_t team, int spawner) {
  // A living object stays where it is: only the dead come back.
  if (HP != 0 && IsAlive) return RefuseCommand(from, "CmdRespawn", "alive");
  // The host's own player may choose (the death-match option); a peer keeps its team.
  if (!FromHost(from) && team != Team) return RefuseCommand(from, "CmdRespawn", "names team " + std::to_string(team));
  deathAnnounced_ = false;
  OnRespawnGranted();
  NetworkHP(HPmax);
  NetworkTeam(team);
  engine::RpcSend(this, "RpcRespawn", team, spawner);
}

bool DamageManager::FromHost(const engine::NetworkConnection* from) {
  return !from || engine::NetworkServer::IsLocalConnection(from);
}

void DamageManager::RefuseCommand(engine::NetworkConnection* from, const std::string& command, const std::string& why) {
  engine::Debug::LogWarning(command + " refused for " + gameObject()->name + ": " + why);
  engine::NetworkConnection* to = from ? from : connectionToClient();
  if (to && isServer()) engine::TargetSend(this, to, "TargetCommandRefused", command);
}

void DamageManager::TargetCommandRefused(engine::NetworkConnection*, std::string command) {
  // The host logged it already when it refused.
  if (!isServer()) engine::Debug::Log("The host refused " + command);
}

void DamageManager::RpcRespawn(uint8_t team, int spawner) {
  HP = HPmax;
  Team = team;
  bool mine = PlayerManager::Playing() == this;
  // Only the machine that plays this object moves it; otherwise a random spawn point would be
  // drawn separately on each.
  if (mine || isLocalPlayer()) {
    transform()->SetPosition(PlayerManager::FindASpawnPoint(spawner));
    engine::Debug::Log("RPC respawn");
  }
  OnRespawn();
  gameObject()->SendMessage("Respawn", engine::SendMessageOptions::DontRequireReceiver);
}

void DamageManager::OnStartClient() {
  // A client that joins after the death hides the object without spawning a body.
  if (HP == 0) SetEnable(false);
}

void DamageManager::OnNetworkDestroy() {
  if (!isQuitting) OnDestroyed();
  // Only the server removes the player from the table, and an object that is nobody's has no id to
  // remove.
  if (!isServer() || NetID == -1) return;
  if (NetworkSyncObject* sync = Bastio::NetworkObject())
    if (PlayersManager* table = sync->GetComponent<PlayersManager>()) table->RemovePlayer(NetID);
}
