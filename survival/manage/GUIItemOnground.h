#pragma once
// One entry of the pick-up list: a world item's name, picture and amount, and a button that
// asks the server to hand the item to the local player.
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class CharacterInventory;
class ItemData;
class ItemManager;

class GUIItemOnground : public engine::Behaviour {
  ENGINE_MESSAGES(GUIItemOnground, engine::Behaviour, {"GetItem", &GUIItemOnground::GetItem})

 public:
  engine::Ref<ItemData> ItemDataInfo;  // the world item
  engine::Ref<engine::Text> Nome;
  engine::Ref<engine::Image> Icon;
  engine::Ref<ItemManager> ManagerItem;
  engine::Ref<CharacterInventory> Inventario;
  engine::Ref<engine::Text> Quantidade;
  bool Pegou = false;  // already pressed

  void GetItem();

  void Start() override;
  void Update() override;
};
