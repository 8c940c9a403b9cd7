#include "content/kit/Looks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/BuildList.h"
#include "content/kit/Shapes.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/assets/Texture.h"
#include "engine/scene/AuthoredHook.h"
#include "engine/scene/Runtime.h"
#include "engine/testing/Sim.h"

namespace {

using engine::GameObject;
using engine::Vector3;
namespace kit = content::kit;

const engine::Material kSpriteLook;

// What draws the object: its mesh renderer's material (kSpriteLook for a sprite with pixels).
const engine::Material* Shown(const GameObject& go) {
  auto* filter = go.GetComponent<engine::MeshFilter>();
  auto* renderer = go.GetComponent<engine::MeshRenderer>();
  if (auto* sprite = go.GetComponent<engine::SpriteRenderer>(); sprite && sprite->sprite && sprite->sprite->texture &&
                                                                 sprite->sprite->texture->isReadable())
    return &kSpriteLook;
  if (!filter || !filter->sharedMesh() || filter->sharedMesh()->triangles().empty() || !renderer) return nullptr;
  return renderer->sharedMaterial().get();
}

// Drawn itself, or through the look's parts added under it.
bool ShownWithParts(const GameObject& go) {
  if (Shown(go)) return true;
  for (const engine::Transform* child : go.transform()->children())
    if (child->gameObject()->name.rfind("Look ", 0) == 0 && Shown(*child->gameObject())) return true;
  return false;
}

bool IsSolid(const GameObject& go) {
  for (const engine::Collider* c : go.GetComponents<engine::Collider>())
    if (!c->isTrigger) return true;
  for (const engine::Collider2D* c : go.GetComponents<engine::Collider2D>())
    if (!c->isTrigger && (c->shape() == engine::Collider2DShape::Box || c->shape() == engine::Collider2DShape::Circle))
      return true;
  return false;
}

// A small authored scene: what is solid is seen in its kind's colour and at its collider's size;
// triggers, markers and bounds are not.
TEST(Looks, SolidShapesAreShownAtTheirSizeAndTriggersMarkersAndBoundsAreNot) {
  engine::testing::Sim sim;
  engine::Runtime::AuthoringScope scope(sim.rt());
  GameObject* ground = kit::Box({.name = "Ground", .size = {40, 1, 40}, .walkable = true});
  GameObject* wall = kit::Box({.name = "Wall", .position = {0, 2, 5}, .size = {10, 4, 1}});
  GameObject* crate = kit::Box({.name = "Crate", .size = {1, 1, 1}});
  GameObject* zone = kit::Box({.name = "Zone", .size = {3, 3, 3}, .trigger = true});
  GameObject* bounds = kit::Box({.name = "MapBounds", .size = {50, 1, 50}});
  GameObject* spawn = kit::Marker("Spawn", {1, 0, 1});
  GameObject* wall2d = kit::Box2D({.name = "Side", .size = {0.5f, 8}});
  kit::Dress(kit::Game::Party, {ground, wall, crate, zone, bounds, spawn, wall2d});

  const struct {
    GameObject* go;
    kit::Kind kind;
  } seen[] = {{ground, kit::Kind::Ground}, {wall, kit::Kind::Wall}, {crate, kit::Kind::Prop}, {wall2d, kit::Kind::Prop}};
  for (const auto& s : seen) {
    const engine::Material* m = Shown(*s.go);
    ASSERT_TRUE(m) << s.go->name;
    EXPECT_EQ(m->color, kit::PaletteColour(kit::Game::Party, s.kind)) << s.go->name;
  }
  EXPECT_EQ(ground->GetComponent<engine::MeshFilter>()->sharedMesh()->bounds.size, Vector3(40, 1, 40));
  for (GameObject* unseen : {zone, bounds, spawn}) EXPECT_FALSE(Shown(*unseen)) << unseen->name;
  // The kit's shapes share their meshes and materials.
  GameObject* crate2 = kit::Box({.name = "Crate", .position = {3, 0, 0}});
  kit::Dresser dresser(kit::Game::Party);
  dresser.Shape(crate2);
  EXPECT_EQ(crate2->GetComponent<engine::MeshFilter>()->sharedMesh(), crate->GetComponent<engine::MeshFilter>()->sharedMesh());
}

// A character shows which way it faces: its nose stands ahead of its head along +z, and its head
// rides on the head bone when the skeleton has one.
TEST(Looks, AFigureFacesItsForwardAndRidesItsHeadBone) {
  engine::testing::Sim sim;
  engine::Runtime::AuthoringScope scope(sim.rt());
  GameObject* hero = GameObject::Create("Hero");
  hero->AddComponent<engine::CharacterController>()->center = Vector3(0, 1, 0);
  GameObject* head = GameObject::Create("Head", hero->transform());
  head->transform()->SetLocalPosition({0, 1.7f, 0});
  kit::Dress(kit::Game::Survival, {hero});
  engine::Transform* face = hero->transform()->Find("Head/Look Head");
  engine::Transform* nose = hero->transform()->Find("Head/Look Nose");
  ASSERT_TRUE(face && nose);
  EXPECT_GT(nose->position().z, face->position().z);
  ASSERT_TRUE(hero->transform()->Find("Look Body"));
  EXPECT_TRUE(Shown(*hero->transform()->Find("Look Body")->gameObject()));
  // Turned round, the nose follows.
  hero->transform()->SetLocalEulerAngles({0, 180, 0});
  EXPECT_LT(nose->position().z, face->position().z);
}

// Every scene of the game, as a run that starts in it builds it: each solid shape it holds is
// drawn with a material, and each scene with solid shapes draws something.
TEST(Looks, EverySceneShowsItsSolidShapes) {
  std::vector<std::string> names;
  {
    engine::testing::Sim sim;
    content::RegisterScenes(sim.rt());
    for (const engine::SceneInfo& s : sim.rt().scenes()) names.push_back(s.name);
  }
  for (const std::string& name : names) {
    engine::testing::Sim sim;
    content::RegisterScenes(sim.rt());
    ASSERT_TRUE(sim.rt().LoadNow(name)) << name;
    int solid = 0, shown = 0;
    for (const auto& owned : sim.rt().objects()) {
      const GameObject* go = owned.get();
      if (!go) continue;
      if (Shown(*go)) ++shown;
      if (!IsSolid(*go)) continue;
      ++solid;
      const bool unseen = go->layer == 16 || go->layer == 17;  // the arena's see-through walls and sky
      if (!unseen && !go->GetComponent<engine::CharacterController>()) {
        EXPECT_TRUE(ShownWithParts(*go)) << name << ": " << go->name;
      }
    }
    if (solid > 0) {
      EXPECT_GT(shown, 0) << name;
    }
  }
  content::ResetProcessState();
}

}  // namespace
