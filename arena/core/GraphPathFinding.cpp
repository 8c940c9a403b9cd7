/*
 * Plans an enemy's walk as a stack of waypoints. GetNextWayPoint plans only when no route is left,
 * so a route is followed until PopNode uses it up or ClearPath empties it. FindPath picks the
 * start first, which also clears the old parent links, then SearchPath writes new links and walks
 * them back from the goal. The links live in the waypoints themselves, which other path finders
 * use too, so they hold for one search at a time.
 */
#include "arena/core/GraphPathFinding.h"

#include <algorithm>

#include "arena/core/GameApp.h"
#include "arena/core/GameScene.h"
#include "arena/core/NameTables.h"
#include "arena/core/Player.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"

namespace Dunmarsh {

namespace {
bool Holds(const std::vector<WayPointScript*>& stack, const WayPointScript* wp) {
  return std::find(stack.begin(), stack.end(), wp) != stack.end();
}
}  // namespace

int GraphPathFinding::StartBlockMask() const {
  return (1 << PhysicsLayer::WALL) | (1 << PhysicsLayer::FLOOR) | (1 << PhysicsLayer::TRANSPARENT_WALL);
}

WayPointScript* GraphPathFinding::NearestVisible(const engine::Vector3& enemyPos, int blockMask) {
  WayPointScript* best = nullptr;
  float bestDistance = 99999;
  for (engine::GameObject* go : engine::GameObject::FindGameObjectsWithTag(TagName::WAYPOINT)) {
    auto* wp = go->GetComponent<WayPointScript>();
    if (!wp) continue;
    // Cleared before the distance and sight tests, so rejected waypoints also lose their link; the
    // backward walk in SearchPath would otherwise follow links of an earlier search.
    wp->parent = nullptr;
    engine::Vector3 to = go->transform()->position();
    float d = engine::Vector3::Distance(to, enemyPos);
    if (d >= bestDistance) continue;
    // The ray starts 0.5 above the enemy and runs parallel to the line between the two positions,
    // so it ends 0.5 above the waypoint.
    engine::Vector3 from = enemyPos + engine::Vector3(0, 0.5f, 0);
    if (!engine::Physics::Raycast(from, to - enemyPos, d, blockMask)) {
      best = wp;
      bestDistance = d;
    }
  }
  return best;
}

WayPointScript* GraphPathFinding::Goal() {
  GameScene* scene = GameApp::GetInstance()->GetGameScene();
  Player* p = scene ? scene->GetPlayer() : nullptr;
  return p ? p->NearestWayPoint() : nullptr;
}

const WayPointRoute* GraphPathFinding::FindPath(const engine::Vector3& enemyPos, const engine::Vector3&) {
  WayPointScript* start = NearestVisible(enemyPos, StartBlockMask());
  WayPointScript* goal = Goal();
  // Without a start or a goal the earlier route stays, and the caller gets that one.
  if (start && goal) path = std::make_unique<WayPointRoute>(SearchPath(start, goal));
  if (!goal) engine::Debug::Log("to null");
  return path.get();
}

WayPointRoute GraphPathFinding::SearchPath(WayPointScript* from, WayPointScript* to) {
  WayPointRoute route;
  if (from == to) {
    route.emplace_back(to->transform());
    return route;
  }
  openStack.push_back(from);
  while (!openStack.empty()) {
    if (static_cast<int>(openStack.size()) >= kOpenLimit) {
      engine::Debug::Log("Memeroy Explode! To many nodes in open stack..");
      break;
    }
    WayPointScript* n = openStack.back();
    openStack.pop_back();
    closeStack.push_back(n);
    for (const engine::Ref<WayPointScript>& ref : n->nodes) {
      WayPointScript* m = ref.get();
      if (!m) continue;
      if (m == to) {
        to->parent = n;
        break;
      }
      // Looking in both lists gives each waypoint one parent and one expansion, so loops in the
      // graph end. The start is closed before its neighbours are read, so it gets no parent and
      // ends the walk below.
      if (!Holds(openStack, m) && !Holds(closeStack, m)) {
        m->parent = n;
        openStack.push_back(m);
      }
    }
  }
  openStack.clear();
  closeStack.clear();

  // Built goal first; the route's top is its back, so the goal ends at the bottom.
  std::vector<WayPointScript*> chain{to};
  WayPointScript* current = to;
  while (WayPointScript* up = current->parent.get()) {
    if (!MayWalkBackTo(up)) {
      current->parent = nullptr;
      break;
    }
    if (static_cast<int>(chain.size()) >= kRouteLimit) {
      engine::Debug::Log("Memeroy Explode! Parent Forever..");
      break;
    }
    chain.push_back(up);
    current = up;
  }
  for (WayPointScript* wp : chain) route.emplace_back(wp->transform());
  return route;
}

engine::Transform* GraphPathFinding::GetNextWayPoint(const engine::Vector3& enemyPos, const engine::Vector3& playerPos) {
  if (!HavePath()) FindPath(enemyPos, playerPos);
  // Waypoints destroyed since the planning are skipped.
  while (path && !path->empty() && !path->back()) path->pop_back();
  // When the skipping used up the route, this call answers null; the next one plans again.
  if (!HavePath()) return nullptr;
  return path->back().get();
}

void GraphPathFinding::ClearPath() {
  // Empties the route in place, so a pointer from FindPath stays usable until a new route replaces
  // the object.
  if (path) path->clear();
}

bool GraphPathFinding::HavePath() const { return path && !path->empty(); }

void GraphPathFinding::PopNode() {
  if (HavePath()) path->pop_back();
}

}  // namespace Dunmarsh
