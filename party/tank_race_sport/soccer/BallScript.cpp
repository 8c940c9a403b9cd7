/*
 * Both handlers sort what the ball meets by tag: a player's touch becomes a force on the ball's
 * own body, and a goal is passed to SGC, which keeps the score.
 */
#include "party/tank_race_sport/soccer/BallScript.h"

#include "engine/physics/Rigidbody2D.h"
#include "party/tank_race_sport/soccer/SoccerGameController.h"

void BallScript::OnCollisionEnter2D(const engine::Collision2D& collision) {
  if (!collision.gameObject || !collision.gameObject->CompareTag("Player") || collision.contacts.empty()) return;
  auto* body = GetComponent<engine::Rigidbody2D>();
  if (!body) return;
  engine::Vector3 own = transform()->position();
  // d runs from the ball's centre to the contact, so its negative pushes away. Normalizing makes
  // the push equally strong at any contact: one at (0.5, 0) with force 5 gives (-5, 0).
  engine::Vector2 d = collision.contacts[0].point - engine::Vector2(own.x, own.y);
  body->AddForce(-d.normalized() * force);
}

void BallScript::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!SGC) return;
  if (other.gameObject()->CompareTag("RedTeam")) {
    SGC->BlueGoal();
    PartyGameController::Vibrate();
  } else if (other.gameObject()->CompareTag("BlueTeam")) {
    SGC->RedGoal();
    PartyGameController::Vibrate();
  }
}
