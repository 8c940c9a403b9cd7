/*
 * Builds the tank maps for three modes: last standing, deathmatch and capture the flag. Each
 * builder sets the layers, puts its own controller on the camera, loads the arena from the map
 * table, makes the shell templates and lets SeatTanks place human and bot tanks. The mode travels
 * down into tanks and shells as flags, and in capture the flag the tank's name decides its side.
 * Tanks are built inactive, and the controllers receive them in arrays whose order matters.
 */
#include "content/party/TankScenes.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "content/kit/Kit.h"
#include "content/party/MatchCanvas.h"
#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "party/hub/PartyRules.h"
#include "party/tank_race_sport/deathmatch/TankDeathmatchController.h"
#include "party/tank_race_sport/flag/FlagGameController.h"
#include "party/tank_race_sport/last_standing/PlaneScript.h"
#include "party/tank_race_sport/last_standing/TankGameController.h"
#include "party/tank_race_sport/tanks/BooletScript.h"
#include "party/tank_race_sport/tanks/TankAI.h"
#include "party/tank_race_sport/tanks/TankScript.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using kit::MapEntry;
using kit::RectDef;
using party_match::Clip;

// Tanks on their own layer; shells, bonus boxes, flags and bases on "Effector", which the bots'
// rays pass through and which never meets itself (shells fly over boxes and flags). The supply
// plane and its drop zones fly on "Sky", which meets nothing else.
constexpr int kTankLayer = 24;
constexpr int kEffectorLayer = 25;
constexpr int kSkyLayer = 28;

// Standing is the plain case: it sets neither the deathmatch nor the capture flag on tanks and
// shells.
enum class Mode { Standing, Deathmatch, Flag };

// The two-argument calls only switch pairs off; pairs not named here keep their setting. Sky is
// skipped in the loop so that it still meets itself, which lets the plane touch the drop zones.
void Layers() {
  engine::LayerMask::SetLayerName(kTankLayer, "Tank");
  engine::LayerMask::SetLayerName(kEffectorLayer, "Effector");
  engine::LayerMask::SetLayerName(kSkyLayer, "Sky");
  engine::Physics2D::IgnoreLayerCollision(kEffectorLayer, kEffectorLayer);
  for (int layer = 0; layer < 32; ++layer)
    if (layer != kSkyLayer) engine::Physics2D::IgnoreLayerCollision(kSkyLayer, layer);
}

Vector2 Flat(const Vector3& v) { return {v.x, v.y}; }

GameObject* Wall(const MapEntry& e, engine::Transform* parent) {
  kit::Box2DDef def = kit::ToBox2DDef(e, parent);
  return kit::Box2D(def);
}

// The shell of one side: `target` is the tag it hits in capture the flag.
GameObject* ShellTemplate(Mode mode, const std::string& target) {
  GameObject* explosion = party_match::Effect("Explosion", "SmallExplosion");
  GameObject* big = party_match::Effect("BigExplosion", "BigExplosion");
  return engine::Runtime::Current().BuildTemplate([=] {
    // A trigger reports what it touches without pushing it, so a shell does not shove the tank it
    // hits.
    GameObject* go = kit::Box2D({.name = "Shell", .layer = kEffectorLayer, .size = {0.2f, 0.2f}, .trigger = true,
                                 .body = engine::RigidbodyType2D::Dynamic});
    auto* body = go->GetComponent<engine::Rigidbody2D>();
    body->gravityScale = 0;
    body->mass = 0.1f;
    auto* shell = go->AddComponent<BooletScript>();
    shell->ForcePower = 1.0f;
    shell->ExplosionPrefab = explosion;
    shell->BigExplosion = big;
    shell->IsDeathMatch = mode == Mode::Deathmatch;
    shell->IsCaptureFlag = mode == Mode::Flag;
    shell->MyTag = target;
  });
}

// What a tank's name says about its team in capture the flag.
struct Side {
  bool red = false;
  std::string shellTarget;  // capture the flag: the enemy team's tag
};

// Any name outside the three red ones counts as blue. "PlayerViolet" gives red = false and the
// target "PlayerRed". The target is a team tag and not a single tank, so it stands for Orange and
// Yellow as well.
Side SideOf(const std::string& name) {
  bool red = name == "PlayerRed" || name == "PlayerOrange" || name == "PlayerYellow";
  return {red, red ? "PlayerBlue" : "PlayerRed"};
}

