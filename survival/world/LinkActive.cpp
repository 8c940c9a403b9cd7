/*
 * A pickup goes on only if TakeFor accepts the character. Vanish comes last because the callback
 * message carries a pointer to this item.
 */
#include "survival/world/LinkActive.h"

#include "engine/core/Application.h"
#include "survival/world/CharacterSystem.h"

void LinkActive::Pickup(CharacterSystem* character) {
  if (!TakeFor(character)) return;
  if (!Link.empty()) engine::Application::OpenURL(Link);
  character->gameObject()->SendMessage("PickupItemCallback", std::any(static_cast<ItemData*>(this)),
                                       engine::SendMessageOptions::DontRequireReceiver);
  Vanish();
}
