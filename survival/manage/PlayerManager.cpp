/*
 * Creates characters on the server and looks after the local one on the client side.
 * InstantiatePlayer picks a place through FindASpawnPoint, gives the new object its identity and
 * adds its score row. Update searches for the local character until one is found, has it load its
 * state, and from then on saves it, runs the after-death panel and switches the spectator camera.
 * OnTheMap and PlaceOnTheMap judge positions for PlayerSave, both when a state is stored and when
 * it is applied.
 */
#include "survival/manage/PlayerManager.h"

#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/core/Random.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObject.h"
#include "survival/manage/Bastio.h"
#include "survival/manage/MouseLock.h"
#include "survival/manage/NetworkSyncObject.h"
#include "survival/manage/PlayerSave.h"
#include "survival/manage/PlayersManager.h"
#include "survival/manage/PlayerSpawner.h"
#include "survival/manage/SpectreCamera.h"
#include "survival/world/CharacterInventory.h"
#include "survival/world/CharacterManager.h"
#include "survival/world/PlayerHUDCanvas.h"

using engine::Prefs;

void PlayerManager::Awake() {
  savePlayerTemp = SavePlayer;
  autoRespawntmp = AutoRespawn;
  askForRespawntmp = AskForRespawn;
}

CharacterSystem* PlayerManager::Playing() {
  PlayerManager* players = Bastio::playerManager.get();
  return players ? players->PlayingCharacter.get() : nullptr;
}

CharacterInventory* PlayerManager::PlayingInventory() {
  CharacterSystem* playing = Playing();
  return playing ? playing->inventory.get() : nullptr;
}

void PlayerManager::Reset() {
  SavePlayer = savePlayerTemp;
  AutoRespawn = autoRespawntmp;
  AskForRespawn = askForRespawntmp;
}

engine::GameObject* PlayerManager::InstantiatePlayer(int playerID, const std::string& userID,
                                                     const std::string& userName, const std::string& characterKey,
                                                     int characterIndex, uint8_t team, int spawner) {
  CharacterManager* characters = Bastio::characterManager.get();
  // The index arrives with a client's request, so it is checked before it is used on
  // CharacterPresets. With 3 presets, 0 to 2 pass; -1 and 3 return null.
  if (!characters || characterIndex < 0 || characterIndex >= static_cast<int>(characters->CharacterPresets.size())) {
    engine::Debug::LogError("No character preset " + std::to_string(characterIndex) + " to spawn");
    return nullptr;
  }
  const engine::GameObject* prefab = characters->CharacterPresets[characterIndex].CharacterPrefab.get();
  if (!prefab) return nullptr;
  engine::Debug::Log("AQUI");
  engine::GameObject* go =
      engine::GameObject::Instantiate(prefab, FindASpawnPoint(spawner), engine::Quaternion::identity());
  if (!go) return nullptr;
  // The identity is written before the object is returned, so the caller receives a character that
  // already carries its player id, team, key and names.
  if (CharacterSystem* c = go->GetComponent<CharacterSystem>()) {
    c->NetworkNetID(playerID);
    c->NetworkTeam(team);
    c->CharacterKey = characterKey;
    c->NetworkUserName(userName);
    c->NetworkUserID(userID);
  }
  // The score table holds a row for every player spawned; it goes with the character.
  if (NetworkSyncObject* sync = Bastio::NetworkObject())
    if (auto* table = sync->GetComponent<PlayersManager>())
      table->UpdatePlayerInfo(playerID, 0, 0, userName, team ? std::to_string(team) : std::string(), characterKey, true);
  Prefs::SetString("PlayerK", characterKey);
  MouseLock::SetMouseLocked(true);
  // The hud set on this component comes before the one in Bastio. Without either, the level
  // display is skipped and the character is still returned.
  if (PlayerHUDCanvas* h = hud ? hud.get() : Bastio::Hud.get()) {
    const int mode = Prefs::GetInt("LevelMode", 0);
    if (mode == 0) {
      engine::Debug::Log("LevelMode0 " + std::to_string(PlayerHUDCanvas::CurrentLevel0));
      h->ShowInIt(PlayerHUDCanvas::CurrentLevel0);
    } else if (mode == 1) {
      engine::Debug::Log("LevelMode1 " + std::to_string(PlayerHUDCanvas::CurrentLevel1));
      h->ShowInIt(PlayerHUDCanvas::CurrentLevel1);
    }
  }
  return go;
}

