/*
 * On waking it copies Item, passes both ids to the copy by message and destroys its own object,
 * even if nothing was copied. Ids set after Awake no longer reach the copy.
 */
#include "survival/world/ObjectSpawn.h"

#include "engine/scene/Runtime.h"
#include "survival/manage/PlayerSave.h"

void ObjectSpawn::GenItemUID() { ItemUID = PlayerSave::GetUniqueID(); }

void ObjectSpawn::Awake() {
  if (Item) {
    engine::GameObject* copy =
        engine::GameObject::Instantiate(Item.get(), transform()->position(), transform()->rotation());
    if (copy) {
      copy->SendMessage("SetItemID", ItemID, engine::SendMessageOptions::DontRequireReceiver);
      copy->SendMessage("SetItemUID", ItemUID, engine::SendMessageOptions::DontRequireReceiver);
    }
  }
  engine::Destroy(gameObject());
}
