#pragma once
// A canvas image of a whole texture (or the part uvRect selects), with no sprite.
#include <memory>

#include "engine/assets/Assets.h"
#include "engine/core/Rect.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class RawImage : public Graphic {
 public:
  RawImage() = default;
  RawImage(const RawImage&) = default;

  std::shared_ptr<Texture> texture;
  Rect uvRect = Rect(0, 0, 1, 1);

  float preferredWidth() const override { return texture ? texture->width * uvRect.width : 0; }
  float preferredHeight() const override { return texture ? texture->height * uvRect.height : 0; }
  void SetNativeSize() override {
    if (!texture) return;
    RectTransform* rt = rectTransform();
    rt->anchorMax = rt->anchorMin;
    rt->sizeDelta = Vector2(preferredWidth(), preferredHeight());
  }
};

}  // namespace engine
