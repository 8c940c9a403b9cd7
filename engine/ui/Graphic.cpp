/*
 * Works out whether a graphic shows, how it is coloured and whether a point hits it, by combining
 * its own state with the canvases, masks and groups above it.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

bool Clips(const GameObject* go) {
  if (auto* m = go->GetComponent<Mask>(); m && m->isActiveAndEnabled()) return true;
  if (auto* m = go->GetComponent<RectMask2D>(); m && m->isActiveAndEnabled()) return true;
  return false;
}

// Every canvas from the object up is enabled, and there is at least one.
bool UnderEnabledCanvases(const GameObject* go) {
  bool any = false;
  for (const Transform* t = go->transform(); t; t = t->parent()) {
    if (auto* c = t->gameObject()->GetComponent<Canvas>()) {
      // One disabled canvas anywhere above rules the graphic out, even under an enabled nearer
      // one.
      if (!c->isActiveAndEnabled()) return false;
      any = true;
    }
  }
  return any;
}

}  // namespace

RectTransform* Graphic::rectTransform() const { return RectTransform::Of(gameObject()); }

Canvas* Graphic::canvas() const { return gameObject() ? GetComponentInParent<Canvas>() : nullptr; }

float Graphic::EffectiveAlpha() const {
  // A colour alpha of 0.8, a fade of 0.5 and a group alpha of 0.5 give 0.2.
  return color.a * fade_.a * CanvasGroup::GroupAlpha(gameObject());
}

Color Graphic::DisplayedColor() const {
  Color c = color * fade_;
  // Replaces the product's alpha, which lacks the group's share.
  c.a = EffectiveAlpha();
  return c;
}

bool Graphic::IsVisible() const {
  return gameObject() && isActiveAndEnabled() && UnderEnabledCanvases(gameObject()) &&
         EffectiveAlpha() > 0;
}

// Alpha is not tested, so a fully transparent graphic can still be hit.
bool Graphic::Raycast(Vector2 screenPoint) const {
  if (!gameObject() || !raycastTarget || !isActiveAndEnabled()) return false;
  if (!UnderEnabledCanvases(gameObject())) return false;
  if (!rectTransform()->ScreenRect().Contains(screenPoint)) return false;
  // Starts at the parent, as the graphic's own rectangle was tested above; the point must lie
  // inside every clipping ancestor.
  for (const Transform* t = transform()->parent(); t; t = t->parent()) {
    GameObject* go = t->gameObject();
    if (Clips(go) && !RectTransform::Of(go)->ScreenRect().Contains(screenPoint)) return false;
  }
  return CanvasGroup::GroupsAllowRaycasts(gameObject());
}

void Graphic::CrossFadeAlpha(float alpha, float /*duration*/, bool /*ignoreTimeScale*/) {
  // Applies at once, whatever the duration.
  fade_.a = alpha;
}

void Graphic::CrossFadeColor(Color target, float /*duration*/, bool /*ignoreTimeScale*/, bool useAlpha) {
  // Without useAlpha the earlier fade alpha is kept.
  fade_ = Color(target.r, target.g, target.b, useAlpha ? target.a : fade_.a);
}

}  // namespace engine
