/*
 * Authors the scenes of seven arena games from map tables that hold positions, sizes and seat
 * numbers. The build functions share one order: layer names first, then the map, a camera with the
 * game's controller, the arena with its templates and players, and the match panel last. The
 * controller is the meeting point: players, templates, spawn points and canvas objects are written
 * into its fields. Seats 0 to 3 index most of those arrays; where bots are separate objects they
 * sit one slot lower, as seat 0 has none. Layers tie the parts together, since bot sensors find
 * their targets by layer mask.
 */
#include "content/party/ArenaGameScenes.h"

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/kit/Kit.h"
#include "content/party/MatchCanvas.h"
#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "party/arena_games/bomb/BombGameController.h"
#include "party/arena_games/bomb/BombPlayer.h"
#include "party/arena_games/box/BoxGameController.h"
#include "party/arena_games/box/Boxplayer.h"
#include "party/arena_games/box/HandReach.h"
#include "party/arena_games/bumper/BallPlayerscript.h"
#include "party/arena_games/bumper/BumperCarGameController.h"
#include "party/arena_games/bumper/MetalBallScript.h"
#include "party/arena_games/carry/CarryBases.h"
#include "party/arena_games/carry/CarryGames.h"
#include "party/arena_games/carry/ChikkenPlayer.h"
#include "party/arena_games/carry/HitController.h"
#include "party/arena_games/carry/MoneySpawner.h"
#include "party/arena_games/carry/RoadTraffic.h"
#include "party/arena_games/ghost/Flee.h"
#include "party/arena_games/ghost/GhostAiPlayer.h"
#include "party/arena_games/ghost/GhostGameController.h"
#include "party/arena_games/ghost/SteeringBasics.h"
#include "party/arena_games/paint/BoxLifeTime.h"
#include "party/arena_games/paint/ColorGameController.h"
#include "party/arena_games/paint/ColorPlayer.h"
#include "party/arena_games/paint/RocketScript.h"
#include "party/hub/DestroyByTime.h"
#include "party/hub/HazardGroupScript.h"
#include "party/hub/PartyRules.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using kit::MapEntry;
using kit::RectDef;

// Layers of the arena games. A bot's sensor and rays never search the layer its own colliders
// (and what it carries) are on.
constexpr int kIgnoreRaycastLayer = 2;
constexpr int kPlayerLayer = 8;
constexpr int kItemLayer = 9;   // loose items the bots look for
constexpr int kCarLayer = 10;
constexpr int kBaseLayer = 11;
constexpr int kBallLayer = 12;   // a ball just launched
constexpr int kArenaLayer = 13;  // walls the ball sensors pass over
constexpr int kGhostLayer = 14;

// The seat number is the index. Object names, goal tags and button labels below are put together
// from these names.
constexpr const auto& kColours = PartyRules::kColourNames;

using party_match::AnimClip;
using party_match::Clip;
using party_match::WalkerBody;

RectDef At(float x, float y, float w = 160, float h = 60) { return RectDef::Centered({x, y}, {w, h}); }

Vector2 Flat(const Vector3& v) { return {v.x, v.y}; }

// Each build function calls this before it loads its map, because the table turns layer names into
// numbers while it parses. An entry with layer="Arena" needs the name to be known by then.
void NameLayers() {
  engine::LayerMask::SetLayerName(kPlayerLayer, "Player");
  engine::LayerMask::SetLayerName(kItemLayer, "Coin");
  engine::LayerMask::SetLayerName(kCarLayer, "Car");
  engine::LayerMask::SetLayerName(kBaseLayer, "Base");
  engine::LayerMask::SetLayerName(kBallLayer, "Ball");
  engine::LayerMask::SetLayerName(kArenaLayer, "Arena");
  engine::LayerMask::SetLayerName(kGhostLayer, "Ghost");
}

template <class Controller>
Controller* GameCamera() {
  // The controller shares the camera's object. BuildCarry later adds the MoneySpawner to that same
  // object through game->gameObject().
  auto* game = party_match::Camera()->AddComponent<Controller>();
  // The persistent party services, for a scene entered without the menu (later copies go).
  party_match::Services();
  return game;
}

engine::Button* Bound(kit::CanvasBuilder& canvas, std::string_view path, const RectDef& rect, GameObject* target,
                      const char* method, std::string label = {}) {
  engine::Button* button = canvas.AddButton(path, rect, std::move(label));
  // The handler is stored by name, which the compiler cannot check. Both callers pass
  // "PressButton", so renaming that method means changing their strings too.
  button->onClick.AddPersistent(target, method);
  return button;
}

// The clock, the four scores, the start banner, the end panel with its banners and buttons,
// and the music.
void MatchCanvas(kit::CanvasBuilder& canvas, PartyGameController* game, const char* clock, const char* music) {
  party_match::Panel(canvas, game, game->gameObject(), clock, music, true);
}

// An on-screen joystick per seat: its object, switched on for a human seat.
void Joysticks(kit::CanvasBuilder& canvas, PartyGameController* game) {
  for (size_t seat = 0; seat < 4; ++seat) {
    // The sticks stand 240 apart around the middle of the canvas, at x = -360, -120, 120 and 360.
    // The seat buttons of the bumper and box games use the same columns.
    GameObject* stick = canvas.Element(std::string("Canvas/Joystick") + kColours[seat], At(-360.0f + 240 * seat, -250, 140, 140));
    stick->SetActive(false);
    game->JoystickObject[seat] = stick;
  }
}

// A template of a bare sprite with a lifetime of half a second. A caller may still change the
// returned template, as RocketsTemplate does with the lifetime.
GameObject* Effect(const char* name) {
  return engine::Runtime::Current().BuildTemplate([name] {
    GameObject* go = GameObject::Create(name);
    go->AddComponent<engine::SpriteRenderer>();
    go->AddComponent<DestroyByTime>()->LifeTime = 0.5f;
  });
}

// ---- the carry games --------------------------------------------------------------------

struct CarryKit {
  GameObject* carried = nullptr;  // the item on a player's back
  GameObject* hit = nullptr;
  GameObject* spark = nullptr;
};