// Makes one tank of either kind. A bot gets TankAI and a human TankScript, and from there both are
// set up through their shared base, so a new field needs to be filled only once. The wreck, star
// and shell come from the caller.
TankBody* Tank(const std::string& name, bool bot, const Vector3& pos, float rot, Mode mode, GameObject* shellPrefab,
               GameObject* wreck, GameObject* star) {
  GameObject* go = kit::Box2D({.name = name, .tag = "Player", .layer = kTankLayer, .position = Flat(pos),
                               .size = {0.8f, 0.6f}, .rotation = rot, .body = engine::RigidbodyType2D::Dynamic});
  auto* body = go->GetComponent<engine::Rigidbody2D>();
  body->gravityScale = 0;
  // Strong damping makes the hull stop soon after it is no longer driven, as there is no ground
  // friction in this plane.
  body->drag = 8;
  body->SetFreezeRotation(true);
  go->AddComponent<engine::AudioSource>()->playOnAwake = false;
  auto* anim = go->AddComponent<engine::Animation>();
  for (const char* clip : {"New Animation", "TankShoot", "TankShootLaser"})
    anim->AddClip(party_match::AnimClip(clip, 0.3f), {});
  // The looping source sits on a child, apart from the hull's own source, so that loop affects
  // this one alone.
  GameObject* engineSound = GameObject::Create("Engine", go->transform());
  auto* fire = engineSound->AddComponent<engine::AudioSource>();
  fire->playOnAwake = false;
  fire->loop = true;

  TankBody* tank = nullptr;
  if (bot) {
    auto* ai = go->AddComponent<TankAI>();
    // The rays start just ahead of the hull, so the bot never sees its own body.
    ai->frontSensorPos = Vector3(0.55f, 0, 0);
    // Despite its name the field receives the enemy team's tag, the same one the tank's shells are
    // given.
    if (mode == Mode::Flag) ai->MyTag = SideOf(name).shellTarget;
    tank = ai;
  } else {
    tank = go->AddComponent<TankScript>();
  }
  tank->FireSource = fire;
  tank->TankSound = Clip("TankEngine", 2);
  tank->ShotFiring = Clip("ShotFiring", 0.3f);
  tank->LaserShootSound = Clip("LaserShoot", 0.3f);
  tank->LaserBonusSound = Clip("LaserBonus", 0.5f);
  tank->ShieldOnSound = Clip("ShieldOn", 0.5f);
  tank->ShieldOffSound = Clip("ShieldOff", 0.5f);
  tank->ToySound = Clip("ToySound", 0.5f);
  tank->powerUp = Clip("PowerUp", 0.5f);
  tank->Deathmatch = mode == Mode::Deathmatch;
  tank->IsCaptureFlag = mode == Mode::Flag;
  // Example: "PlayerYellow" is red, so it looks for "BlueFlag", its base is "RedBase" and its team
  // tag is "PlayerRed". The object itself is still tagged "Player" at this point.
  if (mode == Mode::Flag) {
    Side side = SideOf(name);
    tank->isRed = side.red;
    tank->FlagTag = side.red ? "BlueFlag" : "RedFlag";
    tank->MyBaseTag = side.red ? "RedBase" : "BlueBase";
    tank->StartTag = side.red ? "PlayerRed" : "PlayerBlue";
  }
  // Both weapons start from the same shell template.
  tank->BulletPrefab = shellPrefab;
  tank->LaserPrefab = shellPrefab;
  tank->TankBodyPrefab = wreck;
  tank->BigExplosion = party_match::Effect("BigExplosion", "BigExplosion");
  tank->StarEffect = star;
  // The hull is 0.8 long, so its front is at 0.4. A shell 0.2 long centred at 0.55 begins at 0.45,
  // just clear of the tank that fires it.
  tank->BulletTransform = kit::Marker("Muzzle", {0.55f, 0, 0}, go->transform())->transform();
  // The two laser points sit 0.2 to either side of the middle, within the hull's half width of
  // 0.3.
  tank->LaserTransform[0] = kit::Marker("Laser1", {0.55f, 0.2f, 0}, go->transform())->transform();
  tank->LaserTransform[1] = kit::Marker("Laser2", {0.55f, -0.2f, 0}, go->transform())->transform();
  // Index 0 is the normal head and starts visible; index 1 is the laser head and starts hidden.
  tank->TankHead[0] = GameObject::Create("Head", go->transform());
  GameObject* laserHead = GameObject::Create("LaserHead", go->transform());
  laserHead->SetActive(false);
  tank->TankHead[1] = laserHead;
  GameObject* shield = GameObject::Create("Shield", go->transform());
  shield->SetActive(false);
  tank->Shield = shield;
  GameObject* flag = GameObject::Create("Flag", go->transform());
  flag->SetActive(false);
  tank->Flag = flag;
  tank->Trails.emplace_back(GameObject::Create("Trail", go->transform()));
  // Empty children, one for each slot of Bullet. The shells that fly come from the shell template
  // instead.
  for (size_t i = 0; i < TankBody::kShells; ++i)
    tank->Bullet[i] = GameObject::Create("Shell" + std::to_string(i + 1), go->transform());
  // Switched off last. A human and a bot of the same name take the same table entry and would
  // otherwise overlap.
  go->SetActive(false);
  return tank;
}

