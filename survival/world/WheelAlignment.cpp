/*
 * Casts a ray down the collider's suspension each frame to place the visible wheel, which hangs at
 * full travel when nothing is hit.
 */
#include "survival/world/WheelAlignment.h"

#include <cmath>

#include "engine/core/Clock.h"
#include "engine/physics/Physics.h"

using engine::Vector3;

void WheelAlignment::Update() {
  engine::WheelCollider* wheel = CorrespondingCollider.get();
  if (!wheel) return;
  engine::Transform* t = wheel->transform();
  const Vector3 centre = t->TransformPoint(wheel->center);
  engine::RaycastHit hit;
  if (engine::Physics::Raycast(centre, -t->up(), &hit, wheel->suspensionDistance + wheel->radius))
    transform()->SetPosition(hit.point + t->up() * wheel->radius);
  else
    transform()->SetPosition(centre - t->up() * wheel->suspensionDistance);
  transform()->SetRotation(t->rotation() * engine::Quaternion::Euler(RotationValue, wheel->steerAngle, 0));
  // Revolutions per minute times 360 degrees over 60 seconds is a factor of 6: 100 rpm turns 600
  // degrees a second, 10 in a 1/60 s frame.
  RotationValue += wheel->rpm() * 6 * engine::Time::deltaTime();
  engine::WheelHit contact;
  if (SlipPrefab && wheel->GetGroundHit(contact) && std::fabs(contact.sidewaysSlip) > 10)
    engine::GameObject::Instantiate(SlipPrefab.get(), contact.point, engine::Quaternion::identity());
}
