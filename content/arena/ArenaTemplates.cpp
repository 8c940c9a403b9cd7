/*
 * Builds the arena's templates in code: avatars, enemies, corpses, effects, shots, weapons,
 * pickups and crates. Entries pairs each name with a builder, DefineArenaTemplates registers those
 * pairs under prefixed keys, and FillRegistry later asks the runtime for them by the same names
 * and stores the results in the registry. Definition therefore has to come before filling. The
 * builders share small helpers for clips, sounds, material, bones and loot, and each builder
 * creates its root object first and hangs the rest on it.
 */
#include "content/arena/ArenaTemplates.h"

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "arena/core/AlphaAnimationScript.h"
#include "arena/core/BodyExplodeScript.h"
#include "arena/core/CopBombScript.h"
#include "arena/core/FireLineScript.h"
#include "arena/core/ItemScript.h"
#include "arena/core/ProjectileScript.h"
#include "arena/core/LaserTrembleScript.h"
#include "arena/core/LootManagerScript.h"
#include "arena/core/NameTables.h"
#include "arena/core/OneShotParticleScript.h"
#include "arena/core/RemoveTimerScript.h"
#include "arena/core/ResourceConfigScript.h"
#include "arena/core/RotateByTimeScript.h"
#include "arena/core/WoodBoxScript.h"
#include "content/kit/Shapes.h"
#include "engine/animation/Animation.h"
#include "engine/assets/Material.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObjectCore.h"

