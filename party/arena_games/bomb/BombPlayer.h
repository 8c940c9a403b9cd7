#pragma once
// The walker of the hazard-dodging game. A human walks as every party walker; a bot pushes
// itself to the nearest place its sensor reports and waits there, walking again only 0.6 s
// after it was stopped. A blast (a trigger tagged "Box") leaves its figure and takes it out.
#include "party/hub/PartyWalker.h"

class BombPlayer : public PartyWalker {
  ENGINE_MESSAGES(BombPlayer, PartyWalker, {"MoveActivator", &BombPlayer::MoveActivator},
                  {"OnRotation", &BombPlayer::OnRotation}, {"OffRotation", &BombPlayer::OffRotation})

 public:
  static constexpr float kWalkDelay = 0.6f;
  float speed = 5;
  engine::Ref<engine::GameObject> Puck;
  engine::Vector3 targetPosition;
  bool CanMove = false;
  bool IsRotation = false;
  engine::Ref<engine::GameObject> DeathPrefab;

  void FixedUpdate() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnCollisionEnter2D(const engine::Collision2D&) override {}  // no push between players

  void MoveActivator() { CanMove = true; }
  void OnRotation() { IsRotation = true; }
  void OffRotation() { IsRotation = false; }

 private:
  void BotStep() override;
  void StopRoutine();
};
