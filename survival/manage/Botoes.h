#pragma once
// The touch weapon button panel: fire, use-item, axe and grenade states. Each state shows its
// buttons and hides the others; the use-item and grenade states suspend automatic fire.
#include "engine/scene/Component.h"
#include "engine/scene/GameObjectCore.h"

class DetectarObjetos_Qel;

class Botoes : public engine::Behaviour {
  ENGINE_MESSAGES(Botoes, engine::Behaviour, {"AtivouUse", &Botoes::AtivouUse}, {"DesativouUse", &Botoes::DesativouUse},
                  {"Machado", &Botoes::Machado}, {"Granada", &Botoes::Granada})

 public:
  engine::Ref<engine::GameObject> UseButton, FireButton;
  engine::Ref<engine::GameObject> On, Off;  // switch automatic fire on and off
  engine::Ref<engine::GameObject> Axe, Granade;
  engine::Ref<DetectarObjetos_Qel> MiraTiro;  // kept while the item view is missing

  void AtivouUse();
  void DesativouUse();
  void Machado();
  void Granada();

  void Awake() override;
  void Update() override;

 private:
  void TakeMira();
  void SetItemUse(bool on);
};
