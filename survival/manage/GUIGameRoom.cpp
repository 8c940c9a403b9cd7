/*
 * Passes the row's match to the network object, then sets the menu to connect before opening the
 * character choice; without a network object the menu is left as it is.
 */
#include "survival/manage/GUIGameRoom.h"

#include "engine/scene/GameObject.h"
#include "survival/manage/Bastio.h"
#include "survival/manage/GameNetwork.h"
#include "survival/manage/MainMenuManager.h"

void GUIGameRoom::JoinRoom() {
  GameNetwork* network = Bastio::gameNetwork.get();
  if (!network) return;
  network->GameSelected(Match);
  if (MainMenuManager* menu = engine::GameObject::FindObjectOfType<MainMenuManager>()) {
    menu->StartType = BastioGameType::Connect;
    menu->OpenPanelByName("LoadCharacter");
  }
}
