/*
 * The width is proportional: 50 of 100 on a background 200 wide gives 100.
 */
#include "survival/world/ValueBar.h"

#include "engine/core/TextForm.h"

void ValueBar::Update() {
  if (Bar && BarBG) Bar->sizeDelta.x = ValueMax > 0 ? BarBG->sizeDelta.x / ValueMax * Value : 0;
  if (ValueText) ValueText->text = CustomText.empty() ? engine::FormatFloat(Value) : CustomText;
}
