#pragma once
// One spawned enemy of a battle: a model over its body object, driven by shared, stateless
// state objects. The battle steps it once per frame (DoLogic); weapons, projectiles and the
// Tank's rush hit it (OnHit). The kinds override the virtual operations and add states.
// The battle's enemy table owns it; its body object belongs to the scene (usually a pool).
#include <memory>
#include <string>
#include <vector>

#include "arena/core/ArenaTypes.h"
#include "arena/core/AudioPlayer.h"
#include "arena/core/IPathFinding.h"
#include "arena/core/Weapon.h"
#include "engine/animation/Animation.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ray.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObjectCore.h"

class ResourceConfigScript;
class GameConfig;
struct MonsterConfig;

namespace Dunmarsh {

class EnemyState;
class GameScene;
class Player;

// A lock-on target of the sniper.
struct NearestEnemyInfo {
  engine::Ref<engine::Transform> transform;  // the enemy's aim bone
  engine::Vector2 screenPos, currentScreenPos;
  float distance = 0;
};

class Enemy {
 public:
  // The shared common states, made when the class is first used.
  static EnemyState* GRAVEBORN_STATE;
  static EnemyState* IDLE_STATE;
  static EnemyState* CATCHING_STATE;
  static EnemyState* GOTHIT_STATE;
  static EnemyState* PATROL_STATE;
  static EnemyState* ATTACK_STATE;
  static EnemyState* DEAD_STATE;

  Enemy();
  virtual ~Enemy();
  Enemy(const Enemy&) = delete;
  Enemy& operator=(const Enemy&) = delete;

  // Virtual operations, in the order the kinds know them.
  // Squared distance to the player below attackRange squared.
  virtual bool CouldEnterAttackState();
  // Binds the body: battle, player, registries, bones, colliders, sounds, path finder; starts
  // idle. Every kind calls it first. The body's name must already be the enemy's.
  virtual void Init(engine::GameObject* object);
  // Whether the running attack lands (kinds).
  virtual void CheckHit() {}
  // Takes 2 x damage (after the avatar factor) unless rising from the grave; the state decides
  // the stagger. `dp` is the caller's and is left unchanged.
  virtual void OnHit(const DamageProperty& dp, WeaponType weaponType, bool criticalAttack);
  virtual void OnAttack();
  virtual void PlayDeadEffects();
  virtual void PlayBloodEffect();
  virtual void PlayBodyExlodeEffect();
  // Updates lastTarget and dir toward the player (straight when seen, else by waypoints).
  virtual void FindPath();
  virtual void Patrol(float /*deltaTime*/) {}
  // The death of an ordinary enemy: sound, spawn point, kill count, cash, loot, body.
  virtual void OnDead();
  virtual bool OnSpecialState(float /*deltaTime*/) { return false; }
  // A state to switch to while chasing, or null.
  virtual EnemyState* EnterSpecialState(float /*deltaTime*/) { return nullptr; }
  virtual void DoMove(float deltaTime);
  // The state step, then the out-of-world check.
  virtual void DoLogic(float deltaTime);

  EnemyState* GetState() const { return state; }
  void SetState(EnemyState* s) { state = s; }
  engine::Vector3 GetPosition() const;
  engine::Transform* GetTransform() const { return enemyTransform.get(); }
  engine::Transform* GetAimedTransform() const { return aimedTransform.get(); }
  engine::Collider* GetCollider() const { return collider.get(); }
  engine::GameObject* GetObject() const { return enemyObject.get(); }
  float HP() const { return hp; }
  void SetHP(float v) { hp = v; }
  float AttackRange() const { return attackRange; }
  float DetectionRange() const { return detectionRange; }
  const std::string& RunAnimationName() const { return runAnimationName; }
  AudioPlayer& Audio() { return audio; }
  const engine::Vector3& LastTarget() const { return lastTarget; }
  float RunSpeed() const { return runSpeed; }
  int LootCash() const { return lootCash; }
  float DeadTime() const { return deadTime; }
  IPathFinding* PathFinder() const { return pathFinding.get(); }

