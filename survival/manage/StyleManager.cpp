/*
 * Looks up a GUI skin by index; the list keeps ownership.
 */
#include "survival/manage/StyleManager.h"

#include <algorithm>

engine::GUISkin* StyleManager::GetSkin(int i) const {
  i = std::max(i, 0);
  return i < static_cast<int>(Skins.size()) ? Skins[i].get() : nullptr;
}
