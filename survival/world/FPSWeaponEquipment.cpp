/*
 * Runs a held weapon's cycle of shooting, reloading and zooming. Trigger calls Shoot, which calls
 * OnAction directly or, with OnAnimationEvent set, leaves it out; OnAction spends the bullet and
 * passes the aim, ItemIndex and a seed to the character for the damage. Reload and ReloadComplete
 * call each other until the gun is full, sharing the reloading flag. Update refreshes the values
 * the others read: AmmoHave, spreadmult and the slot's NumTag.
 */
#include "survival/world/FPSWeaponEquipment.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "survival/manage/Botoes.h"
#include "survival/manage/DetectarObjetos_Qel.h"
#include "survival/world/CharacterInventory.h"
#include "survival/world/CharacterSystem.h"
#include "survival/world/FPSCamera.h"
#include "survival/world/FPSController.h"
#include "survival/world/ItemCollector.h"
#include "survival/world/ItemData.h"
#include "survival/world/ItemEquipment.h"
#include "survival/world/ItemSticker.h"

using engine::Vector3;

void FPSWeaponEquipment::Start() {
  if (Botoes* panel = engine::GameObject::FindObjectOfType<Botoes>()) {
    BotoesPanel = panel;
    panel->DesativouUse();
    if (Axe) panel->Machado();
  }
  if (DetectarObjetos_Qel* mira = DetectarObjetos_Qel::Find()) {
    MiraTiro = mira;
    mira->rangetiro = CurtaDistancia ? 2.5f : 100;
  }
  reloading = false;
  animator = GetComponent<engine::Animator>();
  audioSource = GetComponent<engine::AudioSource>();
  engine::GameObject* root = transform()->root()->gameObject();
  CharacterSystem* c = root->GetComponent<CharacterSystem>();
  if (!c) c = root->GetComponentInChildren<CharacterSystem>();
  character = c;
  FPSController* fps = root->GetComponent<FPSController>();
  if (!fps) fps = root->GetComponentInChildren<FPSController>();
  fpsController = fps;
  if (c) c->DamageSound = DamageSound;
  // The zoom state lives in the controller, so one left on before this weapon started is cleared
  // here.
  if (fps) fps->zooming = false;
  Hide(true);
  if (engine::Animator* a = animator.get()) animationSpeedTemp = a->speed;
  // The slot remembers the bullets loaded when the gun last left the hands.
  if (CollectorSlot && CollectorSlot->NumTag >= 0) Ammo = std::min(CollectorSlot->NumTag, AmmoMax);
  timeTemp = engine::Time::time();
}

CharacterInventory* FPSWeaponEquipment::Inventory() const {
  CharacterSystem* c = character.get();
  return c ? c->inventory.get() : nullptr;
}

void FPSWeaponEquipment::PlayOnce(const std::shared_ptr<engine::AudioClip>& clip, float volume) {
  engine::AudioSource* source = audioSource.get();
  if (clip && source && source->isActiveAndEnabled()) source->PlayOneShot(clip, volume);
}

void FPSWeaponEquipment::Trigger() {
  const float now = engine::Time::time();
  // A melee or single-shot weapon with HoldFire off needs a release between shots, while HoldFire
  // repeats as soon as more than FireRate seconds have passed.
  if ((HoldFire || !OnFire1) && character && fpsController && now > timeTemp + FireRate) {
    Shoot();
    timeTemp = now;
  }
  OnFire1 = true;
}

void FPSWeaponEquipment::Trigger2() {
  if (FPSController* fps = fpsController.get()) fps->Zoom(FOVZoom, AimPosition);
  OnFire2 = true;
}

void FPSWeaponEquipment::Shoot() {
  // OnAction puts the normal speed back, so AnimationSpeed lasts into the animation only when
  // OnAction is not called from here.
  if (engine::Animator* a = animator.get()) a->speed = AnimationSpeed;
  if (Ammo <= 0 && !InfinityAmmo) return;
  if (!OnAnimationEvent) OnAction();
  if (CharacterSystem* c = character.get()) c->AttackAnimation(UsingType);
  if (engine::Animator* a = animator.get()) a->SetTrigger("shoot");
}

engine::Transform* FPSWeaponEquipment::Muzzle() {
  // A scale of exactly zero is what marks the first-person object as hidden; any other scale uses
  // this transform for the effect.
  if (transform()->localScale() != Vector3::zero()) return transform();
  // Hidden in the third-person view: the shot leaves the body's weapon in the hand.
  if (CharacterInventory* inventory = Inventory())
    for (const engine::Ref<ItemSticker>& sticker : inventory->itemStickers)
      if (sticker && sticker->equipType == EquipType::PrimaryUse)
        if (auto* body = sticker->gameObject()->GetComponentInChildren<ItemEquipment>())
          if (body->EffectPoint) return body->EffectPoint.get();
  // Reached when no PrimaryUse sticker holds a body weapon with an EffectPoint.
  return MuzzlePoint ? MuzzlePoint.get() : transform();
}