  Dunmarsh::EnemyType EnemyType() const { return enemyType; }
  void SetEnemyType(Dunmarsh::EnemyType t) { enemyType = t; }
  const std::string& Name() const { return name; }
  void SetName(std::string n) { name = std::move(n); }
  bool IsElite = false;
  // The spawn point that made this enemy; "OnResetSpawnTrigger" goes to its object at death.
  void SetSpawn(engine::Component* spawnPoint) { spawn = spawnPoint; }

  float SqrDistanceFromPlayer() const { return GetSqrDistanceFromPlayer(); }
  float GetSqrDistanceFromPlayer() const;
  bool CouldMakeNextAttack() const;
  bool AttackAnimationEnds() const;
  bool GotHitAnimationEnds() const;
  bool IsAnimationPlayedPercentage(const std::string& clipName, float p) const;
  // Plays a clip: a running "Damage" is never cut short; loops and new clips cross-fade; a
  // once-clip already playing (and "Damage") restarts at once.
  void Animate(const std::string& clipName, engine::WrapMode wrapMode);

  // Into the ground (2 m down, layer SCENE_OBJECT, a fresh body without gravity) or out of it.
  void SetInGrave(bool inGrave);
  // Rises by 2 m/s; true once the floor height is reached.
  bool MoveFromGrave(float deltaTime);
  // 3 s after death: out of the enemy table, body deactivated (back to its pool).
  void RemoveDeadBodyTimer();
  void PlayBloodExplodeEffect(const engine::Vector3& position);
  // Kills an enemy that fell out of the world (below 9980.1) while it is still alive.
  void RemoveExceptionPositionEnemy();

 protected:
  // Takes the next waypoint of the path finder as lastTarget, when it answers one.
  void TakeNextWayPoint();
  // The kinds' common set-up from the "Monster" record of that name: hp and damage scaled by
  // the battle's factors, attack rate, walk speed and loot cash. Null (logged) when missing.
  const MonsterConfig* ConfigureFrom(const char* record);
  // The avatar factor applied to a hit's damage (Marine, EnegyArmor).
  float AvatarScaled(float damage) const;

  engine::Ref<engine::GameObject> enemyObject;
  engine::Ref<engine::Transform> enemyTransform;
  engine::Ref<engine::Animation> animation;
  engine::Ref<engine::Transform> aimedTransform;
  engine::Ref<engine::Transform> target;
  engine::Ref<engine::Rigidbody> rigidbody;
  engine::Ref<engine::Collider> collider;
  engine::Ref<engine::CharacterController> controller;
  GameScene* gameScene = nullptr;  // the battle that made this enemy; it outlives the enemy
  Player* player = nullptr;
  engine::Ref<ResourceConfigScript> rConfig;
  const GameConfig* gConfig = nullptr;
  AudioPlayer audio;
  std::unique_ptr<IPathFinding> pathFinding;
  std::vector<engine::Vector3> path;
  engine::Ref<engine::Component> spawn;
  Dunmarsh::EnemyType enemyType = Dunmarsh::EnemyType::E_ZOMBIE;
  std::string name;
  EnemyState* state = nullptr;
  float hp = 0;
  float runSpeed = 0;
  float attackRange = 1.5f;
  float detectionRange = 150;
  float attackFrequency = 0;
  float attackDamage = 0;
  int lootCash = 0;
  std::string runAnimationName = "Run";
  engine::Vector3 lastTarget;
  engine::Vector3 dir;
  float lastPathFindingTime = 0, lastReCheckPathTime = 0;
  float lastAttackTime = -100;
  float gotHitTime = 0;
  float deadTime = 0;
  bool attacked = false;
  bool criticalAttacked = false;
  engine::Quaternion deadRotation;
  engine::Vector3 deadPosition;
  int nextPoint = -1;
  engine::Ray ray;
  engine::RaycastHit rayhit;
};

}  // namespace Dunmarsh
