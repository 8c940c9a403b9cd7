#pragma once
// Fills the inventory list with its background: one copy of the template under the content,
// drawn behind the entries and as tall as the content.
#include "engine/scene/Component.h"
#include "engine/scene/GameObjectCore.h"
#include "engine/ui/RectTransform.h"

class FundoInventario : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> Fundo;  // template of the background
  engine::Ref<engine::GameObject> Instancia;
  float ScaleX = 1, ScaleY = 1, ScaleZ = 1;
  float ValorDiv = 0;
  engine::Ref<engine::RectTransform> Content;

  void Update() override;
};
