#pragma once
// What the two path movers share: each frame the object moves toward the waypoint it is
// approaching by at most speed x frame time, and a frame that began within ReachDistance of
// that waypoint turns to the next one (so corners are cut by up to that distance); after the
// last waypoint comes the first. MoveOnPath moves for ever; MoveOnPathScript once IsMove is set.
#include <string>

#include "engine/core/Vector3.h"
#include "engine/scene/GameObjectCore.h"
#include "party/hub/TransformPathScript.h"

class PathFollower : public engine::Behaviour {
 public:
  engine::Ref<TransformPathScript> PathToFollow;
  int CurrentWayPointID = 0;
  float speed = 0;
  float ReachDistance = 1;
  std::string PathName;
  engine::Vector3 LastPos;
  engine::Vector3 CurPos;

  void Start() override { LastPos = transform()->position(); }

 protected:
  void Follow();
};
