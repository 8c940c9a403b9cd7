/*
 * Builds the sea battle match: the collision rules, the controller on the camera, the finish area
 * and ship path from the map table, the ship and ball templates, and then the cannons with their
 * canvas parts. Four seats get a human cannon, and seats 1 to 3 also get a bot cannon on the same
 * spot. Cannons and joysticks start inactive and are handed to the controller through its seat
 * arrays. Where the table lacks a spawner or cannon entry, numbers in the code stand in.
 */
#include "content/party/SeaBattleScene.h"

#include <array>
#include <string>

#include "content/kit/Kit.h"
#include "content/party/MatchCanvas.h"
#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Text.h"
#include "party/hub/DestroyByTime.h"
#include "party/hub/GameObjectSens.h"
#include "party/hub/PartyRules.h"
#include "party/tank_race_sport/sea_battle/CannonBallScript.h"
#include "party/tank_race_sport/sea_battle/SeaBattleController.h"
#include "party/tank_race_sport/sea_battle/SeaBattlePlayer.h"
#include "party/tank_race_sport/sea_battle/SharkScript.h"
#include "party/tank_race_sport/sea_battle/ShipSpawner.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using kit::MapEntry;
using kit::RectDef;
using party_match::Clip;

// Ships and balls on layers of their own: a ball meets ships only (never another ball, which
// would count as a ship of its own colour), ships pass through each other and meet the
// finish area on the default layer. The cannons have no collider, so their rays start free.
constexpr int kShipLayer = 18;
constexpr int kBallLayer = 19;

constexpr const auto& kColours = PartyRules::kColourNames;

// The third argument switches a pair off when it is true. The ship and ball pair is written twice,
// once from each side (layer 18 in the first call, layer 19 in the second), so both conditions
// must agree or the later write would undo the earlier one. Ship against layer 0 stays on for the
// finish area, while ball against layer 0 goes off.
void Layers() {
  engine::LayerMask::SetLayerName(kShipLayer, "Ship");
  engine::LayerMask::SetLayerName(kBallLayer, "CannonBall");
  for (int layer = 0; layer < 32; ++layer) {
    engine::Physics2D::IgnoreLayerCollision(kBallLayer, layer, layer != kShipLayer);
    engine::Physics2D::IgnoreLayerCollision(kShipLayer, layer, layer != 0 && layer != kBallLayer);
  }
}

// The label is a child and the lifetime sits on the root, so the timer belongs to the whole object
// and not just to its text.
GameObject* PointText() {
  return engine::Runtime::Current().BuildTemplate([] {
    GameObject* go = GameObject::Create("PointText");
    GameObject::Create("Label", go->transform())->AddComponent<engine::Text>()->fontSize = 30;
    go->AddComponent<DestroyByTime>()->LifeTime = 1;
  });
}

// The effects and the text are made before the ball's own template, because the lambda copies
// their pointers at the moment it is written.
GameObject* BallTemplate() {
  GameObject* splash = party_match::Effect("Splash", "Splash");
  GameObject* explosion = party_match::Effect("BigExplosion", "BigExplosion");
  GameObject* ruin = party_match::Effect("ShipRuin", "ShipRuin");
  GameObject* text = PointText();
  return engine::Runtime::Current().BuildTemplate([=] {
    GameObject* go = GameObject::Create("CannonBall");
    go->layer = kBallLayer;
    go->AddComponent<engine::CircleCollider2D>()->radius = 0.2f;
    auto* body = go->AddComponent<engine::Rigidbody2D>();
    body->gravityScale = 0;
    // With gravity off nothing else slows the ball in open water, so drag is what ends its flight.
    body->drag = 1.2f;
    auto* ball = go->AddComponent<CannonBallScript>();
    ball->ForcePower = 12;
    ball->Splash = splash;
    ball->BigExplosion = explosion;
    ball->ShipRuin = ruin;
    ball->FloatingText = text;
  });
}

