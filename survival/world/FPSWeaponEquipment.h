#pragma once
// A gun or melee weapon in the first-person hands: the trigger shoots at its fire rate while
// bullets are loaded, asking the character to apply the shot; reloading takes ammunition from
// the inventory a clip (or a shell) at a time; aiming zooms the controller.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "survival/world/FPSItemEquipment.h"

class Botoes;
class CharacterInventory;
class CharacterSystem;
class DetectarObjetos_Qel;
class FPSController;
class ItemData;

class FPSWeaponEquipment : public FPSItemEquipment {
 public:
  engine::Ref<CharacterSystem> character;
  engine::Ref<FPSController> fpsController;
  float timeTemp = 0;  // time of the last shot
  engine::Ref<engine::AudioSource> audioSource;
  engine::Ref<engine::Animator> animator;
  engine::Ref<DetectarObjetos_Qel> MiraTiro;  // the automatic-fire ray of the item view
  engine::Ref<Botoes> BotoesPanel;            // the touch weapon buttons
  bool CurtaDistancia = false;  // melee
  bool Axe = false;
  engine::Ref<ItemData> ItemUsed;  // ammunition taken from the inventory when reloading
  bool InfinityAmmo = false;
  int32_t ClipSize = 30;
  uint8_t BulletNum = 1;  // pellets per shot; 0 counts as 1
  int32_t Ammo = 30;
  int32_t AmmoMax = 30;
  int32_t AmmoHave = 0;
  float AnimationSpeed = 1;
  bool OnAnimationEvent = false;
  int32_t UsingType = 0;
  bool HoldFire = true;
  float FireRate = 0.09f;
  uint8_t Spread = 20;
  uint8_t Damage = 10;
  float Force = 10;
  uint8_t DamagePadrao = 0;
  uint8_t MaxPenetrate = 1;
  float Distance = 100;
  engine::Vector2 KickPower;
  engine::Vector3 AimPosition = engine::Vector3(-0.082f, 0.06f, 0);
  std::shared_ptr<engine::AudioClip> SoundFire, SoundReload, SoundReloadComplete;
  std::vector<std::shared_ptr<engine::AudioClip>> DamageSound;
  engine::Ref<engine::GameObject> MuzzleFX;
  engine::Ref<engine::Transform> MuzzlePoint;
  engine::Ref<engine::GameObject> ProjectileFX;
  float panicfire = 0;
  float PanicFireMult = 0.1f;
  float FOVZoom = 65;
  float SpreadZoomMult = 1;
  bool HideWhenZoom = false;
  float animationSpeedTemp = 1;
  bool reloading = false;
  float spreadmult = 1;

  void Trigger() override;
  void Trigger2() override;
  void Reload() override;
  void ReloadComplete() override;
  void OnAction() override;
  void Shoot();

  void Start() override;
  void Update() override;

 private:
  CharacterInventory* Inventory() const;
  engine::Transform* Muzzle();
  void PlayOnce(const std::shared_ptr<engine::AudioClip>& clip, float volume = 1);
};
