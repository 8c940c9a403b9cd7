#pragma once
// The navigation mesh: built from the enabled colliders marked navWalkable (surfaces to walk
// on) and navObstacle (cut out of it) when a scene has loaded, and again on first use after
// marked colliders were enabled or while there is no mesh yet. Boxes and mesh colliders give
// their triangles; other shapes give their bounding boxes. Marking a collider that is already
// enabled takes effect at the next Build.
#include <vector>

#include "engine/core/Mathf.h"
#include "engine/core/Vector3.h"

namespace engine {

struct NavMeshHit {
  Vector3 position;
  float distance = Mathf::Infinity;
  bool hit = false;
};

enum class NavMeshPathStatus { PathComplete, PathPartial, PathInvalid };

struct NavMeshPath {
  std::vector<Vector3> corners;
  NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;
  // The length of the polyline through the corners.
  float length() const;
};

// How the mesh is cut for the agents that walk it; read at every build.
struct NavMeshBuildSettings {
  float agentRadius = 0.5f;
  float agentHeight = 2;
  float agentClimb = 0.4f;   // the highest step
  float agentSlope = 45;     // degrees
  float cellSize = 0.2f;     // grows on large scenes to keep the grid within 600 cells a side
  float cellHeight = 0.1f;
};

class NavMesh {
 public:
  // Builds the mesh now from the marked colliders; false when there is nothing to walk on.
  static bool Build();
  static void Clear();
  static bool hasMesh();
  static NavMeshBuildSettings& buildSettings();

  // The point of the mesh nearest to sourcePosition within maxDistance.
  static bool SamplePosition(const Vector3& sourcePosition, NavMeshHit& hit, float maxDistance);
  // The shortest path over the mesh; false when either end is off the mesh.
  static bool CalculatePath(const Vector3& source, const Vector3& target, NavMeshPath& path);
};

}  // namespace engine
