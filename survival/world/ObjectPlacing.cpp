/*
 * The server sends the three synchronised texts to the clients, and each client stores them before
 * it sends OnPlacingReady, so receivers of that message can already read them.
 */
#include "survival/world/ObjectPlacing.h"

#include "engine/scene/GameObjectCore.h"
#include "survival/manage/PlayerSave.h"

std::string ObjectPlacing::GetUniqueID() { return PlayerSave::GetUniqueID(); }

void ObjectPlacing::OnStartClient() {
  if (isServer()) engine::RpcSend(this, "RpcTellAllItemData", ItemID.get(), ItemData.get(), ItemUID.get());
}

void ObjectPlacing::RpcTellAllItemData(std::string itemID, std::string itemData, std::string itemUID) {
  SetItemID(itemID);
  SetItemData(itemData);
  SetItemUID(itemUID);
  gameObject()->SendMessage("OnPlacingReady", {}, engine::SendMessageOptions::DontRequireReceiver);
}

// For example "1A-0-FF" passes, while "1A--FF" fails on its empty part, "1a-0-FF" on the
// lower-case letter and "1A-0-" on the empty end.
bool ObjectPlacing::IsUniqueID(const std::string& text) {
  int parts = 1;
  size_t run = 0;
  for (char c : text) {
    if (c == '-') {
      if (run == 0) return false;
      ++parts;
      run = 0;
    } else if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F')) {
      // Sixteen hexadecimal digits are enough for any 64-bit number.
      if (++run > 16) return false;
    } else {
      return false;
    }
  }
  return parts == 3 && run > 0;
}