// The one control of a human tank: press fires and drives, release spins again.
void TankButton(kit::CanvasBuilder& canvas, int seat, GameObject* tank) {
  static constexpr const auto& kColours = PartyRules::kColourNames;
  static constexpr std::array<Vector2, 4> kCorners = {Vector2(-400, -240), Vector2(400, 240), Vector2(400, -240),
                                                      Vector2(-400, 240)};
  // The seat also picks the corner: seat 0 is at the bottom left and seat 1 diagonally opposite at
  // the top right, so two players sit apart.
  std::string path = std::string("Canvas/Buttons/") + kColours[static_cast<size_t>(seat)];
  canvas.AddImage(path, nullptr, RectDef::Centered(kCorners[static_cast<size_t>(seat)], {140, 140}));
  auto* trigger = canvas.Element(path)->AddComponent<engine::EventTrigger>();
  // One press calls two methods, registered in this order. All three links go by method name, so a
  // rename in the tank script breaks them without a compile error.
  trigger->AddPersistent(engine::EventTriggerType::PointerDown, tank, "PlayerButton");
  trigger->AddPersistent(engine::EventTriggerType::PointerDown, tank, "PressButton");
  trigger->AddPersistent(engine::EventTriggerType::PointerUp, tank, "ButtonUp");
}

// The entries in the tank list are pointers handed out by the table, so the table is kept beside
// them for as long as they are used.
struct Arena {
  kit::MapTable table;
  std::vector<const MapEntry*> tanks;  // "Tank" entries by name
  std::vector<kit::BuiltObject> built;
  // Returns the first entry with this name, or null. Callers must handle null, and they do so in
  // different ways: SeatTanks skips a human but still builds a bot.
  const MapEntry* TankEntry(const std::string& name) const {
    for (const MapEntry* e : tanks)
      if (e->name == name) return e;
    return nullptr;
  }
};

// The walls and obstacles of a map table, and its outer walls from the map's size.
Arena BuildArena(const std::string& scene) {
  Arena arena{kit::MapTable::Load("party/maps/" + scene), {}, {}};
  Vector3 size = arena.table.root().Vec3Or("size", Vector3(18, 10, 0));
  kit::Walls2D({size.x, size.y}, 1, {.name = "Wall"});
  kit::MapBuilder builder;
  // The handlers have to be in place before Build. Zones and effectors get their layer and trigger
  // after the table's values are read, so the table cannot override them.
  builder.On("wall", Wall)
      .On("zone",
          [](const MapEntry& e, engine::Transform* p) {
            kit::Box2DDef def = kit::ToBox2DDef(e, p);
            def.layer = kSkyLayer;
            def.trigger = true;
            return kit::Box2D(def);
          })
      .On("effector", [](const MapEntry& e, engine::Transform* p) {
        kit::Box2DDef def = kit::ToBox2DDef(e, p);
        def.layer = kEffectorLayer;
        def.trigger = true;
        return kit::Box2D(def);
      });
  // The built objects are kept because capture the flag searches them for its flag stands by tag.
  // Tanks are only listed here and are made later by SeatTanks.
  arena.built = builder.Build(arena.table);
  arena.tanks = arena.table.All("Tank");
  return arena;
}

float Turn(const MapEntry& e) { return e.rotation.z; }

