#pragma once
// Collider pairs told to ignore each other, by instance id, in either order.
#include <algorithm>
#include <cstdint>
#include <set>
#include <utility>

namespace engine::detail {

class IgnoredPairs {
 public:
  void Set(uint64_t a, uint64_t b, bool ignore) {
    if (ignore)
      pairs_.insert(Key(a, b));
    else
      pairs_.erase(Key(a, b));
  }
  bool empty() const { return pairs_.empty(); }
  bool Has(uint64_t a, uint64_t b) const { return !pairs_.empty() && pairs_.count(Key(a, b)) != 0; }

 private:
  static std::pair<uint64_t, uint64_t> Key(uint64_t a, uint64_t b) { return {std::min(a, b), std::max(a, b)}; }
  std::set<std::pair<uint64_t, uint64_t>> pairs_;
};

}  // namespace engine::detail
