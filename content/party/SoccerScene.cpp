/*
 * Builds the soccer match around a controller on the camera: outer walls and goals, kick-off
 * markers, the ball, four human players, one bot for Blue and a keeper for Blue's goal. The
 * scripts are joined by pointers set here, and the map table supplies positions and areas, with
 * fallback numbers for missing entries. Field players, joysticks and goal celebrations start
 * inactive; the keeper and the ball do not.
 */
#include "content/party/SoccerScene.h"

#include <array>
#include <string>

#include "content/kit/Kit.h"
#include "content/party/MatchCanvas.h"
#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/TouchJoystick.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/Text.h"
#include "party/tank_race_sport/soccer/AiScript.h"
#include "party/tank_race_sport/soccer/BallScript.h"
#include "party/tank_race_sport/soccer/SoccerGameController.h"
#include "party/tank_race_sport/soccer/SoccerPlayer.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using kit::MapEntry;
using kit::RectDef;
using party_match::Clip;

// The field players lie on "Bullet", the layer the bot's ray passes through, so the ray that
// starts inside the bot never reports its own body.
constexpr int kPlayerLayer = 26;
// The ball has this layer to itself, so the sensors below can mask for it alone with 1 <<
// kBallLayer.
constexpr int kBallLayer = 27;

// Shared by the humans and the bot, which differ here only in the flag and in speed, 3.5 against
// 4. The bot still needs its boundary and sensor, which BuildSoccer adds afterwards.
SoccerPlayer* FieldPlayer(const std::string& name, bool bot, int seat, const Vector3& at) {
  GameObject* go = party_match::WalkerBody(name, kPlayerLayer, {at.x, at.y}, 4, "PlayerMoveAnimation", 0.7f);
  auto* player = go->AddComponent<SoccerPlayer>();
  player->IsAIPlayer = bot;
  player->MoveSpeed = bot ? 3.5f : 4;
  // Seat 1 yields "Horizontal2". The bot is built with seat 1 too, so it carries the same axis
  // names as the human Blue player.
  player->HorizontalAxys = "Horizontal" + std::to_string(seat + 1);
  player->VertivcalAxys = "Vertical" + std::to_string(seat + 1);
  player->Step1 = Clip("Step1", 0.1f);
  player->Step2 = Clip("Step2", 0.1f);
  player->Ball1 = Clip("Ball1", 0.2f);
  player->Ball2 = Clip("Ball2", 0.2f);
  // The caller builds all five field players at the origin, so they must stay off or they would
  // stand inside one another.
  go->SetActive(false);
  return player;
}

}  // namespace

