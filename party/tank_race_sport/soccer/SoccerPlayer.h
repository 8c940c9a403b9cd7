#pragma once
// A soccer field player: a human walks like the party walkers; the bot chases the ball inside
// its rectangle, turns to it at once and, touching the ball with a goal ahead, heads for the
// goal. Given the goal it attacks, the bot comes at the ball from the far side of it, so that it
// pushes the ball toward that goal (along a wall when the far side lies outside its rectangle);
// a bot that keeps pressing a ball which does not move backs off to that side and comes again.
#include <memory>

#include "engine/core/Vector3.h"
#include "party/hub/Boundary.h"
#include "party/hub/PartyWalker.h"
#include "party/hub/Sense.h"

class SoccerPlayer : public PartyWalker {
 public:
  std::shared_ptr<engine::AudioClip> Ball1, Ball2;
  bool BallColl = false;
  engine::Ref<Sense> BallSensor;  // the bot's ball sensor
  engine::Ref<engine::Rigidbody2D> BallBody;
  engine::Ref<engine::Transform> PlayerBoundaryHolder;
  Boundary playerBoundary;
  Boundary puckBoundary;
  engine::Vector3 startingPosition;
  engine::Vector3 targetPosition;
  int layerMask = 0;
  float SensorLenght = 1.5f;
  // The goal the bot attacks (the scene's "Finish"); without one it chases the ball itself and
  // backs straight away from a pinned ball. A ball within WedgeReach that moves less than
  // WedgeSlack in WedgeSeconds is pinned, and the bot then walks for up to BackOffSeconds to a
  // point BackOffDistance from the ball, inside its rectangle.
  engine::Ref<engine::Transform> AttackGoal;
  float WedgeReach = 1.2f;
  float WedgeSlack = 0.3f;
  float WedgeSeconds = 1.2f;
  float BackOffSeconds = 1.0f;
  float BackOffDistance = 1.5f;
  // Coming at the ball from the goal's side, the bot first rounds it at this distance.
  float ApproachDistance = 1.0f;
  bool BackingOff() const { return backOffFor_ > 0; }

  void Start() override;
  void Update() override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
  void OnCollisionExit2D(const engine::Collision2D& collision) override;

 protected:
  void BotStep() override;

 private:
  // Counts how long the ball has stayed near the bot and in place; true once it is pinned.
  bool Wedged(const engine::Vector3& own, const engine::Vector3& ball, float dt);
  // Where the bot heads to push the ball toward the goal it attacks: the ball itself once the
  // bot is behind it, else a place behind it or, from in front, beside it.
  engine::Vector3 ApproachPoint(const engine::Vector3& own, const engine::Vector3& ball) const;
  // The direction from the ball to come at it from: straight from the goal through the ball,
  // turned toward the field while the place that far along it lies outside the rectangle.
  engine::Vector2 ComeFrom(const engine::Vector3& ball, float distance) const;
  // The point to back off to: BackOffDistance along ComeFrom, inside the rectangle.
  engine::Vector3 BackOffPoint(const engine::Vector3& own, const engine::Vector3& ball) const;

  engine::Vector3 pinnedAt_;
  float pinnedFor_ = 0;
  float backOffFor_ = 0;
  engine::Vector3 backOffTo_;
};
