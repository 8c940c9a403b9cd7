#pragma once
// Small shared routines.
#include <utility>
#include <vector>

#include "engine/core/Random.h"

class Algorithem {
 public:
  // Shuffles in place: element i is swapped with one drawn from i to the end.
  template <class T>
  static void RandomSort(std::vector<T>& array) {
    int n = static_cast<int>(array.size());
    for (int i = 0; i < n; ++i) {
      int j = engine::Random::RangeI(i, n);
      std::swap(array[static_cast<size_t>(i)], array[static_cast<size_t>(j)]);
    }
  }
};
