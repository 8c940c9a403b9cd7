#pragma once
// Base of every visible canvas element (texts, images). Headless nothing is drawn: a graphic is
// the data a renderer would draw, and what the event system raycasts.
#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/scene/Component.h"

namespace engine {

class Canvas;
class RectTransform;

class Graphic : public Behaviour {
 public:
  Color color = Color::white();
  // Whether the pointer can hit this graphic.
  bool raycastTarget = true;

  // The object's RectTransform (added when missing) and the nearest canvas up the parents.
  RectTransform* rectTransform() const;
  Canvas* canvas() const;

  // Active, enabled, under an enabled canvas with every canvas between enabled, and not faded
  // to nothing by its colour or canvas groups.
  bool IsVisible() const;
  // The colour's alpha times the alpha of the canvas groups above.
  float EffectiveAlpha() const;
  // Whether the pointer at that screen point would hit this graphic, before any other graphic
  // is considered (raycastTarget, inside its rectangle and every mask above it, no canvas group
  // above blocking raycasts).
  bool Raycast(Vector2 screenPoint) const;

  // A tint over the colour, as fades and control transitions set it (immediate headless).
  void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
  void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha);
  Color fadeColor() const { return fade_; }
  // The colour shown: color times the fade tint, alpha times the canvas groups'.
  Color DisplayedColor() const;

  // The size this graphic would like (a text's estimate, an image's sprite size).
  virtual float preferredWidth() const { return 0; }
  virtual float preferredHeight() const { return 0; }
  virtual void SetNativeSize() {}
  void SetAllDirty() {}
  void SetVerticesDirty() {}

 protected:
  Graphic() = default;
  Graphic(const Graphic&) = default;

 private:
  Color fade_ = Color::white();
};

}  // namespace engine
