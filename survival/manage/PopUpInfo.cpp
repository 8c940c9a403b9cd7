/*
 * Passes the box's answer to the scene's Popup, Ok as Option1 and Close as Option2, and then hides
 * the box even when no Popup was found.
 */
#include "survival/manage/PopUpInfo.h"

#include "engine/scene/GameObject.h"
#include "survival/manage/Popup.h"

void PopUpInfo::Start() { popup = engine::GameObject::FindObjectOfType<Popup>(true); }

void PopUpInfo::Ok() {
  if (!popup) popup = engine::GameObject::FindObjectOfType<Popup>(true);  // answered before its first frame
  if (popup) popup->Option1();
  gameObject()->SetActive(false);
}

void PopUpInfo::Close() {
  if (!popup) popup = engine::GameObject::FindObjectOfType<Popup>(true);
  if (popup) popup->Option2();
  gameObject()->SetActive(false);
}
