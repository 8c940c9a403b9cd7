#pragma once
// The soccer keeper bot: it waits a second after it is enabled, then moves on every physics step
// between the ball and its own goal line. In its own half it goes for the ball within its
// rectangle; while the ball is in the other half it keeps to its starting line, off the ball's
// x by a random offset drawn once per visit there. On a field whose goals lie at the ends of the
// x axis (IsXField) the same holds with the axes swapped: the ball is in the other half left of
// the own half's Left, and the keeper keeps to its starting x, off the ball's y.
#include "engine/core/Vector3.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Messages.h"
#include "party/hub/Boundary.h"
#include "party/hub/Sense.h"

class AiScript : public engine::Behaviour {
 public:
  float MaxMovementSpeed = 4;
  engine::Ref<engine::GameObject> CheckTarget;  // carries the ball Sense
  engine::Ref<engine::Transform> PlayerBoundaryHolder;
  Boundary playerBoundary;
  engine::Ref<engine::Transform> PuckBoundaryHolder;
  Boundary puckBoundary;
  engine::Vector3 startingPosition;
  engine::Vector3 targetPosition;
  bool isFirstTimeInOpponentsHalf = true;
  float offsetXFromTarget = 0;
  bool StartThink = false;
  bool IsXField = false;  // scene data: the goals at the ends of the x axis, the keeper's on the right

  void Start() override;
  void OnEnable() override;
  void FixedUpdate() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  // Lets the keeper think; called 1 s after it is enabled.
  void StartGame() { StartThink = true; }

  ENGINE_MESSAGES(AiScript, engine::Behaviour, {"StartGame", &AiScript::StartGame})

 private:
  engine::Ref<engine::Rigidbody2D> body_;
};
