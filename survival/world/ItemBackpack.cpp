/*
 * Hands the bag itself to the picker's object by message and then removes it from the world.
 */
#include "survival/world/ItemBackpack.h"

#include "survival/world/CharacterSystem.h"

void ItemBackpack::Pickup(CharacterSystem* character) {
  if (taken() || !character) return;
  MarkTaken();
  character->gameObject()->SendMessage("PickupItemBackpackCallback", std::any(this),
                                       engine::SendMessageOptions::DontRequireReceiver);
  // Comes last, since the message carries a bare pointer to this bag.
  Vanish();
}
