#pragma once
// Base of the canvas controls that the pointer presses and that can be selected (buttons,
// toggles, sliders, input fields). It follows the pointer to know its state (normal,
// highlighted, pressed, selected, disabled) and tints its target graphic by that state through
// the graphic's fade colour.
#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class Graphic;

struct ColorBlock {
  Color normalColor = Color::white();
  Color highlightedColor = Color(0.96f, 0.96f, 0.96f, 1);
  Color pressedColor = Color(0.78f, 0.78f, 0.78f, 1);
  Color selectedColor = Color(0.96f, 0.96f, 0.96f, 1);
  Color disabledColor = Color(0.78f, 0.78f, 0.78f, 0.5f);
  float colorMultiplier = 1;
  float fadeDuration = 0.1f;
  static ColorBlock defaultColorBlock() { return {}; }
};

class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
 public:
  enum class Transition { None, ColorTint, SpriteSwap, Animation };
  enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

  Selectable() = default;
  // A copy starts with no pointer on it and no selection.
  Selectable(const Selectable& other)
      : Behaviour(other),
        transition(other.transition),
        colors(other.colors),
        targetGraphic(other.targetGraphic),
        interactable_(other.interactable_) {}

  Transition transition = Transition::ColorTint;
  ColorBlock colors;
  Ref<Graphic> targetGraphic;  // defaults to a graphic on the same object

  bool interactable() const { return interactable_; }
  void SetInteractable(bool value);
  // interactable, and every canvas group above allows interaction.
  bool IsInteractable() const;
  SelectionState currentSelectionState() const;
  bool IsPressed() const { return pointerDown_ && pointerInside_; }
  bool IsHighlighted() const { return pointerInside_; }
  // Makes this the event system's selected object.
  void Select();

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnPointerEnter(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;
  void OnSelect(BaseEventData& eventData) override;
  void OnDeselect(BaseEventData& eventData) override;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  // Applies the tint of the current state to the target graphic.
  void UpdateVisuals();

 private:
  bool interactable_ = true;
  bool pointerInside_ = false;
  bool pointerDown_ = false;
  bool selected_ = false;
};

}  // namespace engine
