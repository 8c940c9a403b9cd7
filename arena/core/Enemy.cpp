/*
 * Holds what the enemy kinds share: binding to a body, timing, chasing, being hit, dying and
 * rising from a grave. Init comes first, as the other methods work on the references it stores.
 * Each DoLogic hands control to the current state object. FindPath leaves a direction in dir that
 * DoMove follows until the next update. OnHit lowers hp before the state reacts, and OnDead works
 * out deadRotation and deadPosition before the blood and body effects read them. Delays are
 * measured by comparing stored times with the engine clock.
 */
#include "arena/core/Enemy.h"

#include <limits>

#include "arena/core/EnemyState.h"
#include "arena/core/GameApp.h"
#include "arena/core/GameConfig.h"
#include "arena/core/GameScene.h"
#include "arena/core/GameState.h"
#include "arena/core/GraphPathFinding.h"
#include "arena/core/NameTables.h"
#include "arena/core/Player.h"
#include "arena/core/ResourceConfigScript.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"

namespace Dunmarsh {

namespace {

// One object per state serves every enemy, so anything that differs between enemies must be kept
// in Enemy. It also lets checks such as state == GRAVEBORN_STATE compare plain pointers.
GraveBornState graveBorn;
IdleState idle;
CatchingState catching;
GotHitState gotHit;
PatrolState patrol;
AttackState attack;
DeadState dead;

// Height for the floor blood of an enemy that dies at y 10000.6 or lower, or above it with no
// floor found below.
constexpr float kDeadFloorHeight = 10000.119f;
constexpr float kOutOfWorldHeight = 9980.1f;

engine::Vector3 Up(float h) { return engine::Vector3(0, h, 0); }

// A prefab missing from the registry gives null, so callers test the result before using it.
engine::GameObject* Spawn(const engine::GameObject* prefab, const engine::Vector3& p, const engine::Quaternion& q) {
  return prefab ? engine::GameObject::Instantiate(prefab, p, q) : nullptr;
}

}  // namespace

EnemyState* Enemy::GRAVEBORN_STATE = &graveBorn;
EnemyState* Enemy::IDLE_STATE = &idle;
EnemyState* Enemy::CATCHING_STATE = &catching;
EnemyState* Enemy::GOTHIT_STATE = &gotHit;
EnemyState* Enemy::PATROL_STATE = &patrol;
EnemyState* Enemy::ATTACK_STATE = &attack;
EnemyState* Enemy::DEAD_STATE = &dead;

Enemy::Enemy() = default;
Enemy::~Enemy() = default;

engine::Vector3 Enemy::GetPosition() const { return enemyTransform ? enemyTransform->position() : engine::Vector3(); }

void Enemy::Init(engine::GameObject* object) {
  GameApp* app = GameApp::GetInstance();
  gameScene = app->GetGameScene();
  player = gameScene ? gameScene->GetPlayer() : nullptr;
  rConfig = app->GetResourceConfig();
  gConfig = &app->GetGameConfig();

  enemyObject = object;
  enemyTransform = object ? object->transform() : nullptr;
  if (object) {
    animation = object->GetComponent<engine::Animation>();
    if (!animation) animation = object->GetComponentInChildren<engine::Animation>(true);
    aimedTransform = object->transform()->Find(BoneName::ENEMY_AIMED_PATH);
    rigidbody = object->GetComponent<engine::Rigidbody>();
    collider = object->GetComponent<engine::Collider>();
    // Null when the collider is of another type; the same collider is then reachable only through
    // `collider`.
    controller = dynamic_cast<engine::CharacterController*>(collider.get());
  }

  // Defaults for every kind; ConfigureFrom later replaces the loot cash, so a kind that changes
  // these values must do so after Init.
  detectionRange = 150;
  attackRange = 1.5f;
  lootCash = 0;
  criticalAttacked = false;
  // The chase follows the scene object named "Player", looked up apart from the battle's Player
  // model. Either can be null without the other.
  engine::GameObject* playerObject = engine::GameObject::Find("Player");
  target = playerObject ? playerObject->transform() : nullptr;

  engine::Transform* folder = enemyTransform ? enemyTransform->Find("Audio") : nullptr;
  for (const char* sound : {AudioName::ATTACK, AudioName::WALK, AudioName::DEAD, AudioName::SPECIAL, AudioName::SHOUT})
    audio.AddAudio(folder, sound);

  pathFinding = std::make_unique<GraphPathFinding>();
  if (gameScene) path = gameScene->GetPath();

  if (animation) {
    animation->wrapMode = engine::WrapMode::Loop;
    animation->Play(AnimationName::ENEMY_IDLE);
    // The attack clip holds its last frame instead of looping like the rest.
    if (engine::AnimationState* s = animation->State(AnimationName::ENEMY_ATTACK))
      s->wrapMode = engine::WrapMode::ClampForever;
  }
  state = IDLE_STATE;
  // Counts as a path update, so the first real one waits a full interval.
  lastPathFindingTime = engine::Time::time();
}

float Enemy::GetSqrDistanceFromPlayer() const {
  // With no target or body the distance is the largest float, which keeps CouldEnterAttackState
  // false.
  if (!target || !enemyTransform) return std::numeric_limits<float>::max();
  return (target->position() - enemyTransform->position()).sqrMagnitude();
}

bool Enemy::CouldEnterAttackState() { return GetSqrDistanceFromPlayer() < attackRange * attackRange; }

// lastAttackTime starts at -100, so a new enemy with a frequency of 2 may strike even at time 0,
// since 2 <= 100.
bool Enemy::CouldMakeNextAttack() const { return attackFrequency <= engine::Time::time() - lastAttackTime; }

bool Enemy::AttackAnimationEnds() const {
  const engine::AnimationState* s = animation ? animation->State(AnimationName::ENEMY_ATTACK) : nullptr;
  // A missing clip has length 0 here, so the attack counts as over as soon as any time has passed
  // and a state waiting for it does not hang.
  return (s ? s->length : 0) < engine::Time::time() - lastAttackTime;
}

bool Enemy::GotHitAnimationEnds() const {
  const engine::AnimationState* s = animation ? animation->State(AnimationName::ENEMY_GOTHIT) : nullptr;
  return (s ? s->length : 0) <= engine::Time::time() - gotHitTime;
}

bool Enemy::IsAnimationPlayedPercentage(const std::string& clipName, float p) const {
  const engine::AnimationState* s = animation ? animation->State(clipName) : nullptr;
  // For a clip of 2 s and p = 0.5 this turns true at 1 s. Unlike the two checks above, a missing
  // clip answers false.
  return s && s->time >= s->length * p;
}

void Enemy::Animate(const std::string& clipName, engine::WrapMode wrapMode) {
  if (!animation) return;
  engine::AnimationState* s = animation->State(clipName);
  if (!s) return;
  // Set even when the running hit clip keeps the new one from starting below.
  s->wrapMode = wrapMode;
  if (animation->IsPlaying(AnimationName::ENEMY_GOTHIT)) return;
  if (wrapMode == engine::WrapMode::Loop ||
      (!animation->IsPlaying(clipName) && clipName != AnimationName::ENEMY_GOTHIT)) {
    animation->CrossFade(clipName);
  } else {
    // Reached by a once-clip that is already playing and by the hit clip, which has to show
    // without a blend. Stop comes first so that Play begins from the start.
    animation->Stop();
    animation->Play(clipName);
  }
}

const MonsterConfig* Enemy::ConfigureFrom(const char* record) {
  const MonsterConfig* conf = gConfig ? gConfig->GetMonsterConfig(record) : nullptr;
  // On a missing record the stats keep their earlier values, so the caller has to check for null.
  if (!conf) {
    engine::Debug::LogError(std::string("no monster record \"") + record + "\"");
    return nullptr;
  }
  // Outside a battle both factors are 1. In one, a record with 100 hp and a factor of 1.5 gives
  // 150 hp.
  float hpFactor = gameScene ? gameScene->GetDifficultyHpFactor() : 1;
  float damageFactor = gameScene ? gameScene->GetDifficultyDamageFactor() : 1;
  hp = conf->hp * hpFactor;
  attackDamage = conf->damage * damageFactor;
  attackFrequency = conf->attackRate;
  runSpeed = conf->walkSpeed;
  lootCash = conf->lootCash;
  return conf;
}

float Enemy::AvatarScaled(float damage) const {
  if (player) {
    if (player->GetAvatarType() == AvatarType::Marine) return damage * Constant::MARINE_POWER_UP;
    if (player->GetAvatarType() == AvatarType::EnegyArmor) return damage * Constant::ENEGY_ARMOR__DAMAGE_BOOST;
  }
  return damage;
}

void Enemy::OnHit(const DamageProperty& dp, WeaponType /*weaponType*/, bool criticalAttack) {
  // A rising enemy loses no hp and shows no blood; RemoveExceptionPositionEnemy has to allow for
  // this.
  if (state == GRAVEBORN_STATE) return;
  // The caller's record stays as it was: one blast may hand the same record to many enemies.
  float damage = AvatarScaled(dp.damage);
  // Through the battle's pool of the registry's hit blood, which takes each splash back after
  // its short life, so a long battle does not pile up one object per hit.
  if (gameScene && gameScene->HitBloodObjectPool().IsInitialised())
    gameScene->HitBloodObjectPool().CreateObject(GetPosition() + Up(1), engine::Quaternion::identity());
  gotHitTime = engine::Time::time();
  // With 100 hp, a hit of 30 and no avatar factor, 40 remain. The value may drop below zero; the
  // state is called afterwards and so sees the new hp.
  hp -= 2 * damage;
  criticalAttacked = criticalAttack;
  if (state) state->OnHit(*this);
}

void Enemy::OnAttack() { audio.PlayAudio(AudioName::ATTACK); }

void Enemy::FindPath() {
  float now = engine::Time::time();
  // The interval shrinks with speed: 0.25 s at speed 2, 0.1 s at speed 5. Either way the enemy
  // covers about half a metre between updates.
  if (!(now - lastPathFindingTime > 0.5f / runSpeed)) return;
  lastPathFindingTime = now;
  if (!target || !enemyTransform) return;
  engine::Vector3 p = target->position();
  engine::Vector3 pos = enemyTransform->position();
  // A default vector means that no target was chosen yet; the player's position serves until a
  // waypoint is found.
  if (lastTarget == engine::Vector3()) lastTarget = p;

  const int sightMask = (1 << PhysicsLayer::PLAYER) | (1 << PhysicsLayer::WALL) | (1 << PhysicsLayer::SCENE_OBJECT) |
                        (1 << PhysicsLayer::FLOOR) | (1 << PhysicsLayer::TRANSPARENT_WALL);
  // Both ends of the sight line are raised by 0.5, since the floor is in the mask and a ray along
  // the ground could strike it. The ENEMY layer is not listed, so other enemies do not block the
  // view.
  engine::Vector3 eye = pos + Up(0.5f);
  ray = engine::Ray(eye, (p + Up(0.5f)) - eye);
  rayhit = engine::RaycastHit();
  if (engine::Physics::Raycast(ray, &rayhit, 100, sightMask)) {
    engine::GameObject* hitObject = rayhit.collider ? rayhit.collider->gameObject() : nullptr;
    // Seeing the player is not enough: with a height difference of 0.5 or more the enemy keeps to
    // its waypoints. On a direct chase the old path is dropped and the target is put at the
    // enemy's own height.
    if (hitObject && hitObject->name == "Player" && std::abs(pos.y - p.y) < 0.5f) {
      lastTarget = engine::Vector3(p.x, pos.y, p.z);
      if (pathFinding) pathFinding->ClearPath();
    } else if (now - lastReCheckPathTime > 10) {
      const int wallMask = (1 << PhysicsLayer::WALL) | (1 << PhysicsLayer::TRANSPARENT_WALL);
      if (engine::Physics::Raycast(eye, lastTarget - eye, 100, wallMask)) {
        if (pathFinding) pathFinding->ClearPath();
        TakeNextWayPoint();
      }
      lastReCheckPathTime = now;
    }
  }

  engine::Vector3 flatTarget(lastTarget.x, pos.y, lastTarget.z);
  // Closer than 1 m counts as arrived. The reached node is popped before the next is requested,
  // and flatTarget is rebuilt because lastTarget may have changed.
  if ((lastTarget - pos).sqrMagnitude() < 1) {
    if (pathFinding) pathFinding->PopNode();
    TakeNextWayPoint();
    flatTarget = engine::Vector3(lastTarget.x, pos.y, lastTarget.z);
  }
  // The body turns toward a point at its own height and so stays upright. The check skips a target
  // straight above or below, which gives no direction to face.
  if ((flatTarget - pos).sqrMagnitude() > 0) enemyTransform->LookAt(flatTarget);
  // Taken from the unflattened target, so movement can climb or descend toward a waypoint.
  dir = (lastTarget - pos).normalized();
}

void Enemy::TakeNextWayPoint() {
  if (!pathFinding || !target || !enemyTransform) return;
  // When the path finder has no answer, lastTarget stays and the enemy keeps its heading.
  if (engine::Transform* wp = pathFinding->GetNextWayPoint(enemyTransform->position(), target->position()))
    lastTarget = wp->position();
}

void Enemy::DoMove(float deltaTime) {
  // dir has length 1, so at speed 2 a step of 0.02 s moves 0.04 m. It is a world direction and
  // must not be turned by the body's own rotation.
  if (enemyTransform) enemyTransform->Translate(dir * runSpeed * deltaTime, engine::Space::World);
}

void Enemy::DoLogic(float deltaTime) {
  if (state) state->NextState(*this, deltaTime, player);
  RemoveExceptionPositionEnemy();
}

void Enemy::OnDead() {
  engine::Debug::Log("--------EnemyDead------");
  if (engine::GameObject* music = engine::GameObject::Find("ZomblieDeadMusic"))
    if (auto* source = music->GetComponent<engine::AudioSource>()) {
      source->volume = 1;
      source->Play();
    }
  // Starts the 3 s that RemoveDeadBodyTimer waits.
  deadTime = engine::Time::time();
  if (spawn) spawn->gameObject()->SendMessage("OnResetSpawnTrigger", engine::SendMessageOptions::DontRequireReceiver);
  GameState& gameState = GameApp::GetInstance()->GetGameState();
  float cashFactor = 1;
  if (gameScene) {
    gameScene->IncreaseKills();
    gameScene->ModifyEnemyNum(-1);
    cashFactor = gameScene->GetDifficultyCashDropFactor();
  }
  gameState.GetAchievement().KillEnemy();
  // The fraction is cut off: 15 cash at a factor of 1.5 pays 22.
  gameState.AddCash(static_cast<int>(static_cast<float>(lootCash) * cashFactor));
  if (enemyObject) enemyObject->SendMessage("OnLoot", engine::SendMessageOptions::DontRequireReceiver);
  // Elites other than the Boomer do not burst: clearing the flag sends them to the falling death
  // below, even after a critical hit.
  if (IsElite && enemyType != EnemyType::E_BOOMER) criticalAttacked = false;

  engine::Vector3 pos = GetPosition();
  deadRotation = engine::Quaternion::identity();
  deadPosition = engine::Vector3(pos.x, kDeadFloorHeight, pos.z);
  // A death higher up may be on a slope or a raised floor, so a ray down finds the surface. Its
  // normal gives the tilt, and the 0.01 lift keeps the blood from lying exactly in the floor. If
  // the ray misses, the level defaults remain.
  if (pos.y > 10000.6f) {
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(pos + Up(0.5f), engine::Vector3::down(), &hit, 50, 1 << PhysicsLayer::FLOOR)) {
      deadRotation = engine::Quaternion::FromToRotation(engine::Vector3::up(), hit.normal);
      deadPosition = hit.point + Up(0.01f);
    }
  }

