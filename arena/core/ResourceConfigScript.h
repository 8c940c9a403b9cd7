#pragma once
// The arena's resource registry: one component on the object "ResourceConfig" holding every
// template, text asset and sound the arena code instantiates or reads. The scene author fills
// the fields; the code only reads them.
#include <memory>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObjectCore.h"

class ResourceConfigScript : public engine::Behaviour {
 public:
  using Template = engine::Ref<engine::GameObject>;
  static constexpr int kArraySlots = 10;

  ResourceConfigScript();

  // Avatars.
  Template human, plumbers, marine, nerd, doctor, cowboy, swat, enegyArmor;
  // Scene data.
  Template mapData;
  std::shared_ptr<engine::Texture> reticle;
  // Hit and death effects.
  Template hitBlood, deadBlood, deadFoorblood, deadFoorblood2, hitparticles;
  // Shots and blasts.
  Template projectile, rocketExlposion, boomerExplosion, shotgunfire, rpgFloor, laser, laserHit,
      fireline, bullets, shotgunBullet, nurseSaliva, nurseSalivaProjectile, salivaExplosion,
      gunfire, woodExplode, copBomb, halo;
  // Spawn marker.
  Template graveRock;
  // Weapon models.
  Template m4, winchester1200, ak47, mp5, aug, p90, gatlin, remington870, xm1014, sniper, lasergun,
      saw, rpgGun;
  // Pick-ups.
  Template itemHP, itemPower, itemGold, itemAssaultGun, itemShotGun, itemRocketLauncer, itemGatlin,
      itemLaser, itemMissle, powerLogo;
  // Crates.
  Template woodBoxes;
  // Texts and sound: the configuration and spawn plan, the share text, the menu music.
  std::shared_ptr<engine::TextAsset> configXml;
  std::shared_ptr<engine::TextAsset> shareHtm;
  std::shared_ptr<engine::AudioClip> menuAudio;
  // Indexed arrays; enemy, enemy_elite and deadbody by EnemyType.
  std::vector<Template> levels, enemy, enemy_elite, deadbody, deadhead, items;
};
