/*
 * Hides this object when Base is inactive, whether by itself or through a parent; an unset Base
 * changes nothing.
 */
#include "survival/manage/Desativar.h"

void Desativar::Follow() {
  if (engine::GameObject* base = Base.get(); base && !base->activeInHierarchy()) gameObject()->SetActive(false);
}