// Makes one player of a carry game, human or bot, together with its helper objects, and returns it
// switched off. seat indexes the name table and must be 0 to 3, which BuildCarry checks first.
// home is null when the map has no base for the seat.
ChikkenPlayer* CarryWalker(const CarryKit& kit, int seat, const Vector2& at, bool bot, bool bank,
                           engine::Transform* home) {
  std::string name = PartyRules::kPlayerNames[static_cast<size_t>(seat)];
  GameObject* go = WalkerBody(name, kPlayerLayer, at, 4, "PlayerMoveChikkenAnimation");
  GameObject* back = GameObject::Create("Back", go->transform());
  auto* player = go->AddComponent<ChikkenPlayer>();
  player->isBankGame = bank;
  player->MoveSpeed = 3;
  player->IsAIPlayer = bot;
  // Axis names count from 1, so seat 0 reads "Horizontal1" and "Vertical1".
  player->HorizontalAxys = "Horizontal" + std::to_string(seat + 1);
  player->VertivcalAxys = "Vertical" + std::to_string(seat + 1);
  player->Step1 = Clip("Step1", 0.1f);
  player->Step2 = Clip("Step2", 0.1f);
  player->ChickenSound = Clip(bank ? "MoneySound" : "ChickenSound", 0.4f);
  // The template of the item and the empty Back object that marks where it goes. Back is a child,
  // so it follows the player.
  player->ChikkenObject = kit.carried;
  player->ChikkenTransform = back->transform();
  player->Hit = kit.hit;
  player->SparkPrefab = kit.spark;
  player->HomeTransform = home;
  // The default ray layers with bit 8 cleared. Rays with this mask pass the walker's own collider,
  // the other walkers and the carried item, which is on the player layer too.
  player->layerMask = engine::LayerMask(engine::Physics2D::DefaultRaycastLayers & ~(1 << kPlayerLayer));
  if (bot) {
    auto* sensor = go->AddComponent<GameObjectSens>();
    sensor->checkRadius = 30;
    // The mask holds the item layer alone. An item on somebody's back is on the player layer, so a
    // bot's sensor does not report it as loose.
    sensor->CheckLayers = 1 << kItemLayer;
    player->CheckTarget = sensor;
  }
  // The knocked-down figure and its handler live apart, since the player is switched off.
  std::string tag = name + (bot ? "Bot" : "");
  // The human and the bot of one seat share a player name; the "Bot" suffix keeps their helper
  // objects apart.
  GameObject* fallen = GameObject::Create("Fallen" + tag);
  fallen->AddComponent<engine::SpriteRenderer>();
  fallen->SetActive(false);
  GameObject* handlerObject = GameObject::Create("HitController" + tag);
  handlerObject->AddComponent<engine::AudioSource>()->playOnAwake = false;
  auto* handler = handlerObject->AddComponent<HitController>();
  handler->Player = go;
  handler->StickmanPrefab = fallen;
  handler->HitSound = Clip("HitSound", 0.5f);
  handler->CarHitSound = Clip("CarHitSound", 0.6f);
  player->HitControllerObject = handlerObject;
  player->HitController = handler;
  // Switched off only once its fields are filled. The human and the bot of a seat are authored at
  // the same spot, so leaving both on would put one inside the other.
  go->SetActive(false);
  return player;
}

GameObject* CarTemplate(float speed) {
  return engine::Runtime::Current().BuildTemplate([speed] {
    GameObject* car = kit::Box2D({.name = "Car", .tag = "car", .layer = kCarLayer, .size = {0.9f, 1.6f},
                                  .body = engine::RigidbodyType2D::Kinematic});
    car->AddComponent<engine::SpriteRenderer>();
    car->AddComponent<StreetCarScript>()->Speed = speed;
    // The horn listens ahead of the car, on a layer the bots' rays pass through.
    GameObject* horn = kit::Box2D({.name = "Horn", .tag = "car", .layer = kIgnoreRaycastLayer,
                                   .position = {0, 1.5f}, .size = {2.0f, 2.5f}, .trigger = true,
                                   .parent = car->transform()});
    // The horn box is centred 1.5 ahead of the car and is 2.5 long, so it covers 0.25 to 2.75
    // along the car's own y axis. As a child it moves and turns with the car.
    horn->AddComponent<engine::AudioSource>()->playOnAwake = false;
    auto* honk = horn->AddComponent<CarHorn>();
    honk->HornSound = Clip("HornSound", 0.6f);
    honk->HornSound2 = Clip("HornSound2", 0.6f);
    honk->HornSound3 = Clip("HornSound3", 0.6f);
  });
}

// Builds one traffic lane from its map entry: a spawner with its own car templates at the entry's
// position and rotation, and a trigger at the far end. The timing attributes are optional.
void Lane(const MapEntry& e) {
  float speed = e.FloatOr("speed", 3);
  GameObject* spawnerObject = kit::Marker(e.name, e.position, nullptr, "Untagged", e.rotation);
  auto* spawner = spawnerObject->AddComponent<CarSpawner>();
  // Two templates give the lane mixed traffic: a speed of 3 makes cars of 3 and 3.9.
  spawner->Car = {CarTemplate(speed), CarTemplate(speed * 1.3f)};
  spawner->startWait = e.FloatOr("start", 1);
  spawner->MinValue = e.FloatOr("min", 2);
  spawner->MaxValue = e.FloatOr("max", 3);
  spawner->waveWait = e.FloatOr("wave", 1);
  // The lane's end takes the cars off the road.
  GameObject* end = kit::Box2D({.name = e.name + "End", .layer = kIgnoreRaycastLayer,
                                .position = Flat(e.Vec3Or("end", {})), .size = {3, 3}, .trigger = true,
                                .body = engine::RigidbodyType2D::Dynamic});
  auto* body = end->GetComponent<engine::Rigidbody2D>();
  // A dynamic body would fall or be pushed away, so gravity is cut and all movement frozen. The
  // trigger then stays at the map's "end" position, or at the origin if the attribute is absent.
  body->gravityScale = 0;
  body->constraints = engine::RigidbodyConstraints2D::FreezeAll;
  end->AddComponent<CarRemover>();
}

