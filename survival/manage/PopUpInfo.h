#pragma once
// The information box of the pop-up service.
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"

class Popup;

class PopUpInfo : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> ContentText;
  engine::Ref<Popup> popup;

  void Ok();
  void Close();
  void Start() override;
};
