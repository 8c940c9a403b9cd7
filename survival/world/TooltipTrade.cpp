/*
 * StartTrade remembers the stock area and opens the prompt filled with the slot's full count. Ok
 * reads the typed amount and passes it to that area, and Cancel closes without a trade. The
 * trading flag is true only between opening and an accepted amount or Cancel, so Ok outside that
 * time does nothing.
 */
#include "survival/world/TooltipTrade.h"

#include "engine/core/Log.h"
#include "engine/core/TextForm.h"
#include "engine/scene/GameObjectCore.h"
#include "survival/world/DropStockArea.h"
#include "survival/world/GUIItemCollector.h"
#include "survival/world/ItemCollector.h"
#include "survival/world/ItemData.h"

void TooltipTrade::Start() {
  tooltip = this;
  trading = false;
  HideTooltip();
}

void TooltipTrade::StartTrade(ItemCollector* item, DropStockArea* area) {
  if (!item || !area || !Number) return;
  stock = area;
  Number->SetText(std::to_string(item->Num));
  if (Refusal) Refusal->text.clear();
  trading = true;
  gameObject()->SetActive(true);
}

bool TooltipTrade::UpdateNumber() {
  const std::optional<int> typed = Number ? engine::ParseInt(Number->text()) : std::nullopt;
  // Texts such as "0" and "-3" both end as 0, which never counts as an amount.
  number = typed && *typed >= 1 ? *typed : 0;
  return number >= 1;
}

bool TooltipTrade::Ok() {
  if (!trading) return false;
  if (!UpdateNumber()) {
    if (Refusal) Refusal->text = "Type a whole number of at least 1";
    engine::Debug::Log("Trade refused: \"" + (Number ? Number->text() : std::string()) + "\" is not an amount");
    return false;
  }
  // Cleared before the trade runs, so a second Ok cannot move the amount twice.
  trading = false;
  DropStockArea* area = stock.get();
  GUIItemCollector* dropped = area ? area->itemDrop.get() : nullptr;
  ItemCollector* slot = dropped ? dropped->Slot() : nullptr;
  // The item's name is read before the trade, which may empty the slot.
  if (slot && slot->Item) engine::Debug::Log("Trade " + slot->Item->ItemName + " to " + std::to_string(number));
  const bool moved = area && area->Trade(number);
  HideTooltip();
  return moved;
}

void TooltipTrade::Cancel() {
  trading = false;
  HideTooltip();
}