template <class Controller>
void BuildCarry(const char* scene, bool bank) {
  NameLayers();
  // The scene name doubles as the map name, so "BankGame" reads party/maps/BankGame.
  kit::MapTable table = kit::MapTable::Load(std::string("party/maps/") + scene);
  auto* game = GameCamera<Controller>();
  Vector3 field = table.root().Vec3Or("field", {16, 10, 0});
  // The field is the free space inside the walls: the default 16 by 10 puts their inner faces at x
  // = -8 and 8 and at y = -5 and 5.
  kit::Walls2D({field.x, field.y}, 1, {.name = "Wall", .layer = 0});

  // This local does not get in the way of the namespace: before "::" the language looks up
  // namespaces, types and templates but not variables, so kit::Box2D and kit.hit work side by
  // side.
  CarryKit kit;
  kit.hit = Effect("HitEffect");
  kit.spark = Effect("Spark");
  kit.carried = engine::Runtime::Current().BuildTemplate([bank] {
    GameObject* item = kit::Box2D({.name = bank ? "MyMoney" : "MyChikken", .layer = kPlayerLayer,
                                   .size = {0.9f, 0.9f}, .trigger = true});
    item->AddComponent<engine::SpriteRenderer>();
    if (bank) item->AddComponent<MyMoneyScript>();
    else item->AddComponent<MyChikkenScript>();
  });
  GameObject* penChicken = engine::Runtime::Current().BuildTemplate([] {
    GameObject::Create("PenChikken")->AddComponent<engine::SpriteRenderer>();
  });

  // Filled by the base builder below and read when the seats are made, so the bases have to be
  // built first. A seat without a base keeps a null home.
  std::array<engine::Transform*, 4> homes{};
  kit::MapBuilder builder;
  // The lambda refers to homes, penChicken and bank by reference, so the builder must not be used
  // after this function returns. Only entries with kind="base" come here; the kit's own kinds stay
  // available to the map.
  builder.On("base", [&](const MapEntry& e, engine::Transform* parent) {
    int seat = e.Int("seat");
    GameObject* base = kit::Box2D({.name = e.name, .tag = "Finish", .layer = kBaseLayer,
                                   .position = Flat(e.position), .size = Flat(e.size), .parent = parent});
    base->AddComponent<engine::AudioSource>()->playOnAwake = false;
    // Both games share the base object and differ in the script on it: the bank counts money, the
    // chicken game also needs a template for the animals in the pen.
    if (bank) {
      auto* vault = base->AddComponent<AddMoneyCountScript>();
      vault->Count = seat;
      vault->ChikkenSound = Clip("BankSound", 0.5f);
    } else {
      auto* pen = base->AddComponent<ChikkenCreator>();
      pen->Count = seat;
      pen->ChikkenPrefab = penChicken;
      pen->ChikkenTransform = base->transform();
      pen->ChikkenSound = Clip("ChikkenSound", 0.5f);
    }
    // A base with a seat outside 0 to 3 is still made, but is nobody's home.
    if (seat >= 0 && seat < 4) homes[static_cast<size_t>(seat)] = base->transform();
    base->SetActive(false);
    return base;
  });
  for (const kit::BuiltObject& built : builder.Build(table)) {
    // The -1 stands for an entry without a seat, which the range check then turns away.
    // built.entry points into table, so the table has to outlive this loop.
    int seat = built.entry->IntOr("seat", -1);
    if (built.entry->kind == "base" && seat >= 0 && seat < 4) {
      // One row is enough here: it is added with the first base and holds one slot per seat. A map
      // without bases leaves SeatExtras empty.
      if (game->SeatExtras.empty()) game->SeatExtras.emplace_back();
      game->SeatExtras[0][static_cast<size_t>(seat)] = built.object;
    }
  }
  for (const MapEntry* e : table.All("Seat")) {
    // Int() logs a missing seat and returns 0, so such an entry builds seat 0. Numbers outside 0
    // to 3 are skipped before they can index an array.
    int seat = e->Int("seat");
    if (seat < 0 || seat > 3) continue;
    Vector2 at = Flat(e->position);
    game->Player[static_cast<size_t>(seat)] =
        CarryWalker(kit, seat, at, false, bank, homes[static_cast<size_t>(seat)])->gameObject();
    // Seat 0 gets no bot, so the bots move down one slot: seat 1 goes to AiPlayer[0] and seat 3 to
    // AiPlayer[2].
    if (seat > 0)
      game->AiPlayer[static_cast<size_t>(seat - 1)] =
          CarryWalker(kit, seat, at, true, bank, homes[static_cast<size_t>(seat)])->gameObject();
  }
  for (const MapEntry* e : table.All("Lane")) Lane(*e);

  if (bank) {
    // game has a type that depends on Controller, so the template keyword is needed for the
    // compiler to read the angle brackets as template arguments.
    auto* spawner = game->gameObject()->template AddComponent<MoneySpawner>();
    // The money box has the tag and layer of the loose chickens below, so the same walker and the
    // same bot sensor serve both games.
    spawner->MoneyBox = engine::Runtime::Current().BuildTemplate([] {
      GameObject* box = kit::Box2D({.name = "MoneyBox", .tag = "Chikken", .layer = kItemLayer, .size = {0.5f, 0.5f}});
      box->AddComponent<engine::SpriteRenderer>();
    });
    for (const MapEntry* e : table.All("MoneyPoint"))
      spawner->SpawnPoints.emplace_back(kit::Marker(e->name, e->position));
  } else {
    // Chickens are placed in the scene right away, one per entry, whereas money comes from a
    // template and a list of spawn points.
    for (const MapEntry* e : table.All("Chicken")) {
      GameObject* chicken = kit::Box2D({.name = "Chikken", .tag = "Chikken", .layer = kItemLayer,
                                        .position = Flat(e->position), .size = {0.5f, 0.5f}});
      chicken->AddComponent<engine::SpriteRenderer>();
    }
  }

  kit::CanvasBuilder canvas("Canvas");
  Joysticks(canvas, game);
  MatchCanvas(canvas, game, bank ? "01 : 25" : "01 : 00", bank ? "BankMusic" : "ChickenMusic");
}

// ---- paint the floor --------------------------------------------------------------------

struct Paint {
  // PaintWalker hands trail to the walker's MyColor and banked to its BlockColor.
  engine::Color32 trail, banked;
};
// Indexed by seat, so the order has to match the colour names: red, blue, green, yellow.
constexpr std::array<Paint, 4> kPaints = {{{{255, 140, 140, 255}, {200, 30, 30, 255}},
                                           {{140, 170, 255, 255}, {30, 60, 200, 255}},
                                           {{150, 240, 150, 255}, {30, 160, 40, 255}},
                                           {{255, 240, 140, 255}, {210, 180, 20, 255}}}};

