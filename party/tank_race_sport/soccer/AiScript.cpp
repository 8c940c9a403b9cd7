/*
 * Moves a keeper by choosing a target point on each physics step and walking toward it at a random
 * speed. Start reads the home position and both rectangles, and FixedUpdate takes the ball from
 * the Sense on CheckTarget. playerBoundary limits the target, while puckBoundary only decides
 * which half the ball is in.
 */
#include "party/tank_race_sport/soccer/AiScript.h"

#include "engine/core/Clock.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/Vector2.h"
#include "engine/physics/Collider2D.h"

void AiScript::Start() {
  body_ = GetComponent<engine::Rigidbody2D>();
  startingPosition = transform()->position();
  playerBoundary = Boundary::FromHolder(PlayerBoundaryHolder.get());
  puckBoundary = Boundary::FromHolder(PuckBoundaryHolder.get());
}

// The call goes by name, so the text must match the entry in the header's message table.
void AiScript::OnEnable() { Invoke("StartGame", 1.0f); }

void AiScript::FixedUpdate() {
  if (!StartThink || !CheckTarget) return;
  auto* sense = CheckTarget->GetComponent<Sense>();
  if (!sense || !sense->Puck) return;
  engine::Vector3 ball = sense->Puck->transform()->position();
  engine::Vector3 own = transform()->position();
  float speed;
  bool otherHalf = IsXField ? ball.x < puckBoundary.Left : ball.y < puckBoundary.Down;
  if (otherHalf) {
    // The flag holds the offset for the whole visit; a new draw on each step would make the target
    // jump by up to 2 units.
    if (isFirstTimeInOpponentsHalf) {
      offsetXFromTarget = engine::Random::RangeF(-1, 1);
      isFirstTimeInOpponentsHalf = false;
    }
    speed = engine::Random::RangeF(0.8f, 5);
    if (IsXField)
      targetPosition = engine::Vector3(
          startingPosition.x,
          engine::Mathf::Clamp(ball.y + offsetXFromTarget, playerBoundary.Down, playerBoundary.Up), own.z);
    else
      targetPosition = engine::Vector3(
          engine::Mathf::Clamp(ball.x + offsetXFromTarget, playerBoundary.Left, playerBoundary.Right),
          startingPosition.y, own.z);
  } else {
    isFirstTimeInOpponentsHalf = true;
    float r = engine::Random::RangeF(0.5f, 1);
    // The speed stays between half and full: with a maximum of 4 and r = 0.5 it is drawn from 2 to
    // 4.
    speed = engine::Random::RangeF(MaxMovementSpeed * r, MaxMovementSpeed);
    // For a ball outside the rectangle, the clamp sends the keeper to the nearest point on its
    // edge.
    targetPosition = engine::Vector3(engine::Mathf::Clamp(ball.x, playerBoundary.Left, playerBoundary.Right),
                                     engine::Mathf::Clamp(ball.y, playerBoundary.Down, playerBoundary.Up), own.z);
  }
  engine::Vector2 next = engine::Vector2::MoveTowards(engine::Vector2(own.x, own.y),
                                                      engine::Vector2(targetPosition.x, targetPosition.y),
                                                      speed * engine::Time::fixedDeltaTime());
  if (body_)
    body_->MovePosition(next);
  else
    transform()->SetPosition(engine::Vector3(next.x, next.y, own.z));
}

void AiScript::OnTriggerEnter2D(engine::Collider2D& other) { other.gameObject()->tag = "Field"; }
