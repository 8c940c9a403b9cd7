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
}

void CharacterItemDroper::CmdDropItem(std::string itemdata) {
  GameNetwork* network = Bastio::gameNetwork.get();
  if (!Backpack || !network || !character) return;
  network->RequestSpawnBackpack(Backpack.get(), itemdata, character->transform()->position(),
                                engine::Quaternion::identity());
}