// Makes the template of one volley. The effects are built first, since each rocket in the volley
// refers to them.
GameObject* RocketsTemplate() {
  GameObject* stars = Effect("DizzyStars");
  // Replaces the half second set by Effect, so that the stars last as long as the stun.
  stars->GetComponent<DestroyByTime>()->LifeTime = ColorPlayer::kStunTime;
  GameObject* blast = Effect("SmallExplosion");
  return engine::Runtime::Current().BuildTemplate([stars, blast] {
    GameObject* volley = GameObject::Create("Rockets");
    // Four rockets fly off from just outside their firer, one each way.
    const float angles[] = {0, 90, 180, 270};
    for (float angle : angles) {
      // Degrees to radians: 90 becomes about 1.571, which puts that rocket at (0, 0.9) from the
      // volley's centre. The same angle turns the rocket, so its long side points outward.
      float rad = angle * 0.0174532924f;
      GameObject* rocket = kit::Box2D({.name = "Rocket", .layer = kIgnoreRaycastLayer,
                                       .position = {0.9f * std::cos(rad), 0.9f * std::sin(rad)}, .size = {0.4f, 0.2f},
                                       .rotation = angle, .trigger = true, .body = engine::RigidbodyType2D::Kinematic,
                                       .parent = volley->transform()});
      auto* script = rocket->AddComponent<RocketScript>();
      script->DizzyStars = stars;
      script->SmallExplosion = blast;
    }
    volley->AddComponent<DestroyByTime>()->LifeTime = 1;
  });
}

// Makes a human or bot painter for a seat from 0 to 3 and returns it switched off. label, rockets
// and spark are templates that all painters share.
ColorPlayer* PaintWalker(int seat, const Vector2& at, bool bot, GameObject* label, GameObject* rockets, GameObject* spark) {
  std::string name = PartyRules::kPlayerNames[static_cast<size_t>(seat)];
  // Walkers are on the layer their own rays pass through, so a bot's wandering ray meets walls
  // and boxes, never itself.
  GameObject* go = WalkerBody(name, kIgnoreRaycastLayer, at, 4);
  auto* player = go->AddComponent<ColorPlayer>();
  player->i = seat;
  player->MyColor = kPaints[static_cast<size_t>(seat)].trail;
  player->BlockColor = kPaints[static_cast<size_t>(seat)].banked;
  player->BlockName = std::string(kColours[static_cast<size_t>(seat)]) + "Block";
  player->MoveSpeed = 3;
  player->IsAIPlayer = bot;
  player->HorizontalAxys = "Horizontal" + std::to_string(seat + 1);
  player->VertivcalAxys = "Vertical" + std::to_string(seat + 1);
  player->Step1 = Clip("Step1", 0.1f);
  player->Step2 = Clip("Step2", 0.1f);
  player->GetColor = Clip("GetColor", 0.5f);
  player->CountTextPrefab = label;
  player->RocketPrefabPrefab = rockets;
  player->SparkPrefab = spark;
  if (bot) {
    auto* sensor = go->AddComponent<GameObjectSens>();
    sensor->checkRadius = 30;
    // PaintBox puts colour boxes and rocket boxes alike on this layer, so the sensor can report
    // either kind.
    sensor->CheckLayers = 1 << kItemLayer;
    player->CheckTarget = sensor;
  }
  go->SetActive(false);
  return player;
}

// Makes the template of a pick-up box. The two kinds differ in tag, lifetime and the rocket flag;
// their size, layer and star effect are the same.
GameObject* PaintBox(const char* name, const char* tag, float life, GameObject* star, bool rocket) {
  return engine::Runtime::Current().BuildTemplate([=] {
    GameObject* box = kit::Box2D({.name = name, .tag = tag, .layer = kItemLayer, .size = {0.6f, 0.6f}});
    box->AddComponent<engine::SpriteRenderer>();
    auto* lifetime = box->AddComponent<BoxLifeTime>();
    lifetime->LifeTime = life;
    lifetime->StarObject = star;
    lifetime->isRocketBox = rocket;
  });
}

GameObject* PlusLabel() {
  return engine::Runtime::Current().BuildTemplate([] {
    GameObject* root = GameObject::Create("PlusLabel");
    // The builder works on an object that exists already, so the path below starts with that
    // object's name.
    kit::CanvasBuilder label(root);
    label.AddText("PlusLabel/Text", "", 36, At(0, 40, 120, 50));
    root->AddComponent<DestroyByTime>()->LifeTime = 1;
  });
}

// ---- hazard dodging ---------------------------------------------------------------------

BombPlayer* BombWalker(int seat, const Vector2& at, bool bot, GameObject* death) {
  std::string name = PartyRules::kPlayerNames[static_cast<size_t>(seat)];
  GameObject* go = WalkerBody(name, kPlayerLayer, at, 1.5f);
  auto* player = go->AddComponent<BombPlayer>();
  player->MoveSpeed = 3;
  player->IsAIPlayer = bot;
  player->HorizontalAxys = "Horizontal" + std::to_string(seat + 1);
  player->VertivcalAxys = "Vertical" + std::to_string(seat + 1);
  player->Step1 = Clip("Step1", 0.1f);
  player->Step2 = Clip("Step2", 0.1f);
  player->DeathPrefab = death;
  if (bot) {
    // The safe spots of the live group; a walker's own collider is on another layer.
    auto* sensor = go->AddComponent<GameObjectSens>();
    sensor->checkRadius = 30;
    sensor->CheckLayers = 1 << kItemLayer;
    player->CheckTarget = sensor;
  }
  go->SetActive(false);
  return player;
}

GameObject* HazardGroup(const MapEntry& e) {
  // Each hazard's blast takes its size.
  std::vector<GameObject*> blasts;
  // The blast templates are made ahead of the group, in document order, and taken up below with k.
  // Both loops have to pick the same children: for Hazard, Safe, Hazard the first takes blasts[0]
  // and the third blasts[1]. A different test in one loop would pair hazards with the wrong blast
  // or run past the list.
  for (const MapEntry& child : e.children)
    if (child.element == "Hazard")
      blasts.push_back(engine::Runtime::Current().BuildTemplate([size = Flat(child.size)] {
        GameObject* go = kit::Box2D({.name = "Blast", .tag = "Box", .layer = kIgnoreRaycastLayer, .size = size,
                                     .trigger = true});
        go->AddComponent<DestroyByTime>()->LifeTime = 0.4f;
      }));
  return engine::Runtime::Current().BuildTemplate([&e, &blasts] {
    GameObject* group = GameObject::Create(e.name);
    group->AddComponent<engine::AudioSource>()->playOnAwake = false;
    auto* script = group->AddComponent<HazardGroupScript>();
    script->WarningSound = Clip("WarningSound", 1);
    script->ExplosionSound = Clip("ExplosionSound", 1);
    size_t k = 0;
    for (const MapEntry& child : e.children) {
      if (child.element == "Hazard") {
        // Hazards and safe spots are children of the group, so their map positions count from the
        // group's centre and move along with a placed copy.
        GameObject* hazard = kit::Marker("Hazard", child.position, group->transform());
        hazard->AddComponent<engine::SpriteRenderer>();
        auto* anim = hazard->AddComponent<engine::Animation>();
        anim->AddClip(AnimClip("HazardAnimation", 0.4f), {});
        anim->AddClip(AnimClip("HazardLoopAnimation", 0.5f), {});
        // Neither clip starts by itself; something has to play them.
        anim->playAutomatically = false;
        hazard->AddComponent<HazardAnimationScript>()->ExplosionPrefab = blasts[k++];
        script->Hazard.emplace_back(hazard);
      } else if (child.element == "Safe") {
        // This is what the bots look for: BombWalker's sensor searches the item layer. It gets no
        // sprite, so players do not see it.
        kit::Box2D({.name = "Safe", .layer = kItemLayer, .position = Flat(child.position), .size = {0.3f, 0.3f},
                    .trigger = true, .parent = group->transform()});
      }
    }
  });
}

}  // namespace

