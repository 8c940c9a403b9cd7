/*
 * Searches the scene anew at each call, so no HUD pointer is kept across a scene change.
 */
#include "arena/core/GameUIHooks.h"

#include "engine/scene/GameObjectCore.h"

namespace Dunmarsh {

GameUIHooks* GameUIHooks::GetGameUIScript() {
  engine::GameObject* gui = engine::GameObject::Find("SceneGUI");
  return gui ? gui->GetComponent<GameUIHooks>() : nullptr;
}

}  // namespace Dunmarsh
