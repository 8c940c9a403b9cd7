#include "content/survival/SurvivalCharacters.h"

#include <memory>
#include <sstream>
#include <string>

#include "content/kit/Kit.h"
#include "content/survival/DoorSwing.h"
#include "content/survival/FightProbe.h"
#include "content/survival/SurvivalItems.h"
#include "content/survival/SurvivalTouch.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/net/NetworkIdentity.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/NavMeshAgent.h"
#include "survival/world/AIBrain.h"
#include "survival/world/AICharacterController.h"
#include "survival/world/AICharacterControllerNav.h"
#include "survival/world/AIManager.h"
#include "survival/world/AnimalCharacter.h"
#include "survival/world/CharacterMotor.h"
#include "survival/world/DoorFrame.h"
#include "survival/world/DoorOpener.h"
#include "survival/world/FPSRayActive.h"
#include "survival/world/HitMark.h"
#include "survival/world/HumanCharacter.h"
#include "survival/world/ItemData.h"
#include "survival/world/ItemDropAfterDead.h"
#include "survival/world/TreasureBox.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Vector3;
using kit::MapEntry;

constexpr const char* kZombie = "Survival/Zombie";
constexpr const char* kWolf = "Survival/Wolf";
constexpr int kHitboxLayer = 8;
// Shots pass the root of an AI character and hit its body.
constexpr int kIgnoreRaycast = 2;

// The body a shot hits: a trigger, so that characters walk through each other.
void Hitbox(GameObject* owner, const Vector3& size, const Vector3& center) {
  kit::BoxDef def;
  def.name = "Body";
  def.tag = owner->tag;  // what aims at the body aims at its owner
  def.layer = kHitboxLayer;
  def.size = size;
  def.position = center;
  def.trigger = true;
  def.parent = owner->transform();
  kit::Box(def)->AddComponent<HitMark>();
}

// What a dead creature leaves: maybe one of the named catalogue items, `num` of it.
void Loot(GameObject* go, const char* item, float rate, int num) {
  GameObject* found = engine::Runtime::Current().GetTemplate(SurvivalItemTemplate(item));
  auto* data = found ? found->GetComponent<ItemData>() : nullptr;
  if (!data) return;
  auto* loot = go->AddComponent<ItemDropAfterDead>();
  loot->DropRate = rate;
  loot->Item = {data};
  loot->DropNum = {num};
}

// A zombie walks the navigation mesh at the player and strikes at arm's length; half of them
// carry some pistol bullets.
void BuildZombie() {
  GameObject* go = GameObject::Create("Zombie");
  go->tag = "Enemy";
  go->layer = kIgnoreRaycast;
  go->AddComponent<engine::NetworkIdentity>();
  go->AddComponent<engine::Animator>();
  go->AddComponent<engine::AudioSource>();
  auto* zombie = go->AddComponent<HumanCharacter>();
  zombie->Inimigo = true;
  zombie->VidaMaximaInimigo = 60;
  zombie->Damage = 12;
  zombie->DamageLength = 2;
  zombie->PrimaryWeaponDistance = 1.5f;
  zombie->MovementPreset[0].MoveSpeed = 1.6f;
  zombie->MovementPreset[0].MoveSpeedMax = 2.4f;
  go->AddComponent<FPSRayActive>();
  auto* agent = go->AddComponent<engine::NavMeshAgent>();
  agent->radius = 0.3f;
  agent->height = 1.8f;
  auto* brain = go->AddComponent<AICharacterControllerNav>();
  brain->DistanceAttack = 1.5f;
  brain->TargetTag = {"Player"};
  Loot(go, "Pistol Ammo", 0.5f, 6);
  Hitbox(go, Vector3(0.6f, 1.8f, 0.6f), Vector3(0, 0.9f, 0));
  AddSurvivalEnemyBar(go, 2.1f);
}

// A wolf runs straight at its prey through its motor and bites; it leaves its meat.
void BuildWolf() {
  GameObject* go = GameObject::Create("Wolf");
  go->tag = "Enemy";
  go->layer = kIgnoreRaycast;
  go->AddComponent<engine::NetworkIdentity>();
  go->AddComponent<engine::Animator>();
  go->AddComponent<engine::AudioSource>();
  auto* capsule = go->AddComponent<engine::CharacterController>();
  capsule->height = 0.9f;
  capsule->radius = 0.3f;
  capsule->center = Vector3(0, 0.45f, 0);
  go->AddComponent<CharacterMotor>();
  auto* wolf = go->AddComponent<AnimalCharacter>();
  wolf->VidaMaximaInimigo = 40;
  wolf->Damage = 10;
  wolf->DamageLength = 1.6f;
  wolf->DamageOffset = Vector3(0, 0.5f, 0);
  wolf->PrimaryWeaponDistance = 1.2f;
  wolf->MovementPreset[0].MoveSpeed = 2.5f;
  wolf->MovementPreset[0].MoveSpeedMax = 3.5f;
  go->AddComponent<FPSRayActive>();
  auto* brain = go->AddComponent<AICharacterController>();
  brain->TargetTag = {"Player"};
  brain->PatrolRange = 6;
  Loot(go, "Raw Meat", 1, 2);
  Hitbox(go, Vector3(0.5f, 0.7f, 1.0f), Vector3(0, 0.45f, 0));
  AddSurvivalEnemyBar(go, 1.2f);
}

