#pragma once
// The stock dialog: the HUD page "InventoryStock" with the player's grid beside a stock's.
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class GUIIStockItemLoader;
class GUIPlayerItemLoader;
class ItemStocker;
class PlayerHUDCanvas;

class NPCDialogManager : public engine::Behaviour {
 public:
  engine::Ref<GUIPlayerItemLoader> PlayerItemLoader;
  engine::Ref<GUIIStockItemLoader> SecondItemLoader;
  engine::Ref<PlayerHUDCanvas> HUD;

  void OpenStock(ItemStocker* stock);
  void CloseStock();

  void Start() override;
};
