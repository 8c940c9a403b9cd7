/*
 * Sizes come from the active sprite, so setting the native size follows the override while one is
 * set.
 */
#include "engine/ui/Image.h"

#include "engine/core/Mathf.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Image::SetFillAmount(float amount) { fillAmount_ = Mathf::Clamp01(amount); }

float Image::preferredWidth() const {
  auto& s = activeSprite();
  return s ? s->rect.width : 0;
}

float Image::preferredHeight() const {
  auto& s = activeSprite();
  return s ? s->rect.height : 0;
}

void Image::SetNativeSize() {
  if (!activeSprite()) return;
  RectTransform* rt = rectTransform();
  // Anchors that coincide span nothing, so sizeDelta alone gives the size.
  rt->anchorMax = rt->anchorMin;
  rt->sizeDelta = Vector2(preferredWidth(), preferredHeight());
}

}  // namespace engine
