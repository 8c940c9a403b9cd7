#pragma once
// The arena player during one battle: the avatar object "Player", health and the health the
// HUD shows, the battle weapons and the one in hand, the power buff, the revive rule and death.
// A plain model: the battle scene makes one per battle, calls Init, then DoLogic every frame
// before the enemies. Its per-frame behaviour is a shared PlayerState; it owns its input
// controller and its sound table.
#include <memory>
#include <string>
#include <vector>

#include "arena/core/ArenaTypes.h"
#include "arena/core/AudioPlayer.h"
#include "arena/core/InputController.h"
#include "arena/core/PlayerState.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/core/Vector3.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObjectCore.h"

class BaseCameraScript;
class WayPointScript;
struct PlayerConfig;

namespace Dunmarsh {

class Weapon;
class BombSpot;

class Player {
 public:
  // The shared states; they hold no per-player data.
  static inline PlayerIdleState IDLE_STATE;
  static inline PlayerRunState RUN_STATE;
  static inline PlayerShootState SHOOT_STATE;
  static inline PlayerRunAndShootState RUNSHOOT_STATE;
  static inline PlayerGotHitState GOTHIT_STATE;
  static inline PlayerDeadState DEAD_STATE;
  // How long the power buff lasts, seconds of game time.
  static constexpr float kPowerBuffTime = 30;

  Player();
  virtual ~Player();
  Player(const Player&) = delete;
  Player& operator=(const Player&) = delete;

  // Builds the player in the loaded battle: spawn point, avatar, health, camera, sounds,
  // weapons, input controller, nearest waypoint.
  virtual void Init();
  // One frame: the state step, the HUD health, the buff's end, the weapons' upkeep, the
  // Doctor's regeneration, the waypoint search once a second.
  virtual void DoLogic(float deltaTime);
  // Damage from an enemy, projectile, explosion or bomb: health truncated to a whole number,
  // then the state decides (revive offer, death, flinch).
  virtual void OnHit(float damage);
  virtual void OnDead();
  virtual void OnPickUp(ItemType itemID);
  virtual void ChangeWeapon(Weapon* w);
  virtual void NextWeapon();
  // Moves the avatar through its character controller.
  virtual void Move(const engine::Vector3& motion);
  // Fires the weapon in hand while the battle is being played.
  virtual void Fire(float deltaTime);
  virtual void StopFire();
  virtual void ZoomIn(float deltaTime);
  virtual void ZoomOut(float deltaTime);
  virtual void AutoAim(float deltaTime);

  // Walk speed by avatar: the configured speed less the weapon's drag, with the avatars' rules.
  float WalkSpeed() const;
  // Plays a clip: a loop, or a clip not yet playing, cross-fades in; a one-shot already
  // playing, or "Damage01", restarts alone. While "Damage01" plays only deaths go on.
  void Animate(const std::string& name, engine::WrapMode mode);
  bool IsPlayingAnimation(const std::string& name) const;
  // The clip's time reached its length, or it loops.
  bool AnimationEnds(const std::string& name) const;
  bool IsAnimationPlayedPercentage(const std::string& name, float percentage) const;
  void RandomSawAnimation();
  void ResetSawAnimation();
  // True (and the time noted) when more than 0.5 s passed since the last accepted hit.
  bool CouldGetAnotherHit();
  void CreateScreenBlood(float damage);
  void SetTransparent(bool transparent);
  void CheckBombSpot();
  void ChangeToPowerBuffState();
  void ChangeToNormalState();

  // Adds hit points, kept within 0..maxHp.
  void GetHealed(int point);
  void GetFullyHealed() { hp = maxHp; }
  // The nearest waypoint in sight of the avatar (through WALL and FLOOR); kept when none is.
  void UpdateNearestWayPoint();

  void SetState(PlayerState* s) { playerState = s; }
  PlayerState* GetState() const { return playerState; }
  void Run() { isRunning = true; }
  void StopRun() { isRunning = false; }
  bool IsRunning() const { return isRunning; }

  float GetHp() const { return hp; }
  float HP() const { return hp; }
  void SetHp(float value) { hp = value; }
  float GetMaxHp() const { return maxHp; }
  void SetMaxHp(float value) { maxHp = value; }
  float GetGuiHp() const { return guiHp; }
  float PowerBuff() const { return powerBuff; }
  engine::GameObject* PowerObject() const { return powerObj.get(); }
  // Shots that reached the weapon in hand while the battle was played (for the trace).
  int ShotsFired() const { return shotsFired; }

  // The weapon in hand (owned by the game state); null when none.
  Weapon* GetWeapon() const { return weapon; }
  void SetWeapon(Weapon* w) { weapon = w; }
  const std::vector<Weapon*>& GetWeaponList() const { return weaponList; }
  AvatarType GetAvatarType() const { return avatarType; }
  void SetAvatarType(AvatarType type) { avatarType = type; }
  const std::string& WeaponNameEnd() const { return weaponNameEnd; }
  void SetWeaponNameEnd(std::string e) { weaponNameEnd = std::move(e); }

  // The avatar object in the scene, named "Player"; null before the battle builds it.
  engine::GameObject* PlayerObject() const { return playerObject.get(); }
  engine::Transform* GetTransform() const { return playerObject ? playerObject->transform() : nullptr; }
  void SetPlayerObject(engine::GameObject* object);
  engine::Collider* GetCollider() const { return collider.get(); }
  engine::Transform* GetRespawnTransform() const { return respawnTrans.get(); }
  Dunmarsh::InputController* InputController() const { return inputController.get(); }
  AudioPlayer& Audio() { return audioPlayer; }
  WayPointScript* NearestWayPoint() const;
  void SetNearestWayPoint(WayPointScript* wp);

  engine::Vector3 HitPoint, LastHitPosition;
  BombSpot* bombSpot = nullptr;

  int reviveIndex = 0;   // revives granted in this battle
  bool isRevive = true;  // the revive offer is allowed in this battle
  bool IsDead = false;   // the death interstitial was already asked for

 protected:
  engine::Ref<engine::GameObject> playerObject;
  engine::Ref<engine::Transform> playerTransform;
  engine::Ref<engine::CharacterController> charController;
  engine::Ref<engine::Animation> animation;
  engine::Ref<engine::Collider> collider;
  engine::Ref<BaseCameraScript> gameCamera;
  engine::Ref<engine::Transform> respawnTrans;
  const PlayerConfig* playerConfig = nullptr;
  AudioPlayer audioPlayer;
  AvatarType avatarType = AvatarType::Human;
  PlayerState* playerState = nullptr;  // shared, never owned
  std::unique_ptr<Dunmarsh::InputController> inputController;
  Weapon* weapon = nullptr;
  std::vector<Weapon*> weaponList;  // owned by the game state
  int currentWeaponIndex = 0;
  std::string weaponNameEnd;
  float hp = 0;
  float maxHp = 0;
  float guiHp = 0;
  float powerBuff = 1;
  float powerBuffStartTime = 0;
  engine::Ref<engine::GameObject> powerObj;
  float gothitEndTime = -1000;
  float lastUpdateNearestWayPointTime = 0;
  engine::Ref<WayPointScript> nearestWayPoint;
  bool isRunning = false;
  int shotsFired = 0;
};

}  // namespace Dunmarsh
