#pragma once
// A ball-defence paddle, sliding along its goal line. A human's button reverses it (the first
// press sends it toward the negative end); it waits at a limit until sent back. A bot follows
// the nearest ball along its own axis inside its rectangle.
#include "engine/core/Vector3.h"
#include "party/hub/Boundary.h"
#include "party/hub/PartyGameController.h"
#include "party/hub/Sense.h"

class BallPlayerscript : public engine::Behaviour, public PartyMovable {
  ENGINE_MESSAGES(BallPlayerscript, engine::Behaviour, {"PressButton", &BallPlayerscript::PressButton})

 public:
  static constexpr float kTilt = 4;
  bool IsAIPlayer = false;
  bool IsMove = false;
  bool IsStart = false;
  float Speed = 0;
  float curSpeed = 0;
  int RandomSpeed = 0;
  bool IsXPos = true;
  engine::Vector3 MinPosition, MaxPosition;
  engine::Ref<engine::GameObject> CarObject;
  engine::Ref<engine::GameObject> CheckTarget;
  engine::Ref<engine::Transform> PlayerBoundaryHolder;
  Boundary playerBoundary;
  engine::Ref<engine::Rigidbody2D> Puck;
  engine::Vector2 targetPosition;

  void SetMoveGate(bool open) override { IsMove = open; }

  void Start() override;
  void FixedUpdate() override;
  void PressButton();

 private:
  engine::Ref<Sense> sensor_;
};
