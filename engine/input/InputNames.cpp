/*
 * Decides whether a name is an axis or button the games read, by looking it up in a fixed list and
 * then trying the numbered forms. Axes() and Buttons() spell out the same sets by hand for error
 * messages, so a change to the lists or ranges must be made there too.
 */
#include "engine/input/InputNames.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

constexpr std::array<std::string_view, 5> kAxes = {"Horizontal", "Vertical", "Mouse X", "Mouse Y",
                                                   "Mouse ScrollWheel"};
constexpr std::array<std::string_view, 9> kButtons = {"Fire1", "Fire2", "Fire3", "Jump", "Submit",
                                                      "Cancel", "K", "H", "N"};

// `name` is `stem` followed by a whole number from `low` to `high`, written without a sign or
// leading zero.
bool NumberedForm(std::string_view name, std::string_view stem, int low, int high) {
  // A bare stem is refused here, so digits is never empty below, and the limit of two digits keeps
  // n at 99 or less.
  if (!name.starts_with(stem) || name.size() == stem.size() || name.size() > stem.size() + 2) return false;
  std::string_view digits = name.substr(stem.size());
  if (digits.front() == '0') return false;
  int n = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return false;
    // "Weapon12" gives 1, then 1 * 10 + 2 = 12.
    n = n * 10 + (c - '0');
  }
  return n >= low && n <= high;
}

template <size_t N>
bool Listed(const std::array<std::string_view, N>& list, std::string_view name) {
  return std::find(list.begin(), list.end(), name) != list.end();
}

}  // namespace

bool InputNames::IsAxis(std::string_view name) {
  return Listed(kAxes, name) || NumberedForm(name, "Horizontal", 1, 4) || NumberedForm(name, "Vertical", 1, 4);
}

bool InputNames::IsButton(std::string_view name) {
  return Listed(kButtons, name) || NumberedForm(name, "Weapon", 1, 99);
}

std::string InputNames::Axes() { return "Horizontal, Vertical, Horizontal1-4, Vertical1-4, Mouse X, Mouse Y, Mouse ScrollWheel"; }

std::string InputNames::Buttons() { return "Fire1, Fire2, Fire3, Jump, Submit, Cancel, Weapon1-99, K, H, N"; }

}  // namespace engine
