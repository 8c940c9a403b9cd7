/*
 * Swaps the target when the object comes within 1 unit of either end, then steps towards it.
 */
#include "arena/core/MoveAroundScript.h"

#include "engine/core/Clock.h"

void MoveAroundScript::Update() {
  engine::Vector3 p = transform()->position();
  // Squared distance spares a square root; 1 squared stays 1.
  if (pointA && (p - pointA->transform()->position()).sqrMagnitude() < 1)
    target = pointB;
  else if (pointB && (p - pointB->transform()->position()).sqrMagnitude() < 1)
    target = pointA;
  if (!target) return;
  engine::Vector3 dir = (target->transform()->position() - p).normalized();
  transform()->Translate(dir * engine::Time::deltaTime() * 10, engine::Space::Self);
}