  // A normal death leaves the body lying until RemoveDeadBodyTimer takes it; a critical one swaps
  // it for effects and removes it at once.
  if (!criticalAttacked) {
    if (animation) {
      if (engine::AnimationState* s = animation->State(AnimationName::ENEMY_DEATH1)) {
        s->wrapMode = engine::WrapMode::ClampForever;
        s->speed = 1;
      }
      animation->CrossFade(AnimationName::ENEMY_DEATH1);
    }
    if (enemyObject && enemyObject->activeInHierarchy()) {
      // Multiplying from the left tilts the body in world space and keeps the way it was facing.
      enemyTransform->SetRotation(deadRotation * enemyTransform->rotation());
      enemyObject->layer = PhysicsLayer::DEADBODY;
    }
    PlayBloodEffect();
  } else {
    PlayDeadEffects();
  }
}

void Enemy::PlayDeadEffects() {
  if (!enemyObject || !enemyObject->activeInHierarchy()) return;
  // Both effects return early for an inactive body, so they must run before SetActive(false).
  PlayBloodEffect();
  PlayBodyExlodeEffect();
  const engine::GameObject* head =
      rConfig ? rConfig->deadhead[static_cast<size_t>(enemyType)].get() : nullptr;
  if (engine::GameObject* h = Spawn(head, GetPosition() + Up(2), enemyTransform->rotation()))
    if (auto* body = h->GetComponent<engine::Rigidbody>())
      body->AddForce(engine::Vector3(static_cast<float>(engine::Random::RangeI(-5, 5)),
                                     static_cast<float>(engine::Random::RangeI(-5, 0)),
                                     static_cast<float>(engine::Random::RangeI(-5, 5))),
                     engine::ForceMode::Impulse);
  // The battle's table owns this enemy, so the key is a local copy and the removal comes last.
  std::string key = enemyObject->name;
  enemyObject->SetActive(false);
  if (gameScene) gameScene->RemoveEnemy(key);
}

