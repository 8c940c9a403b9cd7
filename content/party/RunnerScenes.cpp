/*
 * Builds one runner map from its table: a camera with the game controller, carrying the rear edge
 * and the backgrounds along as its children, then the course, the start barrier and four runners
 * with a button each. Table entries turn into boxes whose tags tell ground, spikes, killers, pads
 * and the finish line apart. The runners share one set of effect templates, start inactive and are
 * handed to the controller in seat order.
 */
#include "content/party/RunnerScenes.h"

#include <array>
#include <string>

#include "content/kit/Kit.h"
#include "content/party/MatchCanvas.h"
#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/EventTrigger.h"
#include "party/hub/DestroyByTime.h"
#include "party/hub/PartyRules.h"
#include "party/tank_race_sport/runner/FreeParallax.h"
#include "party/tank_race_sport/runner/PlayerScript.h"
#include "party/tank_race_sport/runner/RunGameController.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using kit::MapEntry;
using kit::RectDef;
using party_match::Clip;

// The runners lie on "Tank", which the bots' flip rays pass over; the speed pads and the
// finish line lie there too, so that a bot runs onto them instead of flipping away.
constexpr int kTankLayer = 24;

constexpr const auto& kColours = PartyRules::kColourNames;
// Indexed by seat, like kColours and the player names, so the orders have to agree.
const std::array<engine::Color, 4> kTints = {engine::Color(0.9f, 0.2f, 0.2f), engine::Color(0.2f, 0.4f, 0.9f),
                                             engine::Color(0.2f, 0.8f, 0.3f), engine::Color(0.95f, 0.85f, 0.2f)};

// The given tag is only a default: an entry with a tag of its own keeps it, so a table can make a
// single box behave differently.
kit::Box2DDef Def(const MapEntry& e, engine::Transform* parent, const char* tag) {
  kit::Box2DDef def = kit::ToBox2DDef(e, parent);
  if (!e.Has("tag")) def.tag = tag;
  return def;
}

// A template that shows a tinted sprite (or plays a clip) and goes after `life` seconds.
GameObject* Leftover(const char* name, float life, const char* clip) {
  // The lambda copies the clip pointer, not its text, so callers should pass string literals. A
  // null clip leaves out the audio source. Unlike the runners' and pads' sources, this one keeps
  // its default playOnAwake.
  return engine::Runtime::Current().BuildTemplate([=] {
    GameObject* go = GameObject::Create(name);
    go->AddComponent<engine::SpriteRenderer>();
    if (clip) go->AddComponent<engine::AudioSource>()->clip = Clip(clip, 0.5f);
    go->AddComponent<DestroyByTime>()->LifeTime = life;
  });
}

// Creating a Leftovers builds the four templates through the current Runtime, so it belongs inside
// a map build and is made once there, not once for each runner.
struct Leftovers {
  GameObject* stars = Leftover("FinishStars", 1, "FinishSound");
  GameObject* dust = Leftover("Dust", 0.4f, nullptr);
  GameObject* ghost = Leftover("SpeedGhost", 0.25f, nullptr);
  GameObject* death = Leftover("DeathRemains", 2, "DeathSound");
};

// Only x and y of the position are used. The box comes with a dynamic body, which is why the body
// and the collider can be fetched right after.
PlayerScript* Runner(const std::string& name, size_t seat, const Vector3& at, const Leftovers& left) {
  GameObject* go = kit::Box2D({.name = name, .tag = "Player", .layer = kTankLayer, .position = {at.x, at.y},
                               .size = {0.6f, 0.8f}, .body = engine::RigidbodyType2D::Dynamic});
  auto* body = go->GetComponent<engine::Rigidbody2D>();
  body->SetFreezeRotation(true);
  // With friction a runner pressed against the side of a block could hang there instead of sliding
  // down.
  go->GetComponent<engine::BoxCollider2D>()->material.friction = 0;
  go->AddComponent<engine::AudioSource>()->playOnAwake = false;
  auto* anim = go->AddComponent<engine::Animation>();
  anim->AddClip(party_match::AnimClip("StayAnim", 1), {});
  anim->AddClip(party_match::AnimClip("RunAnimation", 0.5f), {});
  GameObject* sprite = GameObject::Create("Sprite", go->transform());
  sprite->AddComponent<engine::SpriteRenderer>()->color = kTints[seat];
  auto* runner = go->AddComponent<PlayerScript>();
  // MySR takes the child object itself, not its SpriteRenderer.
  runner->MySR = sprite;
  runner->Jump1 = Clip("Jump1", 0.3f);
  runner->Jump2 = Clip("Jump2", 0.3f);
  runner->Powerup = Clip("Powerup", 0.5f);
  runner->FinishStarsPrefab = left.stars;
  runner->DustPrefab = left.dust;
  runner->SpeedPrefab = left.ghost;
  runner->DeathPrefab = left.death;
  // Switched off only after the script has its sounds and templates, so the runner is complete
  // when it is activated.
  go->SetActive(false);
  return runner;
}

}  // namespace

