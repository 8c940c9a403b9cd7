/*
 * Gives arena objects their visible shapes and colours, judged by layer, components and name.
 * AddArenaLooks hands one rule, Look, to the kit, and the hook set when the scenes are registered
 * dresses authored roots with the kit's rules. Look tries its cases in a fixed order, and the
 * first that fits claims the object by returning true. The names, layers and shader it tests are
 * set where the templates are built, so both places have to change together.
 */
#include "content/arena/ArenaLooks.h"

#include <string>

#include "arena/core/ArenaTypes.h"
#include "arena/core/ItemScript.h"
#include "arena/core/NameTables.h"
#include "arena/core/ProjectileScript.h"
#include "content/kit/Looks.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Vector3;
using kit::Dresser;
using kit::Kind;
using Layer = Dunmarsh::PhysicsLayer;

struct EnemyLook {
  const char* name;
  Color colour;
  float height, radius;
};

// Each kind of zombie in its own shade and build, so that a crowd reads at a glance.
constexpr EnemyLook kEnemies[] = {
    {"Zombie", Color(0.42f, 0.62f, 0.28f), 1.9f, 0.40f}, {"Nurse", Color(0.85f, 0.85f, 0.80f), 1.8f, 0.36f},
    {"Tank", Color(0.45f, 0.32f, 0.25f), 2.6f, 0.62f},   {"Hunter", Color(0.30f, 0.30f, 0.38f), 1.8f, 0.38f},
    {"Boomer", Color(0.62f, 0.66f, 0.30f), 2.1f, 0.60f}, {"Swat", Color(0.15f, 0.18f, 0.25f), 1.9f, 0.42f},
};

// Matches by prefix, so "Tank_Elite" takes the Tank row and needs none of its own. No name in the
// table begins with another, so row order does not matter yet. The result is null when no row
// fits, and callers need a fallback for it.
const EnemyLook* EnemyOf(const std::string& name) {
  for (const EnemyLook& e : kEnemies)
    if (name.rfind(e.name, 0) == 0) return &e;
  return nullptr;
}

Color ItemColour(Dunmarsh::ItemType type) {
  switch (type) {
    case Dunmarsh::ItemType::Hp: return Color(0.90f, 0.15f, 0.15f);
    case Dunmarsh::ItemType::Power: return Color(0.25f, 0.55f, 1.00f);
    case Dunmarsh::ItemType::Gold: return Color(1.00f, 0.82f, 0.15f);
    default: return Color(0.75f, 0.75f, 0.70f);
  }
}

// The arena's templates give their models a plain material each, made for that model alone
// (its "_TintColor" is what the game fades); the model's colour goes on it.
void ShowTinted(Dresser& d, GameObject* go, PrimitiveType type, const Vector3& size, const Vector3& center,
                const Color& colour) {
  d.Show(go, type, size, center, d.Material(colour));
  auto* renderer = go->GetComponent<engine::MeshRenderer>();
  // The shader name marks a material that Look in the templates made for one object. Any other
  // shared material is left alone, since writing to it would recolour every renderer that uses it.
  if (renderer && renderer->sharedMaterial() && renderer->sharedMaterial()->shader == "iPhone/SolidTexture")
    renderer->sharedMaterial()->color = colour;
}