// An AI character of a template; "brutal" attacks in every mood, "rush" takes targets at any
// distance, "attackdelay" is the least time between two attacks.
GameObject* Place(const char* name, const MapEntry& e, engine::Transform* parent) {
  GameObject* go = GameObject::Instantiate(engine::Runtime::Current().GetTemplate(name), e.position,
                                           engine::Quaternion::Euler(e.rotation));
  if (!go) return nullptr;
  go->name = e.name;
  if (parent) go->transform()->SetParent(parent, true);
  if (auto* brain = go->GetComponent<AIBrain>()) {
    brain->BrutalMode = e.BoolOr("brutal", brain->BrutalMode);
    brain->RushMode = e.BoolOr("rush", brain->RushMode);
    brain->AttackDelay = e.FloatOr("attackdelay", brain->AttackDelay);
  }
  return go;
}

// The door's states: closed, and open (swung aside) while "IsOpen" holds.
std::shared_ptr<engine::AnimatorController> DoorStates() {
  auto states = std::make_shared<engine::AnimatorController>();
  states->AddParameter("IsOpen", engine::AnimatorControllerParameterType::Bool);
  auto& closed = states->AddState("Closed", 1, true);
  closed.AddBehaviour(DoorSwing(0));
  closed.AddTransition("Open").If("IsOpen");
  auto& open = states->AddState("Open", 1, true);
  open.AddBehaviour(DoorSwing(-90));
  open.AddTransition("Closed").IfNot("IsOpen");
  return states;
}

// A door frame with its panel on a hinge and, beside it, the handle that a character presses.
GameObject* Door(const MapEntry& e, engine::Transform* parent) {
  GameObject* go = kit::Marker(e.name, e.position, parent, e.tag, e.rotation);
  go->AddComponent<engine::NetworkIdentity>();
  go->AddComponent<engine::Animator>()->controller = DoorStates();
  auto* frame = go->AddComponent<DoorFrame>();
  frame->DoorKey = e.TextOr("key", "");
  frame->Cooldown = e.FloatOr("cooldown", frame->Cooldown);
  GameObject* hinge = kit::Marker("Hinge", Vector3(-0.6f, 0, 0), go->transform());
  kit::BoxDef panel;
  panel.name = "Panel";
  panel.layer = 8;
  panel.size = Vector3(1.2f, 2.2f, 0.1f);
  panel.position = Vector3(0.6f, 1.1f, 0);
  panel.parent = hinge->transform();
  kit::Box(panel);
  kit::BoxDef knob;
  knob.name = "Handle";
  knob.size = Vector3(0.2f, 0.2f, 0.2f);
  knob.position = Vector3(0.8f, 1.0f, -0.1f);
  knob.trigger = true;
  knob.parent = go->transform();
  auto* opener = kit::Box(knob)->AddComponent<DoorOpener>();
  opener->Door = frame;
  opener->ActiveText = e.TextOr("text", "Open / Close");
  return go;
}

// A breakable box that drops one of its "items" (catalogue names, "," between them).
GameObject* Treasure(const MapEntry& e, engine::Transform* parent) {
  kit::BoxDef def = kit::ToBoxDef(e, parent);
  def.layer = kHitboxLayer;
  GameObject* go = kit::Box(def);
  go->AddComponent<engine::NetworkIdentity>();
  auto* box = go->AddComponent<TreasureBox>();
  box->HPmax = static_cast<uint8_t>(e.IntOr("hp", 30));
  box->DropRate = e.FloatOr("droprate", box->DropRate);
  std::stringstream names(e.TextOr("items", ""));
  for (std::string name; std::getline(names, name, ',');)
    if (GameObject* item = engine::Runtime::Current().GetTemplate(SurvivalItemTemplate(name)))
      if (auto* data = item->GetComponent<ItemData>()) box->Item.emplace_back(data);
  go->AddComponent<HitMark>();
  return go;
}

}  // namespace

void DefineSurvivalCharacterTemplates(engine::Runtime& runtime) {
  runtime.DefineTemplate(kZombie, BuildZombie);
  runtime.DefineTemplate(kWolf, BuildWolf);
}

void AddSurvivalCharacterKinds(kit::MapBuilder& builder) {
  builder
      .On("aimanager",
          [](const MapEntry& e, engine::Transform* p) {
            GameObject* go = kit::Marker(e.name, e.position, p, e.tag);
            go->AddComponent<AIManager>();
            go->AddComponent<FightProbe>();
            return go;
          })
      .On("zombie", [](const MapEntry& e, engine::Transform* p) { return Place(kZombie, e, p); })
      .On("wolf", [](const MapEntry& e, engine::Transform* p) { return Place(kWolf, e, p); })
      .On("door", Door)
      .On("treasurebox", Treasure);
}

}  // namespace content
