#pragma once
// The camera object every scene shares.
#include "engine/core/Vector3.h"
#include "engine/scene/GameObjectCore.h"

namespace content::kit {

// "Main Camera" tagged "MainCamera" with a Camera and an AudioListener, at the given position
// and rotation (Euler degrees). Callers add the game's own components to it.
engine::GameObject* MainCamera(const engine::Vector3& position = {}, const engine::Vector3& rotation = {});

}  // namespace content::kit
