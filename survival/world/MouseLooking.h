#pragma once
// A stand-alone look for cameras outside the character: the mouse turns it with a delay, with an
// optional breathing sway that holding the breath calms, and a stun that lifts the pitch.
#include "engine/core/Quaternion.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

class MouseLooking : public engine::Behaviour {
 public:
  float sensitivityX = 15, sensitivityY = 15;
  float minimumX = -360, maximumX = 360;
  float minimumY = -60, maximumY = 60;
  float delayMouse = 3;
  float noiseX = 0.1f, noiseY = 0.1f;
  bool Noise = false;
  float rotationX = 0, rotationY = 0;
  float rotationXtemp = 0, rotationYtemp = 0;
  engine::Quaternion originalRotation;
  float noisedeltaX = 0, noisedeltaY = 0;
  float stunY = 0;
  float breathHolderValtarget = 1;
  float breathHolderVal = 1;

  void Holdbreath(float val) { breathHolderValtarget = val; }
  void Stun(float val) { stunY = val; }

  void Start() override { originalRotation = transform()->localRotation(); }
  void Update() override;
};
