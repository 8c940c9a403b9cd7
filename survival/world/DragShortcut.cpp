/*
 * Copies the sprite of the child named "Icon"; without that child or its image, the drag image's
 * sprite stays unchanged.
 */
#include "survival/world/DragShortcut.h"

#include "engine/scene/GameObjectCore.h"
#include "engine/ui/Image.h"

void DragShortcut::CopyIcon(engine::Image& icon) {
  engine::Transform* child = transform()->Find("Icon");
  if (auto* own = child ? child->GetComponent<engine::Image>() : nullptr) icon.sprite = own->sprite;
}
