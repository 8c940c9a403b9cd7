#pragma once
// Authors a canvas and its elements by path: "Canvas/GameRevive_BG/NoReviveBtn" creates the
// missing "GameRevive_BG" under the canvas and "NoReviveBtn" under it. Use it while a scene or
// template is being authored; the objects belong to the runtime, the builder only points at them.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Vector2.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObjectCore.h"
#include "engine/ui/TextAnchor.h"

namespace engine {
class Button;
class Canvas;
class Image;
class Text;
}  // namespace engine

namespace content::kit {

// An element's rectangle, as the RectTransform fields (anchoredPosition is `position`,
// sizeDelta is `size`). Stretch() covers the whole parent.
struct RectDef {
  engine::Vector2 anchorMin = engine::Vector2(0.5f, 0.5f);
  engine::Vector2 anchorMax = engine::Vector2(0.5f, 0.5f);
  engine::Vector2 pivot = engine::Vector2(0.5f, 0.5f);
  engine::Vector2 position = engine::Vector2();
  engine::Vector2 size = engine::Vector2(100, 100);

  static RectDef Stretch() { return {engine::Vector2(0, 0), engine::Vector2(1, 1), engine::Vector2(0.5f, 0.5f), {}, {}}; }
  // Centred on the parent's centre, offset by position.
  static RectDef Centered(engine::Vector2 position, engine::Vector2 size) {
    return {engine::Vector2(0.5f, 0.5f), engine::Vector2(0.5f, 0.5f), engine::Vector2(0.5f, 0.5f), position, size};
  }
};

class CanvasBuilder {
 public:
  // Creates a root canvas object (RectTransform and Canvas) with that name and sorting order.
  explicit CanvasBuilder(std::string name = "Canvas", int sortingOrder = 0);
  // Builds inside an existing canvas object (or any element of one).
  explicit CanvasBuilder(engine::GameObject* root);

  engine::GameObject* root() const { return root_; }
  engine::Canvas* canvas() const;

  // The element at the path, created when missing, its missing parents too. The path starts
  // with the root's name ("Canvas/A/B") or is relative to the root ("A/B"). Created parents
  // stretch over theirs; the last element, when created here, takes `rect` (an existing one
  // keeps its own). Never null.
  engine::GameObject* Element(std::string_view path, const RectDef& rect = {});
  // A text on the element at the path (centred in its rectangle unless told otherwise).
  engine::Text* AddText(std::string_view path, std::string text, int fontSize = 14, const RectDef& rect = {},
                        engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
  // An image on the element at the path.
  engine::Image* AddImage(std::string_view path, std::shared_ptr<engine::Sprite> sprite = nullptr,
                          const RectDef& rect = {});
  // A button with an image as its target graphic; a non-empty label adds a child "Text"
  // stretched over it.
  engine::Button* AddButton(std::string_view path, const RectDef& rect = {}, std::string label = {},
                            std::shared_ptr<engine::Sprite> sprite = nullptr);

 private:
  engine::GameObject* root_ = nullptr;
};

}  // namespace content::kit