void BuildBomberGame() {
  NameLayers();
  kit::MapTable table = kit::MapTable::Load("party/maps/BomberGame");
  auto* game = GameCamera<BombGameController>();
  Vector3 field = table.root().Vec3Or("field", {12, 8, 0});
  kit::Walls2D({field.x, field.y}, 1, {.name = "Wall", .layer = 0});
  game->startWait = table.root().FloatOr("start", 1);
  game->waveWait = table.root().FloatOr("wave", 0);
  // An empty position means the origin, so the groups' own coordinates match those of the arena.
  game->SpawnPosition = kit::Marker("HazardSpawn", {})->transform();
  for (const MapEntry* e : table.All("Group")) {
    GameObject* group = HazardGroup(*e);
    // FirstHazard holds a single group. If several entries say first="true", the last one in the
    // map stays there, and the earlier ones are not in Hazards either.
    if (e->BoolOr("first", false)) game->FirstHazard = group;
    else game->Hazards.emplace_back(group);
  }
  GameObject* death = engine::Runtime::Current().BuildTemplate([] {
    GameObject::Create("DeathFigure")->AddComponent<engine::SpriteRenderer>();
  });
  for (const MapEntry* e : table.All("Seat")) {
    // A missing seat is logged and read as 0; numbers outside 0 to 3 are skipped.
    int seat = e->Int("seat");
    if (seat < 0 || seat > 3) continue;
    Vector2 at = Flat(e->position);
    game->Player[static_cast<size_t>(seat)] = BombWalker(seat, at, false, death)->gameObject();
    if (seat > 0) game->AiPlayer[static_cast<size_t>(seat - 1)] = BombWalker(seat, at, true, death)->gameObject();
  }
  kit::CanvasBuilder canvas("Canvas");
  Joysticks(canvas, game);
  MatchCanvas(canvas, game, "", "BomberMusic");
}

void BuildBumpercar() {
  NameLayers();
  kit::MapTable table = kit::MapTable::Load("party/maps/Bumpercar");
  auto* game = GameCamera<BumperCarGameController>();
  // This arena has no frame from Walls2D. Its outline comes from the map's Wall entries, which
  // leave room for the goals.
  for (const MapEntry* e : table.All("Wall"))
    kit::Box2D({.name = "Wall", .layer = kArenaLayer, .position = Flat(e->position), .size = Flat(e->size)});
  // Created before the goals and paddles are read, because both add texts or buttons to it.
  kit::CanvasBuilder canvas("Canvas");
  for (const MapEntry* e : table.All("Goal")) {
    int seat = e->Int("seat");
    if (seat < 0 || seat > 3) continue;
    const char* colour = kColours[static_cast<size_t>(seat)];
    GameObject* goal = kit::Box2D({.name = std::string("Goal") + colour, .tag = std::string(colour) + "Team",
                                   .layer = kIgnoreRaycastLayer, .position = Flat(e->position), .size = Flat(e->size),
                                   .trigger = true});
    // Colliders grows in map order, whereas the arrays below are indexed by seat. The Goal entries
    // should therefore be listed by seat if the two are to agree.
    game->Colliders.emplace_back(goal);
    // The wall that closes the goal, just inside its trigger, and the goal line's marking.
    Vector2 inward = Flat(e->position) * 0.92f;
    // inward is the goal's position drawn 8 percent towards the origin, so a goal at (5, 0) gets
    // its wall at (4.6, 0). This relies on an arena centred on the origin. The wall starts
    // switched off, which leaves the goal open.
    GameObject* wall = kit::Box2D({.name = std::string("Closed") + colour, .layer = kArenaLayer, .position = inward,
                                   .size = Flat(e->size)});
    wall->SetActive(false);
    game->WallLines[static_cast<size_t>(seat)] = wall;
    GameObject* line = kit::Marker(std::string("Line") + colour, Vector3(inward.x, inward.y, 0));
    line->AddComponent<engine::SpriteRenderer>();
    line->SetActive(false);
    constexpr int kLineSlot[] = {0, 1, 3, 2};  // held Red, Blue, Yellow, Green
    // This array alone has a different order: seat 2 goes to slot 3 and seat 3 to slot 2.
    // WallLines and CountText use the plain seat number.
    game->PlayerLines[static_cast<size_t>(kLineSlot[seat])] = line;
    engine::Text* lives = canvas.AddText(std::string("Canvas/Lives") + colour, "5", 32, At(-360.0f + 240 * seat, 240, 120, 50));
    lives->gameObject()->SetActive(false);
    game->CountText[static_cast<size_t>(seat)] = lives;
  }
  for (const MapEntry* e : table.All("Paddle")) {
    int seat = e->Int("seat");
    if (seat < 0 || seat > 3) continue;
    const char* colour = kColours[static_cast<size_t>(seat)];
    GameObject* go = kit::Box2D({.name = PartyRules::kPlayerNames[static_cast<size_t>(seat)], .tag = "Player",
                                 .layer = kPlayerLayer, .position = Flat(e->position), .size = {1.6f, 0.4f},
                                 .rotation = e->rotation.z, .body = engine::RigidbodyType2D::Kinematic});
    auto* body = go->GetComponent<engine::Rigidbody2D>();
    body->gravityScale = 0;
    body->mass = 50;
    body->SetFreezeRotation(true);
    auto* paddle = go->AddComponent<BallPlayerscript>();
    paddle->Speed = 4;
    // A turn below one degree counts as lying along x: rot="0" gives true and rot="90" gives
    // false.
    paddle->IsXPos = std::abs(e->rotation.z) < 1;
    // Both limits are required. A missing one is logged and reads as the origin, which would also
    // distort the bounds made from it below.
    paddle->MinPosition = e->Vec3("min");
    paddle->MaxPosition = e->Vec3("max");
    GameObject* car = GameObject::Create("Car", go->transform());
    car->AddComponent<engine::SpriteRenderer>();
    paddle->CarObject = car;
    GameObject* eye = GameObject::Create("BallSensor", go->transform());
    auto* sense = eye->AddComponent<Sense>();
    sense->checkRadius = 14;
    // Bits 0 and 12, together 4097. Arena walls (layer 13) and paddles (layer 8) stay out of the
    // sensor's results.
    sense->CheckLayers = (1 << 0) | (1 << kBallLayer);
    paddle->CheckTarget = eye;
    // The bot's rectangle: its own line between the limits.
    GameObject* bounds = GameObject::Create(std::string("Bounds") + colour);
    Vector3 lo = paddle->MinPosition, hi = paddle->MaxPosition;
    // The four markers take one coordinate each from the limits, so min must not exceed max on
    // either axis. For min (-3, -4) and max (3, -4), Up and Down are both at y = -4, with Left at
    // -3 and Right at 3. bounds is not a child of the paddle, so it stays put while the paddle
    // moves.
    kit::Marker("Up", {0, hi.y, 0}, bounds->transform());
    kit::Marker("Down", {0, lo.y, 0}, bounds->transform());
    kit::Marker("Left", {lo.x, 0, 0}, bounds->transform());
    kit::Marker("Right", {hi.x, 0, 0}, bounds->transform());
    paddle->PlayerBoundaryHolder = bounds->transform();
    go->SetActive(false);
    game->Player[static_cast<size_t>(seat)] = go;
    // This game has one button per seat in place of a joystick. It is stored in JoystickObject and
    // starts switched off, as the sticks of the other games do.
    engine::Button* press = Bound(canvas, std::string("Canvas/Press") + colour, At(-360.0f + 240 * seat, -250, 160, 100),
                                  go, "PressButton", colour);
    press->gameObject()->SetActive(false);
    game->JoystickObject[static_cast<size_t>(seat)] = press->gameObject();
  }
  // The entry's rotation goes onto the marker, so each spawn point also carries a direction.
  for (const MapEntry* e : table.All("Spawn"))
    game->BallTransform.emplace_back(kit::Marker("BallSpawn", e->position, nullptr, "Untagged", e->rotation)->transform());
  // The ball starts on the ball layer, which the paddles' sensors include. Gravity is off because
  // the game is seen from above.
  game->BallPrefab = engine::Runtime::Current().BuildTemplate([] {
    GameObject* ball = kit::Box2D({.name = "MetalBall", .layer = kBallLayer, .size = {0.4f, 0.4f},
                                   .body = engine::RigidbodyType2D::Dynamic});
    auto* body = ball->GetComponent<engine::Rigidbody2D>();
    body->gravityScale = 0;
    body->SetFreezeRotation(true);
    ball->AddComponent<engine::AudioSource>()->playOnAwake = false;
    auto* script = ball->AddComponent<MetalBallScript>();
    script->Speed = 4;
    script->ReplayTime = 12;
    script->SpawnSound = Clip("BallSpawn", 0.4f);
    script->TriggerSound1 = Clip("GoalSound1", 0.6f);
    script->TriggerSound2 = Clip("GoalSound2", 0.6f);
    script->HitSound1 = Clip("BallHit1", 0.2f);
    script->HitSound2 = Clip("BallHit2", 0.2f);
    script->HitSound3 = Clip("PaddleHit", 0.2f);
  });
  game->ExplosionPrefab = Effect("PaddleExplosion");
  MatchCanvas(canvas, game, "", "BumperMusic");
}

