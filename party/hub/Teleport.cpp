/*
 * Acts only on colliders tagged "Player", and only while Local is set.
 */
#include "party/hub/Teleport.h"

void Teleport::OnTriggerEnter(engine::Collider& other) {
  if (!other.CompareTag("Player") || !Local) return;
  other.transform()->SetPosition(Local->transform()->position());
}
