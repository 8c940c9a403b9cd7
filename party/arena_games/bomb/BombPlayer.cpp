/*
 * Moves a walker through the hazard match and takes it out when a blast touches it. Once IsSMove
 * is set, FixedUpdate sends people to the base step and bots to BotStep, which chases the object
 * CheckTarget reports. CanMove, IsRotation and LastRotation carry the bot's state between steps.
 */
#include "party/arena_games/bomb/BombPlayer.h"

#include "engine/core/Clock.h"
#include "engine/core/Mathf.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Runtime.h"

void BombPlayer::FixedUpdate() {
  if (!IsSMove) return;
  if (IsAIPlayer) {
    BotStep();
    return;
  }
  // The human step of every walker; the rotation is kept only while the gate is open.
  PartyWalker::FixedUpdate();
}

void BombPlayer::StopRoutine() {
  StepTimer = 0;
  PlayAnimation("PlayerStopAnimation");
  IsRotation = true;
}

void BombPlayer::BotStep() {
  Puck = CheckTarget ? CheckTarget->Puck : engine::Ref<engine::GameObject>();
  if (!Puck) {
    CanMove = false;
    // IsRotation is set by StopRoutine, so the stop is played once and not on every step without a
    // target.
    if (!IsRotation) StopRoutine();
    transform()->SetRotation(LastRotation);
    return;
  }
  if (!CanMove) Invoke("MoveActivator", kWalkDelay);
  targetPosition = Puck->transform()->position();
  engine::Vector3 own = transform()->position();
  float dx = targetPosition.x - own.x, dy = targetPosition.y - own.y;
  float d = engine::Mathf::Sqrt(dx * dx + dy * dy);
  if (d > 0.3f) {
    if (!CanMove) return;
    // Radians to degrees: a target straight above gives 90.
    float angle = engine::Mathf::Atan2(dy, dx) * 57.29578f;
    engine::Quaternion facing = engine::Quaternion::Euler(0, 0, angle);
    engine::Vector3 right = facing * engine::Vector3::right();
    // Turned directly: a move of the body would hold its velocity over the step and undo the
    // push.
    transform()->SetRotation(facing);
    if (auto* body = GetComponent<engine::Rigidbody2D>()) body->AddForce(engine::Vector2(right.x, right.y) * speed);
    IsRotation = false;
    Steps(engine::Time::fixedDeltaTime());
    PlayAnimation("PlayerMoveAnimation");
    LastRotation = facing;
    return;
  }
  StopRoutine();
  transform()->SetRotation(LastRotation);
  // Between 0.29 and 0.3 the bot stops but may set off again at once; closer in, it has to wait
  // for MoveActivator again.
  if (d <= 0.29f) CanMove = false;
}

void BombPlayer::OnTriggerEnter2D(engine::Collider2D& other) {
  // Without the second test, two blasts in one step would report the same player twice.
  if (!other.CompareTag("Box") || gameObject()->IsDestroying()) return;
  if (DeathPrefab)
    engine::GameObject::Instantiate(DeathPrefab.get(), transform()->position(), transform()->rotation());
  engine::GameObject* camera = engine::Runtime::Current().MainCameraObject();
  if (auto* game = camera ? camera->GetComponent<PartyGameController>() : nullptr) game->AddName(gameObject()->name);
  engine::Destroy(gameObject());
}
