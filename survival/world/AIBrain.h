#pragma once
// What the two AI brains share: the target choice among the manager's tagged objects, the
// random moods that decide when to wander and when to attack, turning and the timed attack.
// Brains think on the server only, while their character is alive.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/net/NetworkBehaviour.h"
#include "engine/scene/GameObjectCore.h"

class CharacterSystem;

class AIBrain : public engine::NetworkBehaviour {
 public:
  AIBrain() = default;
  AIBrain(const AIBrain&) = default;

  std::vector<std::string> TargetTag{"Player"};
  engine::Ref<engine::GameObject> ObjectTarget;  // the chosen target
  engine::Vector3 PositionTarget;                // where to go
  engine::Ref<CharacterSystem> character;
  float DistanceAttack = 2;
  float DistanceMoveTo = 20;
  float TurnSpeed = 10;
  bool BrutalMode = false;  // attacks in every mood
  bool RushMode = false;    // takes targets at any distance
  float PatrolRange = 10;
  engine::Vector3 positionTemp;  // the home point
  int32_t aiTime = 0;            // thinking ticks left in the current mood
  int32_t aiState = 0;           // the mood, 0..3; 0 attacks
  float attackTemp = 0;          // time of the last attack
  float AttackDelay = 0.5f;
  float IdleSoundDelay = 10;
  float soundTime = 0;
  float soundTimeDuration = 0;
  engine::Vector3 targetDirectiom;

  // The character's own attack, at most once per AttackDelay. The vector is not used.
  void Attack(const engine::Vector3& target);

  void Start() override;

 protected:
  // Thinking happens here: on the server, with a living character.
  bool CanThink() const;
  // Plays an idle sound now and then, on every machine.
  void IdleSound();
  // Takes the nearest fitting target of the tagged lists when there is none.
  void ChooseTarget(bool livingOnly, bool clearOnUndamageable);
  // The moods without a target: wandering round the home point. A new patrol point whenever
  // the mood is 0.
  void Wander();
  // With a target: follows it and attacks within reach when the mood allows; drops it beyond
  // DistanceMoveTo or once it is dead. Returns whether it attacked.
  bool Chase(float r, float reach, bool newPatrolOnDrop);
  void Turn();
  void NewPatrolPoint();
  engine::Vector3 Position() const;
};
