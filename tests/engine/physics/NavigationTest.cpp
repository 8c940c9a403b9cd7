#include <gtest/gtest.h>

#include <algorithm>

#include "PhysicsFixtures.h"
#include "engine/physics/NavMesh.h"
#include "engine/physics/NavMeshAgent.h"
#include "engine/testing/Sim.h"

using namespace engine;
using namespace physics_test;
using engine::testing::Sim;

namespace {

// A floor with a wall across the middle that leaves a gap only at z > 6.
void Arena() {
  MakeBox("Floor", Vector3(0, -0.5f, 0), Vector3(24, 1, 24))->navWalkable = true;
  MakeBox("Wall", Vector3(0, 1, -3), Vector3(1, 2, 18))->navObstacle = true;
}

NavMeshAgent* MakeAgent(Vector3 at) {
  GameObject* go = GameObject::Create("Agent");
  go->transform()->SetPosition(at);
  return go->AddComponent<NavMeshAgent>();
}

}  // namespace

TEST(Navigation, TheMeshIsBuiltWhenASceneLoads) {
  Sim sim;
  EXPECT_FALSE(NavMesh::hasMesh());
  sim.LoadScene("Arena", Arena);
  EXPECT_TRUE(NavMesh::hasMesh());
  NavMeshHit hit;
  ASSERT_TRUE(NavMesh::SamplePosition(Vector3(-5, 3, 0), hit, 5));
  EXPECT_NEAR(hit.position.y, 0, 0.2f);
  // Nothing inside the wall, nor near its sides (the agents' radius is cut away).
  EXPECT_FALSE(NavMesh::SamplePosition(Vector3(0, 0, -3), hit, 0.6f));
  sim.LoadScene("Empty", [] {});
  EXPECT_FALSE(NavMesh::hasMesh());
}

// Answers about the mesh are kept for the mesh they were given for: a new mesh answers anew.
TEST(Navigation, APointAskedForAgainAfterTheMeshChangedFindsTheNewMesh) {
  Sim sim;
  sim.LoadScene("Arena", Arena);
  NavMeshHit hit;
  const Vector3 above(-5, 1, 0);
  ASSERT_TRUE(NavMesh::SamplePosition(above, hit, 2));
  ASSERT_TRUE(NavMesh::SamplePosition(above, hit, 2));
  EXPECT_NEAR(hit.position.y, 0, 0.2f);
  // The floor is raised: the same point, asked the same way, lies nearer the new floor.
  GameObject* floor = GameObject::Find("Floor");
  floor->SetActive(false);
  MakeBox("Raised", Vector3(0, 0.3f, 0), Vector3(24, 1, 24))->navWalkable = true;
  ASSERT_TRUE(NavMesh::SamplePosition(above, hit, 2));
  EXPECT_NEAR(hit.position.y, 0.8f, 0.2f);
  // No floor at all: nothing is found.
  GameObject::Find("Raised")->SetActive(false);
  EXPECT_FALSE(NavMesh::SamplePosition(above, hit, 2));
}

TEST(Navigation, AnAgentWalksAroundAnObstacleToItsDestination) {
  Sim sim;
  sim.LoadScene("Arena", Arena);
  NavMeshAgent* agent = MakeAgent(Vector3(-6, 0, -4));
  agent->speed = 4;
  Vector3 goal(6, 0, -4);
  ASSERT_TRUE(agent->SetDestination(goal));
  EXPECT_NEAR(agent->destination().x, 6, 0.1f);
  NavMeshPath path;
  ASSERT_TRUE(NavMesh::CalculatePath(Vector3(-6, 0, -4), goal, path));
  EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
  EXPECT_GT(path.length(), 20);  // up to the gap and back down
  sim.Frames(1);
  EXPECT_TRUE(agent->hasPath());
  EXPECT_NEAR(agent->remainingDistance(), path.length(), 0.5f);
  float maxZ = -100;
  bool crossedWall = false;
  for (int i = 0; i < 60 * 12; ++i) {
    sim.Frames(1);
    Vector3 p = agent->transform()->position();
    maxZ = std::max(maxZ, p.z);
    if (std::abs(p.x) < 0.5f && p.z < 6) crossedWall = true;
  }
  Vector3 end = agent->transform()->position();
  EXPECT_LT(Vector3::Distance(end, goal), 0.3f);
  EXPECT_GT(maxZ, 6);
  EXPECT_FALSE(crossedWall);
  EXPECT_LT(agent->remainingDistance(), 0.3f);
  EXPECT_LT(agent->velocity().magnitude(), 0.1f);
  // It turned to face where it walked: its last leg went towards -z.
  EXPECT_LT(agent->transform()->forward().z, -0.5f);
}

