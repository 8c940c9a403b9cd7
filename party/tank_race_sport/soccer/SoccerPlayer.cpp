/*
 * Plays a footballer: a human is left to PartyWalker, while a bot moves by BotStep and gets only
 * its animation from Update. BotStep either backs off from a stuck ball, pushes a touched ball at
 * the goal it sees, or walks to a place from which to push. ApproachPoint and BackOffPoint both
 * ask ComeFrom for the side of the ball facing away from AttackGoal. The collision handlers keep
 * BallColl, which tells BotStep and Wedged that the ball is being touched.
 */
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
  // With a sensor set, its Puck replaces BallBody on each step, even when it is empty, and the bot
  // then stands still.
  if (BallSensor) BallBody = BallSensor->Puck;
  if (!BallBody) return;
  float r = engine::Random::RangeF(0.5f, 1);
  float s = engine::Random::RangeF(MoveSpeed * r, MoveSpeed);
  engine::Vector3 own = transform()->position();
  engine::Vector3 ball = BallBody->transform()->position();
  float dt = engine::Time::fixedDeltaTime();
  // Wedged counts time in its own fields, so it may run only once a step. The tests before it stop
  // that count during a back-off and while the ball is hidden after a goal.
  if (backOffFor_ <= 0 && BallBody->gameObject()->activeInHierarchy() && Wedged(own, ball, dt)) {
    backOffTo_ = BackOffPoint(own, ball);
    backOffFor_ = BackOffSeconds;
  }
  if (backOffFor_ > 0) {
    backOffFor_ -= dt;
    engine::Vector2 to(backOffTo_.x, backOffTo_.y);
    engine::Vector2 next = engine::Vector2::MoveTowards(engine::Vector2(own.x, own.y), to, s * dt);
    transform()->SetPosition(engine::Vector3(next.x, next.y, own.z));
    // This is a squared distance: 0.0025 means within 0.05 units. Arriving ends the back-off
    // before its time is up.
    if ((next - to).sqrMagnitude() < 0.0025f) backOffFor_ = 0;
    targetPosition = engine::Vector3(next.x, next.y, own.z);  // the chase goes on from here
    return;
  }
  engine::Vector3 right = transform()->right();
  engine::RaycastHit2D hit = engine::Physics2D::Raycast(engine::Vector2(own.x, own.y),
                                                        engine::Vector2(right.x, right.y) * SensorLenght,
                                                        engine::Mathf::Infinity, layerMask);
  // When the ray hits nothing, the target and the rotation stay as they were, and the bot walks on
  // toward its last target.
  if (hit) {
    engine::Vector3 aim;
    // With the ball at its feet and the goal in its line of sight, the bot heads for the goal
    // itself, and this target is not clamped to the rectangle.
    if (hit.collider->gameObject()->CompareTag("Finish") && BallColl) {
      targetPosition = hit.collider->transform()->position();
      aim = targetPosition;
    } else {
      const Boundary& b = playerBoundary;
      engine::Vector3 go = ApproachPoint(own, ball);
      targetPosition = engine::Vector3(engine::Mathf::Clamp(go.x, b.Left, b.Right),
                                       engine::Mathf::Clamp(go.y, b.Down, b.Up), own.z);
      // The bot faces the ball even while walking round it, which keeps the next ray pointed that
      // way.
      aim = ball;
    }
    engine::Vector3 toward = aim - own;
    // On the very spot of its aim there is no direction, and Atan2(0, 0) would turn the bot to 0
    // degrees.
    if (toward.x != 0 || toward.y != 0)
      transform()->SetRotation(engine::Quaternion::Euler(0, 0, engine::Mathf::Atan2(toward.y, toward.x) * 57.29578f));
  }
  engine::Vector2 next = engine::Vector2::MoveTowards(engine::Vector2(own.x, own.y),
                                                      engine::Vector2(targetPosition.x, targetPosition.y), s * dt);
  transform()->SetPosition(engine::Vector3(next.x, next.y, own.z));
}

// Picks where to walk from the angle between the bot and d, the side to push from; along / dist is
// its cosine. Take the ball at (0, 0), the goal at (0, 10) and room all round, so d is (0, -1). A
// bot at (0, -3) has cosine 1 and goes straight at the ball, one at (3, 0) has 0 and goes to the
// point behind it, and one at (1, 3) has about -0.95 and goes to the ball's side first.
engine::Vector3 SoccerPlayer::ApproachPoint(const engine::Vector3& own, const engine::Vector3& ball) const {
  if (!AttackGoal) return ball;
  engine::Vector2 b(ball.x, ball.y);
  engine::Vector2 from = engine::Vector2(own.x, own.y) - b;
  float dist = from.magnitude();
  engine::Vector2 d = ComeFrom(ball, ApproachDistance);
  // Without a usable direction, the bot standing on the ball or the ball on the goal, the ball
  // itself is the target.
  if (dist < 1e-4f || d.sqrMagnitude() == 0) return ball;
  float along = engine::Vector2::Dot(from, d);
  // Behind the ball (within 45 degrees of where to come from): straight at it.
  if (along >= 0.7071f * dist) return ball;
  engine::Vector2 p = b + d * ApproachDistance;
  if (along < -0.3f * dist) {
    // In front of it: round it by its side first.
    engine::Vector2 side(-d.y, d.x);
    // Takes the side the bot is already on, so that it does not cross in front of the ball.
    if (engine::Vector2::Dot(from, side) < 0) side = side * -1.0f;
    p = b + side * ApproachDistance;
  }
  return engine::Vector3(p.x, p.y, ball.z);
}

