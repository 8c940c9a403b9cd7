/*
 * Keeps the typed password while the box is open and passes the answer to the scene's Popup.
 */
#include "survival/manage/PopUpPassword.h"

#include "engine/scene/GameObject.h"
#include "survival/manage/Popup.h"

void PopUpPassword::Start() { popup = engine::GameObject::FindObjectOfType<Popup>(true); }

// Each opening starts blank; the field is emptied without notifying its listeners, so none
// mistakes this for typing.
void PopUpPassword::OnEnable() {
  Password.clear();
  if (ServerNameText) ServerNameText->SetTextWithoutNotify("");
}

void PopUpPassword::SetPassword(engine::InputField* field) {
  if (field) Password = field->text();
}

void PopUpPassword::Ok() {
  if (!popup) popup = engine::GameObject::FindObjectOfType<Popup>(true);
  if (popup) popup->Option1();
}

void PopUpPassword::Close() {
  if (!popup) popup = engine::GameObject::FindObjectOfType<Popup>(true);
  if (popup) popup->Option2();
}
