#pragma once
// Puts on three character materials their bought look ("Farm", "Medic", "Soldier" 1) or their
// default one.
#include <memory>

#include "engine/assets/Material.h"
#include "engine/assets/Texture.h"
#include "engine/scene/Component.h"

class TextureControl : public engine::Behaviour {
 public:
  std::shared_ptr<engine::Material> FarmMaterial, MedMaterial, SoldMaterial;
  std::shared_ptr<engine::Texture> SkinFarm, SkinMed, SkinSold;
  std::shared_ptr<engine::Texture> SkinFarm0, SkinMed0, SkinSold0;
  void Start() override;
};
