/*
 * Carries a connection from joining to having a character. On the client, GetNetID copies the
 * network id into ConnectID, and Update then sends a spawn request once the delay has run out. On
 * the server both spawn commands end in SpawnFor, which refuses a second character and hands the
 * work to GameNetwork. Success destroys the connector, while a failed spawn is answered by
 * TargetSpawnFailed, which sets the flags that make Update ask again or leave for the menu.
 */
#include "survival/manage/PlayerConnector.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/net/NetworkConnection.h"
#include "engine/net/NetworkIdentity.h"
#include "engine/net/NetworkServer.h"
#include "survival/manage/Bastio.h"
#include "survival/manage/GameManager.h"
#include "survival/manage/GameNetwork.h"
#include "survival/manage/PlayerManager.h"
#include "survival/world/CharacterManager.h"
#include "survival/world/CharacterSystem.h"

using engine::Debug;

void PlayerConnector::Start() { timetmp = engine::Time::time(); }

// Runs from OnStartLocalPlayer. Until it has replaced the -1 in ConnectID, Update does nothing, so
// no request can leave before the id is known.
void PlayerConnector::GetNetID() {
  if (!isClient()) {
    Debug::LogWarning("GetNetID is a client function, called on the server");
    return;
  }
  NetID = netId();
  ConnectID = static_cast<int32_t>(NetID.Value);
  GameManager* manager = Bastio::gameManager.get();
  engine::CmdSend(this, "CmdTellServerMyInfo", ConnectID.get(), manager ? manager->UserName : std::string(),
                  manager ? manager->Team : std::string(), Bastio::GameKeyVersion);
}

// The connector stays until the server has made the character (the server removes it then for
// everybody), so that a failed spawn can be asked for again.
void PlayerConnector::RequestSpawn(int spawnpoint) {
  GameManager* manager = Bastio::gameManager.get();
  CharacterManager* characters = Bastio::characterManager.get();
  // The retry preset wins over the player's choice. With CharacterIndex 2 the first request asks
  // for 2; after a failure retryIndex_ is 0 and the next one asks for 0. Without a character
  // manager it is 0 as well.
  const int preset = retryIndex_ >= 0 ? retryIndex_ : characters ? characters->CharacterIndex : 0;
  // Set before the command is sent: an answer that arrives while the send is still running clears
  // the flag, and setting it afterwards would block the next try.
  awaitingSpawn_ = true;
  engine::CmdSend(this, "CmdRequestSpawnPlayer", engine::Vector3::zero(), ConnectID.get(),
                  manager ? manager->UserID : std::string(), manager ? manager->UserName : std::string(), preset,
                  manager ? manager->CharacterKey : std::string(), spawnpoint);
}

// Clearing awaitingSpawn_ lets Update ask again, and restarting timetmp makes it wait the whole
// SpawnwDelay first.
void PlayerConnector::TargetSpawnFailed(engine::NetworkConnection*, int characterindex) {
  awaitingSpawn_ = false;
  timetmp = engine::Time::time();
  // Counts this failure before comparing: with kSpawnTries at 3, the first and second failures
  // lead to another request and the third gives up.
  if (++spawnFailures_ < kSpawnTries) {
    Debug::LogWarning("The character of preset " + std::to_string(characterindex) + " could not be spawned; asking again");
    retryIndex_ = 0;
    return;
  }
  Debug::LogError("The character could not be spawned after " + std::to_string(kSpawnTries) + " tries; back to the menu");
  // Keeps Update from sending further requests once the tries are used up.
  AutoSpawn = false;
  leaveForMenu_ = true;  // on the next frame, outside the server's handling of the request
}

// Sends one request with a chosen team. Unlike RequestSpawn it neither uses retryIndex_ nor sets
// awaitingSpawn_.
void PlayerConnector::RequestSpawnWithTeam(uint8_t team, int spawnpoint) {
  GameManager* manager = Bastio::gameManager.get();
  CharacterManager* characters = Bastio::characterManager.get();
  engine::CmdSend(this, "CmdRequestSpawnWithTeam", engine::Vector3::zero(), ConnectID.get(),
                  manager ? manager->UserID : std::string(), manager ? manager->UserName : std::string(),
                  characters ? characters->CharacterIndex : 0, manager ? manager->CharacterKey : std::string(), team,
                  spawnpoint);
}