TEST(Navigation, StopResumeStoppingDistanceAndReset) {
  Sim sim;
  sim.LoadScene("Arena", Arena);
  NavMeshAgent* agent = MakeAgent(Vector3(-8, 0, 8));
  agent->speed = 3;
  agent->stoppingDistance = 2;
  ASSERT_TRUE(agent->SetDestination(Vector3(-8, 0, -8)));
  sim.Seconds(1);
  agent->Stop();
  EXPECT_TRUE(agent->isStopped());
  sim.Seconds(1);
  Vector3 held = agent->transform()->position();
  sim.Seconds(1);
  EXPECT_LT(Vector3::Distance(held, agent->transform()->position()), 0.05f);
  agent->Resume();
  sim.Seconds(8);
  EXPECT_NEAR(agent->remainingDistance(), 2, 0.4f);
  EXPECT_NEAR(agent->transform()->position().z, -6, 0.4f);
  agent->ResetPath();
  EXPECT_FALSE(agent->hasPath());
  EXPECT_EQ(agent->remainingDistance(), 0);
}

TEST(Navigation, AgentsAvoidEachOtherAndCanBeWarped) {
  Sim sim;
  sim.LoadScene("Arena", Arena);
  NavMeshAgent* a = MakeAgent(Vector3(-10, 0, 9));
  NavMeshAgent* b = MakeAgent(Vector3(-4, 0, 9));
  a->avoidancePriority = 10;
  a->SetDestination(Vector3(-4, 0, 9));
  b->SetDestination(Vector3(-10, 0, 9));
  float closest = 100;
  for (int i = 0; i < 60 * 4; ++i) {
    sim.Frames(1);
    closest = std::min(closest, Vector3::Distance(a->transform()->position(), b->transform()->position()));
  }
  EXPECT_GT(closest, 0.7f);
  EXPECT_LT(Vector3::Distance(a->transform()->position(), Vector3(-4, 0, 9)), 0.5f);
  EXPECT_TRUE(a->Warp(Vector3(8, 0, 8)));
  EXPECT_NEAR(a->transform()->position().x, 8, 0.2f);
  EXPECT_FALSE(a->hasPath());
  // Put on the spot by game code: it carries on from there.
  b->transform()->SetPosition(Vector3(9, 0, -9));
  EXPECT_TRUE(b->SetDestination(Vector3(9, 0, -5)));
  sim.Seconds(3);
  EXPECT_LT(Vector3::Distance(b->transform()->position(), Vector3(9, 0, -5)), 0.3f);
}

TEST(Navigation, AgentsOffTheMeshSayNo) {
  Sim sim;
  NavMeshAgent* agent = MakeAgent(Vector3::zero());
  EXPECT_FALSE(agent->isOnNavMesh());
  EXPECT_FALSE(agent->SetDestination(Vector3(1, 0, 0)));
  // Marked geometry created later is built on first use.
  MakeBox("Floor", Vector3(0, -0.5f, 0), Vector3(10, 1, 10))->navWalkable = true;
  EXPECT_TRUE(agent->SetDestination(Vector3(3, 0, 0)));
  EXPECT_TRUE(agent->isOnNavMesh());
  EXPECT_FALSE(agent->SetDestination(Vector3(50, 0, 0)));
}
