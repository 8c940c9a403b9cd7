#pragma once
// The gun shop's carousel: each gun is bought once with gold and can then be chosen as the gun
// a character starts with ("GUN", "GUNNAME").
#include <vector>

#include "engine/scene/GameObjectCore.h"
#include "engine/scene/Messages.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "survival/manage/Rifles.h"

class ShowGold;

class Shop_Guns : public engine::Behaviour {
  ENGINE_MESSAGES(Shop_Guns, engine::Behaviour, {"Action", &Shop_Guns::Action}, {"Buy", &Shop_Guns::Buy},
                  {"Direita", &Shop_Guns::Direita}, {"Esquerda", &Shop_Guns::Esquerda})

 public:
  std::vector<Rifles> ListaRifles;
  engine::Ref<engine::Image> Icon;
  engine::Ref<engine::Text> Nome;
  engine::Ref<engine::Text> Valor;
  int32_t cont = 0;
  int32_t ID = 0;  // the gun shown
  int32_t Danomax = 100;
  int32_t FireRateMax = 1;
  engine::Ref<engine::Text> ActionText;
  engine::Ref<engine::Image> Dano;
  engine::Ref<engine::Image> FireRate;
  engine::Ref<engine::GameObject> OuroImage;   // the price tag
  engine::Ref<engine::GameObject> UsingIcom;   // the "in use" mark
  engine::Ref<engine::GameObject> PanelConfirmRifle;
  engine::Ref<engine::GameObject> ActionObject;
  std::vector<engine::Ref<engine::GameObject>> ArmasDemonstra;  // preview models named after their guns
  engine::Ref<ShowGold> Gold;
  engine::Ref<engine::GameObject> Error;  // the not-enough-gold message

  void Action();
  // Buys the gun shown; short of gold it offers the gold video when videos are on.
  void Buy();
  void Direita();
  void Esquerda();
  // The purchase of the gun shown, gold permitting; false, nothing taken, when short. An owned
  // gun costs nothing and is chosen again.
  bool Purchase();

  void Start() override;

 private:
  void ShowGun();
  void ShowBars(const Rifles& gun);
  void Choose(const Rifles& gun);
};
