/*
 * Reads out the wheel state that World3D leaves in the private fields, as a contact or as a pose
 * for drawing.
 */
#include "engine/physics/WheelCollider.h"

#include "engine/scene/Transform.h"

namespace engine {

bool WheelCollider::GetGroundHit(WheelHit& hit) const {
  if (!grounded_ || !isActiveAndEnabled()) return false;
  // On a false return the caller's hit is left untouched.
  hit = hit_;
  return true;
}

void WheelCollider::GetWorldPose(Vector3& position, Quaternion& rotation) const {
  const Transform& t = *transform();
  Vector3 up = t.up();
  // With 0.3 m of travel compressed by 0.1 the wheel hangs 0.2 below the top; in the air it hangs
  // the full 0.3.
  float drop = suspensionDistance - (grounded_ ? compression_ : 0);
  position = t.TransformPoint(center) - up * drop;
  // Applied right to left: spin about the wheel's own axle, then the object's rotation, then
  // steering about its up axis.
  rotation = Quaternion::AngleAxis(steerAngle, up) * t.rotation() * Quaternion::AngleAxis(spinAngle_, Vector3::right());
}

}  // namespace engine
