/*
 * Ties each agent component to the navigation world of the current runtime. Enabling registers the
 * agent, and rec_, which nothing here assigns, tells whether it has a record there. With a record,
 * calls go to that world; without one they fall back to the component's own fields or to false and
 * zero.
 */
#include "engine/physics/NavMeshAgent.h"

#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/detail/NavWorld.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {
detail::NavWorld& Nav() { return PhysicsSystem::Instance().nav(); }
}  // namespace

void NavMeshAgent::OnEnable() { Nav().AddAgent(*this); }

void NavMeshAgent::OnDisable() {
  if (rec_) Nav().RemoveAgent(*this);
}

bool NavMeshAgent::SetDestination(const Vector3& target) {
  if (!rec_) return false;
  return Nav().SetDestination(*this, target);
}

void NavMeshAgent::SetIsStopped(bool stopped) {
  // Without a record the flag stays on the component, so stopping a disabled agent is still
  // remembered in stopped_.
  if (rec_)
    Nav().SetStopped(*this, stopped);
  else
    stopped_ = stopped;
}

void NavMeshAgent::ResetPath() {
  if (rec_)
    Nav().ResetPath(*this);
  else
    hasDestination_ = false;
}

float NavMeshAgent::remainingDistance() const { return rec_ ? Nav().RemainingDistance(*this) : 0; }

// A destination alone is not enough: this stays false while the path is pending.
bool NavMeshAgent::hasPath() const { return hasDestination_ && rec_ && Nav().OnMesh(*this) && !pathPending(); }

bool NavMeshAgent::pathPending() const { return rec_ && Nav().PathPending(*this); }

bool NavMeshAgent::isOnNavMesh() const { return rec_ && Nav().OnMesh(*this); }

Vector3 NavMeshAgent::velocity() const { return rec_ ? Nav().Velocity(*this) : Vector3::zero(); }

Vector3 NavMeshAgent::nextPosition() const { return rec_ ? Nav().Position(*this) : transform()->position(); }

bool NavMeshAgent::Warp(const Vector3& position) { return rec_ && Nav().Warp(*this, position); }

}  // namespace engine
