/*
 * Drives one ninja through forces on its head body, rb. Update handles waking, the idle limit and
 * death, while FixedUpdate applies the pushes: from the stick for a human, from a chase or a
 * wander for a bot. Waking depends on IsSMove, the gate set by SetMoveGate. Damage arrives through
 * AddDamage, which leaves the dying to the next Update.
 */
#include "party/tank_race_sport/ninja/NinjaScript.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/input/TouchJoystick.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "party/tank_race_sport/ninja/NinjaGameController.h"

void NinjaScript::Start() {
  if (IsAiPlayer) {
    NeedTime = engine::Random::RangeF(0.5f, 1.5f);
    Wander();
    if (!CheckTarget) CheckTarget = gameObject()->GetComponentInChildren<GameObjectSens3D>();
  }
  if (!rb && Head) rb = Head->GetComponent<engine::Rigidbody>();
  // PartScript and WooshScript recognise weapons by these tags, so MyTag must be set before Start.
  for (auto& weapon : WeaponObject)
    if (weapon) weapon->tag = MyTag + "Weapon";
  SetGravity(false);
}

void NinjaScript::Wander() {
  RandomVector = engine::Vector3(engine::Random::RangeF(min, max), engine::Random::RangeF(min, max), 0);
}

// Switches the bodies listed in rbArray; the head changes with them only if it is listed too.
void NinjaScript::SetGravity(bool on) {
  for (auto& body : rbArray)
    if (body) body->useGravity = on;
}

void NinjaScript::Update() {
  if (IsAiPlayer) {
    if (IsSMove && !UseGravity) {
      SetGravity(true);
      UseGravity = true;
    }
  } else if (IsSMove && engine::TouchJoystick::GetAxis(HorizontalAxys) != 0 &&
             engine::TouchJoystick::GetAxis(VertivcalAxys) != 0) {
    SetGravity(true);
    isReady = true;
  } else if (IsSMove && !isReady && IdleLimit > 0) {
    idleFor_ += engine::Time::deltaTime();
    if (idleFor_ >= IdleLimit) {
      // Zero health sends the ninja through the death branch below in this same frame.
      Health = 0;
      SetHealthBar();
    }
  }
  // dead_ holds the explosion and the cup entry to one time, should Update run again before the
  // object is gone.
  if (Health <= 0 && !dead_) {
    dead_ = true;
    if (Explosion) {
      engine::Transform* at = TorsoObject ? TorsoObject->transform() : transform();
      engine::GameObject::Instantiate(Explosion.get(), at->position(), at->rotation());
    }
    if (engine::Prefs::GetInt("IsCups") == 1)
      if (engine::GameObject* camera = engine::Runtime::Current().MainCameraObject())
        if (auto* game = camera->GetComponent<NinjaGameController>()) game->AddName(gameObject()->name);
    engine::Object::Destroy(gameObject());
  }
}

void NinjaScript::FixedUpdate() {
  if (!rb) return;
  if (!IsAiPlayer) {
    if (isReady) {
      float h = engine::TouchJoystick::GetAxis(HorizontalAxys);
      float v = engine::TouchJoystick::GetAxis(VertivcalAxys);
      rb->AddForce(engine::Vector3(h, v, 0) * MoveSpeed);
    }
    return;
  }
  if (!IsSMove) return;
  if (CheckTarget) Puck = CheckTarget->Puck;
  // Two bots can lock limbs and lean on each other for ever, the push fading as they close:
  // a head that moved less than half a unit in three seconds wanders off for a second.
  float step = engine::Time::deltaTime();
  sinceLook_ += step;
  if (sinceLook_ >= 3) {
    engine::Vector3 at = rb->transform()->position();
    if ((at - lastLook_).magnitude() < 0.5f && breakLoose_ <= 0) {
      breakLoose_ = 1;
      Wander();
    }
    lastLook_ = at;
    sinceLook_ = 0;
  }
  if (breakLoose_ > 0) {
    breakLoose_ -= step;
    // The return skips the chase and leaves ChangeDirection where it stood.
    rb->AddForce(RandomVector * MoveSpeed);
    return;
  }
  if (Puck) {
    // The offset is not normalised, so the push grows with distance: a target 4 units away gives 4
    // * MoveSpeed, one at half a unit 0.5 * MoveSpeed.
    rb->AddForce((Puck->transform()->position() - rb->transform()->position()) * MoveSpeed);
    return;
  }
  rb->AddForce(RandomVector * MoveSpeed);
  ChangeDirection += engine::Time::deltaTime();
  if (ChangeDirection >= NeedTime) {
    NeedTime = engine::Random::RangeF(1, 2);
    Wander();
    ChangeDirection = 0;
  }
}

void NinjaScript::AddDamage(float value) {
  Health -= value;
  const auto& clip = engine::Random::RangeI(1, 3) == 2 ? Punch2 : Punch1;
  if (Source && clip) Source->PlayOneShot(clip);
  SetHealthBar();
}

void NinjaScript::SetHealthBar() {
  if (!HealthBar) return;
  engine::Vector3 scale = HealthBar->localScale();
  // Health 30 of 100 gives 0.3; the clamp keeps a last hit that takes Health to -10 from giving
  // the bar a negative scale.
  scale.x = std::clamp(Health / kFullHealth, 0.0f, 1.0f);
  HealthBar->SetLocalScale(scale);
}

// Called by WooshScript when weapons meet; it costs no health.
void NinjaScript::Woosh() {
  const auto& clip = engine::Random::RangeI(1, 3) == 2 ? WHOOSH2 : WHOOSH1;
  if (Source && clip) Source->PlayOneShot(clip);
}
