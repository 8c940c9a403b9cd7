/*
 * Builds the ninja arena from its map table: walls, hazards, moving saws, rocket boxes, health
 * lines and the ragdoll fighters. The effect templates are made before the ninjas and the box
 * template, because those store pointers to them. Seats 1 to 3 get both a human and a bot ninja at
 * the same table position with the same health bar, while seat 0 gets a human one only. Ninjas are
 * left inactive and handed over through the controller's Player and AiPlayer arrays. A colour's
 * tag and layer tie together its body parts, its sword and the sensors of the rival bots.
 */
#include "content/party/NinjaScene.h"

#include <array>
#include <string>
#include <vector>

#include "content/kit/Kit.h"
#include "content/party/MatchCanvas.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joints.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Runtime.h"
#include "party/arena_games/paint/BoxLifeTime.h"
#include "party/hub/DestroyByTime.h"
#include "party/hub/GameObjectSens3D.h"
#include "party/hub/MoveOnPath.h"
#include "party/hub/PartyRules.h"
#include "party/hub/SawScript.h"
#include "party/hub/TransformPathScript.h"
#include "party/tank_race_sport/ninja/ChildScript.h"
#include "party/tank_race_sport/ninja/NinjaBoxScript.h"
#include "party/tank_race_sport/ninja/NinjaGameController.h"
#include "party/tank_race_sport/ninja/NinjaScript.h"
#include "party/tank_race_sport/ninja/PartScript.h"
#include "party/tank_race_sport/ninja/ShurikanScript.h"
#include "party/tank_race_sport/ninja/WooshScript.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Vector3;
using kit::MapEntry;
using kit::RectDef;
using party_match::Clip;

// Each colour's ninja on a layer of its own, so that a bot's sensor can leave its own body out.
constexpr int kFirstNinjaLayer = 16;
// Seat order is shared by both tables: index i in either one means the same player, and the
// layers, health bars and rocket templates follow it.
constexpr const auto& kSeatNames = PartyRules::kPlayerNames;
constexpr const auto& kColours = PartyRules::kColourNames;

// Given to both scripts on a rocket box, so that their lifetimes agree.
constexpr float kBoxLife = 8;
constexpr int kStars = 8;
constexpr float kStarRing = 1.6f;

// The templates a ninja needs, gathered so that they pass through Ninja and Part as one argument.
// The pointers are plain and not owned here; rockets is indexed by seat.
struct Effects {
  GameObject* star = nullptr;
  GameObject* spark = nullptr;
  GameObject* explosion = nullptr;
  std::array<GameObject*, 4> rockets{};
};

// The pushes stay in the screen plane, and so does the body.
void Planar(engine::Rigidbody* body) {
  // Position z and the rotations about x and y are frozen, which leaves movement in x and y and
  // spin about z. Callers that want another drag must set it after this call.
  body->constraints = engine::RigidbodyConstraints::FreezePositionZ | engine::RigidbodyConstraints::FreezeRotationX |
                      engine::RigidbodyConstraints::FreezeRotationY;
  body->drag = 1;
  body->angularDrag = 1;
  body->sleepThreshold = 0;  // a bot pressing against a still rival keeps pushing
}

