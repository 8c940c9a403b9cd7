/*
 * Keeps a process-wide set of the keys already seen, so just the first call with a key logs, until
 * the set is cleared.
 */
#include "engine/display/detail/Warnings.h"

#include <set>

#include "engine/core/Log.h"

namespace engine::detail {
namespace {
std::set<std::string>& Seen() {
  static std::set<std::string> seen;
  return seen;
}
}  // namespace

bool WarnOnce(const std::string& key, const std::string& text) {
  if (!Seen().insert(key).second) return false;
  Debug::LogWarning("display: " + text);
  return true;
}

void ForgetWarnings() { Seen().clear(); }

}  // namespace engine::detail
