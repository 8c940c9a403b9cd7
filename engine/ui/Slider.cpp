/*
 * Keeps a value within two bounds and mirrors it in the anchors of the fill and handle. A press or
 * drag becomes a fraction of the slider's rectangle, then a value, and ends in Set, which clamps,
 * stores, redraws and notifies. Changing a bound or the rounding mode passes the current value
 * through Set again, so it can raise onValueChanged too.
 */
#include "engine/ui/Slider.h"

#include "engine/core/Mathf.h"

namespace engine {

void Slider::SetMinValue(float v) {
  min_ = v;
  Set(value_, true);
  UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
  max_ = v;
  Set(value_, true);
  // Set returns early when the value stays the same, yet its fraction may have changed: 5 in 0 to
  // 10 is 0.5, but in 0 to 20 it is 0.25.
  UpdateVisuals();
}

void Slider::SetWholeNumbers(bool v) {
  wholeNumbers_ = v;
  Set(value_, true);
  UpdateVisuals();
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

void Slider::Set(float v, bool notify) {
  // The bounds may be given in reverse, so they are sorted before clamping.
  float lo = Mathf::Min(min_, max_), hi = Mathf::Max(min_, max_);
  float clamped = Mathf::Clamp(v, lo, hi);
  if (wholeNumbers_) clamped = Mathf::Round(clamped);
  if (clamped == value_) return;
  // Stored and drawn before the event is raised, so listeners read the new value.
  value_ = clamped;
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
  if (Mathf::Approximately(min_, max_)) return 0;
  return Mathf::InverseLerp(min_, max_, value_);
}

void Slider::SetNormalizedValue(float v) { SetValue(Mathf::Lerp(min_, max_, v)); }

// Hides Selectable's non-virtual method of the same name: calls in this class move anchors, while
// calls in the base still apply the tint.
void Slider::UpdateVisuals() {
  float n = normalizedValue();
  int axis = vertical() ? 1 : 0;
  auto setAxis = [axis](Vector2& v, float x) { (axis == 0 ? v.x : v.y) = x; };
  if (RectTransform* fill = fillRect.get()) {
    Vector2 aMin = Vector2::zero(), aMax = Vector2::one();
    // A reversed fill grows from the far end: at 0.3 it spans 0.7 to 1.
    if (reversed())
      setAxis(aMin, 1 - n);
    else
      setAxis(aMax, n);
    fill->anchorMin = aMin;
    fill->anchorMax = aMax;
  }
  if (RectTransform* handle = handleRect.get()) {
    Vector2 aMin = Vector2::zero(), aMax = Vector2::one();
    float at = reversed() ? 1 - n : n;
    // Both anchors meet at one point along the axis and keep the full 0 to 1 span across it.
    setAxis(aMin, at);
    setAxis(aMax, at);
    handle->anchorMin = aMin;
    handle->anchorMax = aMax;
  }
}

void Slider::UpdateDrag(Vector2 screenPoint) {
  Rect r = RectTransform::Of(gameObject())->ScreenRect();
  float size = vertical() ? r.height : r.width;
  if (size <= 0) return;
  float t = vertical() ? (screenPoint.y - r.y) / size : (screenPoint.x - r.x) / size;
  t = Mathf::Clamp01(t);
  // For RightToLeft, a press a quarter of the way from the left edge gives 0.75.
  SetNormalizedValue(reversed() ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
  Selectable::OnPointerDown(eventData);
  if (eventData.button == PointerEventData::InputButton::Left && IsInteractable())
    UpdateDrag(eventData.position);
}

void Slider::OnDrag(PointerEventData& eventData) {
  if (eventData.button == PointerEventData::InputButton::Left && IsInteractable())
    UpdateDrag(eventData.position);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

void Slider::Start() { UpdateVisuals(); }

}  // namespace engine