// The rocket of a colour: a ring of stars that fly outwards and count as its weapon.
GameObject* Rockets(size_t seat, GameObject* burst) {
  // Built outside the lambda and captured by value, so the template's builder holds its own string
  // and does not depend on this function's locals.
  std::string weapon = std::string(kColours[seat]) + "TeamWeapon";
  return engine::Runtime::Current().BuildTemplate([=] {
    GameObject* root = GameObject::Create(std::string("Rockets") + kColours[seat]);
    root->AddComponent<DestroyByTime>()->LifeTime = 1;
    for (int i = 0; i < kStars; ++i) {
      // Eight stars stand 45 degrees apart. Star 2 has angle 90, so its offset (1.6, 0, 0) turns
      // to (0, 1.6, 0) and its own right axis points up, away from the centre. Neighbours are
      // about 1.22 apart, well over the 0.4 diameter of their colliders, so they do not start out
      // touching.
      float angle = 360.0f * static_cast<float>(i) / kStars;
      engine::Quaternion turn = engine::Quaternion::Euler(0, 0, angle);
      GameObject* star = GameObject::Create("Shurikan", root->transform());
      star->tag = weapon;
      star->transform()->SetLocalPosition(turn * Vector3(kStarRing, 0, 0));
      star->transform()->SetLocalRotation(turn);
      star->AddComponent<engine::SphereCollider>()->radius = 0.2f;
      auto* body = star->AddComponent<engine::Rigidbody>();
      body->useGravity = false;
      body->mass = 0.2f;
      Planar(body);
      // Must follow Planar, which sets the drag to 1; without drag the stars do not slow down as
      // they fly.
      body->drag = 0;
      star->AddComponent<ShurikanScript>()->SmallExplosion = burst;
    }
  });
}

// Makes one ragdoll piece as a direct child of the ninja's root, with its own body and hit script
// but no collider; the caller adds the shape that fits and joins the piece to the torso. The tag
// goes both on the object and into MyTag, and the two should stay equal.
engine::Rigidbody* Part(GameObject* ninja, const char* name, const Vector3& at, const std::string& tag, int layer,
                        float damage, const Effects& fx) {
  GameObject* go = GameObject::Create(name, ninja->transform());
  go->tag = tag;
  go->layer = layer;
  go->transform()->SetLocalPosition(at);
  auto* body = go->AddComponent<engine::Rigidbody>();
  Planar(body);
  auto* part = go->AddComponent<PartScript>();
  part->MyTag = tag;
  part->Damage = damage;
  part->StarEffect = fx.star;
  // The white layer starts hidden and is reached through the part script.
  GameObject* white = GameObject::Create("WhiteLayer", go->transform());
  white->SetActive(false);
  part->WhiteLayer = white;
  return body;
}

void Box(GameObject* go, const Vector3& size) { go->AddComponent<engine::BoxCollider>()->size = size; }

// Hangs a limb on the torso. The anchor is in the limb's own space: the head sits at y 0.9 with
// anchor -0.3, which gives 0.6, exactly the torso's top edge at 0.2 + 0.8 / 2. The joint's axis is
// z, the one axis about which Planar still lets the bodies turn.
void Join(engine::Rigidbody* limb, engine::Rigidbody* torso, const Vector3& anchor) {
  auto* joint = limb->gameObject()->AddComponent<engine::CharacterJoint>();
  joint->connectedBody = torso;
  joint->anchor = anchor;
  joint->axis = Vector3::forward();
  joint->swingAxis = Vector3::right();
}

