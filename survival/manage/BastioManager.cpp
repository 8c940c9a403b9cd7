/*
 * Publishes the scene's managers through Bastio's static references, using one lookup by type for
 * each. It all happens in Awake, so code that reads the locator before then may find it empty.
 */
#include "survival/manage/BastioManager.h"

#include "engine/scene/GameObject.h"
#include "survival/manage/Bastio.h"
#include "survival/manage/GameManager.h"
#include "survival/manage/GameNetwork.h"
#include "survival/manage/LevelManager.h"
#include "survival/manage/PlayerManager.h"
#include "survival/manage/PlayerSave.h"
#include "survival/world/AIManager.h"
#include "survival/world/CharacterManager.h"
#include "survival/world/ItemCrafterManager.h"
#include "survival/world/ItemManager.h"
#include "survival/world/PlayerHUDCanvas.h"

namespace {
template <class T>
T* First() {
  return engine::GameObject::FindObjectOfType<T>();
}
}  // namespace

void BastioManager::Awake() {
  // A lookup that finds nothing assigns null, which also clears a reference left by an earlier
  // scene. NetworkGameplay is not filled here, since Bastio::NetworkObject finds it on demand.
  Bastio::gameNetwork = First<GameNetwork>();
  Bastio::gameManager = First<GameManager>();
  Bastio::characterManager = First<CharacterManager>();
  Bastio::playerManager = First<PlayerManager>();
  Bastio::playerSave = First<PlayerSave>();
  Bastio::levelManager = First<LevelManager>();
  Bastio::aiManager = First<AIManager>();
  Bastio::Hud = First<PlayerHUDCanvas>();
  Bastio::itemManager = First<ItemManager>();
  Bastio::itemCraftManager = First<ItemCrafterManager>();
  Bastio::GameKeyVersion = kVersion;
}
