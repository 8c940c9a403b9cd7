#pragma once
// The skin shop's carousel: choosing a skin sets the player's look and the combat values the
// character reads ("Damage", "Velocidade", "Vida"); a skin is bought once with gold.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Material.h"
#include "engine/scene/GameObjectCore.h"
#include "engine/scene/Messages.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "survival/manage/Skins.h"

class ShowGold;

class NewShop_Qel : public engine::Behaviour {
  ENGINE_MESSAGES(NewShop_Qel, engine::Behaviour, {"Direita", &NewShop_Qel::Direita},
                  {"Esquerda", &NewShop_Qel::Esquerda}, {"Action", &NewShop_Qel::Action}, {"Buy", &NewShop_Qel::Buy})

 public:
  engine::Ref<engine::Text> GoldText;  // the price text
  std::vector<Skins> ListaSkin;        // the first is the free one
  int32_t DanoMax = 100, VidaMax = 100;
  float VelocidadeMax = 1;
  std::shared_ptr<engine::Material> SkinMaterial;  // the player's skin material
  std::shared_ptr<engine::Material> Demonstracao;  // the preview model's material
  int32_t cont = 0;
  int32_t IDSkin = 0;
  engine::Ref<engine::GameObject> Gold;  // the price tag
  engine::Ref<engine::GameObject> UsingIcon;
  engine::Ref<engine::GameObject> Demo;
  engine::Ref<engine::GameObject> Person;
  engine::Ref<engine::GameObject> PanelConfirm;
  engine::Ref<engine::GameObject> ActionObject;
  engine::Ref<engine::Image> Icon;
  engine::Ref<engine::Image> DanoQnt, VidaQnt, VelocidadeQnt;
  engine::Ref<engine::Text> ActionText;
  engine::Ref<engine::Text> NomeLoja;
  engine::Ref<engine::Image> IconInGame;
  engine::Ref<ShowGold> Gold1;
  engine::Ref<engine::GameObject> Error;
  // The gun written as the chosen one when there is none yet: the free gun's catalogue index
  // and name, which depend on the catalogue.
  int32_t FirstGun = 0;
  std::string FirstGunName = "冲锋枪";

  void Direita();
  void Esquerda();
  void Action();
  void Buy();
  // The purchase of the skin shown, gold permitting; false, nothing taken, when short. An owned
  // skin costs nothing and is chosen again.
  bool Purchase(engine::Image* iconInGame);
  // Makes the skin the player's: look, combat values, chosen-skin image and "SKIN".
  void Choose(const Skins& skin, engine::Image* iconInGame);

  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowSkin();
  void ShowStats(const Skins& skin);
};
