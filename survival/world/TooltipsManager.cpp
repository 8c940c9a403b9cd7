/*
 * Registers itself in Awake, ahead of its own Start, which fills the list only when it is empty.
 */
#include "survival/world/TooltipsManager.h"

#include "engine/scene/GameObject.h"

void TooltipsManager::Awake() { instance = this; }

void TooltipsManager::Start() {
  if (!AllToolTips.empty()) return;
  for (TooltipInstance* tip : engine::GameObject::FindObjectsOfType<TooltipInstance>(true)) AllToolTips.emplace_back(tip);
}