void Enemy::PlayBloodEffect() {
  if (!enemyObject || !enemyObject->activeInHierarchy() || !rConfig) return;
  Spawn(rConfig->deadBlood.get(), GetPosition() + Up(0.5f), engine::Quaternion::identity());
  // Picks one of two floor stains with about equal chance.
  int r = engine::Random::RangeI(0, 100);
  const engine::GameObject* floorBlood = r <= 50 ? rConfig->deadFoorblood2.get() : rConfig->deadFoorblood.get();
  if (engine::GameObject* b = Spawn(floorBlood, GetPosition(), engine::Quaternion::Euler(270, 0, 0))) {
    // The stain gets its turn about x at creation; the floor's tilt is applied on top. Tilt and
    // position come from OnDead, which must have run before.
    b->transform()->SetRotation(deadRotation * b->transform()->rotation());
    b->transform()->SetPosition(deadPosition);
  }
}

void Enemy::PlayBodyExlodeEffect() {
  if (!enemyObject || !enemyObject->activeInHierarchy() || !gameScene) return;
  engine::Vector3 euler = enemyTransform->eulerAngles();
  // A random heading keeps the remains of several enemies from all lying the same way.
  euler.y = static_cast<float>(engine::Random::RangeI(0, 360));
  ObjectPool& pool = gameScene->GetDeadBodyPool(enemyType);
  if (!pool.IsInitialised()) return;
  if (engine::GameObject* body = pool.CreateObject(GetPosition() + Up(0.2f), engine::Quaternion::Euler(euler)))
    body->transform()->SetRotation(deadRotation * body->transform()->rotation());
}

