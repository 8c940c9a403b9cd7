/*
 * Moves a runner, flips its gravity and ends its run at the finish line or on a deadly object.
 * Update walks or boosts it and expires the ground contact, collision events renew that contact,
 * and FixedUpdate casts the bot's rays. Human and bot flips both end in Flip, which their callers
 * allow only on the ground and outside a boost. IsJump holds back the bot's next decision until a
 * delayed JumpOff clears it. Results go to the RunGameController found on the main camera.
 */
#include "party/tank_race_sport/runner/PlayerScript.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "party/tank_race_sport/runner/RunGameController.h"

namespace {

engine::Vector2 Flat(const engine::Vector3& v) { return {v.x, v.y}; }

// Returns null without a main camera or without the controller on it, and callers then skip their
// report.
RunGameController* Controller() {
  engine::Camera* camera = engine::Camera::main();
  return camera ? camera->GetComponent<RunGameController>() : nullptr;
}

bool InTournament() { return engine::Prefs::GetInt("IsCups") == 1; }

engine::GameObject* Spawn(const engine::Ref<engine::GameObject>& prefab, const engine::Vector3& at,
                          const engine::Quaternion& rotation) {
  return prefab ? engine::GameObject::Instantiate(prefab.get(), at, rotation) : nullptr;
}

}  // namespace

void PlayerScript::Start() {
  layerMask = engine::Physics2D::AllLayersBut("Tank");
  if (MySR) {
    if (auto* sprite = MySR->GetComponent<engine::SpriteRenderer>()) MyColor = sprite->color;
  }
  MyColor.a = 0.15f;
  Source = GetComponent<engine::AudioSource>();
  MyScale = transform();
  rb = GetComponent<engine::Rigidbody2D>();
  if (rb) rb->gravityScale = 2;
}

// NumCount is 0 while gravity pulls down and 1 while it pulls up. From 0, a flip sets gravity to
// -2, NumCount to 1 and plays Jump1; the next flip reverses this. Mirroring y each time keeps the
// picture in step with gravity.
void PlayerScript::Flip() {
  if (MyScale) {
    engine::Vector3 s = MyScale->localScale();
    MyScale->SetLocalScale({s.x, -s.y, s.z});
  }
  const bool up = NumCount == 1;
  if (rb) rb->gravityScale = up ? 2.0f : -2.0f;
  NumCount = up ? 0 : 1;
  const auto& clip = up ? Jump2 : Jump1;
  if (Source && clip) Source->PlayOneShot(clip);
}

void PlayerScript::PlayerButton() {
  // During a boost gravity is 0 and SpeedDown will restore the saved value. A flip in that time
  // would have its gravity overwritten while the picture stayed mirrored.
  if (IsAIPlayer || !IsGrounded || IsSpeedUp == 1) return;
  Flip();
}

void PlayerScript::AiPlayerJump() {
  if (!IsAIPlayer) return;
  // Scheduled before the ground test because FlipByRay sets IsJump even when no flip happens;
  // without this call the bot would stay locked.
  Invoke("JumpOff", 0.5f);
  if (!IsGrounded || IsSpeedUp == 1) return;
  Flip();
}

void PlayerScript::SpeedDown() {
  IsSpeedUp = 0;
  if (!rb) return;
  // Clears the speed gathered from the boost impulses, so that the runner goes back to its plain
  // Movespeed.
  rb->SetVelocity(engine::Vector2::zero());
  rb->gravityScale = MyGravety;
}