// The humans (Player[0..3]) and then the bots, so the tag search finds them in seat order.
template <class Game>
void SeatTanks(Game* game, const Arena& arena, Mode mode, kit::CanvasBuilder& canvas,
               const std::vector<std::string>& humans, const std::vector<std::string>& bots,
               const std::function<GameObject*(const std::string&)>& shellOf, std::vector<GameObject*>& botObjects) {
  // The wreck and the star are made once and shared by every tank of the match.
  GameObject* wreck = engine::Runtime::Current().BuildTemplate([] { GameObject::Create("TankBody"); });
  GameObject* star = party_match::Effect("StarEffect", "StarSound");
  for (size_t seat = 0; seat < humans.size(); ++seat) {
    const MapEntry* e = arena.TankEntry(humans[seat]);
    // A human without a map entry gets no tank and no button, and its Player slot is left alone.
    // The other seats keep their own index.
    if (!e) continue;
    TankBody* tank = Tank(humans[seat], false, e->position, Turn(*e), mode, shellOf(humans[seat]), wreck, star);
    game->Player[seat] = tank->gameObject();
    TankButton(canvas, static_cast<int>(seat), tank->gameObject());
  }
  for (const std::string& name : bots) {
    const MapEntry* e = arena.TankEntry(name);
    // A bot without a map entry is placed at the origin and not skipped, so the list keeps one
    // object per name and its positions still line up with the controller's bot slots.
    Vector3 at = e ? e->position : Vector3();
    TankBody* tank = Tank(name, true, at, e ? Turn(*e) : 0, mode, shellOf(name), wreck, star);
    botObjects.push_back(tank->gameObject());
  }
}

// The position in this list is the seat number, used for the Player slots, button colours and
// deathmatch spawn points alike.
const std::vector<std::string> kSeatNames = {"PlayerRed", "PlayerBlue", "PlayerGreen", "PlayerYellow"};

}  // namespace

// Last standing. On top of the common arena it prepares the supply plane: its template, the box it
// carries and the places it starts from.
void BuildTankMap(const std::string& scene) {
  Layers();
  GameObject* camera = party_match::Camera();
  auto* game = camera->AddComponent<TankGameController>();
  party_match::Services();
  Arena arena = BuildArena(scene);
  kit::CanvasBuilder canvas("Canvas");
  party_match::Panel(canvas, game, camera, nullptr);
  GameObject* shell = ShellTemplate(Mode::Standing, "");
  std::vector<GameObject*> bots;
  SeatTanks(game, arena, Mode::Standing, canvas, kSeatNames, {"PlayerBlue", "PlayerGreen", "PlayerYellow"},
            [shell](const std::string&) { return shell; }, bots);
  // Bot k belongs to seat k + 1: Blue goes to slot 0, Green to 1 and Yellow to 2. Red has no bot.
  for (size_t k = 0; k < bots.size() && k < 3; ++k) game->AiPlayer[k] = bots[k];

  // The box template must exist before the plane's template, which stores a pointer to it. On the
  // effector layer the box is ignored by shells but can still be touched by tanks.
  GameObject* box = engine::Runtime::Current().BuildTemplate([] {
    kit::Box2D({.name = "BonusBox", .tag = "Box", .layer = kEffectorLayer, .size = {0.6f, 0.6f}, .trigger = true});
  });
  game->PlanePrefab = engine::Runtime::Current().BuildTemplate([box] {
    GameObject* go = kit::Box2D({.name = "Plane", .layer = kSkyLayer, .size = {1.2f, 0.8f}, .trigger = true,
                                 .body = engine::RigidbodyType2D::Dynamic});
    go->GetComponent<engine::Rigidbody2D>()->gravityScale = 0;
    auto* plane = go->AddComponent<PlaneScript>();
    plane->ForcePower = 4;
    plane->BoxPrefab = box;
    // The drop point lies 1.5 below the plane's centre in its own frame, outside its 0.8 high
    // collider.
    plane->SpawnTransform = kit::Marker("Drop", {0, -1.5f, 0}, go->transform())->transform();
  });
  // At most two starts are used. With fewer in the table, the remaining slots are not set here.
  std::vector<const MapEntry*> starts = arena.table.All("PlaneStart");
  for (size_t i = 0; i < starts.size() && i < 2; ++i)
    game->PlaneStartPos[i] = kit::Marker("PlaneStart" + std::to_string(i + 1), starts[i]->position, nullptr, "Untagged",
                                         starts[i]->rotation)->transform();
}