void BuildRunMap(const std::string& scene) {
  engine::LayerMask::SetLayerName(kTankLayer, "Tank");
  // Passing false turns collisions within the layer on. Pads and the finish line share it with the
  // runners, so ignoring the pair would also stop their triggers from firing.
  engine::Physics2D::IgnoreLayerCollision(kTankLayer, kTankLayer, false);
  kit::MapTable table = kit::MapTable::Load("party/maps/" + scene);
  const MapEntry& map = table.root();

  GameObject* camera = party_match::Camera();
  auto* game = camera->AddComponent<RunGameController>();
  // The z of -10 holds the camera in front of the course, which lies at z 0.
  game->StartPos = map.Vec3Or("start", Vector3(0, 0, -10));
  game->EndPos = map.Vec3Or("end", Vector3(60, 0, -10));
  game->Movespeed = map.FloatOr("speed", 4.2f);
  camera->transform()->SetPosition(game->StartPos);
  party_match::Services();

  // What falls behind the screen's left edge dies there.
  GameObject* rear = kit::Box2D({.name = "RearEdge", .tag = "Finish", .position = {-9.6f, 0}, .size = {1, 14},
                                 .trigger = true, .body = engine::RigidbodyType2D::Kinematic,
                                 .parent = camera->transform()});
  // Relative to the camera, so the edge travels with it. The local z of 10 cancels the camera's
  // default -10, and the box, 1 wide, spans x -10.1 to -9.1 from the screen's centre.
  rear->transform()->SetLocalPosition({-9.6f, 0, 10});
  for (size_t i = 0; i < game->FP.size(); ++i) {
    GameObject* layer = GameObject::Create(i == 0 ? "BackgroundNear" : "BackgroundFar", camera->transform());
    // Slot 0 lies at local z 20 and the next at 30, which with the default camera is world z 10
    // and 20, behind the course.
    layer->transform()->SetLocalPosition({0, 0, 20.0f + 10 * static_cast<float>(i)});
    layer->AddComponent<engine::SpriteRenderer>();
    game->FP[i] = layer->AddComponent<FreeParallax>();
  }

  kit::MapBuilder builder;
  // Ground and spikes are solid boxes; the three kinds after them are triggers that a runner
  // passes through.
  builder.On("ground", [](const MapEntry& e, engine::Transform* p) { return kit::Box2D(Def(e, p, "Ground")); })
      .On("spike", [](const MapEntry& e, engine::Transform* p) { return kit::Box2D(Def(e, p, "Track1")); })
      .On("killer",
          [](const MapEntry& e, engine::Transform* p) {
            // "Finish" is the deadly tag, shared with the rear edge; the line that ends the race
            // is tagged "FinishLine". Mixing them up would swap death and victory.
            kit::Box2DDef def = Def(e, p, "Finish");
            def.trigger = true;
            return kit::Box2D(def);
          })
      .On("pad",
          [](const MapEntry& e, engine::Transform* p) {
            kit::Box2DDef def = Def(e, p, "SpeedUp");
            def.trigger = true;
            // Set after Def, so it replaces any layer from the table.
            def.layer = kTankLayer;
            GameObject* pad = kit::Box2D(def);
            pad->AddComponent<engine::AudioSource>()->playOnAwake = false;
            return pad;
          })
      .On("finish", [](const MapEntry& e, engine::Transform* p) {
        kit::Box2DDef def = Def(e, p, "FinishLine");
        def.trigger = true;
        def.layer = kTankLayer;
        return kit::Box2D(def);
      });
  builder.Build(table);

  // A table without this entry gets the marker at x -3.
  const MapEntry* barrier = table.Find("Barrier", "StartLaval");
  game->StartLaval = kit::Marker("StartLaval", barrier ? barrier->position : Vector3(-3, 0, 0));

  Leftovers leftovers;
  kit::CanvasBuilder canvas("Canvas");
  for (size_t seat = 0; seat < 4; ++seat) {
    const std::string name = PartyRules::kPlayerNames[seat];
    const MapEntry* e = table.Find("Runner", name);
    // Runners without an entry line up one unit apart at y -2: seat 0 at x -6, seat 3 at x -3.
    PlayerScript* runner = Runner(name, seat, e ? e->position : Vector3(-6.0f + static_cast<float>(seat), -2, 0),
                                  leftovers);
    game->Player[seat] = runner->gameObject();
    // Player is filled by index but Anim by appending, so the two match only while this loop runs
    // in seat order and adds one animation for each runner.
    game->Anim.emplace_back(runner->GetComponent<engine::Animation>());
    // The human's one button, in its own corner of the screen.
    static constexpr std::array<Vector2, 4> kCorners = {Vector2(-400, -240), Vector2(400, 240), Vector2(400, -240),
                                                        Vector2(-400, 240)};
    // Seats 0 and 1 get diagonally opposite corners, unlike the race's sticks, where they share
    // the lower edge. The colour keeps the four paths distinct.
    std::string path = std::string("Canvas/Buttons/") + kColours[seat];
    canvas.AddImage(path, nullptr, RectDef::Centered(kCorners[seat], {140, 140}));
    // The handler is found by its name as text, so renaming PlayerButton in the runner's script
    // means changing it here too. PointerDown makes it react to the press, not the release.
    canvas.Element(path)->AddComponent<engine::EventTrigger>()->AddPersistent(engine::EventTriggerType::PointerDown,
                                                                              runner->gameObject(), "PlayerButton");
  }
  party_match::Panel(canvas, game, camera, nullptr);
}

}  // namespace content