namespace content {
namespace {

using Dunmarsh::PhysicsLayer;
using Dunmarsh::ItemType;

// Registration and lookup both go through this prefix, so "Tank" is "Arena/Tank" on the runtime
// and stays apart from an unprefixed template of that name.
std::string Key(const std::string& name) { return "Arena/" + name; }

std::shared_ptr<engine::AudioClip> Sound(const std::string& name, float length) {
  return std::make_shared<engine::AudioClip>(engine::AudioClip{name, length});
}

// Each clip gets just a name and a length here and no curves, so the lengths serve as timing and
// nothing in them moves a bone.
void Clips(engine::GameObject* go, const std::vector<std::pair<std::string, float>>& clips) {
  auto* animation = go->AddComponent<engine::Animation>();
  for (const auto& [name, length] : clips) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = name;
    clip->length = length;
    animation->AddClip(clip);
  }
}

// A child "Audio" holding one silent-at-start source per sound.
void Sounds(engine::GameObject* go, const std::vector<std::pair<std::string, float>>& sounds) {
  // The sources sit one level down and are named after their sounds, which gives paths such as
  // "Audio/Attack" below the root.
  engine::GameObject* folder = engine::GameObject::Create("Audio", go->transform());
  for (const auto& [name, length] : sounds) {
    auto* source = engine::GameObject::Create(name, folder->transform())->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    source->clip = Sound(name, length);
  }
}

// Makes a new material on every call, so fading or recolouring one template's model leaves the
// others as they are. The arena's looks recognise these materials by the shader name; with another
// name here, the model's colour would no longer be written to them. It also adds the renderer, so
// call it once per object.
void Look(engine::GameObject* go, const std::string& material) {
  auto m = std::make_shared<engine::Material>("iPhone/SolidTexture");
  m->name = material;
  m->SetColor("_TintColor", engine::Color(0.8f, 0.8f, 0.8f, 1));
  go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(m);
}

// The bone chain from the root to the head, both hands and the weapon mount.
struct Bones {
  engine::Transform* head = nullptr;
  engine::Transform* rightHand = nullptr;
  engine::Transform* leftHand = nullptr;
};

// Builds the bones as nested empty objects and returns the three that callers need. Each chain
// call walks down from a bone, creating what is missing, and returns the last bone of its list.
Bones Skeleton(engine::GameObject* root) {
  auto chain = [](engine::Transform* from, std::initializer_list<const char*> names) {
    engine::Transform* t = from;
    for (const char* n : names) {
      engine::Transform* next = t->Find(n);
      // Only a direct child counts as found, so a bone of the same name deeper in the tree is not
      // taken for this step.
      t = next && next->parent() == t ? next : engine::GameObject::Create(n, t)->transform();
    }
    return t;
  };
  engine::Transform* neck = chain(root->transform(), {"Bip01", "Bip01 Pelvis", "Bip01 Spine", "Bip01 Spine1", "Bip01 Neck"});
  neck->SetLocalPosition(engine::Vector3(0, 1.5f, 0));
  Bones b;
  b.head = chain(neck, {"Bip01 Head"});
  // The bones between neck and hand get no offset here, so the hand's offset is in effect from the
  // neck: with the neck at 1.5 it ends 1.2 above the root and 0.9 ahead.
  b.rightHand = chain(neck, {"Bip01 R Clavicle", "Bip01 R UpperArm", "Bip01 R Forearm", "Bip01 R Hand"});
  // Arms long enough that a swing from the attack range reaches the player.
  b.rightHand->SetLocalPosition(engine::Vector3(0.3f, -0.3f, 0.9f));
  b.leftHand = chain(neck, {"Bip01 L Clavicle", "Bip01 L UpperArm", "Bip01 L Forearm", "Bip01 L Hand"});
  b.leftHand->SetLocalPosition(engine::Vector3(-0.3f, -0.3f, 0.9f));
  return b;
}

// A trigger reports what the hand overlaps without pushing it. With the hand 0.9 ahead of the
// root, radius 0.35 covers 0.55 to 1.25 ahead in the rest pose.
void HandTrigger(engine::Transform* hand) {
  auto* sphere = hand->gameObject()->AddComponent<engine::SphereCollider>();
  sphere->radius = 0.35f;
  sphere->isTrigger = true;
}

// Fills two parallel arrays from one table of pairs, so that an item and its rate share an index.
// The four rates add up to 1 (0.2 + 0.1 + 0.3 + 0.4); keep that sum when changing one. The drop
// rate is separate: 0.3 for enemies, 1 for crates.
void Loot(engine::GameObject* go, float dropRate) {
  auto* loot = go->AddComponent<LootManagerScript>();
  loot->dropRate = dropRate;
  const std::pair<ItemType, float> table[] = {
      {ItemType::Hp, 0.2f}, {ItemType::Power, 0.1f}, {ItemType::Gold, 0.3f}, {ItemType::RandomBullets, 0.4f}};
  for (size_t i = 0; i < std::size(table); ++i) {
    loot->itemTables[i] = table[i].first;
    loot->rateTables[i] = table[i].second;
  }
}

// An enemy body: collider (a controller for the Tank and the Hunter), body, clips, bones, the
// hand colliders, the five sounds and its item dropper.
void EnemyBody(const std::string& name, bool controller, bool jumper, bool rusher) {
  engine::GameObject* root = engine::GameObject::Create(name);
  root->layer = PhysicsLayer::ENEMY;
  if (controller) {
    auto* cc = root->AddComponent<engine::CharacterController>();
    cc->center = engine::Vector3(0, 1, 0);
    cc->radius = 0.45f;
  } else {
    auto* capsule = root->AddComponent<engine::CapsuleCollider>();
    capsule->center = engine::Vector3(0, 1, 0);
    capsule->radius = 0.4f;
  }
  auto* body = root->AddComponent<engine::Rigidbody>();
  // Without this, a push against the upright capsule could tip the enemy over.
  body->SetFreezeRotation(true);
  // An enemy with a controller is moved by that controller, so physics must not move its body as
  // well. The capsule enemies keep a dynamic body that forces and gravity act on.
  body->isKinematic = controller;
  std::vector<std::pair<std::string, float>> clips = {{"Idle01", 1.2f}, {"Run", 0.8f},     {"Forward01", 0.8f},
                                                      {"Forward02", 0.8f}, {"Forward03", 0.8f}, {"Run02", 0.8f},
                                                      {"Attack01", 1.0f},  {"Damage", 0.5f},    {"Death01", 1.5f},
                                                      {"Death02", 1.5f}};
  if (rusher) clips.insert(clips.end(), {{"Rush01", 0.6f}, {"Rush02", 0.8f}, {"Rush03", 0.8f}});
  if (jumper) clips.insert(clips.end(), {{"JumpStart01", 0.4f}, {"JumpIdle01", 0.6f}, {"JumpEnd01", 0.4f}});
  Clips(root, clips);
  Bones bones = Skeleton(root);
  HandTrigger(bones.rightHand);
  HandTrigger(bones.leftHand);
  Sounds(root, {{"Attack", 0.8f}, {"Walk", 0.6f}, {"Dead", 1.2f}, {"Special", 1.0f}, {"Shout", 2.0f}});
  Look(root, name);
  Loot(root, 0.3f);
}

// A dead body: seven parts that fly apart.
void DeadBody(const std::string& name) {
  engine::GameObject* root = engine::GameObject::Create(name);
  root->layer = PhysicsLayer::DEADBODY;
  // Makes Limb1 to Limb6; the head is not among them, as it is a template of its own built by
  // Head.
  for (int i = 1; i <= 6; ++i) Look(engine::GameObject::Create("Limb" + std::to_string(i), root->transform()), name);
  root->AddComponent<BodyExplodeScript>();
}

// The collider is solid and the body dynamic, so the head falls and comes to rest on the ground
// before its timer, set to 3, removes it.
void Head(const std::string& name) {
  engine::GameObject* root = engine::GameObject::Create(name);
  root->layer = PhysicsLayer::DEADBODY;
  root->AddComponent<engine::SphereCollider>()->radius = 0.2f;
  root->AddComponent<engine::Rigidbody>();
  Look(root, name);
  root->AddComponent<RemoveTimerScript>()->life = 3;
}

// A short-lived effect.
void Effect(const std::string& name, float life, bool particles = false) {
  engine::GameObject* root = engine::GameObject::Create(name);
  Look(root, name);
  if (particles) {
    auto* emitter = root->AddComponent<engine::ParticleSystem>();
    // A looping system would never finish, and effects with life 0 have no timer to end them.
    emitter->loop = false;
    emitter->startLifetime = engine::MinMaxValue(0.3f, 0.6f);
    root->AddComponent<OneShotParticleScript>();
  }
  // Life 0 means no timer. HitBlood and HitParticles then have just the one-shot script, while
  // Bullets or Halo get nothing here that ends them.
  if (life > 0) root->AddComponent<RemoveTimerScript>()->life = life;
}

// A launched object: a small trigger that its ProjectileScript flies and that touches what
// lies in its way.
void Launched(const std::string& name) {
  engine::GameObject* root = engine::GameObject::Create(name);
  // The player's shots pass through the player; the spit is meant for it.
  root->layer = name == "NurseSalivaProjectile" ? PhysicsLayer::Default : PhysicsLayer::PLAYER_WEAPON;
  auto* sphere = root->AddComponent<engine::SphereCollider>();
  sphere->radius = name == "Laser" ? 0.5f : 0.25f;
  sphere->isTrigger = true;
  // A kinematic body keeps gravity and collisions from bending the flight, which is left to the
  // script, while the trigger still reports contacts.
  root->AddComponent<engine::Rigidbody>()->isKinematic = true;
  Look(root, name);
  root->AddComponent<ProjectileScript>();
}

// Builds a player character: controller, clips, bones with a weapon mount, sounds and two visible
// parts. The root itself gets no renderer; the parts carry the materials.
void Avatar(const std::string& name) {
  engine::GameObject* root = engine::GameObject::Create(name);
  root->layer = PhysicsLayer::PLAYER;
  auto* cc = root->AddComponent<engine::CharacterController>();
  cc->center = engine::Vector3(0, 1, 0);
  cc->radius = 0.4f;
  std::vector<std::pair<std::string, float>> clips = {{"Damage01", 0.4f}, {"Death01", 1.5f}, {"Death02", 1.5f},
                                                      {"Death03", 1.5f},  {"Standby03", 2.0f}};
  // Five suffixes times five base names add 25 clips to the five above. The length goes by how the
  // base name begins: "Shoot01_RPG" gets 0.3, but "RunShoot01_RPG" begins with "Run" and gets 0.8.
  for (const char* end : {"", "_Shotgun", "_RPG", "_Saw", "_Saw2"})
    for (const char* base : {"Idle01", "Run01", "Run02", "Shoot01", "RunShoot01"})
      clips.push_back({std::string(base) + end, std::string(base).rfind("Shoot", 0) == 0 ? 0.3f : 0.8f});
  Clips(root, clips);
  Bones bones = Skeleton(root);
  // As a child of the right hand, the mount carries whatever is attached to it along with the
  // hand.
  engine::GameObject::Create("Weapon_Dummy", bones.rightHand);
  Sounds(root, {{"GetItem", 0.5f}, {"Dead", 1.5f}, {"Switch", 0.3f}, {"Walk", 0.4f}});
  // The arena's looks search the player for these two names, so a renamed part would lose its
  // shape and colour there.
  for (const char* part : {"Avatar_Suit", "Avatar_Cap"}) {
    engine::GameObject* go = engine::GameObject::Create(part, root->transform());
    Look(go, name + part);
    go->AddComponent<AlphaAnimationScript>();
  }
}

void WeaponModel(const std::string& name) {
  engine::GameObject* root = engine::GameObject::Create(name);
  root->layer = PhysicsLayer::PLAYER_WEAPON;
  Look(engine::GameObject::Create("Bone01", root->transform()), name);
  engine::GameObject* flash = engine::GameObject::Create("gun_fire_new", root->transform());
  flash->transform()->SetLocalPosition(engine::Vector3(0, 0, 0.6f));
  // The flash faces back at the shooter: the rifles keep hits at local z below 1 in its frame,
  // that is everything ahead of the muzzle.
  flash->transform()->SetLocalRotation(engine::Quaternion::Euler(0, 180, 0));
  Look(flash, name + "Fire");
  if (name == "Saw") {
    // The blade's reach: what it overlaps is cut.
    auto* blade = root->AddComponent<engine::BoxCollider>();
    // Centre and size together span 0 to 2.4 ahead of the weapon, -1.1 to 0.5 sideways and 0.6 up
    // and down. Being a trigger, the box does not push what it overlaps.
    blade->size = engine::Vector3(1.6f, 1.2f, 2.4f);
    blade->center = engine::Vector3(-0.3f, 0, 1.2f);
    blade->isTrigger = true;
  }
  auto* shot = root->AddComponent<engine::AudioSource>();
  // Otherwise the weapon would sound its shot as soon as it is created.
  shot->playOnAwake = false;
  shot->clip = Sound(name + "Shot", 0.2f);
}

// The trigger lets a character walk into the item instead of being stopped by it. The type set at
// the end is what tells one pickup from another, and the looks colour it by that type.
void PickUp(const std::string& name, ItemType type) {
  engine::GameObject* root = engine::GameObject::Create(name);
  root->layer = PhysicsLayer::ITEMS;
  auto* sphere = root->AddComponent<engine::SphereCollider>();
  sphere->isTrigger = true;
  sphere->radius = 0.6f;
  Look(root, name);
  root->AddComponent<ItemScript>()->itemType = type;
}

// The name has no "Arena/" prefix yet. The builder runs long after Entries has returned, so it
// must capture everything by value.
struct Entry {
  std::string name;
  std::function<void()> build;
};

// The order is a contract: Entries picks out the Tank and the Hunter by their indices 2 and 3, and
// FillRegistry fills the registry's enemy arrays by the same index. Both loops also fix the count
// at six.
const char* const kEnemyNames[] = {"Zombie", "Nurse", "Tank", "Hunter", "Boomer", "Swat"};

std::vector<Entry> Entries() {
  std::vector<Entry> out;
  auto add = [&](std::string name, std::function<void()> build) { out.push_back({std::move(name), std::move(build)}); };
  // Avatars and enemies share one set of names, so the Swat avatar needs its suffix to stay apart
  // from the enemy "Swat".
  for (const char* n : {"Human", "Plumber", "Marine", "Nerd", "Doctor", "Cowboy", "Swat_Avatar", "EnegyArmor"})
    add(n, [n] { Avatar(n); });
  for (int i = 0; i < 6; ++i) {
    std::string n = kEnemyNames[i];
    // Index 2 is the Tank, which also gets the rush clips, and index 3 the Hunter, which gets the
    // jump clips.
    bool controller = i == 2 || i == 3;
    add(n, [n, controller, i] { EnemyBody(n, controller, i == 3, i == 2); });
    // An elite is built exactly like its plain kind apart from the name. It has no corpse or head
    // of its own, as the two templates below are made once per kind.
    add(n + "_Elite", [n, controller, i] { EnemyBody(n + "_Elite", controller, i == 3, i == 2); });
    add("DeadBody_" + n, [n] { DeadBody("DeadBody_" + n); });
    add("Head_" + n, [n] { Head("Head_" + n); });
  }
  // Each row is name, life and whether it has particles. The lambda copies all three because the
  // list is gone when the builder runs; the copied name pointer stays valid since it points at a
  // string literal.
  for (auto [n, life, particles] : std::vector<std::tuple<const char*, float, bool>>{
           {"HitBlood", 0, true},        {"DeadBlood", 1.5f, true},      {"DeadFloorBlood", 8, false},
           {"DeadFloorBlood2", 8, false}, {"HitParticles", 0, true},  {"RocketExplosion", 2, true},
           {"BoomerExplosion", 2, true}, {"ShotgunFire", 0.3f, true},    {"RpgFloor", 3, false},
           {"LaserHit", 0.3f, true},     {"Bullets", 0, false},          {"ShotgunBullet", 0, false},
           {"NurseSaliva", 0, false},    {"SalivaExplosion", 1, true},   {"GunFire", 0, false},
           {"WoodExplode", 2, true},     {"Halo", 0, false},             {"GraveRock", 20, false},
           {"PowerLogo", 0, false}})
    add(n, [n = n, life = life, particles = particles] { Effect(n, life, particles); });
  add("FireLine", [] {
    Effect("FireLine", 0);
  });
  for (const char* n : {"Projectile", "NurseSalivaProjectile", "Laser"}) add(n, [n] { Launched(n); });
  add("CopBomb", [] {
    engine::GameObject* bomb = engine::GameObject::Create("CopBomb");
    // Unlike the launched shots, the bomb has a solid collider and a dynamic body, so it falls and
    // lands by physics.
    bomb->AddComponent<engine::SphereCollider>()->radius = 0.2f;
    bomb->AddComponent<engine::Rigidbody>();
    Look(bomb, "CopBomb");
    bomb->AddComponent<CopBombScript>();
  });
  for (const char* n : {"M4", "Winchester1200", "AK47", "MP5", "AUG", "P90", "Gatling", "Remington870", "XM1014",
                        "SniperGun", "LaserGun", "Saw", "RPGGun"})
    add(n, [n] { WeaponModel(n); });
  // Go by the type and not the name when looking for a pickup: "ItemGatlin" carries MachineGun and
  // "ItemMissle" carries Sniper.
  for (auto [n, type] : std::vector<std::pair<const char*, ItemType>>{
           {"ItemHP", ItemType::Hp}, {"ItemPower", ItemType::Power}, {"ItemGold", ItemType::Gold},
           {"ItemAssaultGun", ItemType::AssaultGun}, {"ItemShotGun", ItemType::ShotGun},
           {"ItemRocketLauncer", ItemType::RocketLauncer}, {"ItemGatlin", ItemType::MachineGun},
           {"ItemLaser", ItemType::LaserGun}, {"ItemMissle", ItemType::Sniper}})
    add(n, [n = n, type = type] { PickUp(n, type); });
  add("WoodBoxes", [] {
    engine::GameObject* root = engine::GameObject::Create("WoodBoxes");
    for (int i = 0; i < 2; ++i) {
      // The x position is 6 * i - 3, so the two crates stand at -3 and 3, on either side of the
      // root.
      engine::GameObject* box = kit::Box({.name = "WoodBox", .tag = "WoodBox", .layer = PhysicsLayer::WOODBOX,
                                          .position = engine::Vector3(6.0f * static_cast<float>(i) - 3, 10030.6f, 8),
                                          .parent = root->transform()});
      box->AddComponent<engine::Rigidbody>();
      box->AddComponent<WoodBoxScript>();
      Loot(box, 1);
    }
  });
  return out;
}

}  // namespace

