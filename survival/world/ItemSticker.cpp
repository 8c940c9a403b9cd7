/*
 * Works out what an equipment point holds from its child objects alone, so attaching or removing a
 * child is what changes the answers.
 */
#include "survival/world/ItemSticker.h"

#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"

void ItemSticker::Visible(bool visible) {
  IsVisible = visible;
  for (engine::Transform* child : transform()->children())
    for (engine::Renderer* r : child->gameObject()->GetComponentsInChildren<engine::Renderer>(true))
      r->SetEnabled(visible);
}

ItemEquipment* ItemSticker::GetEquipped() const {
  if (transform()->childCount() == 0) return nullptr;
  // Looks at the first child only; one without an ItemEquipment gives null although IsEmpty is
  // false.
  return transform()->GetChild(0)->gameObject()->GetComponent<ItemEquipment>();
}

bool ItemSticker::IsEmpty() const { return transform()->childCount() == 0; }
