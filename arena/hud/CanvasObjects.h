#pragma once
// The battle scene's Canvas objects that the HUD and its panels drive, found by name under the
// scene object "Canvas" at every use (inactive ones too). A missing object is skipped.
#include <initializer_list>
#include <string_view>

#include "engine/core/Vector3.h"
#include "engine/scene/GameObjectCore.h"

namespace engine {
class Text;
}

namespace hud_canvas {

// The child of "Canvas" at that path; null when the scene has none.
engine::GameObject* Find(std::string_view name);
// Its Text component; null when there is none.
engine::Text* Text(std::string_view name);
void SetActive(std::string_view name, bool active);
void SetActive(std::initializer_list<std::string_view> names, bool active);
// Uniform local scale, then (when given) the local position.
void Place(std::string_view name, float scale);
void Place(std::string_view name, float scale, const engine::Vector3& position);

}  // namespace hud_canvas
