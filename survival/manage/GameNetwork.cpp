/*
 * Starts, joins and stops games, either directly or through the match maker, and spawns networked
 * objects for the server. Each match request passes a lambda that forwards the answer to
 * OnMatchCreate, OnMatchList or OnMatchJoined, and these start the host or client or store the
 * list. GameSelected records a match and raises hasMatchSelected, which JoinGame reads to choose
 * between that match and a plain address. The RequestSpawn methods put their data on the new
 * object before handing it to the network, and return null on failure.
 */
#include "survival/manage/GameNetwork.h"

#include "engine/scene/Runtime.h"
#include "engine/core/Log.h"
#include "engine/net/NetworkConnection.h"
#include "engine/net/NetworkIdentity.h"
#include "engine/net/NetworkMatch.h"
#include "engine/net/NetworkServer.h"
#include "engine/scene/GameObject.h"
#include "survival/manage/Bastio.h"
#include "survival/manage/GameManager.h"
#include "survival/manage/PlayerManager.h"
#include "survival/manage/Popup.h"
#include "survival/manage/PopUpPassword.h"
#include "survival/world/CharacterSystem.h"
#include "survival/world/ItemBackpack.h"
#include "survival/world/ItemData.h"

using engine::Debug;

void GameNetwork::Awake() {
  // The base Awake is skipped when another object already holds the kept GameManager, so a second
  // manager is never set up beside it. With no kept one, or when it sits on this very object, the
  // base runs as usual.
  if (GameManager* kept = GameManager::Instance(); kept && kept->gameObject() != gameObject()) return;
  engine::NetworkManager::Awake();
}

void GameNetwork::HostGameSolo(const std::string& levelname) {
  // The scene has to be set before StartHost, which takes no scene name of its own.
  onlineScene = levelname;
  // A match picked earlier in the room list must not steer a later JoinGame once the player hosts.
  hasMatchSelected = false;
  StartHost(engine::ConnectionConfig{}, 1);
}

void GameNetwork::HostGame(const std::string& levelname, bool online) {
  onlineScene = levelname;
  hasMatchSelected = false;
  if (online) {
    // The match maker has to be started before matchMaker is tested; if it is still null, no match
    // is requested and nothing is hosted.
    StartMatchMaker();
    if (matchMaker)
      matchMaker->CreateMatch(matchName, static_cast<unsigned>(maxConnections), true, HostPassword, "", "", 0, 0,
                              [this](bool ok, const std::string& info, const engine::MatchInfo* match) {
                                // On the online path the host starts from this answer, not from
                                // HostGame itself.
                                OnMatchCreate(ok, info, match);
                              });
  } else {
    // Unlike the solo path, this passes no connection limit, so the manager's own settings apply.
    StartHost();
  }
  Debug::Log("Host game Max" + std::to_string(maxConnections));
}

void GameNetwork::OnMatchCreate(bool success, const std::string& /*extendedInfo*/, const engine::MatchInfo* info) {
  // Both tests are needed: info is dereferenced below and may be null even when success is
  // reported.
  if (success && info) {
    Debug::Log("Create match succeeded " + std::to_string(info->networkId) + " port:" + std::to_string(info->port) +
               " domain:" + std::to_string(info->domain));
    // The server is set listening on the relay first, with the ids of the match just created; the
    // host then starts from the same match info.
    engine::NetworkServer::ListenRelay(info->address, 9000, info->networkId, 0, info->nodeId);
    StartHost(*info);
  } else {
    Debug::LogError("Create match failed! Please check Multiplayer setting on Window > Service");
  }
}

void GameNetwork::Disconnect() {
  hasMatchSelected = false;
  // Asking first lets menus and popups call Disconnect at any time; without a running network only
  // the selection is cleared.
  if (isNetworkActive()) StopHost();
}

