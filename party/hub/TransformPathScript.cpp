/*
 * Rebuilds both lists from the hierarchy, theArray with the path object itself and path_objs
 * without it.
 */
#include "party/hub/TransformPathScript.h"

namespace {

// An inactive object ends the walk here, so its active children are left out too.
void Walk(engine::Transform* t, std::vector<engine::Ref<engine::Transform>>& out) {
  if (!t->gameObject()->activeSelf()) return;
  out.emplace_back(t);
  for (engine::Transform* child : t->children()) Walk(child, out);
}

}  // namespace

void TransformPathScript::CollectPath() {
  theArray.clear();
  Walk(transform(), theArray);
  path_objs.clear();
  for (auto& t : theArray)
    if (t.get() != transform()) path_objs.push_back(t);
}
