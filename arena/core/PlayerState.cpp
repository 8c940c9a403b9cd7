/*
 * Moves the player between idle, run, shoot, run-and-shoot, flinch and dead, one step per frame.
 * An input-reading step fills a fresh InputInfo, animates, moves or fires through the Player, then
 * picks the next state from the fire and move inputs. Whatever must last until the next frame sits
 * in the Player or its weapon. SetState takes effect on the next frame's step, as the rest of the
 * current one still runs and may set another state.
 */
#include "arena/core/PlayerState.h"

#include "arena/core/InputController.h"
#include "arena/core/NameTables.h"
#include "arena/core/Player.h"
#include "arena/core/Sniper.h"
#include "arena/core/Weapon.h"
#include "engine/core/Clock.h"
#include "engine/scene/GameObjectCore.h"
#include "services/GlobalValue.h"

namespace Dunmarsh {

using engine::WrapMode;

namespace {

bool HaveBullets(Player& player) { return player.GetWeapon() && player.GetWeapon()->HaveBullets(); }

// The cast is unchecked, so call this only after GetWeaponType() has returned Sniper.
bool SniperAimed(Weapon* w) { return static_cast<Sniper*>(w)->AimedTarget(); }

}  // namespace

void PlayerState::ReadInput(Player& player, float deltaTime, InputInfo& info) {
  if (Dunmarsh::InputController* input = player.InputController()) input->ProcessInput(deltaTime, info);
}

void PlayerState::OnHit(Player& player, float damage) {
  // Tested before the hit cooldown, so a fatal hit that comes right after another one still
  // counts.
  if (player.GetHp() <= 0) {
    // At most two revives: reviveIndex 0 or 1 gets the offer, 2 goes on to death. The early return
    // keeps the current state, so the player isn't in DEAD_STATE while the offer is up.
    if (GlobalValue::VideoAppear() == 1 && player.isRevive && player.reviveIndex < 2) {
      engine::Time::SetTimeScale(0);
      for (const char* child : {"GameRevive_BG", "GameReviveBtn", "GameRevive_txt", "NoReviveBtn"})
        if (engine::GameObject* go = engine::GameObject::Find(std::string("Canvas/") + child)) go->SetActive(true);
      return;
    }
    player.StopFire();
    player.OnDead();
    player.SetState(&Player::DEAD_STATE);
    return;
  }
  // Inside the cooldown the health already lost stays lost; only the blood and the flinch are left
  // out.
  if (!player.CouldGetAnotherHit()) return;
  player.CreateScreenBlood(damage);
  // With the saw in hand the player bleeds but doesn't flinch, so sawing goes on through hits.
  if (player.GetWeapon() && player.GetWeapon()->GetWeaponType() == WeaponType::Saw) return;
  // The clip has to start together with the state: GOTHIT_STATE returns to idle as soon as it
  // finds the clip not playing.
  player.Animate(AnimationName::PLAYER_GOTHIT, WrapMode::Once);
  player.StopFire();
  player.SetState(&Player::GOTHIT_STATE);
}

void PlayerIdleState::NextState(Player& player, float deltaTime) {
  InputInfo info;
  ReadInput(player, deltaTime, info);
  if (!info.fire) player.ZoomOut(deltaTime);
  player.ResetSawAnimation();
  player.Animate("Idle01" + player.WeaponNameEnd(), WrapMode::Loop);
  player.Move(info.moveDirection * player.WalkSpeed() * deltaTime);
  bool moving = info.IsMoving();
  // The cast gives both arms of the conditional the base pointer type; two different state classes
  // wouldn't convert to each other.
  if (info.fire) player.SetState(moving ? static_cast<PlayerState*>(&Player::RUNSHOOT_STATE) : &Player::SHOOT_STATE);
  else if (moving) player.SetState(&Player::RUN_STATE);
}

void PlayerRunState::NextState(Player& player, float deltaTime) {
  InputInfo info;
  ReadInput(player, deltaTime, info);
  if (!info.fire) player.ZoomOut(deltaTime);
  player.ResetSawAnimation();
  player.Animate("Run01" + player.WeaponNameEnd(), WrapMode::Loop);
  player.Move(info.moveDirection * player.WalkSpeed() * deltaTime);
  bool moving = info.IsMoving();
  if (!info.fire && !moving) player.SetState(&Player::IDLE_STATE);
  else if (info.fire && moving) {
    // With fire held and no bullets the player simply keeps running. Without this test the state
    // would swap back and forth, since RUNSHOOT_STATE hands an empty weapon back to RUN_STATE.
    if (HaveBullets(player)) player.SetState(&Player::RUNSHOOT_STATE);
  } else if (info.fire) {
    player.SetState(&Player::SHOOT_STATE);
  }
}

void PlayerShootState::NextState(Player& player, float deltaTime) {
  InputInfo info;
  ReadInput(player, deltaTime, info);
  player.ZoomIn(deltaTime);
  const std::string& end = player.WeaponNameEnd();
  if (Weapon* w = player.GetWeapon()) {
    WeaponType type = w->GetWeaponType();
    // This weapon fires on release: holding fire aims, and letting go shoots if a target has been
    // aimed at.
    if (type == WeaponType::Sniper) {
      if (!w->HaveBullets()) player.SetState(&Player::IDLE_STATE);
      else if (info.fire) player.AutoAim(deltaTime);
      else if (SniperAimed(w)) player.Fire(deltaTime);
    } else if (!w->HaveBullets()) {
      player.SetState(&Player::IDLE_STATE);
    } else if (!w->CouldMakeNextShoot()) {
      // Between shots only the weapon's own update runs, whether or not fire is held.
      w->FireUpdate(deltaTime);
    } else if (info.fire) {
      w->FireUpdate(deltaTime);
      player.Fire(deltaTime);
      // Shotgun and rocket launcher play one clip per shot, which holds the state below until it
      // ends. The loops never hold it, because AnimationEnds counts a looping clip as ended.
      switch (type) {
        case WeaponType::ShotGun:
        case WeaponType::RocketLauncher:
          player.Animate("Shoot01" + player.WeaponNameEnd(), WrapMode::Once);
          break;
        case WeaponType::Saw:
          player.RandomSawAnimation();
          player.Animate("RunShoot01" + player.WeaponNameEnd(), WrapMode::Loop);
          break;
        default:
          player.Animate("Shoot01" + player.WeaponNameEnd(), WrapMode::Loop);
          break;
      }
    }
  }
  std::string shot = "Shoot01" + end;
  // A one-shot clip in progress puts off the choice below, so releasing fire or starting to move
  // waits until the shot has played out.
  if (player.IsPlayingAnimation(shot) && !player.AnimationEnds(shot)) return;
  bool moving = info.IsMoving();
  if (!info.fire && !moving) {
    player.SetState(&Player::IDLE_STATE);
    player.StopFire();
  } else if (!info.fire) {
    player.SetState(&Player::RUN_STATE);
    player.StopFire();
  } else if (moving) {
    // No StopFire here: fire is still held, so shooting carries on across the switch.
    player.SetState(&Player::RUNSHOOT_STATE);
  } else {
    WeaponType type = player.GetWeapon() ? player.GetWeapon()->GetWeaponType() : WeaponType::NoGun;
    // Fire held while standing: these four types keep the shooting pose between shots, the others
    // drop to the idle clip until the next one.
    bool shootClip = type == WeaponType::AssaultRifle || type == WeaponType::MachineGun ||
                     type == WeaponType::LaserGun || type == WeaponType::Saw;
    player.Animate((shootClip ? "Shoot01" : "Idle01") + player.WeaponNameEnd(), WrapMode::Loop);
  }
}

void PlayerRunAndShootState::NextState(Player& player, float deltaTime) {
  InputInfo info;
  ReadInput(player, deltaTime, info);
  player.ZoomIn(deltaTime);
  // Moving comes before the early return below, so the player keeps walking while a one-shot clip
  // plays.
  player.Move(info.moveDirection * player.WalkSpeed() * deltaTime *
              Constant::PLAYING_WALKINGSPEED_DISCOUNT_WHEN_SHOOTING);
  const std::string& end = player.WeaponNameEnd();
  if (Weapon* w = player.GetWeapon()) {
    WeaponType type = w->GetWeaponType();
    if (type == WeaponType::Sniper) {
      if (!w->HaveBullets()) {
        player.SetState(&Player::RUN_STATE);
      } else if (info.fire) {
        player.AutoAim(deltaTime);
        player.Animate("Run01" + end, WrapMode::Loop);
      } else if (SniperAimed(w)) {
        player.Fire(deltaTime);
        player.Animate("RunShoot01" + end, WrapMode::Once);
      }
    } else {
      // Runs every frame here, even with fire released or no bullets left, unlike in the standing
      // state.
      w->FireUpdate(deltaTime);
      if (info.fire) {
        if (!w->HaveBullets()) {
          player.SetState(&Player::RUN_STATE);
        } else if (w->CouldMakeNextShoot()) {
          player.Fire(deltaTime);
          // The wrap mode decides how long the check below holds the state: shotgun and rocket
          // launcher clips must reach their end, loops can be left at once.
          WrapMode wrap = WrapMode::Loop;
          if (type == WeaponType::ShotGun) wrap = WrapMode::ClampForever;
          else if (type == WeaponType::RocketLauncher) wrap = WrapMode::Once;
          else if (type == WeaponType::Saw) player.RandomSawAnimation();
          player.Animate("RunShoot01" + player.WeaponNameEnd(), wrap);
        }
      }
    }
  }
  std::string shot = "RunShoot01" + player.WeaponNameEnd();
  if (player.IsPlayingAnimation(shot) && !player.AnimationEnds(shot)) return;
  bool moving = info.IsMoving();
  if (!info.fire && !moving) {
    player.StopFire();
    player.SetState(&Player::IDLE_STATE);
  } else if (!info.fire) {
    player.StopFire();
    player.SetState(&Player::RUN_STATE);
  } else if (!moving) {
    player.SetState(&Player::SHOOT_STATE);
  } else {
    WeaponType type = player.GetWeapon() ? player.GetWeapon()->GetWeaponType() : WeaponType::NoGun;
    // Stays null for the saw, the sniper and other types, whose current clip then goes on
    // untouched.
    const char* clip = nullptr;
    if (type == WeaponType::RocketLauncher) clip = "Run01";
    else if (type == WeaponType::ShotGun) clip = "Run02";
    else if (type == WeaponType::AssaultRifle || type == WeaponType::MachineGun || type == WeaponType::LaserGun)
      clip = "RunShoot01";
    if (clip) player.Animate(clip + player.WeaponNameEnd(), WrapMode::Loop);
  }
}

void PlayerGotHitState::NextState(Player& player, float /*deltaTime*/) {
  if (!player.IsPlayingAnimation(AnimationName::PLAYER_GOTHIT)) player.SetState(&Player::IDLE_STATE);
}

void PlayerDeadState::NextState(Player& player, float deltaTime) { player.ZoomOut(deltaTime); }

}  // namespace Dunmarsh
