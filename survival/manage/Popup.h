#pragma once
// The scene's pop-up service: an information box and a password box, each asking a question
// whose confirm and cancel actions it remembers until answered.
#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class PopUpInfo;
class PopUpPassword;

class Popup : public engine::Behaviour {
 public:
  using Action = std::function<void()>;
  engine::Ref<PopUpInfo> PopupObject;
  engine::Ref<PopUpPassword> PopupPasswordObject;
  Action callBack1Tmp;  // confirm
  Action callBack2Tmp;  // cancel

  void ShowPopup(const std::string& text);
  void ShowPopupPassword();
  // A newer question replaces the actions of an open one.
  void Asking(const std::string& header, Action confirm, Action cancel);
  void AskingPassword(const std::string& header, Action confirm, Action cancel);
  void Option1();
  void Option2();
  void Forget();

  void Start() override;
};
