/*
 * Shows a world item as a list entry and keeps the entry only while that item can still be picked
 * up. Start fills the labels once, Update removes the entry when the item is gone or taken, and
 * GetItem sends the pick-up through the local player's Interactive.
 */
#include "survival/manage/GUIItemOnground.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/GameObjectCore.h"
#include "survival/manage/Bastio.h"
#include "survival/manage/PlayerManager.h"
#include "survival/world/CharacterInventory.h"
#include "survival/world/CharacterSystem.h"
#include "survival/world/ItemData.h"
#include "survival/world/ItemManager.h"

namespace {
// Prefers the player known to PlayerManager; the search by tag is the fallback and may give null.
CharacterSystem* LocalPlayer() {
  if (CharacterSystem* mine = PlayerManager::Playing()) return mine;
  engine::GameObject* player = engine::GameObject::FindWithTag("Player");
  return player ? player->GetComponent<CharacterSystem>() : nullptr;
}

// Treats a destroyed item and a taken one alike, so callers need a single null check.
ItemData* Present(const engine::Ref<ItemData>& item) {
  ItemData* data = item.get();
  return data && !data->taken() ? data : nullptr;
}
}  // namespace

void GUIItemOnground::Start() {
  ManagerItem = Bastio::itemManager;
  if (CharacterSystem* player = LocalPlayer()) Inventario = player->GetComponent<CharacterInventory>();
  ItemData* item = ItemDataInfo.get();
  if (!item) return;
  if (engine::Text* name = Nome.get()) name->text = item->ItemName;
  if (engine::Image* icon = Icon.get()) icon->sprite = item->ImageSprite;
  // Read once, so a later change of the item's quantity does not reach this label.
  if (engine::Text* amount = Quantidade.get()) amount->text = std::to_string(item->Quantity.get());
}

void GUIItemOnground::Update() {
  if (Present(ItemDataInfo)) return;
  engine::Debug::Log("Certo");
  engine::Object::Destroy(gameObject());
}

void GUIItemOnground::GetItem() {
  // The item goes through the server's pick-up, so a client never makes an item of its own.
  if (ItemData* item = Present(ItemDataInfo); item && !Pegou)
    if (CharacterSystem* player = LocalPlayer()) player->Interactive(item->gameObject());
  // The entry closes even when no request was sent, for example because the item was already
  // taken.
  engine::Object::Destroy(gameObject());
  // Keeps a further press on this same entry from asking for the item twice.
  Pegou = true;
}
