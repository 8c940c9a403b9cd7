#pragma once
// A view of one catalogue item: its picture, name and a count text.
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class ItemData;

class GUIItemData : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> Icon;
  engine::Ref<engine::Text> Name;
  engine::Ref<engine::Text> Num;
  engine::Ref<ItemData> Item;

  void Start() override;
  void Update() override;

 protected:
  // Icon and name of the item; false without one.
  bool ShowItem();
};