// Registers the builders without running them; a template is authored when it is first asked for.
// The list is a temporary, so each builder can be moved out of it.
void DefineArenaTemplates(engine::Runtime& runtime) {
  for (Entry& e : Entries()) runtime.DefineTemplate(Key(e.name), std::move(e.build));
}

// Asks the runtime for every template by name, which causes those not yet authored to be built.
// The compiler does not check these strings, so a template renamed in Entries has to be renamed
// here as well.
void FillRegistry(engine::Runtime& runtime, ResourceConfigScript& r) {
  auto t = [&runtime](const std::string& name) -> ResourceConfigScript::Template {
    return runtime.GetTemplate(Key(name));
  };
  r.human = t("Human");
  r.plumbers = t("Plumber");
  r.marine = t("Marine");
  r.nerd = t("Nerd");
  r.doctor = t("Doctor");
  r.cowboy = t("Cowboy");
  r.swat = t("Swat_Avatar");
  r.enegyArmor = t("EnegyArmor");
  r.hitBlood = t("HitBlood");
  r.deadBlood = t("DeadBlood");
  r.deadFoorblood = t("DeadFloorBlood");
  r.deadFoorblood2 = t("DeadFloorBlood2");
  r.hitparticles = t("HitParticles");
  r.projectile = t("Projectile");
  r.rocketExlposion = t("RocketExplosion");
  r.boomerExplosion = t("BoomerExplosion");
  r.shotgunfire = t("ShotgunFire");
  r.rpgFloor = t("RpgFloor");
  r.laser = t("Laser");
  r.laserHit = t("LaserHit");
  r.fireline = t("FireLine");
  r.bullets = t("Bullets");
  r.shotgunBullet = t("ShotgunBullet");
  // These two are easily confused: this one is a plain effect without a collider, and the next is
  // the launched object that flies and hits.
  r.nurseSaliva = t("NurseSaliva");
  r.nurseSalivaProjectile = t("NurseSalivaProjectile");
  r.salivaExplosion = t("SalivaExplosion");
  r.gunfire = t("GunFire");
  r.woodExplode = t("WoodExplode");
  r.copBomb = t("CopBomb");
  r.halo = t("Halo");
  r.graveRock = t("GraveRock");
  r.m4 = t("M4");
  r.winchester1200 = t("Winchester1200");
  r.ak47 = t("AK47");
  r.mp5 = t("MP5");
  r.aug = t("AUG");
  r.p90 = t("P90");
  r.gatlin = t("Gatling");
  r.remington870 = t("Remington870");
  r.xm1014 = t("XM1014");
  r.sniper = t("SniperGun");
  r.lasergun = t("LaserGun");
  r.saw = t("Saw");
  r.rpgGun = t("RPGGun");
  r.itemHP = t("ItemHP");
  r.itemPower = t("ItemPower");
  r.itemGold = t("ItemGold");
  r.itemAssaultGun = t("ItemAssaultGun");
  r.itemShotGun = t("ItemShotGun");
  r.itemRocketLauncer = t("ItemRocketLauncer");
  r.itemGatlin = t("ItemGatlin");
  r.itemLaser = t("ItemLaser");
  r.itemMissle = t("ItemMissle");
  r.powerLogo = t("PowerLogo");
  r.woodBoxes = t("WoodBoxes");
  // All four arrays use the index of kEnemyNames, so index 2 holds "Tank", "Tank_Elite",
  // "DeadBody_Tank" and "Head_Tank".
  for (int i = 0; i < 6; ++i) {
    std::string n = kEnemyNames[i];
    r.enemy[static_cast<size_t>(i)] = t(n);
    r.enemy_elite[static_cast<size_t>(i)] = t(n + "_Elite");
    r.deadbody[static_cast<size_t>(i)] = t("DeadBody_" + n);
    r.deadhead[static_cast<size_t>(i)] = t("Head_" + n);
  }
  // The texture, text and music are plain assets made on the spot, so they have no entry in the
  // template list.
  r.reticle = std::make_shared<engine::Texture>(engine::Texture{"Reticle", 64, 64});
  r.shareHtm = std::make_shared<engine::TextAsset>(engine::TextAsset{"share", "Dunmarsh"});
  r.menuAudio = Sound("MenuMusic", 60);
}

}  // namespace content