void Enemy::SetInGrave(bool inGrave) {
  if (!enemyObject) return;
  if (inGrave) {
    state = GRAVEBORN_STATE;
    enemyTransform->Translate(Up(-2), engine::Space::World);
    enemyObject->layer = PhysicsLayer::SCENE_OBJECT;
    // Destroyed at once, not at the end of the frame: an object holds one Rigidbody, and the next
    // line adds a new one.
    if (rigidbody) engine::Object::DestroyImmediate(rigidbody.get());
    rigidbody = enemyObject->AddComponent<engine::Rigidbody>();
    rigidbody->SetFreezeRotation(true);
    rigidbody->useGravity = false;
    // The grave alone moves a rising body: a flying head or a blast that knocked it would
    // leave it sinking below the floor, out of reach of every hit, and the day would never end.
    rigidbody->isKinematic = true;
  } else {
    // Only the physics changes here; leaving GRAVEBORN_STATE is up to the caller.
    enemyObject->layer = PhysicsLayer::ENEMY;
    if (rigidbody) {
      // Kinematic goes off first, because a kinematic body does not take a velocity.
      rigidbody->isKinematic = false;
      rigidbody->SetVelocity(engine::Vector3::zero());  // risen: it stands, it does not leap on
      rigidbody->useGravity = true;
    }
  }
}

