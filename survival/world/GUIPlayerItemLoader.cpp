#include "survival/world/GUIPlayerItemLoader.h"

#include "survival/manage/PlayerManager.h"
#include "survival/world/CharacterInventory.h"
#include "survival/world/CharacterSystem.h"

void GUIPlayerItemLoader::Update() {
  if (CharacterSystem* playing = PlayerManager::Playing())
    if (playing->inventory.get() != currentInventory.get()) {
      // A new character (or the first one after the page opened) is shown even when its
      // change counter happens to match the last one seen.
      currentInventory = playing->inventory;
      if (currentInventory) updateTmp = currentInventory->UpdateCount.get();
      UpdateGUIInventory();
    }
  CheckCount();
}
