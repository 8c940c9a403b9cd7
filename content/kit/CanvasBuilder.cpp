/*
 * Builds UI trees from slash-separated paths. The Add methods pass their path to Element, which
 * walks down from the root, reuses children that exist and creates those that don't, and they then
 * put their components on the object it returns. A rect takes effect only when its object is
 * created, so the first call to name an element decides its place, and parents should be added
 * before their children.
 */
#include "content/kit/CanvasBuilder.h"

#include "engine/core/TextForm.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace content::kit {
namespace {

void Apply(engine::GameObject* go, const RectDef& def) {
  engine::RectTransform* rect = engine::RectTransform::Of(go);
  rect->anchorMin = def.anchorMin;
  rect->anchorMax = def.anchorMax;
  rect->pivot = def.pivot;
  rect->anchoredPosition = def.position;
  rect->sizeDelta = def.size;
}

// Looks at direct children only and takes the first match, so a second sibling of the same name
// cannot be reached by path.
engine::GameObject* ChildNamed(engine::GameObject* parent, std::string_view name) {
  for (engine::Transform* child : parent->transform()->children())
    if (child->gameObject()->name == name) return child->gameObject();
  return nullptr;
}

}  // namespace

CanvasBuilder::CanvasBuilder(std::string name, int sortingOrder) {
  root_ = engine::GameObject::Create(std::move(name));
  engine::RectTransform::Of(root_);
  root_->AddComponent<engine::Canvas>()->sortingOrder = sortingOrder;
}

// Wraps an existing object and adds no Canvas to it; canvas() therefore searches the parents as
// well.
CanvasBuilder::CanvasBuilder(engine::GameObject* root) : root_(root) {}

engine::Canvas* CanvasBuilder::canvas() const { return root_->GetComponentInParent<engine::Canvas>(); }

engine::GameObject* CanvasBuilder::Element(std::string_view path, const RectDef& rect) {
  std::vector<std::string> steps = engine::Split(path, '/');
  // The root's own name is optional at the front: under a root called "Canvas", "Canvas/BuyBtn"
  // and "BuyBtn" lead to the same object.
  size_t first = !steps.empty() && steps[0] == root_->name ? 1 : 0;
  engine::GameObject* at = root_;
  for (size_t i = first; i < steps.size(); ++i) {
    if (steps[i].empty()) continue;
    engine::GameObject* next = ChildNamed(at, steps[i]);
    if (!next) {
      next = engine::GameObject::Create(steps[i], at->transform());
      // Only the last step gets the caller's rect. Parents made on the way fill their own parent,
      // so offsets below them are still measured against the full area.
      Apply(next, i + 1 == steps.size() ? rect : RectDef::Stretch());
    }
    at = next;
  }
  return at;
}

engine::Text* CanvasBuilder::AddText(std::string_view path, std::string text, int fontSize, const RectDef& rect,
                                     engine::TextAnchor alignment) {
  auto* t = Element(path, rect)->AddComponent<engine::Text>();
  t->text = std::move(text);
  t->fontSize = fontSize;
  t->alignment = alignment;
  return t;
}

engine::Image* CanvasBuilder::AddImage(std::string_view path, std::shared_ptr<engine::Sprite> sprite,
                                       const RectDef& rect) {
  auto* image = Element(path, rect)->AddComponent<engine::Image>();
  image->sprite = std::move(sprite);
  return image;
}

engine::Button* CanvasBuilder::AddButton(std::string_view path, const RectDef& rect, std::string label,
                                         std::shared_ptr<engine::Sprite> sprite) {
  engine::GameObject* go = Element(path, rect);
  auto* image = go->GetComponent<engine::Image>();
  // An image already on the element is kept, and its sprite is replaced only if a new one is
  // given.
  if (!image) image = go->AddComponent<engine::Image>();
  if (sprite) image->sprite = std::move(sprite);
  auto* button = go->AddComponent<engine::Button>();
  button->targetGraphic = engine::Ref<engine::Graphic>(image);
  // An empty label creates no caption object at all.
  if (!label.empty()) {
    engine::GameObject* caption = ChildNamed(go, "Text");
    if (!caption) {
      caption = engine::GameObject::Create("Text", go->transform());
      Apply(caption, RectDef::Stretch());
    }
    auto* text = caption->AddComponent<engine::Text>();
    text->text = std::move(label);
    text->alignment = engine::TextAnchor::MiddleCenter;
    // The caption is not a raycast target, so a touch on the words lands on the button's own
    // image.
    text->raycastTarget = false;
  }
  return button;
}

}  // namespace content::kit
