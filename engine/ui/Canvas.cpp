/*
 * Finds a canvas's root and its layout scale, and keeps the event system's list of canvases in
 * step with enabling and disabling.
 */
#include "engine/ui/Canvas.h"

#include "engine/render/Screen.h"
#include "engine/scene/GameObjectCore.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* Canvas::rectTransform() const { return RectTransform::Of(gameObject()); }

Canvas* Canvas::rootCanvas() const {
  // The walk goes on to the top and the last canvas found wins, so canvases in between are passed
  // over.
  Canvas* root = const_cast<Canvas*>(this);
  for (const Transform* t = transform()->parent(); t; t = t->parent())
    if (auto* c = t->gameObject()->GetComponent<Canvas>()) root = c;
  return root;
}

bool Canvas::isRootCanvas() const { return rootCanvas() == this; }

float Canvas::EffectiveScale() const {
  float s = scaleFactor;
  if (auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->enabled())
    s = scaler->ScaleFor(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
  return s > 0 ? s : 1.0f;
}

float Canvas::UpdateScale() {
  // This overwrites the authored value, so if the scaler is later disabled, the canvas goes on
  // with the last scale stored here.
  scaleFactor = EffectiveScale();
  return scaleFactor;
}

void Canvas::ForceUpdateCanvases() { EventSystem::current()->UpdateLayout(); }

void Canvas::Awake() { RectTransform::Of(gameObject()); }

void Canvas::OnEnable() { EventSystem::current()->RegisterCanvas(this); }

void Canvas::OnDisable() {
  // The runtime may be tearing down: never make an event system just to leave it.
  if (auto* es = Runtime::Current().Find<EventSystem>()) es->UnregisterCanvas(this);
}

}  // namespace engine
