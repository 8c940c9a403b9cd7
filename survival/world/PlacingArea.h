#pragma once
// A surface that accepts placed objects whose keys match its own; with Snap a placement takes
// this object's position and rotation.
#include <string>
#include <vector>

#include "engine/scene/Component.h"

class PlacingArea : public engine::Behaviour {
 public:
  bool Snap = false;
  std::vector<std::string> KeyPair{std::string()};

  // True when both lists are empty, or when some key of the area equals some key given.
  bool KeyPairChecker(const std::vector<std::string>& keys) const;

  // An area left with no keys accepts the items that keep the default single empty key.
  void Start() override {
    if (KeyPair.empty()) KeyPair.emplace_back();
  }
};
