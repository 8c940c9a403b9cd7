#pragma once
// A canvas image: a sprite tinted by the colour, drawn whole, sliced, tiled or filled in part.
#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced, Tiled, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

  Image() = default;
  Image(const Image&) = default;

  std::shared_ptr<Sprite> sprite;
  std::shared_ptr<Sprite> overrideSprite;  // shown instead of sprite when set
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  int fillOrigin = 0;  // the edge or corner the fill starts from; 0 is the left or bottom
  bool fillClockwise = true;
  bool fillCenter = true;
  bool preserveAspect = false;

  // The part shown when filled, 0..1; values outside are clamped.
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);

  // The sprite shown: overrideSprite, else sprite.
  const std::shared_ptr<Sprite>& activeSprite() const { return overrideSprite ? overrideSprite : sprite; }
  // The sprite's size in pixels; 0 without a sprite.
  float preferredWidth() const override;
  float preferredHeight() const override;
  // Sizes the rectangle to the sprite's pixels.
  void SetNativeSize() override;

 private:
  float fillAmount_ = 1;
};

}  // namespace engine
