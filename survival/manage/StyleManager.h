#pragma once
// The immediate-mode GUI skins of a survival scene.
#include <memory>
#include <vector>

#include "engine/gui/GUISkin.h"
#include "engine/scene/Component.h"

class StyleManager : public engine::Behaviour {
 public:
  std::vector<std::shared_ptr<engine::GUISkin>> Skins;
  // Skin i (a negative i counts as 0), or null beyond the list.
  engine::GUISkin* GetSkin(int i) const;
};
