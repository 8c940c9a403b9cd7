#pragma once
// An equipment point among a character's child objects: it shows the body object of the slot
// equipped on it. A point holds an item while it has a child object.
#include <cstdint>
#include <string>

#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"
#include "survival/world/ItemEquipment.h"

struct ItemCollector;

class ItemSticker : public engine::Behaviour {
 public:
  int32_t Index = 0;  // its place in the inventory's points
  EquipType equipType = EquipType::None;
  ItemCollector* itemCollector = nullptr;  // the slot it shows, within a frame
  std::string Tag;                         // tells apart points of one kind
  engine::Vector3 RotationOffset;          // degrees added to the point's own angles
  int32_t ItemIndex = -1;                  // catalogue index of what it shows, -1 for none
  bool IsVisible = true;

  // Enables or disables every renderer under the point's children.
  void Visible(bool visible);
  // The body object on the point, or null.
  ItemEquipment* GetEquipped() const;
  bool IsEmpty() const;
};
