/*
 * Turns left clicks into onClick; Press rechecks that the button is active and interactable on
 * every call.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::Press() {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  Press();
}

}  // namespace engine