void GameNetwork::FindInternetMatch() {
  // The old list goes before the request, so that a reader sees an empty list with hasMatchList
  // false until the answer comes, or for good when there is no match maker.
  MatchListResponse.clear();
  hasMatchList = false;
  StartMatchMaker();
  if (!matchMaker) return;
  matchMaker->ListMatches(0, 50, HostNameFillter, false, 0, 0,
                          [this](bool ok, const std::string& info, const std::vector<engine::MatchInfoSnapshot>* list) {
                            OnMatchList(ok, info, list);
                          });
}

void GameNetwork::OnMatchList(bool success, const std::string& /*extendedInfo*/,
                              const std::vector<engine::MatchInfoSnapshot>* matches) {
  // An empty list still counts as received: hasMatchList is false only for a null list, which also
  // empties MatchListResponse.
  hasMatchList = matches != nullptr;
  MatchListResponse = matches ? *matches : std::vector<engine::MatchInfoSnapshot>();
  if (!success || !matches) {
    Debug::LogError("Couldn't connect to match maker");
  } else if (matches->empty()) {
    Debug::Log("No matches in requested room!");
  } else {
    Debug::Log("Server lists ");
    for (const auto& m : *matches)
      Debug::Log("Game " + m.name + " " + std::to_string(m.currentSize) + "/" + std::to_string(m.maxSize) +
                 " (Private)" + (m.isPrivate ? "True" : "False"));
  }
}

void GameNetwork::GameSelected(const engine::MatchInfoSnapshot& match) {
  Debug::Log("Select Game");
  // The match is stored by value, so it stays usable for JoinGame after MatchListResponse is
  // cleared or replaced.
  MatchSelected = match;
  hasMatchSelected = true;
  if (match.isPrivate) Debug::Log("Is private ");
}

void GameNetwork::JoinGame() {
  // Shared by the open and the private path, so that both send the same request and differ only in
  // the password and in when it is sent.
  auto join = [this](const std::string& password) {
    StartMatchMaker();
    if (matchMaker)
      matchMaker->JoinMatch(MatchSelected.networkId, password, "", "", 0, 0,
                            [this](bool ok, const std::string& info, const engine::MatchInfo* match) {
                              OnMatchJoined(ok, info, match);
                            });
  };
  // With no match selected, the client connects directly to networkAddress and the match maker is
  // not involved.
  if (!hasMatchSelected) {
    StartClient();
    Debug::Log("Connecting to IP : " + networkAddress);
    return;
  }
  if (MatchSelected.isPrivate) {
    Debug::Log("Need password");
    Popup* popup = engine::GameObject::FindObjectOfType<Popup>(true);
    // The password can only come from the popup, so without one a private match is not joined at
    // all.
    if (!popup) return;
    // The callbacks run later, when the popup may already be destroyed; the Ref lets each of them
    // check for that, where a raw pointer would dangle.
    engine::Ref<Popup> ref(popup);
    popup->AskingPassword(
        "need password ",
        [ref, join] {
          // Stays empty when the popup or its password page is gone; the join request is still
          // sent and the match maker decides.
          std::string password;
          if (Popup* p = ref.get(); p && p->PopupPasswordObject) {
            password = p->PopupPasswordObject->Password;
            // The password is read before the page is hidden, and the join follows once the page
            // is out of the way.
            p->PopupPasswordObject->gameObject()->SetActive(false);
          }
          join(password);
        },
        [this, ref] {
          Disconnect();
          hasMatchSelected = false;
          if (Popup* p = ref.get(); p && p->PopupPasswordObject) p->PopupPasswordObject->gameObject()->SetActive(false);
        });
    // Nothing has been joined yet at this point; the confirm callback above does it, and the
    // cancel callback drops the selection instead.
    return;
  }
  join("");
  Debug::Log("Connecting to matchMaker");
}

