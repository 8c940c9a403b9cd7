#pragma once
// A soccer field player: a human walks like the party walkers; the bot chases the ball inside
// its rectangle, turns to it at once and, touching the ball with a goal ahead, heads for the
// goal.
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

  void Start() override;
  void Update() override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
  void OnCollisionExit2D(const engine::Collision2D& collision) override;

 protected:
  void BotStep() override;
};
