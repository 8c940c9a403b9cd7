#include "survival/world/ItemData.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/net/NetworkServer.h"
#include "survival/manage/Bastio.h"
#include "survival/world/CharacterInventory.h"
#include "survival/world/CharacterSystem.h"
#include "survival/world/ItemManager.h"
#include "survival/world/PlayerHUDCanvas.h"

void ItemData::Start() {
  gameObject()->tag = "Item";
  AppearedAt = engine::Time::time();
  // A copy authored with its scene was made before the catalogue gave out the ids.
  if (ItemManager* catalogue = Bastio::itemManager.get(); catalogue && catalogue->GetIndexByID(ItemID) < 0)
    if (ItemData* templ = catalogue->GetItemDataByName(ItemName)) {
      ItemID = templ->ItemID;
      ItemIndex = templ->ItemIndex;
    }
  if (TimeTodestroy) engine::Object::Destroy(gameObject(), 20);
  PlayerCharacter.clear();
  for (engine::GameObject* go : engine::GameObject::FindGameObjectsWithTag("Player")) PlayerCharacter.emplace_back(go);
  if (!PlayerCharacter.empty()) Player = PlayerCharacter.front()->GetComponent<CharacterSystem>();
  // Only the server hands items over, and only to a character that exists.
  if (Diario && Player && isServer()) Pickup(Player.get());
}

bool ItemData::TakeFor(CharacterSystem* character) {
  if (taken_ || !character) return false;
  // The inventory is tested before the world item goes, so an item that does not fit is not lost.
  if (CharacterInventory* inventory = character->inventory.get()) {
    ItemManager* catalogue = Bastio::itemManager.get();
    if (catalogue && !inventory->AddItemTest(this, Quantity.get())) {
      engine::Debug::Log("No room for " + ItemName);
      return false;
    }
  }
  taken_ = true;
  return true;
}

void ItemData::Vanish() {
  if (isServer())
    engine::NetworkServer::Destroy(gameObject());
  else
    engine::Object::Destroy(gameObject());
}

void ItemData::Pickup(CharacterSystem* character) {
  if (!TakeFor(character)) return;
  character->gameObject()->SendMessage("PickupItemCallback", std::any(static_cast<ItemData*>(this)), engine::SendMessageOptions::DontRequireReceiver);
  Vanish();
}

void ItemData::SetupDrop(int numtag, int num) {
  NetworkNumTag(numtag);
  NetworkQuantity(num);
}

void ItemData::GetInfo() {
  if (PlayerHUDCanvas* hud = Bastio::Hud.get())
    hud->ShowInfo(ItemName + " x " + std::to_string(Quantity.get()), transform()->position());
}

void ItemData::RemoveItem() { Vanish(); }
