#pragma once
// Holds a GUI skin and a texture for a map screen; does nothing.
#include <memory>

#include "engine/assets/Assets.h"
#include "engine/gui/GUISkin.h"
#include "engine/scene/Component.h"

class MapSelectionUIScript : public engine::Behaviour {
 public:
  std::shared_ptr<engine::GUISkin> skin;
  std::shared_ptr<engine::Texture> texture;
};