// Assembles a ninja from six jointed bodies. The map entry may be null, in which case the root
// keeps its default position. The health bar belongs to the canvas and is only referenced here.
NinjaScript* Ninja(size_t seat, bool bot, const MapEntry* at, engine::Transform* healthBar, const Effects& fx) {
  std::string tag = std::string(kColours[seat]) + "Team";
  int layer = kFirstNinjaLayer + static_cast<int>(seat);
  GameObject* root = GameObject::Create(kSeatNames[seat]);
  root->tag = "Player";
  if (at) root->transform()->SetPosition(at->position);
  auto* source = root->AddComponent<engine::AudioSource>();
  source->playOnAwake = false;
  auto* ninja = root->AddComponent<NinjaScript>();
  ninja->IsAiPlayer = bot;
  ninja->MoveSpeed = bot ? 15 : 14;
  // Only human ninjas get this limit; a bot keeps the component's default.
  if (!bot) ninja->IdleLimit = 20;
  ninja->MyTag = tag;
  ninja->HealthBar = healthBar;
  ninja->Explosion = fx.explosion;
  // Axis names count from 1 while seats count from 0, so seat 2 reads "Horizontal3" and
  // "Vertical3".
  ninja->HorizontalAxys = "Horizontal" + std::to_string(seat + 1);
  ninja->VertivcalAxys = "Vertical" + std::to_string(seat + 1);
  ninja->Source = source;
  ninja->Punch1 = Clip("Punch1", 0.3f);
  ninja->Punch2 = Clip("Punch2", 0.3f);
  ninja->WHOOSH1 = Clip("Whoosh1", 0.3f);
  ninja->WHOOSH2 = Clip("Whoosh2", 0.3f);

  // The damage figure depends on the piece: 8 for the head, 5 for the torso and 3 for an arm or a
  // leg.
  engine::Rigidbody* head = Part(root, "Head", {0, 0.9f, 0}, tag, layer, 8, fx);
  head->gameObject()->AddComponent<engine::SphereCollider>()->radius = 0.3f;
  auto* pickUp = head->gameObject()->AddComponent<ChildScript>();
  pickUp->Rocket = fx.rockets[seat];
  pickUp->Spark = fx.spark;
  engine::Rigidbody* torso = Part(root, "Torso", {0, 0.2f, 0}, tag, layer, 5, fx);
  Box(torso->gameObject(), {0.5f, 0.8f, 0.3f});
  torso->mass = 2;
  Join(head, torso, {0, -0.3f, 0});
  std::vector<engine::Rigidbody*> bodies = {head, torso};
  // Side -1 builds the left arm and leg and +1 the right ones; multiplying the x offset by it
  // mirrors them.
  for (float side : {-1.0f, 1.0f}) {
    engine::Rigidbody* arm = Part(root, side < 0 ? "ArmLeft" : "ArmRight", {side * 0.42f, 0.25f, 0}, tag, layer, 3, fx);
    Box(arm->gameObject(), {0.18f, 0.6f, 0.18f});
    Join(arm, torso, {0, 0.3f, 0});
    // The sword hangs from the hand as part of the arm's body.
    GameObject* sword = GameObject::Create("Sword", arm->transform());
    // The sword takes the arm's layer so that a bot's sensor, which leaves its own colour's layer
    // out, does not find its own sword.
    sword->layer = layer;
    // The arm ends 0.3 below its centre and the sword reaches 0.35 above its own, so at -0.65 the
    // sword starts right where the arm stops.
    sword->transform()->SetLocalPosition({0, -0.65f, 0});
    Box(sword, {0.12f, 0.7f, 0.12f});
    auto* woosh = sword->AddComponent<WooshScript>();
    woosh->MyTag = tag;
    woosh->StarEffect = fx.star;
    ninja->WeaponObject.emplace_back(sword);
    engine::Rigidbody* leg = Part(root, side < 0 ? "LegLeft" : "LegRight", {side * 0.15f, -0.55f, 0}, tag, layer, 3, fx);
    Box(leg->gameObject(), {0.2f, 0.7f, 0.2f});
    Join(leg, torso, {0, 0.35f, 0});
    bodies.push_back(arm);
    bodies.push_back(leg);
  }
  ninja->Head = head->gameObject();
  // The head is the ninja's main body, while rbArray holds the six pieces in the order head,
  // torso, left arm, left leg, right arm, right leg.
  ninja->rb = head;
  ninja->TorsoObject = torso->gameObject();
  for (engine::Rigidbody* body : bodies) ninja->rbArray.emplace_back(body);
  if (bot) {
    // The sensor is a child of the head, so the search follows the head and not the root, which
    // has no body of its own.
    GameObject* sensorObject = GameObject::Create("Sensor", head->transform());
    auto* sensor = sensorObject->AddComponent<GameObjectSens3D>();
    sensor->checkRadius = 30;
    // Collects one bit for each rival layer. For seat 1 these are bits 16, 18 and 19; bit 17, its
    // own layer, stays clear.
    int others = 0;
    for (int s = 0; s < 4; ++s)
      if (s != static_cast<int>(seat)) others |= 1 << (kFirstNinjaLayer + s);
    sensor->CheckLayers = others;
    ninja->CheckTarget = sensor;
  }
  root->SetActive(false);
  return ninja;
}

