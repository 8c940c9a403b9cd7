#pragma once
// The player manager of a game scene: builds a player's character at a spawn point on the
// server, follows the local character (finds it and has it load its saved state, saves it
// every few seconds) and restores its switches when a game is left.
#include <cstdint>
#include <string>

#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObjectCore.h"
#include "survival/world/CharacterSystem.h"

class CharacterInventory;
class PlayerHUDCanvas;
class SpectreCamera;

class PlayerManager : public engine::Behaviour {
 public:
  // The local player's character; empty while none plays.
  engine::Ref<CharacterSystem> PlayingCharacter;
  float AutoRespawnDelay = 3;
  bool AutoRespawn = false;
  bool AskForRespawn = true;   // open the after-death panel when the character is dead
  float SaveInterval = 5;      // seconds between two saves of the local character
  bool SavePlayer = true;
  bool SaveToServer = false;   // passed to the character's save and load
  engine::Ref<SpectreCamera> Spectre;
  engine::Ref<PlayerHUDCanvas> hud;
  float timeTemp = 0;
  bool savePlayerTemp = true;
  bool autoRespawntmp = false;
  bool askForRespawntmp = true;

  // Server side: the character of preset characterIndex at FindASpawnPoint(spawner) with the
  // player's identity; null without a character manager or for an index outside its presets.
  engine::GameObject* InstantiatePlayer(int playerID, const std::string& userID, const std::string& userName,
                                        const std::string& characterKey, int characterIndex, uint8_t team,
                                        int spawner);
  // The spawn point with Index spawner, else the one at that place in the scene's list; a
  // spawner outside the list picks one at random. Zero when the scene has none.
  static engine::Vector3 FindASpawnPoint(int spawner);
  // Whether p lies over the scene's map: inside the box of its fixed solid colliders (none on
  // a character or a moving body), with room to stand and build above it. A scene without
  // such colliders has no edge, and any finite place is on it.
  static bool OnTheMap(const engine::Vector3& p);
  // p when it lies on the map; else, with a warning that names `what`, a random spawn point.
  static engine::Vector3 PlaceOnTheMap(const engine::Vector3& p, const std::string& what);
  // The scene's player manager's PlayingCharacter, and that character's inventory; null while
  // none plays or the scene has no player manager.
  static CharacterSystem* Playing();
  static CharacterInventory* PlayingInventory();
  void Respawn(uint8_t team, int spawner);
  void Respawn(int spawner);
  // Restores SavePlayer, AutoRespawn and AskForRespawn to their values at start.
  void Reset();

  // The copies are taken when the component wakes, before a death-match option changes them.
  void Awake() override;
  void Update() override;
};
