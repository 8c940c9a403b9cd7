/*
 * Checks that the target sensors find colliders within a radius on chosen layers, sort them
 * nearest first and remember the nearest as Puck. The tests place targets at known distances, run
 * a few frames so the sensors can search, then compare Colliders and Puck with the expected
 * objects. Puck outlasts the search result: it is kept when the range is empty and clears when the
 * object is destroyed.
 */
#include <gtest/gtest.h>

#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"
#include "engine/testing/Sim.h"
#include "party/hub/GameObjectSens.h"
#include "party/hub/GameObjectSens3D.h"
#include "party/hub/Sense.h"

namespace {

constexpr int kTargets = 8;

class SensorTest : public ::testing::Test {
 protected:
  engine::testing::Sim sim;

  // Without gravity the targets stay at the distances the tests rely on. The layer defaults to the
  // searched one, so a decoy has to name another.
  static engine::GameObject* Target2D(const char* name, engine::Vector3 at, int layer = kTargets) {
    auto* go = engine::GameObject::Create(name);
    go->layer = layer;
    go->transform()->SetPosition(at);
    go->AddComponent<engine::Rigidbody2D>()->gravityScale = 0;
    go->AddComponent<engine::CircleCollider2D>()->radius = 0.2f;
    return go;
  }
};

TEST_F(SensorTest, TheNearestTargetOfTheSearchedLayersBecomesPuckAndStaysWhenItLeaves) {
  engine::Ref<GameObjectSens> sensor;
  engine::Ref<Sense> sense;
  engine::Ref<engine::GameObject> near, far;
  sim.Author([&] {
    auto* bot = Target2D("Bot", {0, 0, 0}, 0);  // its own collider is not on the searched layer
    sensor = bot->AddComponent<GameObjectSens>();
    sensor->checkRadius = 5;
    sensor->CheckLayers = 1 << kTargets;
    sense = bot->AddComponent<Sense>();
    sense->checkRadius = 5;
    sense->CheckLayers = 1 << kTargets;
    // Far is created before Near, so creation order cannot pass for sorting by distance.
    far = Target2D("Far", {3, 0, 0});
    near = Target2D("Near", {0, -2, 0});
    Target2D("Outside", {9, 0, 0});
    // The closest object of all, but on layer 9, which the mask leaves out. Outside is on the
    // right layer but 9 units away, beyond the radius of 5.
    Target2D("OtherLayer", {0.5f, 0, 0}, 9);
  });
  EXPECT_FALSE(sensor->Puck);
  sim.Frames(2);
  // An ASSERT, because the next lines index both entries.
  ASSERT_EQ(sensor->Colliders.size(), 2u);
  EXPECT_EQ(sensor->Colliders[0]->gameObject(), near.get());
  EXPECT_EQ(sensor->Colliders[1]->gameObject(), far.get());
  EXPECT_EQ(sensor->Puck.get(), near.get());
  EXPECT_EQ(sense->Puck->gameObject(), near.get());

  // Both targets move beyond the radius of 5, which empties Colliders but must leave Puck alone.
  near->transform()->SetPosition({20, 0, 0});
  far->transform()->SetPosition({30, 0, 0});
  sim.Frames(3);
  EXPECT_TRUE(sensor->Colliders.empty());
  EXPECT_EQ(sensor->Puck.get(), near.get());  // out of range, still the target
  engine::Destroy(near.get());
  sim.Frames(2);
  EXPECT_FALSE(sensor->Puck);
  EXPECT_FALSE(sense->Puck);
}

TEST_F(SensorTest, DistancesIncludeDepth) {
  engine::Ref<GameObjectSens> sensor;
  engine::Ref<engine::GameObject> flat;
  sim.Author([&] {
    sensor = engine::GameObject::Create("Sensor")->AddComponent<GameObjectSens>();
    sensor->checkRadius = 5;
    sensor->CheckLayers = 1 << kTargets;
    // Seen flat, Deep is nearer at 1 against 2. With depth its distance is sqrt(1 + 16), about
    // 4.12, which is still within the radius of 5, so Flat wins by sorting and not because Deep
    // was missed.
    Target2D("Deep", {1, 0, 4});
    flat = Target2D("Flat", {2, 0, 0});
  });
  sim.Frames(2);
  EXPECT_EQ(sensor->Puck.get(), flat.get());
}

TEST_F(SensorTest, TheThreeDimensionalTwinSortsItsSphereNearestFirst) {
  engine::Ref<GameObjectSens3D> sensor;
  engine::Ref<engine::GameObject> near;
  sim.Author([&] {
    sensor = engine::GameObject::Create("Ninja")->AddComponent<GameObjectSens3D>();
    sensor->checkRadius = 4;
    sensor->CheckLayers = 1 << kTargets;
    // B, at distance 3, is created before A, at about 1.41, so the expected order is not the order
    // of creation.
    for (auto [name, at] : {std::pair{"B", engine::Vector3(0, 0, 3)}, std::pair{"A", engine::Vector3(1, 1, 0)}}) {
      auto* go = engine::GameObject::Create(name);
      go->layer = kTargets;
      go->transform()->SetPosition(at);
      go->AddComponent<engine::SphereCollider>()->radius = 0.5f;
      // The name is a const char*, so it is wrapped in a string to compare the text and not the
      // pointers.
      if (std::string(name) == "A") near = go;
    }
  });
  sim.Frames(2);
  ASSERT_EQ(sensor->Colliders.size(), 2u);
  EXPECT_EQ(sensor->Puck.get(), near.get());
}

}  // namespace