bool Look(GameObject& go, Dresser& d, bool& skipChildren) {
  const std::string& name = go.name;
  // The player: a figure whose body is the suit the game tints and fades.
  if (go.layer == Layer::PLAYER && go.GetComponent<engine::CharacterController>()) {
    engine::Transform* suit = go.transform()->Find("Avatar_Suit");
    d.Figure(&go, d.PaletteColour(Kind::Player), 1.8f, 0.38f, {}, suit ? suit->gameObject() : nullptr);
    // The width 0.76 is twice the figure's radius of 0.38, and height 1.4 centred at 0.7 runs from
    // the ground to 1.4.
    if (suit) ShowTinted(d, suit->gameObject(), PrimitiveType::Capsule, {0.76f, 1.4f, 0}, {0, 0.7f, 0}, d.PaletteColour(Kind::Player));
    if (engine::Transform* cap = go.transform()->Find("Avatar_Cap"))
      ShowTinted(d, cap->gameObject(), PrimitiveType::Cylinder, {0.42f, 0.12f, 0}, {0, 1.86f, 0}, d.PaletteColour(Kind::Accent));
    return true;
  }
  // Both components are asked for because the Tank and the Hunter carry a controller and the other
  // kinds a capsule.
  if (go.layer == Layer::ENEMY && (go.GetComponent<engine::CharacterController>() || go.GetComponent<engine::CapsuleCollider>())) {
    const EnemyLook* e = EnemyOf(name);
    d.Figure(&go, e ? e->colour : d.PaletteColour(Kind::Enemy), e ? e->height : 1.9f, e ? e->radius : 0.4f);
    return true;
  }
  if (go.GetComponent<ProjectileScript>()) {
    auto* sphere = go.GetComponent<engine::SphereCollider>();
    const float r = sphere ? sphere->radius : 0.25f;
    const Color colour = name == "NurseSalivaProjectile" ? Color(0.55f, 0.85f, 0.25f) : d.PaletteColour(Kind::Projectile);
    // The size follows the trigger: radius 0.25 gives 0.3, and the Laser's 0.5 gives 0.6.
    ShowTinted(d, &go, PrimitiveType::Sphere, Vector3::one() * (r * 1.2f), {}, colour);
    skipChildren = true;
    return true;
  }
  if (auto* item = go.GetComponent<ItemScript>()) {
    ShowTinted(d, &go, PrimitiveType::Cube, {0.6f, 0.6f, 0.6f}, {0, 0.4f, 0}, ItemColour(item->itemType));
    return true;
  }
  if (go.layer == Layer::PLAYER_WEAPON && name == "Bone01") {
    ShowTinted(d, &go, PrimitiveType::Cube, {0.12f, 0.16f, 0.8f}, {0, 0, 0.3f}, d.PaletteColour(Kind::Accent));
    return true;
  }
  if (name == "gun_fire_new") {
    ShowTinted(d, &go, PrimitiveType::Sphere, {0.25f, 0.25f, 0.25f}, {}, Color(1.0f, 0.85f, 0.3f));
    return true;
  }
  if (go.layer == Layer::DEADBODY && name.rfind("Limb", 0) == 0) {
    const EnemyLook* e = go.transform()->parent() ? EnemyOf(go.transform()->parent()->gameObject()->name) : nullptr;
    ShowTinted(d, &go, PrimitiveType::Cube, {0.25f, 0.45f, 0.25f}, {}, e ? e->colour : d.PaletteColour(Kind::Enemy));
    return true;
  }
  // Claiming these without showing anything keeps the box case below from drawing them as solid
  // blocks.
  if (go.layer == Layer::TRANSPARENT_WALL || go.layer == Layer::SKY) return true;  // unseen blockers
  // The trigger test matters for the Saw, whose box is only its cutting reach and must not appear
  // as a block.
  if (auto* box = go.GetComponent<engine::BoxCollider>(); box && !box->isTrigger && !kit::HasLook(go)) {
    Kind kind = go.layer == Layer::FLOOR                                 ? Kind::Ground
                : go.layer == Layer::WALL || go.layer == Layer::TANK_WALL ? Kind::Wall
                : go.layer == Layer::WOODBOX                              ? Kind::Prop
                                                                         : d.KindOf(go, box->size);
    d.Show(&go, PrimitiveType::Cube, box->size, box->center, d.Material(kind));
    return true;
  }
  return false;
}

}  // namespace

// The same rule serves both games, as scenes before the arena's first one, such as Splash, count
// as Shell. Each call adds the rule again, so the caller clears the rules first.
void AddArenaLooks() {
  kit::AddLookRule(kit::Game::Arena, Look);
  kit::AddLookRule(kit::Game::Shell, Look);
}

}  // namespace content
