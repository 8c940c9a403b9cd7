/*
 * Calls Refresh on every Shop_Qel button found beneath this object.
 */
#include "survival/manage/ShopUp_Qel.h"

#include "engine/scene/GameObject.h"
#include "survival/manage/Shop_Qel.h"

void ShopUp_Qel::BUY() {
  for (Shop_Qel* button : gameObject()->GetComponentsInChildren<Shop_Qel>(true)) button->Refresh();
}
