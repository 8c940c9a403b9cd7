#pragma once
// Layers 0-31 by name, and masks made of them (bit n set means layer n). The name table is
// process-wide: the engine's own layers are named from the start, content names the game's.
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

struct LayerMask {
  int value = 0;

  constexpr LayerMask() = default;
  constexpr LayerMask(int v) : value(v) {}
  constexpr operator int() const { return value; }

  // The layer with that name, or -1.
  static int NameToLayer(std::string_view name);
  // The layer's name; empty for an unnamed layer or an index outside 0-31.
  static const std::string& LayerToName(int layer);
  // The mask of the named layers; unknown names add nothing.
  static int GetMask(std::initializer_list<std::string_view> names);
  // Names a layer (an empty name clears it). Indices outside 0-31 are logged and ignored.
  static void SetLayerName(int layer, std::string_view name);
  // Back to the engine's defaults: 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast",
  // 4 "Water", 5 "UI".
  static void ResetLayerNames();
};

}  // namespace engine
