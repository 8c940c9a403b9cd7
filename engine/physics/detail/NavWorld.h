#pragma once
// The navigation on Recast/Detour: one single-tile mesh built from the marked colliders, a
// query object and a crowd that moves the agents.
#include <memory>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/physics/NavMesh.h"
#include "engine/physics/NavMeshAgent.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtCrowd;
struct dtCrowdAgentParams;

namespace engine::detail {

struct AgentRec {
  NavMeshAgent* agent = nullptr;
  Ref<NavMeshAgent> alive;
  int index = -1;       // in the crowd; -1 while off the mesh
  Vector3 written;      // transform position last written
  bool holding = false; // stopped inside the stopping distance
  // Parameters last given to the crowd.
  float speed = -1, acceleration = -1, radius = -1, height = -1;
  int priority = -1;
};

class NavWorld {
 public:
  explicit NavWorld(NavMeshBuildSettings& settings);
  ~NavWorld();
  NavWorld(const NavWorld&) = delete;
  NavWorld& operator=(const NavWorld&) = delete;

  // Builds from the marked colliders of the scene; with none it clears the mesh.
  bool Build(bool quiet);
  void Clear();
  bool hasMesh() const { return mesh_ != nullptr; }
  // A marked collider came or went: build again before the mesh is next used.
  void GeometryChanged() { dirty_ = true; }


  void AddAgent(NavMeshAgent& a);
  void RemoveAgent(NavMeshAgent& a);
  bool SetDestination(NavMeshAgent& a, const Vector3& target);
  void SetStopped(NavMeshAgent& a, bool stopped);
  void ResetPath(NavMeshAgent& a);
  bool Warp(NavMeshAgent& a, const Vector3& position);
  float RemainingDistance(const NavMeshAgent& a);
  bool PathPending(const NavMeshAgent& a) const;
  bool OnMesh(const NavMeshAgent& a) const;
  Vector3 Velocity(const NavMeshAgent& a) const;
  Vector3 Position(const NavMeshAgent& a) const;

  bool SamplePosition(const Vector3& source, NavMeshHit& hit, float maxDistance);
  bool CalculatePath(const Vector3& source, const Vector3& target, NavMeshPath& path);

  void Step(float dt);

 private:
  void EnsureBuilt();
  bool Place(AgentRec& rec, const Vector3& at);
  void Unplace(AgentRec& rec);
  void FillParams(const NavMeshAgent& a, dtCrowdAgentParams& p) const;
  void RequestTarget(AgentRec& rec);
  bool Nearest(const Vector3& p, const Vector3& extents, unsigned int* ref, Vector3* nearest) const;
  bool PathLength(const Vector3& from, const Vector3& to, float* length, std::vector<Vector3>* corners,
                  bool* complete) const;

  struct Free {
    void operator()(dtNavMesh* p) const;
    void operator()(dtNavMeshQuery* p) const;
    void operator()(dtCrowd* p) const;
  };

  NavMeshBuildSettings& settings_;
  std::unique_ptr<dtNavMesh, Free> mesh_;
  std::unique_ptr<dtNavMeshQuery, Free> query_;
  std::unique_ptr<dtCrowd, Free> crowd_;
  std::vector<std::unique_ptr<AgentRec>> agents_;
  bool dirty_ = true;
  float agentRadius_ = 0.5f;
  // The last answers of Nearest (agents ask for the same points step after step), kept for
  // one mesh: a build or a clear moves the generation.
  struct NearestAnswer {
    Vector3 p, extents, nearest;
    unsigned int ref = 0;
    uint64_t generation = 0;
  };
  static constexpr size_t kNearestKept = 16;
  mutable NearestAnswer nearest_[kNearestKept];
  uint64_t generation_ = 1;
};

}  // namespace engine::detail
