#pragma once
// Lists of handles that engine parts keep of their components (cameras, animators, ...).
#include <algorithm>
#include <vector>

#include "engine/scene/Object.h"

namespace engine {

// Adds the item unless it is there already; drops handles of destroyed targets on the way.
template <class T>
void AddOnce(std::vector<Ref<T>>& list, T* item) {
  std::erase_if(list, [](const Ref<T>& r) { return !r; });
  if (std::find(list.begin(), list.end(), item) == list.end()) list.emplace_back(item);
}

// Removes the item and every handle of a destroyed target.
template <class T>
void RemoveFrom(std::vector<Ref<T>>& list, T* item) {
  std::erase_if(list, [item](const Ref<T>& r) { return !r || r.get() == item; });
}

}  // namespace engine
