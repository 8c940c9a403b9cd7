#include "content/survival/SurvivalLooks.h"

#include <string>

#include "content/kit/Looks.h"
#include "survival/world/FPSController.h"
#include "survival/world/HitMark.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Vector3;
using kit::Dresser;
using kit::Kind;

// A wolf on four legs, its head ahead along +z.
void Quadruped(GameObject* root, Dresser& d, const Color& fur) {
  engine::Transform* t = root->transform();
  auto coat = d.Material(fur);
  d.Part(t, "Body", PrimitiveType::Capsule, {0.45f, 1.1f, 0}, {0, 0.55f, 0}, coat, {90, 0, 0});
  d.Part(t, "Head", PrimitiveType::Sphere, {0.36f, 0.36f, 0.36f}, {0, 0.75f, 0.62f}, coat);
  d.Part(t, "Nose", PrimitiveType::Cube, {0.12f, 0.12f, 0.22f}, {0, 0.72f, 0.84f}, d.Material(Kind::Accent));
  for (float x : {-0.14f, 0.14f})
    for (float z : {-0.35f, 0.35f})
      d.Part(t, "Leg", PrimitiveType::Cylinder, {0.1f, 0.4f, 0}, {x, 0.2f, z}, coat);
}

bool Look(GameObject& go, Dresser& d, bool& skipChildren) {
  // A character's hit boxes only stand in for the body drawn for it.
  if (go.GetComponent<HitMark>() && go.transform()->parent()) {
    const std::string& owner = go.transform()->parent()->gameObject()->tag;
    if (owner == "Player" || owner == "Enemy") return true;
  }
  if (go.tag == "Enemy" && go.name.rfind("Zombie", 0) == 0) {
    d.Figure(&go, d.PaletteColour(Kind::Enemy), 1.8f, 0.3f);
    return true;
  }
  if (go.tag == "Enemy" && go.name.rfind("Wolf", 0) == 0) {
    Quadruped(&go, d, d.PaletteColour(Kind::Animal));
    return true;
  }
  // The character seen from its own eyes: a body below the camera, no head in its way.
  if (go.tag == "Player" && go.GetComponent<FPSController>()) {
    d.Part(go.transform(), "Body", PrimitiveType::Capsule, {0.6f, 1.4f, 0}, {0, 0.7f, 0}, d.Material(Kind::Player));
    skipChildren = false;
    return true;
  }
  return false;
}

}  // namespace

void AddSurvivalLooks() { kit::AddLookRule(kit::Game::Survival, Look); }

}  // namespace content
