#pragma once
// A ghost of the infection game, human-steered or bot. It grows in from nothing; a bot turns
// toward the survivor its sensor reports and pushes itself on while slow. Touching a survivor
// infects it: a death figure, and a ghost of the survivor's colour in its place. A bot whose
// way to its survivor is blocked by scenery on ObstacleLayers turns aside until the way ahead
// is clear, keeping to one side while it goes round, and breaks out in a random direction when
// it has stood wedged for a second.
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
  int ObstacleLayers = 0;      // scenery a bot goes round (scene data; 0: it goes straight)
  float AvoidDistance = 1.0f;  // how far ahead a bot looks for scenery
  float AvoidHalfWidth = 0.3f; // half the ghost's width, for the two rays along its sides
  float LeadTime = 0;          // a bot aims this many seconds at most ahead of its survivor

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
  // The heading in degrees toward `wanted` (degrees), turned aside past scenery ahead.
  float SteerAround(float wanted, float distance);
  bool WayClear(float degrees, float length) const;
  int detourSide_ = 0;
  float stuckFor_ = 0, escapeLeft_ = 0, escapeHeading_ = 0;  // +1 or -1 while going round, 0 when the way is clear
};
