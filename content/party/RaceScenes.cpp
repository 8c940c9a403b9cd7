/*
 * Builds one race map from its table. The layers and the camera's controller come first, then the
 * walls and triggers, the way points, and last the canvas with the cars. Seats 1 to 3 get two cars
 * each, a player's RaceCar and an AIcarScript bot with the same name and grid entry, while seat 0
 * has only the player's. The cars start inactive and reach the controller through its Player and
 * AiPlayer arrays.
 */
#include "content/party/RaceScenes.h"

#include <array>
#include <string>
#include <vector>

#include "content/kit/Kit.h"
#include "content/party/MatchCanvas.h"
#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Text.h"
#include "party/hub/PartyRules.h"
#include "party/tank_race_sport/race/AIcarScript.h"
#include "party/tank_race_sport/race/RaceCar.h"
#include "party/tank_race_sport/race/RaceGameController.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Vector3;
using kit::MapEntry;
using kit::RectDef;
using party_match::Clip;

// Cars on their own layer; checkpoints and speed pads on "Effector", which the bots' rays pass
// through.
constexpr int kCarLayer = 23;
constexpr int kEffectorLayer = 25;

constexpr const auto& kSeatNames = PartyRules::kPlayerNames;
constexpr const auto& kColours = PartyRules::kColourNames;

// One car of either kind. Its one collider sits on the child "Wheels", which the other cars'
// rays and bump sounds look for.
template <class Car>
Car* MakeCar(const std::string& name, const MapEntry* at) {
  GameObject* go = GameObject::Create(name);
  go->tag = "Player";
  go->layer = kCarLayer;
  // Without a table entry the car stays where Create put it. Of the entry's rotation only the z
  // angle is used.
  if (at) {
    go->transform()->SetPosition({at->position.x, at->position.y, 0});
    go->transform()->SetRotation(engine::Quaternion::Euler(0, 0, at->rotation.z));
  }
  auto* body = go->AddComponent<engine::Rigidbody2D>();
  body->bodyType = engine::RigidbodyType2D::Dynamic;
  // Seen from above, gravity would pull the cars down the map. Drag slows a car that nothing
  // drives, and the frozen rotation keeps bumps from spinning it.
  body->gravityScale = 0;
  body->drag = 2;
  body->SetFreezeRotation(true);
  kit::Box2D({.name = "Wheels", .tag = "Wheels", .layer = kCarLayer, .size = {0.7f, 0.4f}, .parent = go->transform()});
  auto* engineSource = go->AddComponent<engine::AudioSource>();
  engineSource->playOnAwake = false;
  // A second source on a child lets the skid sound play over the engine sound.
  auto* skid = GameObject::Create("Skid", go->transform())->AddComponent<engine::AudioSource>();
  skid->playOnAwake = false;
  auto* anim = go->AddComponent<engine::Animation>();
  anim->AddClip(party_match::AnimClip("RaceCarAnimation", 0.4f), {});
  GameObject* white = GameObject::Create("WhiteBody", go->transform());
  white->SetActive(false);

  auto* car = go->AddComponent<Car>();
  car->Source = engineSource;
  car->SkidSource = skid;
  car->WhiteBody = white;
  car->EngineSound = Clip("CarEngine", 1);
  car->PowerUpSound = Clip("PowerUp", 0.5f);
  car->WheelColSound = Clip("WheelCol", 0.3f);
  car->WheelColSound2 = Clip("WheelCol2", 0.3f);
  car->LapsPlus = Clip("LapsPlus", 0.5f);
  // A bot and the player's car of its seat stand on the same spot, so having both active would put
  // one inside the other.
  go->SetActive(false);
  return car;
}

// Layer and trigger flag are set after the conversion, so they win over whatever the table entry
// gives.
GameObject* Trigger(const MapEntry& e, engine::Transform* parent) {
  kit::Box2DDef def = kit::ToBox2DDef(e, parent);
  def.layer = kEffectorLayer;
  def.trigger = true;
  return kit::Box2D(def);
}

}  // namespace

void BuildRaceMap(const std::string& scene) {
  engine::LayerMask::SetLayerName(kCarLayer, "Car");
  engine::LayerMask::SetLayerName(kEffectorLayer, "Effector");
  // Only pairs of Effector objects are ignored; cars on their own layer still meet them.
  engine::Physics2D::IgnoreLayerCollision(kEffectorLayer, kEffectorLayer);
  GameObject* camera = party_match::Camera();
  auto* game = camera->AddComponent<RaceGameController>();
  game->Explosion = party_match::Effect("Explosion", "CarExplosion");
  game->FinishLimit = 30;
  party_match::Services();

  kit::MapTable table = kit::MapTable::Load("party/maps/" + scene);
  Vector3 size = table.root().Vec3Or("size", Vector3(18, 10, 0));
  kit::Walls2D({size.x, size.y}, 1, {.name = "Wall"});
  kit::MapBuilder builder;
  builder.On("wall", [](const MapEntry& e, engine::Transform* p) { return kit::Box2D(kit::ToBox2DDef(e, p)); })
      .On("check", Trigger);
  builder.Build(table);

  GameObject* path = GameObject::Create("Path");
  // Counts only the unnamed nodes: entries "", "A", "" become Node1, A, Node2.
  int n = 0;
  for (const MapEntry* node : table.All("Node"))
    kit::Marker(node->name.empty() ? "Node" + std::to_string(++n) : node->name, node->position, path->transform());

  kit::CanvasBuilder canvas("Canvas");
  party_match::Panel(canvas, game, camera, nullptr);
  for (size_t seat = 0; seat < 4; ++seat) {
    const MapEntry* at = table.Find("Car", kSeatNames[seat]);
    RaceCar* car = MakeCar<RaceCar>(kSeatNames[seat], at);
    car->RGC = game;
    // Axis names count from 1, so seat 0 reads "Horizontal1" and "Vertical1".
    car->HorizontalAxys = "Horizontal" + std::to_string(seat + 1);
    car->VertivcalAxys = "Vertical" + std::to_string(seat + 1);
    car->LapsText = canvas.AddText(std::string("Canvas/Laps") + kColours[seat], "0/3", 32,
                                   RectDef::Centered({-360.0f + 240 * seat, 290}, {120, 50}));
    game->Player[seat] = car->gameObject();
    // One stick to a corner: seats 0 and 3 at x -380, seats 1 and 2 at x 380; seats 0 and 1 at y
    // -220, the others at y 220.
    GameObject* stick = canvas.Element("Canvas/Joystick" + std::to_string(seat + 1),
                                       RectDef::Centered({seat % 3 == 0 ? -380.0f : 380.0f, seat < 2 ? -220.0f : 220.0f},
                                                         {160, 160}));
    stick->SetActive(false);
    game->JoystickObject[seat] = stick;
  }
  // AiPlayer is shifted by one against Player: the bot of seat 1 is AiPlayer[0], that of seat 3
  // AiPlayer[2].
  for (size_t seat = 1; seat < 4; ++seat) {
    auto* bot = MakeCar<AIcarScript>(kSeatNames[seat], table.Find("Car", kSeatNames[seat]));
    bot->Path = path->transform();
    game->AiPlayer[seat - 1] = bot->gameObject();
  }
}

}  // namespace content
