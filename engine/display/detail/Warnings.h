#pragma once
// Faults of what is drawn (a broken mesh, a texture without pixels, a zero-sized view) are
// warned once each, by key, so a bad frame does not flood the log every frame.
#include <string>

namespace engine::detail {

// Logs the warning the first time the key is seen in this process; true when it was logged.
bool WarnOnce(const std::string& key, const std::string& text);
// Forgets the keys (tests).
void ForgetWarnings();

}  // namespace engine::detail
