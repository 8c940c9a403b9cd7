/*
 * One shared key is enough, whatever its position; when just one list is empty nothing matches.
 */
#include "survival/world/PlacingArea.h"

#include <algorithm>

bool PlacingArea::KeyPairChecker(const std::vector<std::string>& keys) const {
  if (keys.empty() && KeyPair.empty()) return true;
  for (const std::string& key : KeyPair)
    if (std::find(keys.begin(), keys.end(), key) != keys.end()) return true;
  return false;
}
