#pragma once
// A walker on the navigation mesh. It is placed on the mesh when enabled, moved by the
// navigation after every frame step (AfterFrameStep) and writes its position (and, with
// updateRotation, its heading) into its transform. Moving the transform directly places the
// agent anew at the next step, as Warp does.
#include "engine/core/Vector3.h"
#include "engine/physics/detail/Slot.h"
#include "engine/scene/Component.h"

namespace engine {

namespace detail {
struct AgentRec;
class NavWorld;
}  // namespace detail

class NavMeshAgent : public Behaviour {
 public:
  float speed = 3.5f;
  float angularSpeed = 120;  // degrees per second
  float acceleration = 8;
  float stoppingDistance = 0;
  float radius = 0.5f;
  float height = 2;
  float baseOffset = 0;  // height of the transform above the mesh
  bool updatePosition = true;
  bool updateRotation = true;
  // 0 is the most important; others give way to agents with lower numbers.
  int avoidancePriority = 50;

  // Starts walking to the nearest mesh point to target; false when there is none or the agent
  // is not on the mesh.
  bool SetDestination(const Vector3& target);
  Vector3 destination() const { return destination_; }
  bool isStopped() const { return stopped_; }
  void SetIsStopped(bool stopped);
  void Stop() { SetIsStopped(true); }
  void Resume() { SetIsStopped(false); }
  // Forgets the destination.
  void ResetPath();
  // Along the path to the destination; 0 without one.
  float remainingDistance() const;
  bool hasPath() const;
  bool pathPending() const;
  bool isOnNavMesh() const;
  Vector3 velocity() const;
  Vector3 nextPosition() const;
  // Places the agent at the mesh point nearest to position, dropping its path.
  bool Warp(const Vector3& position);

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class detail::NavWorld;
  detail::Slot<detail::AgentRec> rec_;
  Vector3 destination_;
  bool hasDestination_ = false;
  bool stopped_ = false;
};

}  // namespace engine
