/*
 * Toggles the linked door with its own key, then runs the ObjectTrigger pickup.
 */
#include "survival/world/DoorOpener.h"

#include "survival/world/DoorFrame.h"

void DoorOpener::Pickup(CharacterSystem* character) {
  if (DoorFrame* door = Door.get()) door->AccessDoor(door->DoorKey);
  ObjectTrigger::Pickup(character);
}