namespace {

// Makes one survivor, switched off. Human and bot share the body but not the scripts: the human is
// driven by axes through ColorPlayer, the bot by the flee and steering components.
GameObject* Survivor(int seat, const Vector2& at, bool bot) {
  std::string name = PartyRules::kPlayerNames[static_cast<size_t>(seat)];
  GameObject* go = WalkerBody(name, kPlayerLayer, at, bot ? 0.5f : 4);
  if (bot) {
    auto* sensor = go->AddComponent<GameObjectSens>();
    sensor->checkRadius = 6;
    // A survivor's sensor searches for ghosts, while a bot ghost's sensor searches the player
    // layer, so each side finds the other and not its own kind.
    sensor->CheckLayers = 1 << kGhostLayer;
    go->AddComponent<Flee>();
    auto* steering = go->AddComponent<SteeringBasics>();
    steering->maxVelocity = 2.6f;  // a little slower than a ghost at full push, so the chase ends
    steering->Step1 = Clip("Step1", 0.1f);
    steering->Step2 = Clip("Step2", 0.1f);
    go->AddComponent<FleeUnit>();
  } else {
    // The painter's script serves here for walking alone. Its colours, label and rocket templates
    // are left unset.
    auto* player = go->AddComponent<ColorPlayer>();
    player->i = seat;
    player->MoveSpeed = 3;
    player->HorizontalAxys = "Horizontal" + std::to_string(seat + 1);
    player->VertivcalAxys = "Vertical" + std::to_string(seat + 1);
    player->Step1 = Clip("Step1", 0.1f);
    player->Step2 = Clip("Step2", 0.1f);
  }
  go->SetActive(false);
  return go;
}

// A ghost: a bot chases the survivors its sensor reports; a human steers with its seat's axes.
void GhostBody(GameObject* go, int seat, bool bot) {
  // Adds all components, so go must not have them yet. Its name and layer are left to the caller,
  // and the layer matters: survivors find ghosts by it.
  auto* body = go->AddComponent<engine::Rigidbody2D>();
  body->gravityScale = 0;
  body->mass = 0.4f;  // light: its push carries it near the survivors' top speed
  body->SetFreezeRotation(true);
  go->AddComponent<engine::BoxCollider2D>()->size = {1.6f, 1.6f};
  go->AddComponent<engine::SpriteRenderer>();
  go->AddComponent<engine::AudioSource>()->playOnAwake = false;
  auto* ghost = go->AddComponent<GhostAiPlayer>();
  ghost->IsAIPlayer = bot;
  ghost->GhostLaugh = Clip("GhostLaugh", 1);
  // A seat of -1 means a ghost that belongs to nobody; its axis names stay as they are.
  if (seat >= 0) {
    ghost->HorizontalAxys = "Horizontal" + std::to_string(seat + 1);
    ghost->VertivcalAxys = "Vertical" + std::to_string(seat + 1);
  }
  if (bot) {
    auto* sensor = go->AddComponent<GameObjectSens>();
    sensor->checkRadius = 30;
    sensor->CheckLayers = 1 << kPlayerLayer;
    ghost->ObstacleLayers = 1 << kArenaLayer;  // the yard's walls and tombs
    ghost->LeadTime = 1;
  }
}

}  // namespace

