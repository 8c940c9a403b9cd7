/*
 * Scrolls a content rectangle by comparing its screen rectangle with the view's and shifting its
 * anchoredPosition. A move starts either from a normalised position or from a drag delta that goes
 * through MoveContent. Both paths work in screen pixels, convert to the parent's units just before
 * writing, and raise onValueChanged only when there is an offset to apply. Drag deltas count only
 * while dragging_ is set, between OnBeginDrag and OnEndDrag.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/Mathf.h"
#include "engine/scene/GameObjectCore.h"

namespace engine {
namespace {

// Screen pixels per unit of the content's parent.
Vector2 PixelsPerUnit(RectTransform* rt) {
  // A zero scale is replaced by 1 so that callers can divide by the result. With a parent scale of
  // 2, an offset of 10 pixels becomes 5 units.
  Transform* parent = rt->transform()->parent();
  Vector3 s = parent ? parent->lossyScale() : Vector3(1, 1, 1);
  return Vector2(s.x != 0 ? s.x : 1, s.y != 0 ? s.y : 1);
}

// The normalised position on one axis: where the view's min edge sits in the content's slack.
float Normalised(float viewMin, float viewSize, float contentMin, float contentSize) {
  // A view at 100 of size 200 over content at 40 of size 500 has slack 300, which gives 60 / 300 =
  // 0.2. Content that fits has no slack to divide by and reports just 0 or 1.
  float slack = contentSize - viewSize;
  if (slack <= 0) return viewMin > contentMin ? 1.0f : 0.0f;
  return (viewMin - contentMin) / slack;
}

}  // namespace

RectTransform* ScrollRect::View() {
  if (RectTransform* v = viewport.get()) return v;
  return RectTransform::Of(gameObject());
}

Vector2 ScrollRect::normalizedPosition() {
  RectTransform* c = content.get();
  if (!c) return Vector2::zero();
  Rect view = View()->ScreenRect(), r = c->ScreenRect();
  return Vector2(Normalised(view.x, view.width, r.x, r.width),
                 Normalised(view.y, view.height, r.y, r.height));
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
  RectTransform* c = content.get();
  if (!c) return;
  Rect view = View()->ScreenRect(), r = c->ScreenRect();
  Vector2 offset;
  // Solves Normalised for the content's min edge: with the view at 0 of width 100, content 300
  // wide and position 0.5, the edge must land at -100. An axis whose content fits is left alone.
  // The position is not clamped here, and movementType and the axis switches are not consulted.
  if (r.width > view.width) offset.x = (view.x - position.x * (r.width - view.width)) - r.x;
  if (r.height > view.height) offset.y = (view.y - position.y * (r.height - view.height)) - r.y;
  if (offset == Vector2::zero()) return;
  c->anchoredPosition += offset / PixelsPerUnit(c);
  onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::SetHorizontalNormalizedPosition(float v) {
  // Feeds the current y back in, so that axis works out to no shift apart from rounding.
  SetNormalizedPosition(Vector2(v, normalizedPosition().y));
}

void ScrollRect::SetVerticalNormalizedPosition(float v) {
  SetNormalizedPosition(Vector2(normalizedPosition().x, v));
}

void ScrollRect::MoveContent(Vector2 screenOffset) {
  RectTransform* c = content.get();
  if (!c) return;
  if (!horizontal) screenOffset.x = 0;
  if (!vertical) screenOffset.y = 0;
  if (movementType != MovementType::Unrestricted) {
    Rect view = View()->ScreenRect(), r = c->ScreenRect();
    auto clampAxis = [](float offset, float viewMin, float viewSize, float min, float size) {
      if (size <= viewSize) return 0.0f;
      // With a view from 0 to 100 and content of size 300, the min edge may lie from -200 to 0.
      // Content at -190 dragged by -30 therefore moves only -10.
      float lo = viewMin + viewSize - size;  // content's min edge may go down to here
      float hi = viewMin;
      return Mathf::Clamp(min + offset, lo, hi) - min;
    };
    screenOffset.x = clampAxis(screenOffset.x, view.x, view.width, r.x, r.width);
    screenOffset.y = clampAxis(screenOffset.y, view.y, view.height, r.y, r.height);
  }
  if (screenOffset == Vector2::zero()) return;
  c->anchoredPosition += screenOffset / PixelsPerUnit(c);
  onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
  // Other buttons leave dragging_ false, so their OnDrag calls move nothing.
  if (eventData.button != PointerEventData::InputButton::Left || !isActiveAndEnabled()) return;
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
  if (!dragging_ || !isActiveAndEnabled()) return;
  MoveContent(eventData.delta);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

}  // namespace engine
