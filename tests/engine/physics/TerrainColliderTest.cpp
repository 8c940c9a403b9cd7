/*
 * Places a terrain collider in a simulated scene and probes it from above with physics raycasts,
 * then through a nav mesh built over it. A frame is run after each change to the scene or the
 * collider, before the next query. The size lives in shared terrain data, so the test edits that
 * and refreshes the collider.
 */
#include "engine/physics/TerrainCollider.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/physics/NavMesh.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObjectCore.h"
#include "engine/testing/Sim.h"

using namespace engine;
using engine::testing::Sim;

TEST(TerrainGround, ASlabUnderTheDataSpanFromTheCornerThatIsWalkable) {
  Sim sim;
  auto data = std::make_shared<TerrainData>();
  data->size = Vector3(100, 50, 60);
  TerrainCollider* ground = nullptr;
  sim.Author([&] {
    GameObject* go = GameObject::Create("Terrain");
    go->transform()->SetPosition(Vector3(-50, 2, -30));
    ground = go->AddComponent<TerrainCollider>();
    ground->terrainData = data;
  });
  sim.Frames(1);
  EXPECT_TRUE(ground->navWalkable);
  RaycastHit hit;
  // The corner at (-50, -30) plus 100 by 60 covers x -50 to 50 and z -30 to 30, so (45, 25) is
  // inside.
  ASSERT_TRUE(Physics::Raycast(Vector3(45, 100, 25), Vector3::down(), &hit));
  EXPECT_EQ(hit.collider, ground);
  EXPECT_NEAR(hit.point.y, 2, 1e-3f);
  EXPECT_FALSE(Physics::Raycast(Vector3(55, 100, 0), Vector3::down(), &hit)) << "past the far edge";
  EXPECT_FALSE(Physics::Raycast(Vector3(0, 100, -31), Vector3::down(), &hit)) << "before the corner";

  // The box follows the data when asked.
  data->size = Vector3(200, 50, 60);
  ground->Refresh();
  sim.Frames(1);
  EXPECT_TRUE(Physics::Raycast(Vector3(55, 100, 0), Vector3::down(), &hit));

  ASSERT_TRUE(NavMesh::Build());
  NavMeshHit onMesh;
  ASSERT_TRUE(NavMesh::SamplePosition(Vector3(0, 3, 0), onMesh, 2));
  EXPECT_NEAR(onMesh.position.y, 2, 0.2f);
}