// The name carries the ship's colour: Cannon fills BolletName with "Ship" plus its seat's colour,
// the same pattern as the names passed in here. Change both together.
GameObject* ShipTemplate(const std::string& name) {
  return engine::Runtime::Current().BuildTemplate([name] {
    GameObject* go = kit::Box2D({.name = name, .tag = "Ship", .layer = kShipLayer, .size = {1.2f, 0.5f},
                                 .body = engine::RigidbodyType2D::Dynamic});
    auto* body = go->GetComponent<engine::Rigidbody2D>();
    body->gravityScale = 0;
    body->drag = 3;
    // An off-centre hit by a ball would otherwise set the ship spinning.
    body->SetFreezeRotation(true);
    go->AddComponent<SharkScript>()->IsShip = true;
  });
}

// Makes either kind of cannon for a zero-based seat. All cannons share the one ball template, and
// the result comes back inactive.
SeaBattlePlayer* Cannon(const std::string& name, bool bot, size_t seat, const Vector3& at, GameObject* ball) {
  GameObject* go = GameObject::Create(name);
  go->tag = "Player";
  go->transform()->SetPosition({at.x, at.y, 0});
  // The human's cannon aims along its up axis (its muzzle turned a quarter), the bot's along
  // its right; both start aiming out to sea.
  go->transform()->SetRotation(engine::Quaternion::Euler(0, 0, bot ? 90.0f : 0.0f));
  go->AddComponent<engine::AudioSource>()->playOnAwake = false;
  auto* anim = go->AddComponent<engine::Animation>();
  for (const char* clip : {"SeaBattlePlayerAnimation", "SeaBattlePlayerShootAnim", "SeaBattleAiPlayerAnimation",
                           "SeaBattleAiPlayerShootAnim"})
    anim->AddClip(party_match::AnimClip(clip, 0.3f), {});
  auto* cannon = go->AddComponent<SeaBattlePlayer>();
  cannon->IsAIPlayer = bot;
  cannon->CannonBall = ball;
  cannon->BolletName = std::string("Ship") + kColours[seat];
  // Seen in the cannon's own frame, the two muzzles differ, yet they start alike. The human's is
  // 0.6 up with a quarter turn on an unturned cannon. The bot's is 0.6 to the right, unturned, on
  // a cannon turned by 90 degrees. Both end up 0.6 above the cannon, facing up.
  Vector3 muzzle = bot ? Vector3(0.6f, 0, 0) : Vector3(0, 0.6f, 0);
  cannon->Balltransform =
      kit::Marker("Muzzle", muzzle, go->transform(), "Untagged", Vector3(0, 0, bot ? 0.0f : 90.0f))->transform();
  cannon->FakeBall = GameObject::Create("FakeBall", go->transform());
  // Even indices lie left and odd ones right; the first two are the upper pair. Index 0 gives
  // (-0.3, 0.3) and index 3 gives (0.3, -0.2).
  for (int i = 0; i < 4; ++i)
    cannon->LineTransforms[static_cast<size_t>(i)] =
        kit::Marker("RopePoint" + std::to_string(i + 1),
                    Vector3(i % 2 == 0 ? -0.3f : 0.3f, i < 2 ? 0.3f : -0.2f, 0), go->transform())->transform();
  cannon->LeftLine = GameObject::Create("LeftRope", go->transform())->AddComponent<engine::LineRenderer>();
  cannon->RightLine = GameObject::Create("RightRope", go->transform())->AddComponent<engine::LineRenderer>();
  // Axis names count from one, so seat 0 reads "Horizontal1" and "Vertical1".
  cannon->HorizontalAxys = "Horizontal" + std::to_string(seat + 1);
  cannon->VertivcalAxys = "Vertical" + std::to_string(seat + 1);
  cannon->RopeSound = Clip("RopeSound", 0.3f);
  cannon->ShootSound1 = Clip("ShootSound1", 0.3f);
  cannon->ShootSound2 = Clip("ShootSound2", 0.3f);
  cannon->ReloadSound = Clip("ReloadSound", 0.3f);
  if (bot) {
    auto* sensor = go->AddComponent<GameObjectSens>();
    sensor->checkRadius = 9;
    // The mask has only the ship bit set, so balls in flight are not picked as targets.
    sensor->CheckLayers = 1 << kShipLayer;
    cannon->CheckTarget = sensor;
  }
  // The human and the bot of a seat share one position, so neither may be left switched on here.
  go->SetActive(false);
  return cannon;
}

}  // namespace

