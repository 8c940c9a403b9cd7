/*
 * Advances a looping texture sequence on the object's renderer, by at most one picture per Update
 * however long the frame took.
 */
#include "arena/core/Animation2DScript.h"

#include "engine/assets/Material.h"
#include "engine/core/Clock.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObjectCore.h"

void Animation2DScript::Update() {
  deltaTime += engine::Time::deltaTime();
  if (!(deltaTime > frameRate) || textures.empty()) return;
  // Time beyond frameRate is dropped, not carried over.
  deltaTime = 0;
  currentIndex = (currentIndex + 1) % static_cast<int>(textures.size());
  if (auto* renderer = GetComponent<engine::Renderer>())
    renderer->material()->SetTexture(texturePropertyName, textures[static_cast<size_t>(currentIndex)]);
}