bool PlayerManager::OnTheMap(const engine::Vector3& p) {
  // Tested before the colliders, because a scene without any accepts every place that gets past
  // this line.
  if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return false;
  bool any = false;
  engine::Bounds map;
  for (engine::Collider* c : engine::GameObject::FindObjectsOfType<engine::Collider>()) {
    // A character's own collider must not count: one that has fallen off the world would stretch
    // the map down to itself and pass as being on it.
    if (c->isTrigger || !c->enabled() || c->GetComponentInParent<CharacterSystem>()) continue;
    // Bodies moved by physics are left out, since they can roll or fall away from the map.
    // Kinematic ones count as fixed.
    if (engine::Rigidbody* body = c->attachedRigidbody(); body && !body->isKinematic) continue;
    const engine::Bounds b = c->bounds();
    // A box without size covers nothing, yet merging it would stretch the map to wherever it lies.
    if (b.size == engine::Vector3::zero()) continue;
    if (any)
      map.Encapsulate(b);
    else
      map = b;
    any = true;
  }
  if (!any) return true;
  // A little past the edges and below the ground; high above it for jumps, ladders and roofs.
  const engine::Vector3 lo = map.min() - engine::Vector3(5, 5, 5), hi = map.max() + engine::Vector3(5, 100, 5);
  // For colliders spanning x 0 to 100 and y 0 to 20, places with x from -5 to 105 and y from -5 to
  // 120 are accepted.
  map.SetMinMax(lo, hi);
  return map.Contains(p);
}

engine::Vector3 PlayerManager::PlaceOnTheMap(const engine::Vector3& p, const std::string& what) {
  if (OnTheMap(p)) return p;
  engine::Debug::LogWarning(what + " lies off the map; the character goes to a spawn point");
  return FindASpawnPoint(-1);
}

engine::Vector3 PlayerManager::FindASpawnPoint(int spawner) {
  std::vector<PlayerSpawner*> points = engine::GameObject::FindObjectsOfType<PlayerSpawner>();
  // Must come before the draw and the indexing below, which both need at least one point.
  if (points.empty()) return engine::Vector3::zero();
  const int count = static_cast<int>(points.size());
  // With 4 points, 2 is kept, while -1 or 7 is replaced by a number from 0 to 3.
  if (spawner < 0 || spawner >= count) spawner = engine::Random::RangeI(0, count);
  // The number, drawn or given, is looked up as an Index first. For 2, the point whose Index is 2
  // wins; if there is none, the third in the list is used.
  for (PlayerSpawner* point : points)
    if (point->Index == spawner) return point->transform()->position();
  return points[spawner]->transform()->position();
}

void PlayerManager::Respawn(uint8_t team, int spawner) {
  // Does nothing while the character lives, so a repeated request cannot respawn it twice.
  if (CharacterSystem* c = PlayingCharacter.get(); c && !c->IsAlive) c->ReSpawn(team, spawner);
}

void PlayerManager::Respawn(int spawner) {
  if (CharacterSystem* c = PlayingCharacter.get(); c && !c->IsAlive) c->ReSpawn(spawner);
}

void PlayerManager::Update() {
  CharacterSystem* character = PlayingCharacter.get();
  if (!character) {
    for (CharacterSystem* c : engine::GameObject::FindObjectsOfType<CharacterSystem>()) {
      if (!c->IsMine) continue;
      PlayingCharacter = c;
      // Loading happens on the frame the character is found; from the next frame on
      // PlayingCharacter is set and this branch is not entered.
      c->LoadCharacterData(SaveToServer);
    }
  } else {
    PlayerHUDCanvas* h = hud ? hud.get() : Bastio::Hud.get();
    // Saving is limited to a living character, so a state with the health of a dead one is not
    // written here.
    if (character->IsAlive && Bastio::playerSave) {
      const float now = engine::Time::time();
      if (now - timeTemp >= SaveInterval) {
        // The timer moves on even while SavePlayer is off, so turning it on waits for the next
        // interval. With SaveInterval 5 and a save at 10, the next is due at 15.
        timeTemp = now;
        if (SavePlayer) character->SaveCharacterData(SaveToServer);
      }
      if (h && h->IsPanelOpened("Afterdead")) h->ClosePanelByName("Afterdead");
    }
    if (!character->IsAlive && AskForRespawn) {
      MouseLock::SetMouseLocked(false);
      if (h && !h->IsPanelOpened("Afterdead")) h->OpenPanelByName("Afterdead");
    }
  }
  // Read again, because the search above may have just found the character.
  character = PlayingCharacter.get();
  SpectreCamera* spectre = Spectre.get();
  if (spectre && character) {
    if (character->IsAlive) {
      spectre->Active(false);
      // Updated every frame of the character's life, so the camera already has its last place when
      // death activates it.
      spectre->LookingAt(character->transform()->position());
      character->spectreThis = true;
    } else {
      spectre->Active(true);
    }
  } else {
    Spectre = engine::GameObject::FindObjectOfType<SpectreCamera>(true);
  }
}
