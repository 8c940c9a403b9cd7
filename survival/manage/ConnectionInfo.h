#pragma once
// The input fields of the connection settings, bound to the network game.
#include "engine/scene/Component.h"
#include "engine/ui/InputField.h"

class ConnectionInfo : public engine::Behaviour {
 public:
  engine::Ref<engine::InputField> PortText;
  engine::Ref<engine::InputField> PaasswordText;
  engine::Ref<engine::InputField> ServerIPText;
  engine::Ref<engine::InputField> ServerNameText;
  engine::Ref<engine::InputField> ServerNameFillterText;

  void SetServerIP(engine::InputField* field);
  void SetServerName(engine::InputField* field);
  void SetServerNameFillter(engine::InputField* field);
  void SetPassword(engine::InputField* field);
  // A text that is not an integer leaves the port as it is.
  void SetPort(engine::InputField* field);

  void OnEnable() override;
};
