/*
 * Drives a heavy enemy that strikes by hand and now and then charges at the player.
 * EnterSpecialState plans the charge and hands over to three states: the wind-up waits for its
 * animation, RushingState calls Rush until it reports the end, and RushingAttackState calls
 * RushAttack for a closing blow before going idle. During the charge the tank ignores collisions
 * with those it runs over; PassThrough records them and EndPassThrough has to undo them. In the
 * arena scene FindPath follows a loop of waypoints instead of the base search.
 */
#include "arena/core/Tank.h"

#include "arena/core/AchievementState.h"
#include "arena/core/FastPathFinding.h"
#include "arena/core/GameApp.h"
#include "arena/core/GameConfig.h"
#include "arena/core/GameScene.h"
#include "arena/core/GameState.h"
#include "arena/core/NameTables.h"
#include "arena/core/Player.h"
#include "arena/core/ResourceConfigScript.h"
#include "arena/core/WoodBoxScript.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/scene/Runtime.h"

namespace Dunmarsh {

namespace {
// One object of each state serves all tanks, so the progress of a charge has to be kept in the
// Tank and not here.
RushingStartState rushingStart;
RushingState rushing;
RushingAttackState rushingAttack;

constexpr int kRushBlockMask =
    (1 << PhysicsLayer::WALL) | (1 << PhysicsLayer::TRANSPARENT_WALL) | (1 << PhysicsLayer::TANK_WALL);

engine::Collider* ColliderAt(engine::Transform* root, const char* path) {
  engine::Transform* t = root ? root->Find(path) : nullptr;
  return t ? t->gameObject()->GetComponent<engine::Collider>() : nullptr;
}
}  // namespace

EnemyState* Tank::RUSHINGSTART_STATE = &rushingStart;
EnemyState* Tank::RUSHING_STATE = &rushing;
EnemyState* Tank::RUSHINGATTACK_STATE = &rushingAttack;

void RushingStartState::NextState(Enemy& enemy, float, Player*) {
  // Checked first, so that an enemy for which DiesNow returns true is not moved on to another
  // state below.
  if (DiesNow(enemy)) return;
  enemy.Audio().PlayAudio(AudioName::SHOUT);
  if (enemy.IsAnimationPlayedPercentage(AnimationName::ENEMY_RUSHINGSTART, 1)) {
    enemy.SetState(Tank::RUSHING_STATE);
    enemy.Animate(AnimationName::ENEMY_RUSHING, engine::WrapMode::Loop);
  }
}

void RushingState::NextState(Enemy& enemy, float deltaTime, Player*) {
  if (DiesNow(enemy)) return;
  // The cast holds because Tank alone hands out this state; another Enemy must not be put into it.
  if (static_cast<Tank&>(enemy).Rush(deltaTime)) enemy.SetState(Tank::RUSHINGATTACK_STATE);
}

void RushingAttackState::NextState(Enemy& enemy, float deltaTime, Player*) {
  if (DiesNow(enemy)) return;
  if (static_cast<Tank&>(enemy).RushAttack(deltaTime)) enemy.SetState(Enemy::IDLE_STATE);
}

void Tank::Init(engine::GameObject* object) {
  Enemy::Init(object);
  if (const MonsterConfig* conf = ConfigureFrom("Tank")) {
    float damageFactor = gameScene ? gameScene->GetDifficultyDamageFactor() : 1;
    rushingInterval = conf->rushInterval;
    rushingSpeed = conf->rushSpeed;
    // The difficulty factor goes in here and the elite factor further down, so they multiply: a
    // rushDamage of 10 at factor 1.5 becomes 15, and 18 for an elite.
    rushingDamage = conf->rushDamage * damageFactor;
    rushingAttackDamage = conf->rushAttackDamage * damageFactor;
  }
  attackRange = 3;
  detectionRange = 150;
  runAnimationName = AnimationName::ENEMY_RUN;
  if (IsElite) {
    runSpeed += 1;
    attackDamage *= 1.2f;
    rushingDamage *= 1.2f;
    rushingAttackDamage *= 1.2f;
  }
  handCollider = ColliderAt(enemyTransform.get(), BoneName::ENEMY_HAND);
  leftHandCollider = ColliderAt(enemyTransform.get(), BoneName::ENEMY_LEFTHAND);
  // The zero vector stands for "no target yet"; FindPath tests for it and starts from the player's
  // position.
  lastTarget = engine::Vector3();
  // Far enough in the past that the first charge need not wait, as long as rushingInterval is
  // below 99.
  lastRushingTime = -99;
  loopPath = engine::SceneManager::GetActiveSceneName() == SceneName::SCENE_ARENA;
  if (loopPath) pathFinding = std::make_unique<FastPathFinding>();
}

void Tank::OnAttack() {
  audio.PlayAudio(AudioName::ATTACK);
  Animate(AnimationName::ENEMY_ATTACK, engine::WrapMode::ClampForever);
  startAttacking = true;
  lastAttackTime = engine::Time::time();
}

void Tank::CheckHit() {
  if (!startAttacking) return;
  const engine::AnimationState* s = animation ? animation->State(AnimationName::ENEMY_ATTACK) : nullptr;
  // The blow is judged once, on the first frame past 80 % of the clip: after 1.6 s for a clip of 2
  // s. Hit or miss, startAttacking is then cleared, so one swing cannot hurt twice.
  if (!s || !(s->time > s->length * 0.8f)) return;
  engine::Collider* body = player ? player->GetCollider() : nullptr;
  if (body && handCollider && handCollider->bounds().Intersects(body->bounds())) player->OnHit(attackDamage);
  startAttacking = false;
}

void Tank::DoMove(float deltaTime) {
  if (controller && enemyTransform)
    controller->Move((enemyTransform->forward() + engine::Physics::gravity() * 0.5f) * runSpeed * deltaTime);
  audio.PlayAudio(AudioName::WALK);
}

EnemyState* Tank::EnterSpecialState(float) {
  float now = engine::Time::time();
  if (!(now - lastRushingTime > rushingInterval) || !target || !enemyTransform) return nullptr;
  engine::Vector3 pos = GetPosition();
  if (!(pos.y < 10000.3f)) return nullptr;
  // Levelled to the tank's own height so that the charge runs flat, then pushed 5 past the player:
  // with the player 10 away the tank aims for a point 15 away.
  rushingTarget = engine::Vector3(target->position().x, pos.y, target->position().z);
  engine::Vector3 d = (rushingTarget - pos).normalized();
  rushingTarget = rushingTarget + d * 5;
  // Set before the ray test, so a blocked try also costs a full interval and the ray is not cast
  // again on the next frame. Rush measures its time limit from this moment too, wind-up included.
  lastRushingTime = now;
  float length = (rushingTarget - pos).magnitude();
  if (engine::Physics::Raycast(pos + engine::Vector3(0, 0.5f, 0), d, length, kRushBlockMask)) return nullptr;
  enemyTransform->LookAt(rushingTarget);
  rushingCollided = false;
  if (animation) {
    if (engine::AnimationState* s = animation->State(AnimationName::ENEMY_RUSHINGSTART)) {
      s->wrapMode = engine::WrapMode::ClampForever;
      s->speed = 2;
    }
    animation->CrossFade(AnimationName::ENEMY_RUSHINGSTART);
  }
  return RUSHINGSTART_STATE;
}

void Tank::PassThrough(engine::Collider* other) {
  // Rush calls this on every frame, so pairs already ignored are skipped. That keeps the list free
  // of duplicates, and EndPassThrough does not switch back on a pair that something else had set
  // to be ignored.
  if (!controller || !other || engine::Physics::GetIgnoreCollision(controller.get(), other)) return;
  engine::Physics::IgnoreCollision(controller.get(), other, true);
  passedThrough.emplace_back(other);
}

void Tank::EndPassThrough() {
  for (const engine::Ref<engine::Collider>& other : passedThrough)
    if (other && controller) engine::Physics::IgnoreCollision(controller.get(), other.get(), false);
  passedThrough.clear();
}

bool Tank::Rush(float deltaTime) {
  if (!enemyTransform) return true;
  enemyTransform->LookAt(rushingTarget);
  // Run over, not into: the enemies and crates in the way neither stop nor slow the rush.
  if (gameScene && controller) {
    // Repeated each frame so that enemies that appear during the charge are covered. Other tanks
    // are left out and still block it.
    for (const auto& [key, enemy] : gameScene->GetEnemies())
      if (enemy.get() != this && enemy->EnemyType() != EnemyType::E_TANK) PassThrough(enemy->GetCollider());
    for (const engine::Ref<engine::GameObject>& box : gameScene->GetWoodBoxes())
      if (box) PassThrough(box->GetComponent<engine::Collider>());
  }
  engine::Vector3 motion = (enemyTransform->forward() * rushingSpeed + engine::Physics::gravity() * 0.5f) * deltaTime;
  // The motion is in world axes, so the fallback without a controller has to translate in world
  // space.
  if (controller)
    controller->Move(motion);
  else
    enemyTransform->Translate(motion, engine::Space::World);

  engine::Collider* body = player ? player->GetCollider() : nullptr;
  if (!rushingCollided && body && player->GetTransform()) {
    // In the tank's own axes, z is the distance ahead. A player at (1, 0, 4) is hit, as 17 is
    // below 25 and 4 above 1; one at (3, 0, 4) is just out of reach, and one beside the tank is
    // spared. rushingCollided limits this to one hit per charge.
    engine::Vector3 local = enemyTransform->InverseTransformPoint(player->GetTransform()->position());
    if (local.sqrMagnitude() < 25 && local.z > 1) {
      player->OnHit(rushingDamage);
      lastAttackTime = engine::Time::time();
      rushingCollided = true;
    }
  }

  if (gameScene && collider) {
    // The keys are copied first because OnHit may change the enemy map, which would break a loop
    // running over it. Each enemy is then looked up afresh and may be gone. Unlike the player,
    // enemies are hit again on each frame they overlap.
    std::vector<std::string> keys;
    for (const auto& [key, enemy] : gameScene->GetEnemies()) keys.push_back(key);
    for (const std::string& key : keys) {
      Enemy* other = gameScene->GetEnemyByID(key);
      if (!other || other == this || other->GetState() == DEAD_STATE || other->EnemyType() == EnemyType::E_TANK) continue;
      engine::Collider* c = other->GetCollider();
      if (!c || !collider->bounds().Intersects(c->bounds())) continue;
      DamageProperty dp;
      dp.damage = rushingDamage;
      other->OnHit(dp, WeaponType::NoGun, true);
    }
    for (const engine::Ref<engine::GameObject>& box : gameScene->GetWoodBoxes()) {
      if (!box) continue;
      auto* c = box->GetComponent<engine::Collider>();
      if (!c || !collider->bounds().Intersects(c->bounds())) continue;
      if (auto* script = box->GetComponent<WoodBoxScript>()) script->OnHit(attackDamage);
    }
  }

  engine::Vector3 pos = GetPosition();
  // Ends within 1 of the target point, within 2 of the player, or 3 s after the charge was
  // planned, so a tank that gets stuck does not push on for good.
  bool ended = (rushingTarget - pos).sqrMagnitude() < 1 || GetSqrDistanceFromPlayer() < 4 ||
               engine::Time::time() - lastRushingTime > 3;
  if (!ended) return false;
  // Collisions come back before the closing animation starts. RushAttack reads its timing from
  // that animation, so it must be started here.
  EndPassThrough();
  if (animation) {
    if (engine::AnimationState* s = animation->State(AnimationName::ENEMY_RUSHINGEND)) s->wrapMode = engine::WrapMode::ClampForever;
    animation->CrossFade(AnimationName::ENEMY_RUSHINGEND);
  }
  return true;
}

bool Tank::RushAttack(float) {
  // The touch test runs once, at 30 % of the closing animation, and is not repeated after a miss.
  // The flag is cleared at the end of the clip so that the next charge can strike again.
  if (!rushingAttacked) {
    if (!IsAnimationPlayedPercentage(AnimationName::ENEMY_RUSHINGEND, 0.3f)) return false;
    engine::Collider* body = player ? player->GetCollider() : nullptr;
    if (body) {
      bool touch = (collider && collider->bounds().Intersects(body->bounds())) ||
                   (leftHandCollider && leftHandCollider->bounds().Intersects(body->bounds()));
      if (touch) {
        player->OnHit(rushingAttackDamage);
        lastAttackTime = engine::Time::time();
      }
    }
    rushingAttacked = true;
  }
  if (IsAnimationPlayedPercentage(AnimationName::ENEMY_RUSHINGEND, 1)) {
    rushingAttacked = false;
    return true;
  }
  return false;
}

void Tank::OnHit(const DamageProperty& dp, WeaponType weaponType, bool) {
  if (state == GRAVEBORN_STATE) return;
  float damage = AvatarScaled(dp.damage);
  if (rConfig && rConfig->hitBlood)
    engine::GameObject::Instantiate(rConfig->hitBlood.get(), GetPosition() + engine::Vector3(0, 1.5f, 0),
                                    engine::Quaternion::identity());
  // A tank takes double: 10 points of scaled damage cost 20 hp.
  hp -= 2 * damage;
  float now = engine::Time::time();
  bool stagger = false;
  switch (weaponType) {
    case WeaponType::RocketLauncher:
    case WeaponType::LaserGun:
    case WeaponType::Sniper:
      stagger = true;
      break;
    case WeaponType::AssaultRifle:
    case WeaponType::Saw:
      // A roll below 10 out of 100, and more than 2 s after the last stagger, so that rapid fire
      // cannot hold the tank in place. gotHitTime is set below just for hits that stagger.
      stagger = engine::Random::RangeI(0, 100) < 10 && now - gotHitTime > 2;
      break;
    case WeaponType::ShotGun:
    case WeaponType::MachineGun:
      stagger = engine::Random::RangeI(0, 100) < 30;
      if (stagger && enemyTransform) PlayBloodExplodeEffect(enemyTransform->TransformPoint(engine::Vector3(0, 1, 1)));
      break;
    // Other weapons cost hp but do not interrupt what the tank is doing.
    default:
      break;
  }
  if (!stagger) return;
  gotHitTime = now;
  if (state) state->OnHit(*this);
}

void Tank::FindPath() {
  if (!loopPath) {
    Enemy::FindPath();
    return;
  }
  float now = engine::Time::time();
  if (enemyTransform && target && now - lastPathFindingTime > 0.5f) {
    lastPathFindingTime = now;
    engine::Vector3 pos = GetPosition();
    if (lastTarget == engine::Vector3()) lastTarget = target->position();
    engine::Vector3 eye = pos + engine::Vector3(0, 0.5f, 0);
    engine::Vector3 toward(target->position().x - pos.x, 0, target->position().z - pos.z);
    engine::RaycastHit hit;
    // The player's layer is in the mask along with the walls, so the first thing hit tells whether
    // he is in plain sight or behind a wall.
    if (engine::Physics::Raycast(eye, toward, &hit, 100, kRushBlockMask | (1 << PhysicsLayer::PLAYER))) {
      engine::GameObject* hitObject = hit.collider ? hit.collider->gameObject() : nullptr;
      if (hitObject && hitObject->name == "Player") {
        lastTarget = engine::Vector3(target->position().x, pos.y, target->position().z);
        // -1 means the tank heads for the player himself and follows no waypoint.
        nextPoint = -1;
      } else if (nextPoint == -1) {
        // On losing sight, takes the nearest waypoint that no wall hides. If there is none,
        // nextPoint stays -1 and the tank goes on to where it last saw the player.
        float best = 999999;
        for (size_t i = 0; i < path.size(); ++i) {
          float d = engine::Vector3::Distance(path[i], pos);
          if (!(d < best)) continue;
          engine::Vector3 from = pos + engine::Vector3(0, 0.8f, 0);
          if (engine::Physics::Raycast(from, path[i] - from, d, kRushBlockMask)) continue;
          lastTarget = path[i];
          nextPoint = static_cast<int>(i);
          best = d;
        }
      } else if (engine::Vector3::Distance(pos, lastTarget) < 2 && !path.empty()) {
        int n = static_cast<int>(path.size());
        // The path is a closed loop, and adding n keeps the index from going negative: with 4
        // points, point 0 has neighbours 1 and 3. The neighbour with the shorter way from the tank
        // through it to the player wins.
        int next = (nextPoint + 1) % n;
        int prev = (nextPoint - 1 + n) % n;
        engine::Vector3 p = target->position();
        float viaNext = engine::Vector3::Distance(path[static_cast<size_t>(next)], p) +
                        engine::Vector3::Distance(path[static_cast<size_t>(next)], pos);
        float viaPrev = engine::Vector3::Distance(path[static_cast<size_t>(prev)], p) +
                        engine::Vector3::Distance(path[static_cast<size_t>(prev)], pos);
        nextPoint = viaNext < viaPrev ? next : prev;
        lastTarget = path[static_cast<size_t>(nextPoint)];
      }
    }
  }
  if (enemyTransform) {
    // Runs on every call, not just after a new search. Levelling the height keeps the tank upright
    // and makes the test for reaching a waypoint a flat distance.
    lastTarget.y = GetPosition().y;
    enemyTransform->LookAt(lastTarget);
  }
}

void Tank::OnDead() {
  // Death can cut a charge short before Rush cleans up, so the ignored collisions are restored
  // here as well.
  EndPassThrough();
  if (gameScene) gameScene->IncreaseKills();
  audio.PlayAudio(AudioName::DEAD);
  deadTime = engine::Time::time();
  PlayBloodEffect();
  if (animation) {
    if (engine::AnimationState* s = animation->State(AnimationName::ENEMY_DEATH1)) s->wrapMode = engine::WrapMode::ClampForever;
    animation->CrossFade(AnimationName::ENEMY_DEATH1);
  }
  if (enemyObject) {
    enemyObject->layer = PhysicsLayer::DEADBODY;
    enemyObject->SendMessage("OnLoot", engine::SendMessageOptions::DontRequireReceiver);
  }
  AchievementState& achievements = GameApp::GetInstance()->GetGameState().GetAchievement();
  achievements.KillEnemy();
  achievements.CheckAchievemnet_BraveHeart();
}

}  // namespace Dunmarsh