// The controller is created first because the ball points back to it and the later steps fill its
// arrays.
void BuildSoccer() {
  engine::LayerMask::SetLayerName(kPlayerLayer, "Bullet");
  engine::LayerMask::SetLayerName(kBallLayer, "Ball");
  GameObject* camera = party_match::Camera();
  auto* game = camera->AddComponent<SoccerGameController>();
  game->GoalSound = Clip("GoalSound", 1.5f);
  game->ReferiSound = Clip("Whistle", 0.8f);
  party_match::Services();

  kit::MapTable table = kit::MapTable::Load("party/maps/Soccer");
  Vector3 size = table.root().Vec3Or("size", Vector3(18, 10, 0));
  kit::Walls2D({size.x, size.y}, 1, {.name = "Wall"});
  kit::MapBuilder builder;
  // A goal is a trigger so that the ball can enter it; a solid box would send it back.
  builder.On("goal", [](const MapEntry& e, engine::Transform* p) {
    kit::Box2DDef def = kit::ToBox2DDef(e, p);
    def.trigger = true;
    return kit::Box2D(def);
  });
  builder.Build(table);

  // Kick-off places: seats 0-3, then the ball.
  static constexpr std::array<const char*, 5> kPlaces = {"KickOffRed", "KickOffBlue", "KickOffGreen",
                                                         "KickOffYellow", "KickOffBall"};
  for (size_t i = 0; i < kPlaces.size(); ++i) {
    // A place missing from the table becomes a marker at the origin, so all five slots are filled
    // either way.
    const MapEntry* e = table.Find("Place", kPlaces[i]);
    game->Gametransform[i] = kit::Marker(kPlaces[i], e ? e->position : Vector3())->transform();
  }

  GameObject* ball = kit::Box2D({.name = "Ball", .tag = "Ball", .layer = kBallLayer, .size = {0.4f, 0.4f},
                                 .body = engine::RigidbodyType2D::Dynamic});
  auto* ballBody = ball->GetComponent<engine::Rigidbody2D>();
  ballBody->gravityScale = 0;
  // Drag lets a rolling ball come to rest, as there is no gravity or ground friction in this
  // plane.
  ballBody->drag = 0.8f;
  ballBody->mass = 0.2f;
  ball->AddComponent<engine::AudioSource>()->playOnAwake = false;
  // Ball and controller hold each other: the ball gets the controller here, and the controller
  // gets the ball on the next line.
  ball->AddComponent<BallScript>()->SGC = game;
  game->BallObject = ball;

  static constexpr std::array<const char*, 4> kNames = {"PlayerRed", "PlayerBlue", "PlayerGreen", "PlayerYellow"};
  kit::CanvasBuilder canvas("Canvas");
  for (size_t seat = 0; seat < 4; ++seat) {
    game->Player[seat] = FieldPlayer(kNames[seat], false, static_cast<int>(seat), Vector3())->gameObject();
    // Seats 0 and 3 are on the left and seats 0 and 1 at the bottom, so the sticks run round the
    // corners: (-380, -220), (380, -220), (380, 220), (-380, 220).
    GameObject* stick = canvas.Element(std::string("Canvas/Joystick") + std::to_string(seat + 1),
                                       RectDef::Centered({seat % 3 == 0 ? -380.0f : 380.0f, seat < 2 ? -220.0f : 220.0f},
                                                         {160, 160}));
    stick->SetActive(false);
    game->JoystickObject[seat] = stick;
  }
  SoccerPlayer* bot = FieldPlayer("PlayerBlue", true, 1, Vector3());
  // These numbers are fixed and equal the fallback area below. A BotArea entry in the table
  // changes only the markers.
  bot->puckBoundary = Boundary(5, -5, 0, 9);
  // Each marker carries one edge and leaves its other coordinate at 0. The scripts receive only
  // the holder, so keep the names and the order Up, Down, Left, Right, which the keeper's holders
  // repeat.
  GameObject* holder = GameObject::Create("BotBoundary", bot->transform());
  const MapEntry* area = table.Find("BotArea", "BlueHalf");
  Vector3 lo = area ? area->Vec3("min") : Vector3(0, -5, 0);
  Vector3 hi = area ? area->Vec3("max") : Vector3(9, 5, 0);
  kit::Marker("Up", {0, hi.y, 0}, holder->transform());
  kit::Marker("Down", {0, lo.y, 0}, holder->transform());
  kit::Marker("Left", {lo.x, 0, 0}, holder->transform());
  kit::Marker("Right", {hi.x, 0, 0}, holder->transform());
  // Detached with its world position kept; as a child the boundary would travel along with the bot
  // it is meant to bound. The bot still stands at the origin here, so the offsets are also field
  // coordinates.
  holder->transform()->SetParent(nullptr, true);
  bot->PlayerBoundaryHolder = holder->transform();
  GameObject* sensorObject = GameObject::Create("BallSensor", bot->transform());
  auto* sensor = sensorObject->AddComponent<Sense>();
  // On the default 18 by 10 field the diagonal is about 20.6, so a radius of 30 reaches the ball
  // from any corner.
  sensor->checkRadius = 30;
  sensor->CheckLayers = 1 << kBallLayer;
  bot->BallSensor = sensor;
  game->AiPlayer[0] = bot->gameObject();

  // Blue's keeper, between the ball and Blue's goal line. It is no field player (no "Player"
  // tag), lies on the layer the bot's ray passes through, and keeps out of the goal's trigger,
  // which its trigger rule would retag.
  const MapEntry* keep = table.Find("Keeper", "BlueKeeper");
  const MapEntry* keepArea = table.Find("BotArea", "BlueKeeperArea");
  // A kinematic body is not shoved aside when the ball strikes it. It is not held back by static
  // walls either, so its range comes from the boundary markers below.
  GameObject* keeperGo = kit::Box2D({.name = "BlueKeeper", .layer = kPlayerLayer,
                                     .position = keep ? Vector2(keep->position.x, keep->position.y) : Vector2(7.6f, 0),
                                     .size = {0.6f, 0.6f}, .body = engine::RigidbodyType2D::Kinematic});
  auto* keeper = keeperGo->AddComponent<AiScript>();
  keeper->IsXField = true;
  keeper->MaxMovementSpeed = 3;
  GameObject* keeperSensor = GameObject::Create("BallSensor", keeperGo->transform());
  auto* keeperSense = keeperSensor->AddComponent<Sense>();
  keeperSense->checkRadius = 30;
  keeperSense->CheckLayers = 1 << kBallLayer;
  // This field takes the sensor's game object, whereas the bot's BallSensor takes the component.
  keeper->CheckTarget = keeperSensor;
  Vector3 klo = keepArea ? keepArea->Vec3("min") : Vector3(6, -1.8f, 0);
  Vector3 khi = keepArea ? keepArea->Vec3("max") : Vector3(7.8f, 1.8f, 0);
  GameObject* keeperArea = GameObject::Create("KeeperBoundary");
  kit::Marker("Up", {0, khi.y, 0}, keeperArea->transform());
  kit::Marker("Down", {0, klo.y, 0}, keeperArea->transform());
  kit::Marker("Left", {klo.x, 0, 0}, keeperArea->transform());
  kit::Marker("Right", {khi.x, 0, 0}, keeperArea->transform());
  keeper->PlayerBoundaryHolder = keeperArea->transform();
  // The second area is the whole right half, worked out from the map size: 18 by 10 gives x from 0
  // to 9 and y from -5 to 5. The first is only the small box in front of the goal.
  GameObject* blueHalf = GameObject::Create("BlueHalf");
  kit::Marker("Up", {0, size.y / 2, 0}, blueHalf->transform());
  kit::Marker("Down", {0, -size.y / 2, 0}, blueHalf->transform());
  kit::Marker("Left", {0, 0, 0}, blueHalf->transform());
  kit::Marker("Right", {size.x / 2, 0, 0}, blueHalf->transform());
  keeper->PuckBoundaryHolder = blueHalf->transform();

  party_match::Panel(canvas, game, camera, "02 : 00");
  game->RedGoalsText.push_back(canvas.AddText("Canvas/RedGoals", "0", 40, RectDef::Centered({-200, 290}, {80, 60})));
  game->BlueGoalsText.push_back(canvas.AddText("Canvas/BlueGoals", "0", 40, RectDef::Centered({200, 290}, {80, 60})));
  // Index 0 is Red and index 1 is Blue, and both banners share the centre of the canvas, hidden
  // from the start.
  for (size_t team = 0; team < 2; ++team) {
    GameObject* celebration = canvas.Element(team == 0 ? "Canvas/RedScored" : "Canvas/BlueScored",
                                             RectDef::Centered({0, 0}, {400, 120}));
    celebration->SetActive(false);
    game->GoalAnimation[team] = celebration;
  }
}

}  // namespace content