void FPSWeaponEquipment::OnAction() {
  if (engine::Animator* a = animator.get()) a->speed = animationSpeedTemp;
  // The bullets are checked again because OnAction can run apart from Shoot's own check.
  if (Ammo < 1 && !InfinityAmmo) return;
  PlayOnce(SoundFire);
  const int pellets = BulletNum == 0 ? 1 : BulletNum;
  // The character receives this as one byte. With spreadmult 1 it covers 0 to 255, and with 0.5
  // only 0 to 127; a spreadmult of 0 gives seed 0, for which ShootRay adds no spread.
  const float seed = engine::Random::RangeF(0, spreadmult * 255);

  engine::Transform* muzzle = Muzzle();
  if (MuzzleFX) {
    engine::GameObject* fx = engine::GameObject::Instantiate(MuzzleFX.get(), muzzle->position(), muzzle->rotation());
    fx->transform()->SetParent(muzzle);
    engine::Object::Destroy(fx, 2);
  }
  Vector3 origin = transform()->position();
  Vector3 forward = transform()->forward();
  if (FPSController* fps = fpsController.get()) fps->AimRay(origin, forward);
  const int s = static_cast<int>(static_cast<float>(Spread) * spreadmult);
  // These random directions serve the visible projectiles alone. The damage call below gets the
  // unshifted forward and the seed, so changing the jitter does not change what is hit.
  for (int i = 0; i < pellets; ++i) {
    const Vector3 jitter(static_cast<float>(engine::Random::RangeI(-s, s)), static_cast<float>(engine::Random::RangeI(-s, s)),
                         static_cast<float>(engine::Random::RangeI(-s, s)));
    const Vector3 direction = forward + jitter * 0.001f * spreadmult;
    if (ProjectileFX)
      engine::GameObject::Instantiate(ProjectileFX.get(), origin + direction * 5, engine::Quaternion::LookRotation(direction));
  }
  if (FPSController* fps = fpsController.get()) fps->Kick(KickPower);
  // A shot uses up the bullet it fires.
  if (!InfinityAmmo) --Ammo;
  if (CharacterSystem* c = character.get())
    c->DoDamageByItemIndex(origin, forward, ItemIndex, static_cast<uint8_t>(static_cast<int>(seed)));
}

void FPSWeaponEquipment::Reload() {
  // AmmoHave dates from the last Update, so an empty weapon whose count is still 0 waits until a
  // later frame to reload.
  if (Ammo >= AmmoMax || (Ammo <= 0 && AmmoHave <= 0)) return;
  // In a chain of steps reloading is already true, so the start sound plays once and not for each
  // shell.
  if (!reloading) PlayOnce(SoundReload);
  CharacterInventory* inventory = Inventory();
  if (ItemUsed && !InfinityAmmo && inventory && inventory->GetItemNum(ItemUsed.get()) < 1) return;
  reloading = true;
  // The reload animation's end completes the step; a weapon without one completes it at once.
  if (engine::Animator* a = animator.get())
    a->SetTrigger("reloading");
  else
    ReloadComplete();
}

// Adds one clip or shell, limited by the free room and the stock, then starts the next step if
// there is still room. With ClipSize 1, Ammo 28, AmmoMax 30 and AmmoHave 9, two steps bring Ammo
// to 30 and leave AmmoHave at 7.
void FPSWeaponEquipment::ReloadComplete() {
  int add = std::min(AmmoMax - Ammo, ClipSize);
  if (add <= 0) {
    reloading = false;
    return;
  }
  CharacterInventory* inventory = Inventory();
  // Without an inventory or an ItemUsed, nothing is taken and the bullets are added at no cost.
  if (inventory && ItemUsed) {
    if (AmmoHave < 1) {
      reloading = false;
      return;
    }
    add = std::min(add, AmmoHave);
    inventory->RemoveItem(ItemUsed.get(), add);
    // AmmoHave is lowered by hand because, without an animator, the next step runs inside this
    // call, before Update can count the inventory again.
    AmmoHave -= add;
  }
  Ammo += add;
  if (Ammo < AmmoMax)
    Reload();
  else
    reloading = false;
  PlayOnce(SoundReloadComplete, 1);
}

void FPSWeaponEquipment::Update() {
  // The flag keeps a running reload from being started again each frame.
  if (!reloading && Ammo < 1) Reload();
  // Visibility and spread are reset each frame and then overridden while scoped, so leaving the
  // zoom restores both without a separate step.
  Hide(true);
  spreadmult = 1;
  FPSController* fps = fpsController.get();
  FPSCamera* rig = fps ? fps->Rig() : nullptr;
  if (rig) rig->hideWhenScoping = HideWhenZoom;
  if (HideWhenZoom && fps && fps->zooming) {
    Hide(false);
    spreadmult = SpreadZoomMult;
  }
  if (panicfire < 0.01f) panicfire = 0;
  panicfire += engine::Time::deltaTime() * (0 - panicfire) * 5;
  if (engine::Animator* a = animator.get()) a->SetInteger("shoot_type", UsingType);
  CharacterInventory* inventory = Inventory();
  AmmoHave = inventory && ItemUsed ? inventory->GetItemNum(ItemUsed.get()) : 0;
  // Storing the loaded bullets each frame lets Start restore them when the same slot is equipped
  // again.
  if (CollectorSlot) CollectorSlot->NumTag = Ammo;
  Info.assign(1, ' ');
}
