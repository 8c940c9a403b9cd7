/*
 * Runs an enemy that chases, swings its hand and leaps. EnterSpecialState picks a look-around or a
 * jump, and the look-around itself ends in a jump or the chase. StartJump sets the launch speed
 * and stamps lastRushingTime; Jump's phases and the wait for the next leap are both measured from
 * that stamp, so StartJump must come before the switch to JUMP_STATE. CheckHit serves both the
 * swing and the landing, told apart by the time since the last attack.
 */
#include "arena/core/Hunter.h"

#include "arena/core/AchievementState.h"
#include "arena/core/GameApp.h"
#include "arena/core/GameConfig.h"
#include "arena/core/GameScene.h"
#include "arena/core/GameState.h"
#include "arena/core/NameTables.h"
#include "arena/core/Player.h"
#include "arena/core/ResourceConfigScript.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"

namespace Dunmarsh {

namespace {
// All Hunters share these two state objects, so anything that differs per enemy belongs in Hunter,
// not here.
JumpState jump;
LookAroundState lookAround;
}  // namespace

EnemyState* Hunter::JUMP_STATE = &jump;
EnemyState* Hunter::LOOKAROUND_STATE = &lookAround;

void JumpState::NextState(Enemy& enemy, float deltaTime, Player*) {
  if (DiesNow(enemy)) return;
  auto& hunter = static_cast<Hunter&>(enemy);
  // Once the landing clip has started, the looping jump clip is no longer requested, as it would
  // replace the landing clip and Jump could not see it finish.
  if (hunter.Jump(deltaTime))
    enemy.SetState(Enemy::IDLE_STATE);
  else if (!hunter.JumpEnded())
    enemy.Animate(AnimationName::ENEMY_JUMPING, engine::WrapMode::Loop);
}

void LookAroundState::NextState(Enemy& enemy, float, Player* player) {
  if (DiesNow(enemy)) return;
  auto& hunter = static_cast<Hunter&>(enemy);
  enemy.Animate(AnimationName::ENEMY_IDLE, engine::WrapMode::Loop);
  if (player && player->GetTransform() && enemy.GetTransform()) {
    engine::Vector3 p = player->GetTransform()->position();
    // Aims at the Hunter's own height, so it turns without tilting up or down.
    enemy.GetTransform()->LookAt(engine::Vector3(p.x, enemy.GetPosition().y, p.z));
  }
  if (!(engine::Time::time() - hunter.LookAroundStartTime() > 2)) return;
  if (hunter.ReadyForJump()) {
    hunter.StartJump();
    enemy.SetState(Hunter::JUMP_STATE);
  } else {
    enemy.SetState(Enemy::CATCHING_STATE);
  }
}

void Hunter::Init(engine::GameObject* object) {
  Enemy::Init(object);
  if (const MonsterConfig* conf = ConfigureFrom("Hunter"))
    rushingDamage = conf->rushDamage * (gameScene ? gameScene->GetDifficultyDamageFactor() : 1);
  attackRange = 3;
  detectionRange = 120;
  runAnimationName = AnimationName::ENEMY_RUN;
  if (animation) {
    if (engine::AnimationState* s = animation->State(runAnimationName)) s->speed = 1.5f;
    if (engine::AnimationState* s = animation->State(AnimationName::ENEMY_JUMPSTART))
      s->wrapMode = engine::WrapMode::ClampForever;
  }
  if (engine::Transform* hand = enemyTransform ? enemyTransform->Find(BoneName::ENEMY_HAND) : nullptr)
    handCollider = hand->gameObject()->GetComponent<engine::Collider>();
  lastTarget = engine::Vector3();
  // Far enough back that the jump wait is already over at time 0: 0 - (-99) is more than 5.5.
  lastRushingTime = -99;
}

void Hunter::OnAttack() {
  audio.PlayAudio(AudioName::ATTACK);
  Animate(AnimationName::ENEMY_ATTACK, engine::WrapMode::ClampForever);
  attacked = false;
  lastAttackTime = engine::Time::time();
}

// Within attackFrequency seconds of the last attack only the swing can hit, once, from 60 % of its
// clip. Later, a touch deals rushingDamage and restarts the wait; without that stamp the landing,
// which calls this at each step, would hit repeatedly.
void Hunter::CheckHit() {
  engine::Collider* body = player ? player->GetCollider() : nullptr;
  bool touch = body && handCollider && handCollider->bounds().Intersects(body->bounds());
  if (engine::Time::time() - lastAttackTime >= attackFrequency) {
    if (touch) {
      player->OnHit(rushingDamage);
      lastAttackTime = engine::Time::time();
    }
  } else if (!attacked && IsAnimationPlayedPercentage(AnimationName::ENEMY_ATTACK, 0.6f) && touch) {
    player->OnHit(attackDamage);
    attacked = true;
  }
}

void Hunter::DoMove(float deltaTime) {
  if (controller && enemyTransform)
    controller->Move((enemyTransform->forward() + engine::Physics::gravity() * 0.2f) * runSpeed * deltaTime);
  audio.PlayAudio(AudioName::WALK);
}

EnemyState* Hunter::EnterSpecialState(float) {
  // Refreshed before any jump is chosen; a jump out of the look-around uses the target found here.
  engine::GameObject* playerObject = engine::GameObject::Find("Player");
  target = playerObject ? playerObject->transform() : nullptr;
  float now = engine::Time::time();
  if (!(now - lastRushingTime > 5) || !(now - lookAroundStartTime > 10)) return nullptr;
  // The look-around is drawn before the distance is checked, so it can start at any range.
  if (engine::Random::RangeI(0, 100) < 10) {
    lookAroundStartTime = now;
    return LOOKAROUND_STATE;
  }
  if (!ReadyForJump()) return nullptr;
  StartJump();
  return JUMP_STATE;
}

bool Hunter::ReadyForJump() const {
  if (!(engine::Time::time() - lastRushingTime > 5.5f)) return false;
  float d2 = GetSqrDistanceFromPlayer();
  return d2 > 64 && d2 < 225;
}

void Hunter::StartJump() {
  lastRushingTime = engine::Time::time();
  engine::Vector3 from(GetPosition().x, Constant::FLOORHEIGHT, GetPosition().z);
  engine::Vector3 p = target ? target->position() : from;
  engine::Vector3 to(p.x, Constant::FLOORHEIGHT, p.z);
  float d = (to - from).magnitude();
  // The leap covers ground at 10 per second, and the upward speed is chosen to return to launch
  // height on arrival. For 12 m, t is 1.2 s; if gravity were -10, the upward speed would be 6,
  // used up after 0.6 s and regained downward by 1.2 s.
  float t = d / 10;
  float g = engine::Physics::gravity().y;
  speed = engine::Vector3::up() * (-0.5f * g * t) + (to - from).normalized() * 10;
  if (animation) animation->CrossFade(AnimationName::ENEMY_JUMPSTART);
  audio.PlayAudio(AudioName::SPECIAL);
  jumpended = false;
}

bool Hunter::Jump(float deltaTime) {
  float t = engine::Time::time() - lastRushingTime;
  float height = GetPosition().y;
  // The first half second always flies, since the low height at take-off would otherwise count as
  // a landing. After that, low height or 4 s in total ends the movement and lets the blow land.
  if ((t > 0.5f && height <= 10000.3f) || t > 4) {
    CheckHit();
  } else {
    speed = speed + engine::Physics::gravity() * deltaTime;
    if (controller)
      controller->Move(speed * deltaTime);
    else if (enemyTransform)
      enemyTransform->Translate(speed * deltaTime, engine::Space::World);
  }
  bool grounded = controller && controller->isGrounded();
  // The height is read again after the move, and this limit is higher than the one above: at 10001
  // after 0.8 s the landing clip starts while the fall goes on and no blow is dealt yet.
  if ((t > 0.5f && GetPosition().y <= 10001.7f) || t > 2 || grounded) {
    // Fades in once per jump; repeating it at each step would keep restarting the clip.
    if (!jumpended) {
      if (animation) animation->CrossFade(AnimationName::ENEMY_JUMPGEND);
      jumpended = true;
    }
    return IsAnimationPlayedPercentage(AnimationName::ENEMY_JUMPGEND, 1);
  }
  return false;
}

void Hunter::OnHit(const DamageProperty& dp, WeaponType weaponType, bool) {
  if (state == GRAVEBORN_STATE) return;
  float damage = AvatarScaled(dp.damage);
  if (rConfig && rConfig->hitBlood)
    engine::GameObject::Instantiate(rConfig->hitBlood.get(), GetPosition() + engine::Vector3(0, 0.5f, 0),
                                    engine::Quaternion::identity());
  // Takes twice the scaled damage: 15 costs 30 hp.
  hp -= 2 * damage;
  float now = engine::Time::time();
  // The damage above still counts; only the stagger is skipped. gotHitTime is left alone, so
  // steady fire cannot put the stagger off forever: with hits at 0, 0.2 and 0.4 s, the first and
  // third stagger.
  if ((weaponType == WeaponType::Saw || weaponType == WeaponType::AssaultRifle) && now - gotHitTime < 0.3f) return;
  gotHitTime = now;
  if (state) state->OnHit(*this);
}

void Hunter::DoLogic(float deltaTime) {
  Enemy::DoLogic(deltaTime);
  if (state != DEAD_STATE) return;
  // Set anew at each step instead of added up, so the body sinks at a constant speed.
  speed = engine::Physics::gravity() * 10;
  if (controller) controller->Move(speed * deltaTime);
}

void Hunter::OnDead() {
  if (gameScene) gameScene->IncreaseKills();
  PlayBloodEffect();
  deadTime = engine::Time::time();
  if (animation) {
    if (engine::AnimationState* s = animation->State(AnimationName::ENEMY_DEATH1)) s->wrapMode = engine::WrapMode::ClampForever;
    animation->Play(AnimationName::ENEMY_DEATH1);
  }
  if (enemyObject) {
    // Leaves the enemy layer, so rays masked to living enemies, such as the grenade's aim, pass
    // the body by.
    enemyObject->layer = PhysicsLayer::DEADBODY;
    enemyObject->SendMessage("OnLoot", engine::SendMessageOptions::DontRequireReceiver);
  }
  GameApp::GetInstance()->GetGameState().GetAchievement().KillEnemy();
}

}  // namespace Dunmarsh