void PlayerConnector::Update() {
  if (!isLocalPlayer() || ConnectID == -1) return;
  if (leaveForMenu_) {
    // Cleared first, so that the notice is set and the game left one time.
    leaveForMenu_ = false;
    if (GameManager* manager = Bastio::gameManager.get()) {
      manager->Notice = kSpawnFailedNotice;
      manager->QuitGame();
    }
    return;
  }
  PlayerManager* players = Bastio::playerManager.get();
  // Copies the character that PlayerManager found and reports it to the server once; afterwards
  // PlayingCharacter is set and this step is skipped.
  if (!PlayingCharacter.get() && players && players->PlayingCharacter) {
    PlayingCharacter = engine::Ref<engine::GameObject>(players->PlayingCharacter->gameObject());
    if (PlayingCharacter.get()) engine::CmdSend(this, "CmdTellServerMyCharacter", PlayingCharacter.get());
  }
  if (GameManager* manager = Bastio::gameManager.get()) manager->PlayerNetID = ConnectID;
  // With the start at 10.0 and a delay of 1, the request leaves on the first frame after 11.0. An
  // unanswered request holds back the next one.
  if (!PlayingCharacter.get() && AutoSpawn && !awaitingSpawn_ && engine::Time::time() - timetmp > SpawnwDelay) {
    timetmp = engine::Time::time();
    RequestSpawn(-1);
  }
}

void PlayerConnector::CmdRequestSpawnPlayer(engine::NetworkConnection* from, engine::Vector3 position, int connectid,
                                            std::string userid, std::string usename, int characterindex,
                                            std::string characterkey, int spawn) {
  (void)connectid;
  // Team 0 stands for no team: PlayerManager::InstantiatePlayer writes an empty team text into the
  // score table for it.
  SpawnFor(from, position, userid, usename, characterindex, characterkey, 0, spawn);
}

void PlayerConnector::CmdRequestSpawnWithTeam(engine::NetworkConnection* from, engine::Vector3 position, int connectid,
                                              std::string userid, std::string usename, int characterindex,
                                              std::string characterkey, uint8_t team, int spawn) {
  (void)connectid;
  SpawnFor(from, position, userid, usename, characterindex, characterkey, team, spawn);
}

void PlayerConnector::SpawnFor(engine::NetworkConnection* from, const engine::Vector3& position,
                               const std::string& userid, const std::string& usename, int characterindex,
                               const std::string& characterkey, uint8_t team, int spawn) {
  // A call without a sender falls back on the connection that owns this connector.
  engine::NetworkConnection* conn = from ? from : connectionToClient();
  GameNetwork* network = Bastio::gameNetwork.get();
  if (!conn || !network) return;
  // The player id is this connector's own, never the one the client names; a connection
  // plays one character, and nobody plays as a player already in the game.
  const int playerId = static_cast<int>(netId().Value);
  for (const engine::PlayerController& pc : conn->playerControllers)
    if (pc.IsValid() && pc.gameObject->GetComponent<CharacterSystem>()) {
      Debug::LogWarning("Spawn refused: connection " + std::to_string(conn->connectionId) + " already plays");
      return;
    }
  for (CharacterSystem* other : engine::GameObject::FindObjectsOfType<CharacterSystem>(true)) {
    // Characters whose NetID is still -1 belong to no player yet and do not count as this user's.
    if (other->NetID == -1 || other->UserID.get() != userid) continue;
    engine::NetworkIdentity* identity = other->GetComponent<engine::NetworkIdentity>();
    if (!identity || identity->connectionToClient() != conn) {
      Debug::LogWarning("Spawn refused: user " + userid + " already plays on another connection");
      return;
    }
  }
  if (!network->RequestSpawnPlayer(position, playerId, userid, usename, characterindex, characterkey, team, spawn, conn)) {
    Debug::LogWarning("Spawn failed: no character of preset " + std::to_string(characterindex) + " for connection " +
                      std::to_string(conn->connectionId));
    // Goes to the requesting connection alone and returns the preset that failed. The connector is
    // kept, since the retry is sent through it.
    engine::TargetSend(this, conn, "TargetSpawnFailed", characterindex);
    return;
  }
  // Comes last and just after a successful spawn, because the connector is the object that carries
  // the requests and their answers.
  engine::NetworkServer::Destroy(gameObject());
}

void PlayerConnector::CmdTellServerMyInfo(int, std::string, std::string, std::string) {}

void PlayerConnector::CmdTellServerMyCharacter(engine::NetworkConnection* from, engine::Ref<engine::GameObject> player) {
  engine::GameObject* go = player.get();
  if (!go) return;
  engine::NetworkIdentity* identity = go->GetComponent<engine::NetworkIdentity>();
  // When the sender is known, the character must belong to that same connection before it is
  // stored in the synchronised PlayingCharacter.
  if (!identity || (from && identity->connectionToClient() != from)) {
    Debug::LogWarning("CmdTellServerMyCharacter refused: not the sender's character");
    return;
  }
  PlayingCharacter = player;
}
