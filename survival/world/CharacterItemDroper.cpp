/*
 * Dropping runs in two steps: the owner sends the command and empties its own inventory, then the
 * server writes its copy out as text, empties it and has GameNetwork spawn the backpack at the
 * character's position.
 */
#include "survival/world/CharacterItemDroper.h"

#include "survival/manage/Bastio.h"
#include "survival/manage/GameNetwork.h"
#include "survival/world/CharacterInventory.h"
#include "survival/world/CharacterSystem.h"

void CharacterItemDroper::Awake() {
  if (!character) character = GetComponent<CharacterSystem>();
}

void CharacterItemDroper::DropItem() {
  CharacterSystem* c = character.get();
  if (!c || !c->IsMine || !c->inventory) return;
  engine::CmdSend(this, "CmdDropItem", c->inventory->GetItemDataText());
  // What went into the backpack is no longer carried (on the host the server emptied it already).
  if (!c->inventory->Items.empty()) c->inventory->RemoveAllItem();
}

void CharacterItemDroper::CmdDropItem(engine::NetworkConnection* from, std::string) {
  GameNetwork* network = Bastio::gameNetwork.get();
  CharacterSystem* c = character.get();
  if (!Backpack || !network || !c) return;
  // Either sign of death is enough: the command is refused only while IsAlive is set and HP is
  // above 0.
  if (c->IsAlive && c->HP != 0) return c->RefuseCommand(from, "CmdDropItem", "alive");
  CharacterInventory* items = c->inventory.get();
  if (!items || items->Items.empty()) return c->RefuseCommand(from, "CmdDropItem", "nothing to drop");
  // The text must be taken before RemoveAllItem, or the backpack would be empty.
  const std::string itemdata = items->GetItemDataText();
  items->RemoveAllItem();
  network->RequestSpawnBackpack(Backpack.get(), itemdata, c->transform()->position(), engine::Quaternion::identity());
}
