#pragma once
// A ghost of the infection game, human-steered or bot. It grows in from nothing; a bot turns
// toward the survivor its sensor reports and pushes itself on while slow. Touching a survivor
// infects it: a death figure, and a ghost of the survivor's colour in its place.
#include <array>
#include <memory>

#include "party/hub/PartyWalker.h"

class GhostAiPlayer : public PartyWalker {
 public:
  bool IsSceneGhost = false;
  float Speed = 0;
  float AiSpeed = 0;
  float CurrentSpeed = 0;  // the body's speed at the last physics step (MoveSpeed)
  engine::Vector3 NormalScale = engine::Vector3(0.35f, 0.35f, 0.35f);
  engine::Vector3 targetPosition;
  std::array<engine::Ref<engine::GameObject>, 4> GhostPrefabs;     // human-steered, colour order
  std::array<engine::Ref<engine::GameObject>, 4> AiGhostPrefabs;   // bots, colour order
  engine::Ref<engine::GameObject> DeathPrefab;
  std::shared_ptr<engine::AudioClip> GhostLaugh;

  GhostAiPlayer() { IsSMove = true; }

  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;

 protected:
  void BotStep() override;

 private:
  void Infect(engine::GameObject& survivor);
};