// Deathmatch. Each seat also needs a score text, a spawn marker and a light, made before the
// tanks.
void BuildTankDeathmatch(const std::string& scene) {
  Layers();
  GameObject* camera = party_match::Camera();
  auto* game = camera->AddComponent<TankDeathmatchController>();
  party_match::Services();
  Arena arena = BuildArena(scene);
  kit::CanvasBuilder canvas("Canvas");
  party_match::Panel(canvas, game, camera, "02 : 00");
  static constexpr const auto& kColours = PartyRules::kColourNames;
  for (size_t seat = 0; seat < 4; ++seat) {
    game->ColorText[seat] = canvas.AddText(std::string("Canvas/Score") + kColours[seat], "0", 32,
                                           RectDef::Centered({-360.0f + 240 * seat, 240}, {120, 50}));
    const MapEntry* e = arena.TankEntry(kSeatNames[seat]);
    Vector3 at = e ? e->position : Vector3();
    // The marker is an object of its own, so the spawn place stays put while the tank drives away.
    // Without a map entry it lies at the origin.
    game->SpawnTransform[seat] = kit::Marker(std::string("Spawn") + kColours[seat], at)->transform();
    GameObject* light = GameObject::Create("SpawnLight" + std::to_string(seat + 1));
    light->SetActive(false);
    game->LightAnimation[seat] = light;
  }
  GameObject* shell = ShellTemplate(Mode::Deathmatch, "");
  std::vector<GameObject*> bots;
  SeatTanks(game, arena, Mode::Deathmatch, canvas, kSeatNames, {"PlayerBlue", "PlayerGreen", "PlayerYellow"},
            [shell](const std::string&) { return shell; }, bots);
  for (size_t k = 0; k < bots.size() && k < 3; ++k) game->AiPlayer[k] = bots[k];
}

// Capture the flag, with two teams of three: four seats open to humans and five bots. Each team
// has its own shell template, as the shell stores the tag it hits.
void BuildTankFlag(const std::string& scene) {
  Layers();
  GameObject* camera = party_match::Camera();
  auto* game = camera->AddComponent<FlagGameController>();
  party_match::Services();
  Arena arena = BuildArena(scene);
  kit::CanvasBuilder canvas("Canvas");
  party_match::Panel(canvas, game, camera, nullptr);

  // Stands and bases come from the table ("effector" objects tagged RedFlag, BlueFlag,
  // RedBase, BlueBase); the controller switches the stands.
  for (const kit::BuiltObject& b : arena.built) {
    if (b.object->CompareTag("RedFlag")) game->Flag[0] = b.object;
    if (b.object->CompareTag("BlueFlag")) game->Flag[1] = b.object;
  }

  static constexpr std::array<const char*, 6> kDoors = {"PlayerRed",  "PlayerOrange", "PlayerYellow",
                                                        "PlayerBlue", "PlayerViolet", "PlayerGreen"};
  // The first three doors are red and the last three blue. The spawn point is the door itself, so
  // both share one position; a tank missing from the table puts its door at the origin.
  for (size_t d = 0; d < kDoors.size(); ++d) {
    const MapEntry* e = arena.TankEntry(kDoors[d]);
    Vector3 at = e ? e->position : Vector3();
    GameObject* door = kit::Marker("Door" + std::to_string(d + 1), at);
    auto* anim = door->AddComponent<engine::Animation>();
    anim->AddClip(party_match::AnimClip("DoorsSpawnAnimation", 1), {});
    game->Anim[d] = anim;
    game->SpawnTransform[d] = door->transform();
    GameObject* light = GameObject::Create("DoorLight" + std::to_string(d + 1));
    light->SetActive(false);
    game->LightAnimation[d] = light;
  }
  // Named after the side that fires: the red shell looks for "PlayerBlue" and the blue one for
  // "PlayerRed". SeatTanks picks between them through SideOf.
  GameObject* redShell = ShellTemplate(Mode::Flag, "PlayerBlue");
  GameObject* blueShell = ShellTemplate(Mode::Flag, "PlayerRed");
  std::vector<GameObject*> bots;
  SeatTanks(game, arena, Mode::Flag, canvas, kSeatNames,
            {"PlayerOrange", "PlayerYellow", "PlayerBlue", "PlayerViolet", "PlayerGreen"},
            [=](const std::string& name) { return SideOf(name).red ? redShell : blueShell; }, bots);
  // The bots follow the door order without Red, so bot k goes with door index k + 1: Orange is bot
  // 0 and door 1, Green is bot 4 and door 5.
  for (size_t k = 0; k < bots.size() && k < game->AIPlayer.size(); ++k) game->AIPlayer[k] = bots[k];
}

}  // namespace content
