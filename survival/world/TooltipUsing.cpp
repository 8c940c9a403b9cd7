/*
 * Update follows a press from start to end: onpress marks it as under way, and the first frame
 * without a button held or released judges it. The button methods set interactive, which tells
 * that judgement to leave the tooltip alone; both flags are then cleared for the next press. Each
 * button works on the Item kept when the tooltip was shown, after checking that the inventory
 * still holds it.
 */
#include "survival/world/TooltipUsing.h"

#include "engine/input/Input.h"
#include "engine/scene/GameObjectCore.h"
#include "survival/manage/MouseLock.h"
#include "survival/manage/PlayerManager.h"
#include "survival/world/CharacterInventory.h"
#include "survival/world/CharacterSystem.h"
#include "survival/world/ItemCollector.h"

namespace {
CharacterInventory* PlayingInventory() {
  return PlayerManager::PlayingInventory();
}

// The slot while the inventory still holds it: a dropped stack frees its slot.
ItemCollector* Held(CharacterInventory* inventory, ItemCollector* slot) {
  if (!inventory || !slot) return nullptr;
  // Only addresses are compared and the slot is not read, so a pointer to a freed slot does no
  // harm here.
  for (const auto& held : inventory->Items)
    if (held.get() == slot) return slot;
  return nullptr;
}
}  // namespace

void TooltipUsing::Start() {
  tooltip = this;
  interactive = false;
  HideTooltip();
}

void TooltipUsing::Update() {
  TooltipInstance::Update();
  // Set again each frame, so the tooltip last updated is the registered one.
  tooltip = this;
  using engine::Input;
  // The release frame still counts as pressing: its click comes in this frame's GUI pass.
  const bool pressing = Input::GetMouseButton(0) || Input::GetMouseButton(1) ||
                        Input::GetMouseButtonUp(0) || Input::GetMouseButtonUp(1);
  if (pressing) {
    onpress = true;
    // No judgement during a press; the button under the pointer has not had its click yet.
    return;
  }
  if (onpress || MouseLock::mouseLocked) {
    // After a button was used, that button has already decided whether the tooltip closes.
    if (!interactive) HideTooltip();
    interactive = false;
    onpress = false;
  }
}

void TooltipUsing::Use() {
  interactive = true;
  CharacterInventory* inventory = PlayingInventory();
  if (ItemCollector* slot = Held(inventory, Item)) {
    inventory->EquipItemByCollector(slot);
    HideTooltip();
  }
}

void TooltipUsing::Unequip() {
  interactive = true;
  CharacterInventory* inventory = PlayingInventory();
  if (ItemCollector* slot = Held(inventory, Item)) inventory->RemoveEquipItemByCollector(slot);
  HideTooltip();
}

void TooltipUsing::Delete() {
  interactive = true;
  CharacterInventory* inventory = PlayingInventory();
  // The slot's full count is passed, so the whole stack is dropped.
  if (ItemCollector* slot = Held(inventory, Item)) inventory->DropItemByCollector(slot, slot->Num);
  HideTooltip();
}
