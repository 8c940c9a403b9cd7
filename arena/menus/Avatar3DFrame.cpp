/*
 * Builds the avatar with its weapon as one model and picks the motion to play from the type of the
 * first battle weapon. That weapon is asked of the game state afresh in both ChangeAvatar and
 * UpdateAnimation, so an owner that changes the battle slots must call ChangeAvatar to keep the
 * model in step with the clips. Both methods share lastMotionTime, the moment from which the wait
 * for the next showcase is counted.
 */
#include "arena/menus/Avatar3DFrame.h"

#include <vector>

#include "arena/core/AvatarFactory.h"
#include "arena/core/GameApp.h"
#include "arena/core/GameState.h"
#include "arena/core/NameTables.h"
#include "arena/core/Weapon.h"
#include "arena/core/WeaponFactory.h"
#include "engine/animation/Animation.h"
#include "engine/core/Clock.h"
#include "engine/core/Quaternion.h"

using Dunmarsh::WeaponType;

namespace {

constexpr float kShowcaseInterval = 7;
constexpr float kFade = 0.3f;

// The first battle weapon, or null when every slot is empty.
Dunmarsh::Weapon* FirstBattleWeapon() {
  std::vector<Dunmarsh::Weapon*> battle = Dunmarsh::GameApp::GetInstance()->GetGameState().GetBattleWeapons();
  return battle.empty() ? nullptr : battle.front();
}

WeaponType TypeOf(const Dunmarsh::Weapon* w) { return w ? w->GetWeaponType() : WeaponType::NoGun; }

void SetWrap(engine::Animation* animation, const std::string& clip, engine::WrapMode mode) {
  // A clip the model does not have is passed over.
  if (engine::AnimationState* state = animation->State(clip)) state->wrapMode = mode;
}

float LengthOf(const engine::Animation* animation, const std::string& clip) {
  const engine::AnimationState* state = animation->State(clip);
  return state ? state->length : 0;
}

// Started once: a cross-fade begun again every frame would fade the motion out ever more slowly
// and never stop it.
void BackToIdle(engine::Animation* animation, const std::string& idle) {
  if (!animation->IsPlaying(idle)) animation->CrossFade(idle, kFade);
}

}  // namespace

Avatar3DFrame::Avatar3DFrame(const engine::Rect& rect, const engine::Vector3& position, const engine::Vector3& s)
    : UI3DFrame(rect, position), scale(s) {
  // Runs in the body because ChangeAvatar reads scale, which the initializer list has set by then.
  ChangeAvatar(Dunmarsh::GameApp::GetInstance()->GetGameState().GetAvatar());
}

engine::Animation* Avatar3DFrame::ModelAnimation() const {
  engine::GameObject* model = GetModel();
  return model ? model->GetComponent<engine::Animation>() : nullptr;
}

void Avatar3DFrame::ChangeAvatar(Dunmarsh::AvatarType aType) {
  // The old model goes first, so when the factory returns no avatar the old one is not kept.
  ClearModels();
  engine::GameObject* avatar = Dunmarsh::AvatarFactory::GetInstance()->CreateAvatar(aType);
  if (!avatar) return;
  avatar->transform()->SetRotation(engine::Quaternion::Euler(0, 200, 0));
  Dunmarsh::Weapon* weapon = FirstBattleWeapon();
  std::string suffix = Dunmarsh::Weapon::GetWeaponNameEnd(TypeOf(weapon));
  if (weapon) {
    engine::GameObject* model = Dunmarsh::WeaponFactory::GetInstance()->CreateWeaponModel(
        weapon->GetName(), avatar->transform()->position(), avatar->transform()->rotation());
    engine::Transform* dummy = avatar->transform()->Find(Dunmarsh::BoneName::WEAPON_PATH);
    if (model && dummy) model->transform()->SetParent(dummy, true);
  }
  // Set after the weapon has been parented, so that one call sizes the avatar and the weapon
  // together.
  avatar->transform()->SetLocalScale(scale);
  if (auto* animation = avatar->GetComponent<engine::Animation>()) {
    SetWrap(animation, "Idle01" + suffix, engine::WrapMode::Loop);
    animation->Play("Idle01" + suffix);
  }
  SetModel(avatar);
  lastMotionTime = engine::Time::time();
}

void Avatar3DFrame::UpdateAnimation() {
  engine::Animation* animation = ModelAnimation();
  if (!animation) return;
  float now = engine::Time::time();
  WeaponType type = TypeOf(FirstBattleWeapon());
  std::string suffix = Dunmarsh::Weapon::GetWeaponNameEnd(type);
  std::string idle = "Idle01" + suffix;
  bool due = now - lastMotionTime > kShowcaseInterval;

  if (type == WeaponType::RocketLauncher || type == WeaponType::Sniper) {
    if (!due) return;
    std::string run = "Run01" + suffix;
    // These two types swap between run and idle at each interval: with the last change at 10 s,
    // the first frame past 17 s starts the run and the first past 24 s the idle.
    std::string next = animation->IsPlaying(run) ? idle : run;
    SetWrap(animation, next, engine::WrapMode::Loop);
    animation->CrossFade(next, kFade);
    lastMotionTime = now;
    return;
  }
  if (type == WeaponType::Saw) {
    if (due) {
      SetWrap(animation, "Shoot01_Saw2", engine::WrapMode::ClampForever);
      animation->CrossFade("Shoot01_Saw", kFade);
      animation->CrossFadeQueued("Shoot01_Saw2", kFade);
      lastMotionTime = now;
    }
    // The time counts from the start of the first clip, not of the queued one. If the second clip
    // lasts 1.5 s, the idle returns once more than 3 s have passed.
    if (animation->IsPlaying("Shoot01_Saw2") && now - lastMotionTime > 2 * LengthOf(animation, "Shoot01_Saw2"))
      BackToIdle(animation, idle);
    return;
  }
  if (due) {
    // Clamping keeps the state enabled while its time runs past the clip's length, which is what
    // the test below waits for.
    SetWrap(animation, "Standby03", engine::WrapMode::ClampForever);
    animation->CrossFade("Standby03", kFade);
    lastMotionTime = now;
  }
  const engine::AnimationState* standby = animation->State("Standby03");
  if (standby && standby->enabled && standby->time > standby->length) BackToIdle(animation, idle);
}