void BuildGhost() {
  NameLayers();
  kit::MapTable table = kit::MapTable::Load("party/maps/Ghost");
  auto* game = GameCamera<GhostGameController>();
  Vector3 field = table.root().Vec3Or("field", {14, 9, 0});
  // These walls are on the arena layer, not on layer 0 as in the other games, because the bot
  // ghosts take their obstacles from that layer.
  kit::Walls2D({field.x, field.y}, 1, {.name = "Wall", .layer = kArenaLayer});
  // The built-in kinds are enough here. An object that should count as an obstacle for the ghosts
  // needs layer 13 or the name "Arena" in the map.
  kit::MapBuilder().Build(table);
  GameObject* death = engine::Runtime::Current().BuildTemplate([] {
    GameObject::Create("DeathFigure")->AddComponent<engine::SpriteRenderer>();
  });
  // Two templates per seat, one steered by hand and one by the bot, so that a ghost can be made in
  // either form for any colour.
  std::array<GameObject*, 4> humanGhosts{}, botGhosts{};
  for (int seat = 0; seat < 4; ++seat)
    for (bool bot : {false, true}) {
      std::string name = std::string("Ghost") + kColours[static_cast<size_t>(seat)];
      GameObject* t = engine::Runtime::Current().BuildTemplate([&] {
        GameObject* go = GameObject::Create(name);
        go->layer = kGhostLayer;
        GhostBody(go, seat, bot);
      });
      (bot ? botGhosts : humanGhosts)[static_cast<size_t>(seat)] = t;
    }
  // Collects the template ghosts and the scene ghosts in one list, so that the loop further down
  // can give them all the same references.
  std::vector<GhostAiPlayer*> ghosts;
  for (GameObject* t : humanGhosts) ghosts.push_back(t->GetComponent<GhostAiPlayer>());
  for (GameObject* t : botGhosts) ghosts.push_back(t->GetComponent<GhostAiPlayer>());
  for (const MapEntry* e : table.All("Ghost")) {
    GameObject* first = GameObject::Create("Ghost");
    first->layer = kGhostLayer;
    // A world position; the object has no parent.
    first->transform()->SetPosition(e->position);
    // The scene's own ghost has no seat and is run as a bot.
    GhostBody(first, -1, true);
    auto* ghost = first->GetComponent<GhostAiPlayer>();
    ghost->IsSceneGhost = true;
    ghost->CheckTarget = first->GetComponent<GameObjectSens>();
    ghosts.push_back(ghost);
    first->SetActive(false);
    game->GhostObject.emplace_back(first);
  }
  // Waits until all eight templates exist, because each ghost refers to the whole set, the
  // templates' own ghosts included. Filling the fields while the templates are being made would
  // leave the early ones with null entries.
  for (GhostAiPlayer* ghost : ghosts) {
    for (size_t c = 0; c < 4; ++c) {
      ghost->GhostPrefabs[c] = humanGhosts[c];
      ghost->AiGhostPrefabs[c] = botGhosts[c];
    }
    ghost->DeathPrefab = death;
  }
  for (const MapEntry* e : table.All("Seat")) {
    int seat = e->Int("seat");
    if (seat < 0 || seat > 3) continue;
    Vector2 at = Flat(e->position);
    game->Player[static_cast<size_t>(seat)] = Survivor(seat, at, false);
    if (seat > 0) game->AiPlayer[static_cast<size_t>(seat - 1)] = Survivor(seat, at, true);
  }
  kit::CanvasBuilder canvas("Canvas");
  Joysticks(canvas, game);
  MatchCanvas(canvas, game, "", "GhostMusic");
}

void BuildColorDash() {
  NameLayers();
  kit::MapTable table = kit::MapTable::Load("party/maps/ColorDash");
  auto* game = GameCamera<ColorGameController>();
  game->SpawnSound = Clip("SpawnSound", 0.3f);
  Vector3 field = table.root().Vec3Or("field", {16, 10, 0});
  kit::Walls2D({field.x, field.y}, 1, {.name = "Wall", .layer = 0});
  for (const MapEntry* e : table.All("Floor")) {
    Vector3 from = e->Vec3("from");
    // Both counts are required; a missing one is logged and reads as 0, so that floor gets no
    // tiles.
    int cols = e->Int("cols"), rows = e->Int("rows");
    float step = e->FloatOr("step", 1);
    // from is the centre of the first tile, and the grid grows right and up. With from="-7 -4" and
    // step 1, the third tile of the first row is at (-5, -4). Tiles measure 0.9 of the step, which
    // leaves a narrow gap between neighbours.
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < cols; ++c) {
        // Tiles too are off the bots' rays: the one under a bot would hold the ray's origin.
        GameObject* tile = kit::Box2D({.name = "Tile", .tag = "ColorBlock", .layer = kIgnoreRaycastLayer,
                                       .position = {from.x + step * static_cast<float>(c), from.y + step * static_cast<float>(r)},
                                       .size = {step * 0.9f, step * 0.9f}, .trigger = true});
        tile->AddComponent<engine::SpriteRenderer>();
      }
  }
  GameObject* star = Effect("Star");
  GameObject* spark = Effect("Spark");
  // The tags tell the two boxes apart, "Finish" for colour and "Rocket" for rockets, as both are
  // on the item layer.
  game->ColorBox = PaintBox("ColorBox", "Finish", 8, star, false);
  game->RocketBox = PaintBox("RocketBox", "Rocket", 7, star, true);
  for (const MapEntry* e : table.All("BoxPoint")) game->SpawnPosition.emplace_back(kit::Marker(e->name, e->position));
  // Label, rockets and spark are built once and handed to each walker, so the templates are shared
  // by humans and bots.
  GameObject* label = PlusLabel();
  GameObject* rockets = RocketsTemplate();
  for (const MapEntry* e : table.All("Seat")) {
    int seat = e->Int("seat");
    if (seat < 0 || seat > 3) continue;
    Vector2 at = Flat(e->position);
    game->Player[static_cast<size_t>(seat)] = PaintWalker(seat, at, false, label, rockets, spark)->gameObject();
    if (seat > 0)
      game->AiPlayer[static_cast<size_t>(seat - 1)] = PaintWalker(seat, at, true, label, rockets, spark)->gameObject();
  }
  kit::CanvasBuilder canvas("Canvas");
  Joysticks(canvas, game);
  MatchCanvas(canvas, game, "01 : 00", "PaintMusic");
}