void PlayerScript::Update() {
  float dt = engine::Time::deltaTime();
  if (GoTimer) GroundTimer += dt;
  // IsGrounded outlasts the contact by 0.2 s, so a press just past an edge still flips. This runs
  // before the gate test, so contact is tracked while the runner is held too.
  if (GroundTimer >= 0.2f) IsGrounded = false;
  if (!IsSMove) return;
  if (IsSpeedUp == 1) {
    timer += dt;
    if (rb) rb->AddForce(Flat(transform()->right()) * 1.6f, engine::ForceMode2D::Impulse);
    if (timer >= 0.015f) {
      engine::Vector3 at = MySR ? MySR->transform()->position() : transform()->position();
      if (engine::GameObject* ghost = Spawn(SpeedPrefab, at, engine::Quaternion::identity())) {
        ghost->transform()->SetLocalScale(transform()->localScale());
        if (auto* sprite = ghost->GetComponentInChildren<engine::SpriteRenderer>()) sprite->color = MyColor;
      }
      timer = 0;
    }
  } else {
    transform()->SetPosition(transform()->position() + transform()->right() * (Movespeed * dt));
  }
}

void PlayerScript::OnTriggerEnter2D(engine::Collider2D& other) {
  // Destroy does not remove the runner at once, and further contacts may arrive before it is gone.
  // dead_ keeps it from being reported twice.
  if (dead_) return;
  engine::GameObject* pad = other.gameObject();
  if (pad->CompareTag("SpeedUp")) {
    // A second pad while one acts keeps the saved gravity, so that the runner falls again.
    if (IsSpeedUp == 0 && rb) MyGravety = rb->gravityScale;
    if (rb) rb->gravityScale = 0;
    IsSpeedUp = 1;
    if (auto* source = pad->GetComponent<engine::AudioSource>(); source && Powerup) source->PlayOneShot(Powerup);
    Invoke("SpeedDown", 0.35f);
  } else if (pad->CompareTag("FinishLine")) {
    dead_ = true;
    Spawn(FinishStarsPrefab, transform()->position(), transform()->rotation());
    if (RunGameController* game = Controller()) {
      // FinishGame copies FinishName into its list of finishers, so the name has to be set first.
      game->FinishName = gameObject()->name;
      if (InTournament()) game->AddNameWinner(gameObject()->name);
      game->FinishGame();
    }
    engine::Object::Destroy(gameObject());
  } else if (pad->CompareTag("Finish")) {
    // The tag "Finish" marks deadly objects in this game; the goal has its own tag, "FinishLine".
    Die(pad);
  }
}

void PlayerScript::Grounded() {
  GroundTimer = 0;
  IsGrounded = true;
  GoTimer = false;
}

void PlayerScript::OnCollisionEnter2D(const engine::Collision2D& collision) {
  engine::GameObject* other = collision.gameObject;
  if (dead_ || !other) return;
  if (other->CompareTag("Player") || other->CompareTag("Box")) {
    Grounded();
  } else if (other->CompareTag("Ground") || other->CompareTag("Ground2") || other->CompareTag("Ground3")) {
    Grounded();
    if (DustPrefab && !collision.contacts.empty()) {
      const engine::Vector2& p = collision.contacts[0].point;
      engine::GameObject* dust = Spawn(DustPrefab, {p.x, p.y, 0}, transform()->rotation());
      // Taking over the runner's scale also takes its mirrored y, so dust on the ceiling is turned
      // over.
      if (dust) dust->transform()->SetLocalScale(transform()->localScale());
    }
  } else if (other->CompareTag("Finish") || other->CompareTag("Track1")) {
    PartyGameController::Vibrate();
    Die(other);
  }
}

void PlayerScript::Die(engine::GameObject* killer) {
  dead_ = true;
  if (InTournament())
    if (RunGameController* game = Controller()) game->AddNameLuser(gameObject()->name);
  if (engine::GameObject* remains = Spawn(DeathPrefab, transform()->position(), engine::Quaternion::identity()))
    remains->transform()->SetParent(killer->transform(), true);
  engine::Object::Destroy(gameObject());
}

void PlayerScript::OnCollisionStay2D(const engine::Collision2D& collision) {
  engine::GameObject* other = collision.gameObject;
  if (other && (other->CompareTag("Ground") || other->CompareTag("Player") || other->CompareTag("Box")))
    IsGrounded = true;
}

void PlayerScript::OnCollisionExit2D(const engine::Collision2D&) { GoTimer = true; }

void PlayerScript::Lock(float seconds, const char* line) {
  engine::Debug::Log(line);
  IsJump = true;
  Invoke("JumpOff", seconds);
}

