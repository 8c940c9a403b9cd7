#pragma once
// The older status line of a character, drawn in the immediate-mode pass for the local
// player's own character only: health, and food and water when it has life values, each as an
// icon, a bar and a percentage.
#include <memory>

#include "engine/assets/Texture.h"
#include "engine/gui/GUISkin.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class CharacterLiving;
class CharacterSystem;

class CharacterHUD : public engine::Behaviour {
 public:
  engine::Ref<CharacterSystem> character;
  engine::Ref<CharacterLiving> living;
  std::shared_ptr<engine::Texture> Icon_HP;
  std::shared_ptr<engine::Texture> Icon_Armor;  // not drawn
  std::shared_ptr<engine::Texture> Icon_Food;
  std::shared_ptr<engine::Texture> Icon_Water;
  std::shared_ptr<engine::Texture> Bg;
  std::shared_ptr<engine::Texture> Bar_Food;
  std::shared_ptr<engine::Texture> Bar_Water;
  std::shared_ptr<engine::Texture> Bar_Health;
  std::shared_ptr<engine::GUISkin> Skin;

  void Start() override;
  void OnGUI() override;
};
