/*
 * Looks objects up by name beneath the scene's Canvas and applies one change to each. The text,
 * visibility and placement helpers go through Find, which turns a missing Canvas or child into
 * null, so they do nothing for it.
 */
#include "arena/hud/CanvasObjects.h"

#include "engine/ui/Text.h"

namespace hud_canvas {

engine::GameObject* Find(std::string_view name) {
  engine::GameObject* canvas = engine::GameObject::Find("Canvas");
  engine::Transform* child = canvas ? canvas->transform()->Find(name) : nullptr;
  return child ? child->gameObject() : nullptr;
}

engine::Text* Text(std::string_view name) {
  engine::GameObject* go = Find(name);
  return go ? go->GetComponent<engine::Text>() : nullptr;
}

void SetActive(std::string_view name, bool active) {
  if (engine::GameObject* go = Find(name)) go->SetActive(active);
}

void SetActive(std::initializer_list<std::string_view> names, bool active) {
  // A single string_view picks the one-name overload, so this does not call itself; a missing name
  // does not stop the rest.
  for (std::string_view name : names) SetActive(name, active);
}

void Place(std::string_view name, float scale) {
  if (engine::GameObject* go = Find(name)) go->transform()->SetLocalScale(engine::Vector3(scale, scale, scale));
}

void Place(std::string_view name, float scale, const engine::Vector3& position) {
  if (engine::GameObject* go = Find(name)) {
    go->transform()->SetLocalScale(engine::Vector3(scale, scale, scale));
    go->transform()->SetLocalPosition(position);
  }
}

}  // namespace hud_canvas
