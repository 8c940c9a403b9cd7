/*
 * Keeps one process-wide table of 32 layer names and converts between names, indices and bit
 * masks.
 */
#include "engine/physics/LayerMask.h"

#include <array>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::array<std::string, 32>& Names() {
  // Built on first use, so it is ready even for a call made during static initialisation.
  static std::array<std::string, 32> names = [] {
    std::array<std::string, 32> n;
    n[0] = "Default";
    n[1] = "TransparentFX";
    n[2] = "Ignore Raycast";
    n[4] = "Water";
    n[5] = "UI";
    return n;
  }();
  return names;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
  // An empty name would otherwise match the first unnamed slot, which is 3 by default.
  if (name.empty()) return -1;
  auto& names = Names();
  for (int i = 0; i < 32; ++i)
    if (names[i] == name) return i;
  return -1;
}

const std::string& LayerMask::LayerToName(int layer) {
  static const std::string none;
  if (layer < 0 || layer >= 32) return none;
  return Names()[layer];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  // With the default names, "Water" and "UI" give bits 4 and 5, so 16 + 32 = 48. Unsigned, so that
  // layer 31 can be shifted into the top bit.
  unsigned mask = 0;
  for (std::string_view n : names)
    if (int layer = NameToLayer(n); layer >= 0) mask |= 1u << layer;
  return static_cast<int>(mask);
}

void LayerMask::SetLayerName(int layer, std::string_view name) {
  if (layer < 0 || layer >= 32) {
    Debug::LogWarning("layer " + std::to_string(layer) + " is outside 0-31");
    return;
  }
  Names()[layer] = std::string(name);
}

void LayerMask::ResetLayerNames() {
  auto& names = Names();
  for (auto& n : names) n.clear();
  names[0] = "Default";
  names[1] = "TransparentFX";
  names[2] = "Ignore Raycast";
  names[4] = "Water";
  names[5] = "UI";
}

}  // namespace engine
