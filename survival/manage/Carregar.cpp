/*
 * Fills an image by a fifth per second, then activates the prize object and deactivates its own.
 */
#include "survival/manage/Carregar.h"

#include "engine/core/Clock.h"

void Carregar::Update() {
  if (!Fill) return;
  Fill->SetFillAmount(Fill->fillAmount() + engine::Time::deltaTime() / 5);
  if (Fill->fillAmount() < 1) return;
  if (Goldpremioobj) Goldpremioobj->SetActive(true);
  gameObject()->SetActive(false);
}
