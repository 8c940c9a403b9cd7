/*
 * Each frame the mouse and the optional sway move a target angle, the shown angle eases after it,
 * and the result is applied on top of the local rotation saved in Start.
 */
#include "survival/world/MouseLooking.h"

#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/input/TouchInput.h"
#include "engine/scene/GameObjectCore.h"
#include "survival/world/FPSController.h"

using engine::Vector3;

void MouseLooking::Update() {
  // The vertical sensitivity is overwritten here, so setting sensitivityY alone has no effect.
  sensitivityY = sensitivityX;
  stunY += (0 - stunY) / 20;
  if (Noise) {
    const float t = engine::Time::time();
    const float k = static_cast<float>(engine::Random::RangeI(-10, 10));
    const float k2 = static_cast<float>(engine::Random::RangeI(-10, 10));
    noisedeltaX += (noiseX * std::cos(t) * k / 5 - noisedeltaX) / 100;
    noisedeltaY += (noiseY * std::sin(t) * k2 / 5 - noisedeltaY) / 100;
  } else {
    noisedeltaX = noisedeltaY = 0;
  }
  rotationXtemp += engine::TouchInput::GetAxis("Mouse X") * sensitivityX + noisedeltaX * breathHolderVal;
  rotationYtemp += engine::TouchInput::GetAxis("Mouse Y") * sensitivityY + noisedeltaY * breathHolderVal;
  // With delayMouse 3 a third of the gap closes per frame: a target 30 degrees ahead turns the
  // view by 10, then by 6.67.
  rotationX += (rotationXtemp - rotationX) / delayMouse;
  rotationY += (rotationYtemp - rotationY) / delayMouse;
  // Both yaw angles restart together; with only the shown one at 0, the view would swing back
  // through a whole turn.
  if (rotationX >= 360 || rotationX <= -360) rotationX = rotationXtemp = 0;
  rotationX = FPSController::ClampAngle(rotationX, minimumX, maximumX);
  rotationY = FPSController::ClampAngle(rotationY, minimumY, maximumY);
  // The target is clamped too, or movement past the limit would pile up and have to be undone
  // before the view turned back.
  rotationYtemp = FPSController::ClampAngle(rotationYtemp, minimumY, maximumY);
  transform()->SetLocalRotation(originalRotation * engine::Quaternion::AngleAxis(rotationX, Vector3::up()) *
                                engine::Quaternion::AngleAxis(rotationY + stunY, Vector3::left()));
  breathHolderVal += (breathHolderValtarget - breathHolderVal) / 10;
}
