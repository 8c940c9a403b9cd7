/*
 * Forwards navigation calls to the navigation world held by PhysicsSystem, and measures paths.
 */
#include "engine/physics/NavMesh.h"

#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/detail/NavWorld.h"
#include "engine/physics/detail/World3D.h"

namespace engine {

float NavMeshPath::length() const {
  float total = 0;
  // Starts at the second corner, so a path with no corners or one has length 0. Corners (0,0,0),
  // (3,0,0), (3,0,4) give 3 + 4 = 7.
  for (size_t i = 1; i < corners.size(); ++i) total += Vector3::Distance(corners[i - 1], corners[i]);
  return total;
}

bool NavMesh::Build() {
  auto& physics = PhysicsSystem::Instance();
  // The 3D world is flushed before the build, and only when there is one.
  if (physics.hasWorld3D()) physics.world3D().Flush();
  return physics.nav().Build(false);
}

void NavMesh::Clear() { PhysicsSystem::Instance().nav().Clear(); }

bool NavMesh::hasMesh() { return PhysicsSystem::Instance().nav().hasMesh(); }

NavMeshBuildSettings& NavMesh::buildSettings() { return PhysicsSystem::Instance().navSettings; }

bool NavMesh::SamplePosition(const Vector3& sourcePosition, NavMeshHit& hit, float maxDistance) {
  return PhysicsSystem::Instance().nav().SamplePosition(sourcePosition, hit, maxDistance);
}

bool NavMesh::CalculatePath(const Vector3& source, const Vector3& target, NavMeshPath& path) {
  return PhysicsSystem::Instance().nav().CalculatePath(source, target, path);
}

}  // namespace engine
