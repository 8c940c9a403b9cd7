#pragma once
// The survival mode's locator of the running scene's managers. BastioManager fills it when a
// survival scene's objects are created; a field reads empty when the scene has no such manager
// (or it was destroyed), so every user checks before use.
#include <string>

#include "engine/scene/Object.h"

class AIManager;
class CharacterManager;
class GameManager;
class GameNetwork;
class ItemCrafterManager;
class ItemManager;
class LevelManager;
class NetworkSyncObject;
class PlayerHUDCanvas;
class PlayerManager;
class PlayerSave;

// How a game is started.
enum class BastioGameType { Connect = 0, HostOnline = 1, HostLan = 2, Single = 3 };

class Bastio {
 public:
  static inline engine::Ref<AIManager> aiManager;
  static inline engine::Ref<GameNetwork> gameNetwork;
  static inline engine::Ref<GameManager> gameManager;
  static inline engine::Ref<CharacterManager> characterManager;
  static inline engine::Ref<ItemManager> itemManager;
  static inline engine::Ref<ItemCrafterManager> itemCraftManager;
  static inline engine::Ref<PlayerManager> playerManager;
  static inline engine::Ref<PlayerSave> playerSave;
  static inline engine::Ref<LevelManager> levelManager;
  static inline engine::Ref<PlayerHUDCanvas> Hud;
  // The application's version after BastioManager ran; the game key sent on connecting.
  static inline std::string GameKeyVersion;
  static inline bool IsOnline = false;
  static inline engine::Ref<NetworkSyncObject> NetworkGameplay;

  // The cached per-game network object, or the scene's first one (cached once found).
  static NetworkSyncObject* NetworkObject();

  // What the survival mode keeps for the life of the process (the locator, the chosen levels
  // and replays, the menu's list to open and revives, the cursor lock) back as a fresh process
  // has it: each run of the program starts from there.
  static void ResetProcessState();
};
