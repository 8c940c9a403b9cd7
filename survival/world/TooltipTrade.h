#pragma once
// The trade-amount prompt: asks how many of a dropped slot to move to or from a stock.
#include <cstdint>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "survival/world/TooltipInstance.h"

class DropStockArea;
struct ItemCollector;

class TooltipTrade : public TooltipInstance {
 public:
  static inline engine::Ref<TooltipTrade> tooltip;

  engine::Ref<engine::InputField> Number;
  engine::Ref<engine::Text> Refusal;  // tells why an amount was not taken
  bool trading = false;
  int32_t number = 0;
  engine::Ref<DropStockArea> stock;

  void StartTrade(ItemCollector* item, DropStockArea* area);
  // The amount typed; false (number 0) when the text is no whole number of at least 1.
  bool UpdateNumber();
  // Trades the typed amount; a text that is no amount is refused, nothing moves and the prompt
  // stays open to be corrected.
  bool Ok();
  void Cancel();

  void Start() override;
};
