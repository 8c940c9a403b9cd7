/*
 * Builds the sumo match: a round ring, a square of water walls around it, ice obstacles from the
 * map table and four wrestlers, each with one button in a corner of the canvas. The ring and the
 * water depend on the layer rules set first, which let wrestlers cross the water's edge while rays
 * still see it. Wrestlers are built inactive and given to the controller by seat, and the buttons
 * reach them by method name.
 */
#include "content/party/SumoScene.h"

#include <array>
#include <string>

#include "content/kit/Kit.h"
#include "content/party/MatchCanvas.h"
#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/EventTrigger.h"
#include "party/hub/DestroyByTime.h"
#include "party/hub/PartyRules.h"
#include "party/tank_race_sport/sumo/SumoGameController.h"
#include "party/tank_race_sport/sumo/SumoPlayer.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using kit::MapEntry;
using kit::RectDef;
using party_match::Clip;

// The ring lies on "Ignore Raycast", so the bots' rays look across it; the water's edge lies
// on a layer of its own that the rays see and the players pass through.
constexpr int kIgnoreRaycastLayer = 2;
constexpr int kSumoLayer = 16;
constexpr int kWaterLayer = 17;

// A wrestler meets every layer but the water, and so also the other wrestlers; the water meets
// nothing but its own layer. The pair of the two is switched off from both sides, so a change to
// one condition needs the same change in the other.
void Layers() {
  engine::LayerMask::SetLayerName(kSumoLayer, "Sumo");
  engine::LayerMask::SetLayerName(kWaterLayer, "Water");
  for (int layer = 0; layer < 32; ++layer) {
    engine::Physics2D::IgnoreLayerCollision(kSumoLayer, layer, layer == kWaterLayer);
    engine::Physics2D::IgnoreLayerCollision(kWaterLayer, layer, layer != kWaterLayer);
  }
}

// The turn is in degrees around z. The height in the given position is dropped, so all wrestlers
// lie in the plane z = 0.
SumoPlayer* Wrestler(const std::string& name, const Vector3& at, float turn, GameObject* splash) {
  GameObject* go = GameObject::Create(name);
  go->tag = "Player";
  go->layer = kSumoLayer;
  go->transform()->SetPosition({at.x, at.y, 0});
  go->transform()->SetRotation(engine::Quaternion::Euler(0, 0, turn));
  go->AddComponent<engine::CircleCollider2D>()->radius = 0.45f;
  auto* body = go->AddComponent<engine::Rigidbody2D>();
  body->gravityScale = 0;
  body->drag = 2;
  // Rotation is not frozen, so a push can turn a wrestler, and this damping lets the turn die out.
  body->angularDrag = 3;
  go->AddComponent<engine::AudioSource>()->playOnAwake = false;
  auto* anim = go->AddComponent<engine::Animation>();
  anim->AddClip(party_match::AnimClip("PlayerStopAnimation", 1), {});
  anim->AddClip(party_match::AnimClip("PlayerMoveAnimation", 0.5f), {});
  auto* player = go->AddComponent<SumoPlayer>();
  player->Movespeed = 6;
  player->WaterSplash = splash;
  player->Ball1 = Clip("Ball1", 0.2f);
  player->Ball2 = Clip("Ball2", 0.2f);
  player->Step1 = Clip("Step1", 0.1f);
  player->Step2 = Clip("Step2", 0.1f);
  go->SetActive(false);
  return player;
}

}  // namespace

// Layers are named and paired before any collider is made, and the splash effect is ready before
// the wrestlers that store it.
void BuildSumo() {
  Layers();
  GameObject* camera = party_match::Camera();
  auto* game = camera->AddComponent<SumoGameController>();
  party_match::Services();

  kit::MapTable table = kit::MapTable::Load("party/maps/Sumo");
  GameObject* ring = GameObject::Create("Ring");
  ring->tag = "Ground";
  ring->layer = kIgnoreRaycastLayer;
  auto* edge = ring->AddComponent<engine::CircleCollider2D>();
  edge->radius = table.root().FloatOr("ring", 4);
  // As a trigger the ring lets wrestlers move over it and out across its edge; a solid circle
  // would push them out at once.
  edge->isTrigger = true;
  // With the fallback sizes the walls stand about 7 from the centre and the ring ends at 4, which
  // leaves some 3 units between them.
  Vector3 water = table.root().Vec3Or("water", Vector3(14, 14, 0));
  kit::Walls2D({water.x, water.y}, 1, {.name = "Water", .layer = kWaterLayer});

  // One source for the whole scene, shared by the four wrestlers through IceSource.
  GameObject* iceSounds = GameObject::Create("IceSounds");
  auto* iceSource = iceSounds->AddComponent<engine::AudioSource>();
  iceSource->playOnAwake = false;
  kit::MapBuilder builder;
  builder.On("ice", [](const MapEntry& e, engine::Transform* p) {
    kit::Box2DDef def = kit::ToBox2DDef(e, p);
    // The tag is set after the table's values are read, so it replaces whatever tag the entry had.
    def.tag = "Hazard";
    return kit::Box2D(def);
  });
  builder.Build(table);

  GameObject* splash = party_match::Effect("WaterSplash", "WaterSplash");
  kit::CanvasBuilder canvas("Canvas");
  static constexpr const auto& kColours = PartyRules::kColourNames;
  static constexpr std::array<Vector2, 4> kCorners = {Vector2(-400, -240), Vector2(400, 240), Vector2(400, -240),
                                                      Vector2(-400, 240)};
  for (size_t seat = 0; seat < 4; ++seat) {
    const std::string name = PartyRules::kPlayerNames[seat];
    const MapEntry* e = table.Find("Seat", name);
    // A seat missing from the table still gets its wrestler, at the origin and unturned.
    SumoPlayer* player = Wrestler(name, e ? e->position : Vector3(), e ? e->rotation.z : 0, splash);
    player->IceSource = iceSource;
    game->Player[seat] = player->gameObject();
    std::string path = std::string("Canvas/Buttons/") + kColours[seat];
    canvas.AddImage(path, nullptr, RectDef::Centered(kCorners[seat], {140, 140}));
    // Uses the path the image was just added under, so that the trigger sits on the visible
    // button.
    auto* trigger = canvas.Element(path)->AddComponent<engine::EventTrigger>();
    // The handlers are looked up by text. Renaming PressButton or ButtonUp in the player script
    // breaks the button without a compile error.
    trigger->AddPersistent(engine::EventTriggerType::PointerDown, player->gameObject(), "PressButton");
    trigger->AddPersistent(engine::EventTriggerType::PointerUp, player->gameObject(), "ButtonUp");
  }
  party_match::Panel(canvas, game, camera, nullptr);
}

}  // namespace content
