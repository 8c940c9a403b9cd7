/*
 * Pointer and selection callbacks record flags, and UpdateVisuals reduces them to one state and
 * fades the target graphic to that state's colour. Selection makes a round trip: Select asks the
 * event system, and selected_ becomes true only when OnSelect comes back. Whatever changes a flag
 * must call UpdateVisuals afterwards, because nothing here polls the state.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/GameObjectCore.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Selectable::SetInteractable(bool value) {
  if (interactable_ == value) return;
  interactable_ = value;
  // A control that stops being interactable gives up the selection if it holds it.
  if (!value) {
    auto* es = EventSystem::current();
    if (es->currentSelectedGameObject() == gameObject()) es->SetSelectedGameObject(nullptr);
  }
  UpdateVisuals();
}

bool Selectable::IsInteractable() const {
  return interactable_ && CanvasGroup::GroupsAllowInteraction(gameObject());
}

Selectable::SelectionState Selectable::currentSelectionState() const {
  // The order of these tests is the priority: a control both pressed and selected shows Pressed. A
  // press also needs the pointer inside, so sliding off with the button held falls back to
  // Selected or Normal.
  if (!IsInteractable()) return SelectionState::Disabled;
  if (IsPressed()) return SelectionState::Pressed;
  if (selected_) return SelectionState::Selected;
  if (pointerInside_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::Select() {
  auto* es = EventSystem::current();
  if (es->alreadySelecting()) return;
  es->SetSelectedGameObject(gameObject());
}

void Selectable::UpdateVisuals() {
  Graphic* g = targetGraphic.get();
  if (!g || transition != Transition::ColorTint) return;
  Color tint = colors.normalColor;
  switch (currentSelectionState()) {
    case SelectionState::Normal: tint = colors.normalColor; break;
    case SelectionState::Highlighted: tint = colors.highlightedColor; break;
    case SelectionState::Pressed: tint = colors.pressedColor; break;
    case SelectionState::Selected: tint = colors.selectedColor; break;
    case SelectionState::Disabled: tint = colors.disabledColor; break;
  }
  g->CrossFadeColor(tint * colors.colorMultiplier, colors.fadeDuration, true, true);
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  if (IsInteractable()) Select();
  // Recorded even when the control is not interactable; currentSelectionState tests that first and
  // still gives Disabled.
  pointerDown_ = true;
  UpdateVisuals();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  pointerDown_ = false;
  UpdateVisuals();
}

void Selectable::OnPointerEnter(PointerEventData&) {
  pointerInside_ = true;
  UpdateVisuals();
}

void Selectable::OnPointerExit(PointerEventData&) {
  pointerInside_ = false;
  UpdateVisuals();
}

void Selectable::OnSelect(BaseEventData&) {
  selected_ = true;
  UpdateVisuals();
}

void Selectable::OnDeselect(BaseEventData&) {
  selected_ = false;
  UpdateVisuals();
}

void Selectable::Awake() {
  // Fills only an unset reference, so a graphic assigned earlier is kept.
  if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() { UpdateVisuals(); }

void Selectable::OnDisable() {
  // Clears the flags so that enabling the control again does not start from an old press, hover or
  // selection.
  pointerInside_ = pointerDown_ = selected_ = false;
  UpdateVisuals();
}

}  // namespace engine
