/*
 * Shows the two boxes and holds one pair of actions shared by both, so only the latest question
 * can be answered. Asking and AskingPassword store the pair, and Option1 or Option2 runs one
 * action and drops both.
 */
#include "survival/manage/Popup.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObjectCore.h"
#include "survival/manage/PopUpInfo.h"
#include "survival/manage/PopUpPassword.h"

void Popup::Start() {
  if (PopupObject) PopupObject->gameObject()->SetActive(false);
  if (PopupPasswordObject) PopupPasswordObject->gameObject()->SetActive(false);
}

void Popup::ShowPopup(const std::string& text) {
  if (!PopupObject) return;
  PopupObject->gameObject()->SetActive(true);
  if (PopupObject->ContentText) PopupObject->ContentText->text = text;
}

void Popup::ShowPopupPassword() {
  engine::Debug::Log("Showpassword");
  if (PopupPasswordObject) PopupPasswordObject->gameObject()->SetActive(true);
}

// The actions are stored even when no box is set to show the header.
void Popup::Asking(const std::string& header, Action confirm, Action cancel) {
  ShowPopup(header);
  callBack1Tmp = std::move(confirm);
  callBack2Tmp = std::move(cancel);
}

void Popup::AskingPassword(const std::string& /*header*/, Action confirm, Action cancel) {
  ShowPopupPassword();
  callBack1Tmp = std::move(confirm);
  callBack2Tmp = std::move(cancel);
}

void Popup::Forget() {
  callBack1Tmp = nullptr;
  callBack2Tmp = nullptr;
}

void Popup::Option1() {
  Action action = callBack1Tmp;  // the action may ask a new question
  // Forgetting comes before the call: afterwards it would wipe the actions of a question asked
  // inside the action.
  Forget();
  if (action) action();
}

void Popup::Option2() {
  Action action = callBack2Tmp;
  Forget();
  if (action) action();
}
