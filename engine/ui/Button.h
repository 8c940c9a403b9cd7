#pragma once
// A canvas button: onClick runs when the pointer is released over the button that it pressed,
// while the button is interactable.
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
 public:
  Button() = default;
  Button(const Button&) = default;

  UIEvent onClick;

  // Runs onClick as a click would (when active and interactable).
  void Press();
  void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace engine
