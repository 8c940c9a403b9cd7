/*
 * Starts a solo game on the active scene, first making sure a character is set up if none is
 * chosen yet.
 */
#include "content/survival/SurvivalStart.h"

#include "engine/net/NetworkManager.h"
#include "engine/scene/Runtime.h"
#include "survival/manage/Bastio.h"
#include "survival/manage/GameManager.h"
#include "survival/manage/PlayerSave.h"
#include "survival/world/CharacterManager.h"

namespace content {

void SurvivalStart::Start() {
  engine::NetworkManager* network = engine::NetworkManager::singleton();
  GameManager* manager = Bastio::gameManager.get();
  CharacterManager* characters = Bastio::characterManager.get();
  // A missing network manager does not stop the start; a running network does.
  if (!manager || !characters || (network && network->isNetworkActive())) return;
  if (manager->CharacterKey.empty()) {
    std::vector<CharacterSaveData> saved = PlayerSave::LoadAllCharacters();
    if (saved.empty()) {
      characters->SelectCreateCharacter(0);
      characters->CreateCharacter("Survivor");
      // Loaded again because the list read before does not contain the new character.
      saved = PlayerSave::LoadAllCharacters();
    }
    if (!saved.empty()) characters->SetupCharacter(saved.front());
  }
  manager->StartGame(engine::SceneManager::GetActiveSceneName(), BastioGameType::Single);
}

}  // namespace content
