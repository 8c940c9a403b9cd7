#pragma once
// A pass that runs over what a scene builder or a template builder has just authored, while
// authoring is still open: objects it adds count as authored with the rest (template parts of a
// template, created and enabled with the scene's own objects). The content uses it to give the
// authored shapes and bodies their looks in one place. One hook per process; none by default.
#include <functional>
#include <vector>

namespace engine {

class GameObject;

// roots: the authored root objects, in authoring order.
using AuthoredHook = std::function<void(const std::vector<GameObject*>& roots, bool isTemplate)>;

// Replaces the hook (an empty function removes it).
void SetAuthoredHook(AuthoredHook hook);
// Runs the hook, when there is one, over these roots.
void RunAuthoredHook(const std::vector<GameObject*>& roots, bool isTemplate);

}  // namespace engine