bool Enemy::MoveFromGrave(float deltaTime) {
  // Without a transform the rise counts as finished, so a caller does not wait forever. A body
  // sunk 2 m from floor height needs about 1 s.
  if (!enemyTransform) return true;
  enemyTransform->Translate(Up(2 * deltaTime), engine::Space::World);
  return enemyTransform->position().y >= Constant::FLOORHEIGHT;
}

void Enemy::RemoveDeadBodyTimer() {
  if (!(engine::Time::time() - deadTime > 3)) return;
  if (enemyObject) enemyObject->SetActive(false);
  if (gameScene) gameScene->RemoveEnemy(name);
}

void Enemy::PlayBloodExplodeEffect(const engine::Vector3& position) {
  // Needs no active body, unlike PlayBloodEffect, so it also works once the enemy is switched off.
  if (rConfig) Spawn(rConfig->deadBlood.get(), position, engine::Quaternion::identity());
}

void Enemy::RemoveExceptionPositionEnemy() {
  // Only the living: a dead body below the world would otherwise be "killed" every step.
  if (hp <= 0 || state == DEAD_STATE || !enemyTransform) return;
  if (enemyTransform->position().y >= kOutOfWorldHeight) return;
  DamageProperty dp;
  // OnHit doubles the damage, so the full hp is more than enough: 80 hp becomes -80 when no avatar
  // factor applies. Going through OnHit lets the state react as to an ordinary hit.
  dp.damage = hp;
  OnHit(dp, WeaponType::NoGun, false);
  // A body that ignores hits (one still rising) is felled all the same: out of the world it
  // can never be reached, and the day waits for every enemy.
  if (hp > 0) hp = 0;
  engine::Debug::Log("~~~~~~~~~~~~~~~~Remove Kill~~~~~~~~~~~~~~~" + name);
}

}  // namespace Dunmarsh
