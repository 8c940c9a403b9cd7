#pragma once
// Fades, disables and makes click-through a whole branch of a canvas. Groups nest: alphas
// multiply, and any group up the parents that is not interactable (or blocks no raycasts)
// turns that off for the branch, up to a group that ignores its parents' groups.
#include "engine/scene/Component.h"

namespace engine {

class CanvasGroup : public Behaviour {
 public:
  CanvasGroup() = default;
  CanvasGroup(const CanvasGroup&) = default;

  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  // What the enabled groups from the object up its parents allow.
  static float GroupAlpha(const GameObject* go);
  static bool GroupsAllowInteraction(const GameObject* go);
  static bool GroupsAllowRaycasts(const GameObject* go);
};

}  // namespace engine