// The flag picks the chicken variant of the shared builder: pens and loose chickens in place of
// vaults and money.
void BuildChikkenGame() { BuildCarry<ChickenGameController>("ChikkenGame", false); }

void BuildBankGame() { BuildCarry<BankgameController>("BankGame", true); }

// Builds the game of hands around one button and one mystery box. Each seat gets a single object,
// so unlike the walking games it fills Player but not AiPlayer.
void BuildBoxGame() {
  NameLayers();
  kit::MapTable table = kit::MapTable::Load("party/maps/BoxGame");
  auto* game = GameCamera<BoxGameController>();
  game->CoinSound = Clip("CoinSound", 0.5f);
  game->BombSound = Clip("BombSound", 0.8f);
  // Unlike PlusLabel(), this label gets no DestroyByTime, so the template does not limit its own
  // life.
  game->CountTextPrefab = engine::Runtime::Current().BuildTemplate([] {
    kit::CanvasBuilder label(GameObject::Create("PlusLabel"));
    label.AddText("PlusLabel/Text", "", 36, At(0, 40, 120, 50));
  });

  std::vector<const MapEntry*> boxes = table.All("Box");
  // The first Box entry gives the position and further ones are ignored. Without one the box
  // stands at (0, 2, 0), so the scene can still be built.
  Vector3 boxAt = boxes.empty() ? Vector3(0, 2, 0) : boxes[0]->position;
  GameObject* box = kit::Marker("MysteryBox", boxAt);
  auto* boxAnim = box->AddComponent<engine::Animation>();
  boxAnim->AddClip(AnimClip("MisteryBoxAnimation", 0.8f), {});
  boxAnim->playAutomatically = false;
  game->Anim = boxAnim;
  // The order is the index into game->Img, with the bomb last. Adding a face means changing the
  // loop's count below as well.
  const char* faces[] = {"Coin1", "Coin2", "Coin3", "Coin5", "Bomb"};
  for (size_t f = 0; f < 5; ++f) {
    GameObject* face = GameObject::Create(faces[f], box->transform());
    face->AddComponent<engine::SpriteRenderer>();
    // The first coin is showing at the start; the other faces are there but switched off.
    face->SetActive(f == 0);
    game->Img[f] = face;
  }

  std::vector<const MapEntry*> buttons = table.All("Button");
  Vector3 buttonAt = buttons.empty() ? Vector3() : buttons[0]->position;
  Vector2 buttonSize = buttons.empty() ? Vector2(1, 1) : Flat(buttons[0]->size);
  // The trigger is an object of its own, apart from the picture, so the picture can move without
  // shifting the area that hands touch.
  kit::Box2D({.name = "Button", .tag = "Button", .position = Flat(buttonAt), .size = buttonSize, .trigger = true});
  GameObject* picture = kit::Marker("ButtonPicture", buttonAt);
  picture->AddComponent<engine::SpriteRenderer>();
  GameObject* up = kit::Marker("ButtonUp", buttonAt);
  // The pressed position is 0.1 below the resting one. Both are plain markers that all the hands
  // refer to.
  GameObject* down = kit::Marker("ButtonDown", buttonAt + Vector3(0, -0.1f, 0));

  kit::CanvasBuilder canvas("Canvas");
  for (const MapEntry* e : table.All("Hand")) {
    int seat = e->Int("seat");
    if (seat < 0 || seat > 3) continue;
    std::string name = PartyRules::kPlayerNames[static_cast<size_t>(seat)];
    GameObject* hand = kit::Box2D({.name = name, .tag = "Player", .layer = kPlayerLayer, .position = Flat(e->position),
                                   .size = {0.5f, 0.5f}, .trigger = true, .body = engine::RigidbodyType2D::Dynamic});
    auto* body = hand->GetComponent<engine::Rigidbody2D>();
    // The hand is a dynamic body, so without this it would fall out of place.
    body->gravityScale = 0;
    body->SetFreezeRotation(true);
    hand->AddComponent<engine::AudioSource>()->playOnAwake = false;
    auto* reach = hand->AddComponent<HandReach>();
    reach->Rest = e->position;
    // A hand without its own "reach" goes to the button's position.
    reach->Reach = e->Vec3Or("reach", buttonAt);
    auto* anim = hand->AddComponent<engine::Animation>();
    auto strike = AnimClip("HandAnimation", 0.15f);
    strike->wrapMode = engine::WrapMode::Once;
    // Each event calls its function by name, so "HandOut" and "HandBack" have to match methods on
    // the hand. The second is set to 0.1, which is below the 0.15 passed to AnimClip.
    engine::AnimationEvent out;
    out.functionName = "HandOut";
    strike->AddEvent(out);
    engine::AnimationEvent back;
    back.time = 0.1f;
    back.functionName = "HandBack";
    strike->AddEvent(back);
    anim->AddClip(strike, {});
    anim->playAutomatically = false;
    auto* player = hand->AddComponent<Boxplayer>();
    player->MyCount = seat;
    player->ButtonObject = picture;
    player->Transform1 = up->transform();
    player->Transform2 = down->transform();
    player->KickSound1 = Clip("KickSound1", 0.2f);
    player->KickSound2 = Clip("KickSound2", 0.2f);
    player->ButtonSound1 = Clip("ButtonSound1", 0.2f);
    player->ButtonSound2 = Clip("ButtonSound2", 0.2f);
    player->HurtSound = Clip("HurtSound", 0.6f);
    GameObject* dizzy = GameObject::Create("Dizzy", hand->transform());
    dizzy->AddComponent<engine::SpriteRenderer>();
    dizzy->SetActive(false);
    player->Dizzy = dizzy;
    // One light per seat, all at the box's position and switched off.
    GameObject* light = kit::Marker(std::string("BoxLight") + kColours[static_cast<size_t>(seat)], boxAt);
    light->SetActive(false);
    game->BoxLight[static_cast<size_t>(seat)] = light;
    hand->SetActive(false);
    game->Player[static_cast<size_t>(seat)] = hand;
    // The seat's strike button.
    std::string path = std::string("Canvas/Hand") + kColours[static_cast<size_t>(seat)];
    // The click goes to this seat's hand, so the button can be made only after the hand exists.
    // Like the bumper game's buttons, it takes the joystick's slot.
    engine::Button* press = Bound(canvas, path, At(-360.0f + 240 * seat, -250, 160, 100), hand, "PressButton", kColours[static_cast<size_t>(seat)]);
    press->gameObject()->SetActive(false);
    game->JoystickObject[static_cast<size_t>(seat)] = press->gameObject();
  }
  MatchCanvas(canvas, game, "00 : 40", "BoxMusic");
}

}  // namespace content
