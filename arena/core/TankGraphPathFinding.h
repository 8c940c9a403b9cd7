#pragma once
#include "arena/core/GraphPathFinding.h"

namespace Dunmarsh {

// The variant no kind creates: its start may be seen through see-through walls, it sends a goal
// in the small house ("WayPoint7") to "WayPoint6" and never routes back through "WayPoint7".
class TankGraphPathFinding : public GraphPathFinding {
 public:
  static WayPointScript* GetWayPointByName(const char* name);

 protected:
  WayPointScript* Goal() override;
  bool MayWalkBackTo(WayPointScript* wp) override;
  int StartBlockMask() const override;
};

}  // namespace Dunmarsh