void PlayerScript::FlipByRay() {
  AiPlayerJump();
  IsJump = true;
}

void PlayerScript::FixedUpdate() {
  if (!IsAIPlayer || !IsSMove) return;
  using engine::Physics2D;
  using engine::Random;
  const engine::Vector2 P = Flat(transform()->position());
  const engine::Vector2 r = Flat(transform()->right());
  const engine::Vector2 u = Flat(transform()->up());
  const float inf = engine::Mathf::Infinity;

  // 1. Ahead.
  if (auto hit = Physics2D::Raycast(P, r, inf, layerMask)) {
    // The limits are drawn anew on each physics step, so bots do not react at one fixed distance:
    // an obstacle 2 units ahead causes a flip only when nearLimit comes out at 2 or more. A Track1
    // object within 3.5 units is always inside trackLimit.
    float nearLimit = Random::RangeF(0.3f, 4);
    float trackLimit = Random::RangeF(3.5f, 4.3f);
    engine::GameObject* met = hit.collider->gameObject();
    if (!IsJump && ((hit.distance <= nearLimit && !met->CompareTag("Hazard")) ||
                    (hit.distance <= trackLimit && met->CompareTag("Track1"))))
      FlipByRay();
  }
  // 2. Ahead low.
  const engine::Vector2 A = P + u * frontSensorPos.y;
  if (auto hit = Physics2D::Raycast(A, r, inf, layerMask)) {
    if (!IsJump && hit.distance <= Random::RangeF(0.2f, 0.5f)) FlipByRay();
    if (hit.collider->gameObject()->CompareTag("Ground2") && !IsJump)
      Lock(0.15f, "hitRightAngle.collider.CompareTag(Finish)");
  }
  // 3. Ahead high.
  const engine::Vector2 B = A - u * (frontSensorPos.y * 2);
  if (auto hit = Physics2D::Raycast(B, r, inf, layerMask))
    if (!IsJump && hit.distance <= Random::RangeF(0.2f, 0.5f)) FlipByRay();
  // 4. Floor ahead, 5. ceiling ahead: on the layers rays see by default.
  const engine::Vector2 C = B + r * frontSensorPos.x;
  // This ray uses the IsGound2 left by the previous physics step, while the ceiling ray below uses
  // the IsGound just set here. During a lock a miss leaves the flag at its last value.
  if (auto hit = Physics2D::Raycast(C, u * -1.0f, inf)) {
    IsGound = !hit.collider->gameObject()->CompareTag("Ground3");
  } else if (!IsJump) {
    IsGound = false;
    if (!IsGound2) FlipByRay();
  }
  if (auto hit = Physics2D::Raycast(C, u, inf)) {
    IsGound2 = !hit.collider->gameObject()->CompareTag("Ground3");
  } else if (!IsJump) {
    IsGound2 = false;
    if (!IsGound) FlipByRay();
  }
  // 6. Upper diagonal, 7. lower diagonal: a deadly object there holds the flips back.
  const float c30 = 0.8660254f, s30 = 0.5f;
  // With the default offsets C lies 0.4 ahead and 0.37 up, D 0.57 up and E 0.17 up. These two rays
  // come last, so their locks hold back flips from the next step on, not one already made in this
  // step.
  const engine::Vector2 D = C + u * FrontSideSensorPosition;
  if (auto hit = Physics2D::Raycast(D, r * c30 + u * s30, inf, layerMask))
    if (hit.collider->gameObject()->CompareTag("Finish")) Lock(0.5f, "hitLeftAngle.collider.CompareTag(Finish)");
  const engine::Vector2 E = D - u * (FrontSideSensorPosition * 2);
  // Unlike the upper diagonal, this ray reaches only SensorLenght, 1.5 units by default.
  if (auto hit = Physics2D::Raycast(E, r * c30 - u * s30, SensorLenght, layerMask))
    if (hit.collider->gameObject()->CompareTag("Finish")) Lock(0.5f, "hitRightAngle.collider.CompareTag(Finish)");
}
