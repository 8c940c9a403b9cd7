/*
 * Combines the settings of the enabled groups on an object and its ancestors, walking upward with
 * one shared helper.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/GameObjectCore.h"

namespace engine {
namespace {

// Calls visit(group) for each enabled group from go up, until one ignores its parents or
// visit returns false.
template <class F>
void ForEachGroup(const GameObject* go, F&& visit) {
  for (const Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
    for (CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>()) {
      if (!g->isActiveAndEnabled()) continue;
      if (!visit(*g)) return;
      // The group that ignores its parents has already been visited, so its own settings still
      // count.
      if (g->ignoreParentGroups) return;
    }
  }
}

}  // namespace

float CanvasGroup::GroupAlpha(const GameObject* go) {
  float a = 1;
  ForEachGroup(go, [&](const CanvasGroup& g) {
    // Alphas multiply: 0.5 on a panel inside a 0.5 group gives 0.25, and no group at all gives 1.
    a *= g.alpha;
    return true;
  });
  return a;
}

bool CanvasGroup::GroupsAllowInteraction(const GameObject* go) {
  bool allow = true;
  ForEachGroup(go, [&](const CanvasGroup& g) {
    if (!g.interactable) allow = false;
    // The first group that forbids interaction settles the answer and ends the walk.
    return allow;
  });
  return allow;
}

bool CanvasGroup::GroupsAllowRaycasts(const GameObject* go) {
  bool allow = true;
  ForEachGroup(go, [&](const CanvasGroup& g) {
    if (!g.blocksRaycasts) allow = false;
    return allow;
  });
  return allow;
}

}  // namespace engine
