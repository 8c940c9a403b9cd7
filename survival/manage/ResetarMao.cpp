/*
 * Finds the item view through DetectarObjetos_Qel, or else by the name "FPSItemView", and destroys
 * only its first child, if any.
 */
#include "survival/manage/ResetarMao.h"

#include "survival/manage/DetectarObjetos_Qel.h"

void ResetarMao::Mao() {
  engine::GameObject* view = nullptr;
  if (DetectarObjetos_Qel* mira = DetectarObjetos_Qel::Find()) view = mira->gameObject();
  if (!view) view = engine::GameObject::Find("FPSItemView");
  FPSItemView = view;
  if (view && view->transform()->childCount() > 0) engine::Object::Destroy(view->transform()->GetChild(0)->gameObject());
}
