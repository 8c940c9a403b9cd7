#include "party/tank_race_sport/soccer/SoccerPlayer.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Clock.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics2D.h"

void SoccerPlayer::Start() {
  PartyWalker::Start();
  if (!IsAIPlayer) return;
  startingPosition = transform()->position();
  playerBoundary = Boundary::FromHolder(PlayerBoundaryHolder.get());
  layerMask = engine::Physics2D::AllLayersBut("Bullet");
}

void SoccerPlayer::BotStep() {
  if (BallSensor) BallBody = BallSensor->Puck;
  if (!BallBody) return;
  float r = engine::Random::RangeF(0.5f, 1);
  float s = engine::Random::RangeF(MoveSpeed * r, MoveSpeed);
  engine::Vector3 own = transform()->position();
  engine::Vector3 ball = BallBody->transform()->position();
  engine::Vector3 right = transform()->right();
  engine::RaycastHit2D hit = engine::Physics2D::Raycast(engine::Vector2(own.x, own.y),
                                                        engine::Vector2(right.x, right.y) * SensorLenght,
                                                        engine::Mathf::Infinity, layerMask);
  if (hit) {
    engine::Vector3 aim;
    if (hit.collider->gameObject()->CompareTag("Finish") && BallColl) {
      targetPosition = hit.collider->transform()->position();
      aim = targetPosition;
    } else {
      const Boundary& b = playerBoundary;
      targetPosition = engine::Vector3(engine::Mathf::Clamp(ball.x, b.Left, b.Right),
                                       engine::Mathf::Clamp(ball.y, b.Down, b.Up), own.z);
      aim = ball;
    }
    engine::Vector3 toward = aim - own;
    if (toward.x != 0 || toward.y != 0)
      transform()->SetRotation(engine::Quaternion::Euler(0, 0, engine::Mathf::Atan2(toward.y, toward.x) * 57.29578f));
  }
  float dt = engine::Time::fixedDeltaTime();
  engine::Vector2 next = engine::Vector2::MoveTowards(engine::Vector2(own.x, own.y),
                                                      engine::Vector2(targetPosition.x, targetPosition.y), s * dt);
  transform()->SetPosition(engine::Vector3(next.x, next.y, own.z));
}

void SoccerPlayer::Update() {
  if (!IsAIPlayer) {
    PartyWalker::Update();
    return;
  }
  if (!IsSMove || !BallBody) return;
  bool shown = BallBody->gameObject()->activeInHierarchy();
  float x = BallBody->transform()->position().x;
  float lo = engine::Mathf::Min(puckBoundary.Left, puckBoundary.Right);
  float hi = engine::Mathf::Max(puckBoundary.Left, puckBoundary.Right);
  if (!shown || (x > lo && x < hi)) {
    transform()->SetRotation(LastRotation);
    if (shown) StepTimer = 0;
    PlayAnimation("PlayerStopAnimation");
  } else if (x <= lo) {
    Steps(engine::Time::deltaTime());
    PlayAnimation("PlayerMoveAnimation");
  }
}

void SoccerPlayer::OnCollisionEnter2D(const engine::Collision2D& collision) {
  PartyWalker::OnCollisionEnter2D(collision);
  if (!collision.gameObject || !collision.gameObject->CompareTag("Ball")) return;
  BallColl = true;
  auto* source = collision.gameObject->GetComponent<engine::AudioSource>();
  const auto& clip = engine::Random::RangeI(1, 3) == 2 ? Ball2 : Ball1;
  if (source && clip) source->PlayOneShot(clip);
}

void SoccerPlayer::OnCollisionExit2D(const engine::Collision2D& collision) {
  if (collision.gameObject && collision.gameObject->CompareTag("Ball")) BallColl = false;
}
