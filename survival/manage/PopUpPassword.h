#pragma once
// The password box of the pop-up service; hiding it is up to the answered action.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/InputField.h"

class Popup;

class PopUpPassword : public engine::Behaviour {
 public:
  engine::Ref<engine::InputField> ServerNameText;
  std::string Password;
  engine::Ref<Popup> popup;

  void SetPassword(engine::InputField* field);
  void Ok();
  void Close();
  void Start() override;
  void OnEnable() override;
};
