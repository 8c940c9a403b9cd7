#pragma once
// The camera object every scene shares.
#include "engine/core/Vector3.h"
#include "engine/scene/GameObjectCore.h"

namespace content::kit {

// "Main Camera" tagged "MainCamera" with a Camera and an AudioListener, at the given position
// and rotation (Euler degrees). Callers add the game's own components to it.
engine::GameObject* MainCamera(const engine::Vector3& position = {}, const engine::Vector3& rotation = {});

// Keeps `camera`'s view at least as wide as it is on a screen of `aspect` (width / height): on
// a narrower screen the view grows taller instead of losing its sides. The field of view (or
// the orthographic size) it was given is the one for `aspect` and wider screens.
void KeepWidth(engine::GameObject* camera, float aspect);

}  // namespace content::kit