void GameNetwork::OnMatchJoined(bool success, const std::string& extendedInfo, const engine::MatchInfo* info) {
  // The match data may carry an access token: only its id goes to the log.
  Debug::Log("Connecting success " + std::string(success ? "True" : "False") + " " + extendedInfo + " " +
             (info ? std::to_string(info->networkId) : std::string()));
  // The client connects only with match data in hand; any other outcome goes to the popup, whose
  // callback clears the selection through Disconnect.
  if (success && info) {
    StartClient(*info);
    Debug::Log("Connected!");
  } else if (Popup* popup = engine::GameObject::FindObjectOfType<Popup>(true)) {
    popup->Asking("Connecting failed", nullptr, [this] { Disconnect(); });
  }
}

void GameNetwork::GetStartMatchMaker(bool active) {
  if (active)
    StartMatchMaker();
  else
    StopMatchMaker();
}

// Works in a fixed order: build the character, give it the connection's id, make it the
// connection's player, then run its spawn command. The place comes from the spawn point index
// handed to InstantiatePlayer.
engine::GameObject* GameNetwork::RequestSpawnPlayer(const engine::Vector3& /*position*/, int connectid,
                                                    const std::string& userid, const std::string& usename,
                                                    int characterindex, const std::string& characterkey, uint8_t team,
                                                    int spawnpoint, engine::NetworkConnection* conn) {
  PlayerManager* players = Bastio::playerManager.get();
  if (!players || !conn) return nullptr;
  engine::GameObject* go =
      players->InstantiatePlayer(connectid, userid, usename, characterkey, characterindex, team, spawnpoint);
  if (!go) return nullptr;
  CharacterSystem* character = go->GetComponent<CharacterSystem>();
  // The id is set before the connection takes the object over, so the character already knows its
  // player by then.
  if (character) character->NetworkNetID(connectid);
  // When the connection refuses the new player object, the character is destroyed again; otherwise
  // it would stay in the scene with nobody controlling it.
  if (!engine::NetworkServer::ReplacePlayerForConnection(conn, go, 0)) {
    engine::Destroy(go);
    return nullptr;
  }
  if (character) character->CmdOnSpawned(nullptr, go->transform()->position());  // the command's body, on the server
  Debug::Log("Spawn player " + std::to_string(connectid) + " info " + std::to_string(characterindex) + " key " +
             characterkey);
  return go;
}

engine::GameObject* GameNetwork::RequestSpawnItem(const engine::GameObject* original, int numtag, int num,
                                                  const engine::Vector3& position,
                                                  const engine::Quaternion& rotation) {
  // The original is checked rather than the copy, so nothing has to be destroyed on refusal, and
  // the copy's ItemData can be used below without another null test.
  if (!original || !original->GetComponent<ItemData>()) return nullptr;
  engine::GameObject* go = engine::GameObject::Instantiate(original, position, rotation);
  if (!go) return nullptr;
  // Tag and amount are set before Spawn, so the object enters the network already carrying them.
  go->GetComponent<ItemData>()->SetupDrop(numtag, num);
  engine::NetworkServer::Spawn(go);
  return go;
}

engine::GameObject* GameNetwork::RequestSpawnBackpack(const engine::GameObject* original, const std::string& itemdata,
                                                      const engine::Vector3& position,
                                                      const engine::Quaternion& rotation) {
  if (!original || !original->GetComponent<ItemBackpack>()) return nullptr;
  engine::GameObject* go = engine::GameObject::Instantiate(original, position, rotation);
  if (!go) return nullptr;
  // As with a dropped item, the contents go in before Spawn announces the backpack.
  go->GetComponent<ItemBackpack>()->SetDropItem(itemdata);
  engine::NetworkServer::Spawn(go);
  return go;
}

engine::GameObject* GameNetwork::RequestSpawnObject(const engine::GameObject* original, const engine::Vector3& position,
                                                    const engine::Quaternion& rotation) {
  if (!original) return nullptr;
  engine::GameObject* go = engine::GameObject::Instantiate(original, position, rotation);
  // Any object may be spawned here, without a component test; a failed copy is returned as null
  // and never reaches the server.
  if (go) engine::NetworkServer::Spawn(go);
  return go;
}