// The controller has to exist before the seats are built, since each seat writes into its arrays.
// The ball template comes before the cannons that store it.
void BuildSeaBattle() {
  Layers();
  GameObject* camera = party_match::Camera();
  auto* game = camera->AddComponent<SeaBattleController>();
  party_match::Services();

  kit::MapTable table = kit::MapTable::Load("party/maps/SeaBattle");
  kit::MapBuilder builder;
  // Handlers must be registered before Build runs. The area is a trigger so that ships sail into
  // it and are not stopped by it.
  builder.On("finish", [](const MapEntry& e, engine::Transform* p) {
    kit::Box2DDef def = kit::ToBox2DDef(e, p);
    def.tag = "Finish";
    def.trigger = true;
    return kit::Box2D(def);
  });
  builder.Build(table);

  GameObject* path = GameObject::Create("Path");
  // The spawner is given only the parent, so the nodes reach it as children, created in the order
  // the table returns them.
  for (const MapEntry* node : table.All("Node")) kit::Marker(node->name, node->position, path->transform());
  // A missing entry and an entry without the timing fields end with the same values: 1, 1.2 and 2.
  const MapEntry* at = table.Find("Spawner", "ShipSpawner");
  GameObject* spawnerObject = kit::Marker("ShipSpawner", at ? at->position : Vector3(-11, 1, 0));
  auto* spawner = spawnerObject->AddComponent<ShipSpawner>();
  spawner->Path = path->transform();
  spawner->startWait = at ? at->FloatOr("start", 1) : 1;
  spawner->MinValue = at ? at->FloatOr("min", 1.2f) : 1.2f;
  spawner->MaxValue = at ? at->FloatOr("max", 2) : 2;
  spawner->ShipRed = ShipTemplate("ShipRed");
  spawner->ShipBlue = ShipTemplate("ShipBlue");
  spawner->ShipGreen = ShipTemplate("ShipGreen");
  spawner->ShipYellow = ShipTemplate("ShipYellow");

  GameObject* ball = BallTemplate();
  kit::CanvasBuilder canvas("Canvas");
  for (size_t seat = 0; seat < 4; ++seat) {
    const std::string name = PartyRules::kPlayerNames[seat];
    const MapEntry* e = table.Find("Cannon", name);
    // Without a table entry the seats spread evenly along the bottom, at x = -6, -2, 2 and 6.
    Vector3 place = e ? e->position : Vector3(-6.0f + 4 * static_cast<float>(seat), -4, 0);
    game->Player[seat] = Cannon(name, false, seat, place, ball)->gameObject();
    // Bots are stored one slot lower than their seat: seat 1 goes to AiPlayer[0] and seat 3 to
    // AiPlayer[2]. Seat 0 has no bot.
    if (seat > 0) game->AiPlayer[seat - 1] = Cannon(name, true, seat, place, ball)->gameObject();
    // The joystick and the score of a seat share a column, at x = -360, -120, 120 or 360, with the
    // stick below and the score above.
    GameObject* stick = canvas.Element(std::string("Canvas/Joystick") + std::to_string(seat + 1),
                                       RectDef::Centered({-360.0f + 240 * static_cast<float>(seat), -240}, {160, 160}));
    stick->SetActive(false);
    game->JoystickObject[seat] = stick;
    game->ColorText[seat] = canvas.AddText(std::string("Canvas/Score") + kColours[seat], "0", 32,
                                           RectDef::Centered({-360.0f + 240 * static_cast<float>(seat), 240}, {120, 50}));
  }
  party_match::Panel(canvas, game, camera, "01 : 00");
}

}  // namespace content