// A table box whose depth is exactly 1 becomes 2 deep, like the arena's outer walls; another depth
// is kept as given.
GameObject* Solid(const MapEntry& e, engine::Transform* parent) {
  kit::BoxDef def = kit::ToBoxDef(e, parent);
  if (def.size.z == 1) def.size.z = 2;
  return kit::Box(def);
}

}  // namespace

void BuildNinja() {
  for (size_t seat = 0; seat < 4; ++seat)
    engine::LayerMask::SetLayerName(kFirstNinjaLayer + static_cast<int>(seat), std::string(kColours[seat]) + "Ninja");
  GameObject* camera = party_match::Camera();
  auto* game = camera->AddComponent<NinjaGameController>();
  game->SpawnSound = Clip("BoxSpawn", 0.5f);
  party_match::Services();

  kit::MapTable table = kit::MapTable::Load("party/maps/Ninja");
  // With the fallback size of 20 by 11 the bottom wall is centred at y -6 and is 1 thick, so its
  // inner face lies at -5.5, the arena's edge. The top and bottom walls are 2 wider than the arena
  // and so close the corners.
  Vector3 size = table.root().Vec3Or("size", Vector3(20, 11, 0));
  for (const auto& [name, pos, extent] :
       {std::tuple{"WallBottom", Vector3(0, -size.y / 2 - 0.5f, 0), Vector3(size.x + 2, 1, 2)},
        std::tuple{"WallTop", Vector3(0, size.y / 2 + 0.5f, 0), Vector3(size.x + 2, 1, 2)},
        std::tuple{"WallLeft", Vector3(-size.x / 2 - 0.5f, 0, 0), Vector3(1, size.y, 2)},
        std::tuple{"WallRight", Vector3(size.x / 2 + 0.5f, 0, 0), Vector3(1, size.y, 2)}})
  {
    // The arena's walls are spiked and springy: a ninja pressed into one bounces off and is
    // hurt again, so no fight stalls in a corner.
    GameObject* wall = kit::Box({.name = name, .tag = "Hazard", .position = pos, .size = extent});
    engine::PhysicMaterial& springy = wall->GetComponent<engine::BoxCollider>()->material;
    springy.bounciness = 0.8f;
    // Maximum takes the larger bounciness of the two touching colliders, so the wall's 0.8 is not
    // averaged down by a less springy body.
    springy.bounceCombine = engine::PhysicMaterialCombine::Maximum;
  }
  kit::MapBuilder builder;
  builder.On("wall", Solid).On("hazard", [](const MapEntry& e, engine::Transform* p) {
    GameObject* go = Solid(e, p);
    go->tag = "Hazard";
    return go;
  });
  builder.Build(table);

  // Saws sweep the walls along the table's saw path, so a ninja pinned against a wall is cut
  // loose again.
  GameObject* sawPath = GameObject::Create("SawPath");
  for (const MapEntry* stop : table.All("SawStop")) kit::Marker(stop->name, stop->position, sawPath->transform());
  auto* path = sawPath->AddComponent<TransformPathScript>();
  // Runs after the stops have been made children of the path object, in the table's order; a stop
  // added later would need another collection.
  path->CollectPath();
  for (const MapEntry* e : table.All("Saw")) {
    GameObject* saw = GameObject::Create(e->name);
    saw->tag = "Hazard";
    saw->transform()->SetPosition(e->position);
    saw->AddComponent<engine::SphereCollider>()->radius = e->FloatOr("radius", 0.8f);
    // Kinematic, so hits from the ninjas do not push a saw off its path.
    saw->AddComponent<engine::Rigidbody>()->isKinematic = true;
    saw->AddComponent<SawScript>()->RotationSpeed = 360;
    auto* mover = saw->AddComponent<MoveOnPath>();
    mover->PathToFollow = path;
    mover->speed = e->FloatOr("speed", 3);
    // The waypoint index at which this saw starts, so several saws can share one path and still be
    // spread along it.
    mover->CurrentWayPointID = e->IntOr("from", 0);
    mover->ReachDistance = 0.2f;
  }

  Effects fx;
  fx.star = party_match::Effect("StarEffect", "StarSound");
  fx.spark = party_match::Effect("Spark", "SparkSound");
  fx.explosion = party_match::Effect("NinjaExplosion", "NinjaExplosion");
  GameObject* burst = party_match::Effect("SmallExplosion", "SmallExplosion");
  for (size_t seat = 0; seat < 4; ++seat) fx.rockets[seat] = Rockets(seat, burst);
  // A local copy of the pointer lets the lambda capture just the star template.
  GameObject* star = fx.star;
  game->RocketBox = engine::Runtime::Current().BuildTemplate([star] {
    GameObject* box = kit::Box({.name = "RocketBox", .tag = "Box", .size = {0.8f, 0.8f, 0.8f}, .trigger = true});
    auto* life = box->AddComponent<BoxLifeTime>();
    life->LifeTime = kBoxLife;
    life->StarObject = star;
    life->isColorGame = false;
    life->isRocketBox = true;
    life->IsNinja = true;
    box->AddComponent<NinjaBoxScript>()->LifeTime = kBoxLife;
  });
  for (const MapEntry* point : table.All("BoxPoint")) {
    GameObject* marker = kit::Marker(point->name, point->position);
    // Both lists receive the same transforms in the same order, so an index means the same point
    // in either.
    game->SpawnPosition.emplace_back(marker->transform());
    game->Points.emplace_back(marker->transform());
  }

  kit::CanvasBuilder canvas("Canvas");
  // No clock text is passed, so this match gets no timer on its canvas.
  party_match::Panel(canvas, game, camera, nullptr);
  std::array<engine::Ref<GameObject>, 4> healthLines;
  std::array<engine::Transform*, 4> bars{};
  for (size_t seat = 0; seat < 4; ++seat) {
    std::string path = std::string("Canvas/Health") + kColours[seat];
    GameObject* line = canvas.Element(path, RectDef::Centered({-360.0f + 240 * seat, 290}, {200, 24}));
    bars[seat] = canvas.Element(path + "/Bar", RectDef::Stretch())->transform();
    line->SetActive(false);
    healthLines[seat] = line;
    // Joysticks go round the corners: seat 0 bottom left, seat 1 bottom right, seat 2 top right,
    // seat 3 top left.
    GameObject* stick = canvas.Element("Canvas/Joystick" + std::to_string(seat + 1),
                                       RectDef::Centered({seat % 3 == 0 ? -380.0f : 380.0f, seat < 2 ? -220.0f : 220.0f},
                                                         {160, 160}));
    stick->SetActive(false);
    game->JoystickObject[seat] = stick;
  }
  // Handed over after the loop, once the four lines are filled in.
  game->SeatExtras.push_back(healthLines);
  for (size_t seat = 0; seat < 4; ++seat)
    game->Player[seat] = Ninja(seat, false, table.Find("Ninja", kSeatNames[seat]), bars[seat], fx)->gameObject();
  // Bots start at seat 1, so the array index is one lower: the bot of seat 3 is AiPlayer[2].
  for (size_t seat = 1; seat < 4; ++seat)
    game->AiPlayer[seat - 1] = Ninja(seat, true, table.Find("Ninja", kSeatNames[seat]), bars[seat], fx)->gameObject();
}

}  // namespace content
