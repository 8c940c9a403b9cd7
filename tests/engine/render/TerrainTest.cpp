/*
 * Checks how the active terrain is picked and how tree positions in its data map to the world. The
 * data object is shared between the test and the Terrain component, so a change through either one
 * is seen by both.
 */
#include "engine/render/Terrain.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/GameObjectCore.h"
#include "engine/testing/Sim.h"

using namespace engine;
using engine::testing::Sim;

namespace {

// Tree positions are fractions of the terrain's size, not world units.
TreeInstance Tree(float x, float z) {
  TreeInstance t;
  t.position = Vector3(x, 0, z);
  return t;
}

TEST(TerrainData, TheActiveTerrainAndItsTreesReadAndReplaced) {
  Sim sim;
  auto data = std::make_shared<TerrainData>();
  data->size = Vector3(200, 100, 400);
  data->treeInstances = {Tree(0.5f, 0.25f), Tree(0.1f, 0.9f), Tree(1, 1)};
  Terrain* hidden = nullptr;
  Terrain* world = nullptr;
  sim.Author([&] {
    GameObject* off = GameObject::Create("Old");
    hidden = off->AddComponent<Terrain>();
    // Created first and switched off, so picking simply the first terrain would give the wrong
    // one.
    off->SetActive(false);
    GameObject* go = GameObject::Create("Terrain");
    go->transform()->SetPosition(Vector3(-100, 0, -200));
    world = go->AddComponent<Terrain>();
    world->terrainData = data;
  });
  EXPECT_EQ(Terrain::activeTerrain(), world) << "an inactive terrain is not active";
  EXPECT_EQ(Terrain::activeTerrains().size(), 1u);
  ASSERT_EQ(world->terrainData->treeInstanceCount(), 3);
  const TreeInstance& first = world->terrainData->treeInstances[0];
  // (0.5, 0, 0.25) times the size (200, 100, 400) is (100, 0, 100); adding the terrain's position
  // (-100, 0, -200) gives (0, 0, -100).
  Vector3 at = Vector3::Scale(first.position, world->terrainData->size) + world->GetPosition();
  EXPECT_EQ(at, Vector3(0, 0, -100));

  // Replacing the list (a felled tree left out) is seen by every holder of the data.
  auto trees = data->treeInstances;
  trees.erase(trees.begin() + 1);
  Terrain::activeTerrain()->terrainData->treeInstances = trees;
  EXPECT_EQ(data->treeInstanceCount(), 2);
  EXPECT_EQ(data->treeInstances[1].position, Vector3(1, 0, 1));

  hidden->gameObject()->SetActive(true);
  // Disabling the component is enough to pass the role on, even though its object stays active.
  world->SetEnabled(false);
  EXPECT_EQ(Terrain::activeTerrain(), hidden);
}

}  // namespace