// Returns a unit vector from the ball, or zero when the ball lies exactly on the goal. AttackGoal
// is read without a test, so callers must check it first, as both do.
engine::Vector2 SoccerPlayer::ComeFrom(const engine::Vector3& ball, float distance) const {
  engine::Vector2 b(ball.x, ball.y);
  engine::Vector2 away = (b - engine::Vector2(AttackGoal->position().x, AttackGoal->position().y)).normalized();
  if (away.sqrMagnitude() == 0) return away;
  const Boundary& r = playerBoundary;
  // Min and Max let the test hold even if a pair of edges is swapped.
  float lo = engine::Mathf::Min(r.Left, r.Right), hi = engine::Mathf::Max(r.Left, r.Right);
  float down = engine::Mathf::Min(r.Down, r.Up), up = engine::Mathf::Max(r.Down, r.Up);
  auto inside = [&](engine::Vector2 p) { return p.x >= lo && p.x <= hi && p.y >= down && p.y <= up; };
  // Turned by 15 degree steps, either way, to the first place inside the rectangle.
  for (int step = 0; step <= 12; ++step) {
    // The order is 0, +15, -15, +30 and so on up to 180, so the smallest turn that fits wins.
    for (int sign : {1, -1}) {
      float a = static_cast<float>(sign * step * 15) * engine::Mathf::Deg2Rad;
      engine::Vector2 d(away.x * engine::Mathf::Cos(a) - away.y * engine::Mathf::Sin(a),
                        away.x * engine::Mathf::Sin(a) + away.y * engine::Mathf::Cos(a));
      if (inside(b + d * distance)) return d;
    }
  }
  // No direction fits, so this one leads outside the rectangle; the callers clamp the point they
  // make of it.
  return away;
}

// Tells when the ball has stayed near the bot, and within WedgeSlack of pinnedAt_, for
// WedgeSeconds. The distance is taken from where the count began, not from the last step, so a
// slow drift also restarts it in the end.
bool SoccerPlayer::Wedged(const engine::Vector3& own, const engine::Vector3& ball, float dt) {
  engine::Vector2 b(ball.x, ball.y);
  bool near = BallColl || (b - engine::Vector2(own.x, own.y)).magnitude() <= WedgeReach;
  if (!near || (b - engine::Vector2(pinnedAt_.x, pinnedAt_.y)).magnitude() > WedgeSlack) {
    pinnedAt_ = ball;
    pinnedFor_ = 0;
    return false;
  }
  pinnedFor_ += dt;
  if (pinnedFor_ < WedgeSeconds) return false;
  // Starting over makes the answer true for one step only; the next back-off needs the full time
  // again.
  pinnedFor_ = 0;
  return true;
}

engine::Vector3 SoccerPlayer::BackOffPoint(const engine::Vector3& own, const engine::Vector3& ball) const {
  engine::Vector2 b(ball.x, ball.y);
  // With a goal to attack, the bot retreats to the side it should push from next; without one it
  // backs straight away from the ball.
  engine::Vector2 d = AttackGoal ? ComeFrom(ball, BackOffDistance) : (engine::Vector2(own.x, own.y) - b).normalized();
  // A zero direction would put the point on the ball itself, so any fixed one is better.
  if (d.sqrMagnitude() == 0) d = engine::Vector2(1, 0);
  engine::Vector2 p = b + d * BackOffDistance;
  const Boundary& r = playerBoundary;
  return engine::Vector3(engine::Mathf::Clamp(p.x, engine::Mathf::Min(r.Left, r.Right), engine::Mathf::Max(r.Left, r.Right)),
                         engine::Mathf::Clamp(p.y, engine::Mathf::Min(r.Down, r.Up), engine::Mathf::Max(r.Down, r.Up)),
                         own.z);
}

void SoccerPlayer::Update() {
  if (!IsAIPlayer) {
    PartyWalker::Update();
    return;
  }
  // BallBody may first be filled in BotStep, so until the bot has a ball its animation is left
  // alone.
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
  // The base class gets every collision, since the ball test below returns early for the others.
  PartyWalker::OnCollisionEnter2D(collision);
  if (!collision.gameObject || !collision.gameObject->CompareTag("Ball")) return;
  BallColl = true;
  auto* source = collision.gameObject->GetComponent<engine::AudioSource>();
  // RangeI leaves out its upper bound, so the draw is 1 or 2. The clip is the player's, but it
  // sounds from the ball's source.
  const auto& clip = engine::Random::RangeI(1, 3) == 2 ? Ball2 : Ball1;
  if (source && clip) source->PlayOneShot(clip);
}

void SoccerPlayer::OnCollisionExit2D(const engine::Collision2D& collision) {
  if (collision.gameObject && collision.gameObject->CompareTag("Ball")) BallColl = false;
}
