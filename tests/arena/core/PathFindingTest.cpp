/*
 * Builds small way point graphs in a simulated scene and checks the routes that depth-first
 * searches find over them. Tests describe a graph by names, the fixture turns the names into
 * linked components, and a search's result is turned back into names, so an expectation reads as a
 * list from start to goal. The finder records its progress in parent links on the way points
 * themselves, which is why a new search needs those links cleared. The last test exercises a
 * shuffle helper and uses no graph.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "arena/core/Algorithem.h"
#include "arena/core/GraphPathFinding.h"
#include "arena/core/NameTables.h"
#include "arena/core/TankGraphPathFinding.h"
#include "arena/core/WayPointScript.h"
#include "engine/physics/Physics.h"
#include "engine/testing/Sim.h"

using Dunmarsh::GraphPathFinding;
using Dunmarsh::WayPointRoute;

namespace {

// Way points on a line x = 0, 10, 20, ... with neighbour lists by name.
class PathTest : public ::testing::Test {
 protected:
  // Works in two passes because a link may name a way point that comes later in the list: all
  // components are created first, then the names are resolved through wp. Each linked name must
  // itself be a node, since looking up an unknown one in the map would insert a null and link to
  // it.
  void Graph(const std::vector<std::pair<std::string, std::vector<std::string>>>& nodes) {
    sim.Author([&] {
      float x = 0;
      for (auto& [name, links] : nodes) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->tag = Dunmarsh::TagName::WAYPOINT;
        go->transform()->SetPosition(engine::Vector3(x, 0, 0));
        x += 10;
        wp[name] = go->AddComponent<WayPointScript>();
      }
    });
    for (auto& [name, links] : nodes)
      for (const std::string& l : links) wp[name]->nodes.emplace_back(wp[l]);
  }
  // The route is kept as a stack with the goal at the front and the next way point to visit at the
  // back, so it is read in reverse to get travel order.
  std::vector<std::string> Route(const WayPointRoute& route) {
    std::vector<std::string> names;  // top first
    for (auto it = route.rbegin(); it != route.rend(); ++it) names.push_back((*it)->gameObject()->name);
    return names;
  }
  // A search as a planning makes it: every parent link reset first.
  std::vector<std::string> Search(const std::string& from, const std::string& to) {
    // Parents outlive a search. Without this reset, the search from D to A in one test would start
    // with the links left by the search from A to D.
    for (auto& [name, w] : wp) w->parent = nullptr;
    return Route(finder.SearchPath(wp[from], wp[to]));
  }

  engine::testing::Sim sim;
  std::map<std::string, WayPointScript*> wp;
  GraphPathFinding finder;
};

using V = std::vector<std::string>;

}  // namespace

TEST_F(PathTest, StartEqualToGoalIsOneWayPoint) {
  Graph({{"A", {"B"}}, {"B", {}}});
  EXPECT_EQ(Search("A", "A"), V{"A"});
}

TEST_F(PathTest, AnUnreachableGoalIsTheWholeRoute) {
  // Only C links to A, so from A the search reaches just B. C never gets a parent, and the route
  // walked back from it holds C alone.
  Graph({{"A", {"B"}}, {"B", {}}, {"C", {"A"}}});
  EXPECT_EQ(Search("A", "C"), V{"C"}) << "edges are one-way";
}

TEST_F(PathTest, RoutesRunFromTheStartToTheGoal) {
  Graph({{"A", {"B"}}, {"B", {"A", "C"}}, {"C", {"B", "D"}}, {"D", {"C"}}});
  EXPECT_EQ(Search("A", "D"), (V{"A", "B", "C", "D"}));
  EXPECT_EQ(Search("D", "A"), (V{"D", "C", "B", "A"}));
}

TEST_F(PathTest, TheGoalHangsOnTheLastExpandedNeighbour) {
  // A lists B then C; the stack expands C first, then B; both list G.
  Graph({{"A", {"B", "C"}}, {"B", {"G"}}, {"C", {"G"}}, {"G", {}}});
  // C is expanded first and becomes G's parent, then B is expanded and replaces it, so walking
  // back from G gives B and then A.
  EXPECT_EQ(Search("A", "G"), (V{"A", "B", "G"}));
}

TEST_F(PathTest, AWayPointListedTwiceGetsItsParentOnce) {
  // B and C list each other and both list D; D is found first through A's last neighbour C.
  Graph({{"A", {"B", "C"}}, {"B", {"C", "D"}}, {"C", {"B", "D"}}, {"D", {"G"}}, {"G", {}}});
  finder.SearchPath(wp["A"], wp["G"]);
  // B lists D as well, but D keeps the parent it got first. Only the goal, as in the test before,
  // moves to a later one.
  EXPECT_EQ(wp["D"]->parent.get(), wp["C"]);
}

TEST_F(PathTest, LongRoutesAreCutToThirtyOneNearTheGoal) {
  std::vector<std::pair<std::string, std::vector<std::string>>> chain;
  for (int i = 0; i < 40; ++i) chain.push_back({"W" + std::to_string(i), {"W" + std::to_string(i + 1)}});
  // The loop links W39 to a W40 that is not a node; clearing that list keeps a null link out of
  // the graph.
  chain.back().second.clear();
  Graph(chain);
  V route = Search("W0", "W39");
  // The walk back from W39 stops at W9, since 39 - 9 + 1 = 31, so the cut route no longer contains
  // the start W0.
  ASSERT_EQ(route.size(), 31u);
  EXPECT_EQ(route.front(), "W9");
  EXPECT_EQ(route.back(), "W39");
  EXPECT_TRUE(sim.log().Contains("Memeroy Explode! Parent Forever.."));
}

TEST_F(PathTest, TheStartIsTheNearestWayPointInSight) {
  Graph({{"A", {"B"}}, {"B", {}}});
  // A wall hides A (at x 0) from an enemy at x 3; B at x 10 is in sight.
  sim.Author([] {
    engine::GameObject* wall = engine::GameObject::Create("Wall");
    wall->layer = Dunmarsh::PhysicsLayer::WALL;
    wall->transform()->SetPosition(engine::Vector3(1.5f, 0, 0));
    wall->AddComponent<engine::BoxCollider>()->size = engine::Vector3(0.2f, 10, 10);
  });
  sim.Frames(1);
  // The using declaration makes the inherited function public in Probe, so the test can call it
  // without planning a route.
  struct Probe : GraphPathFinding {
    using GraphPathFinding::NearestVisible;
  };
  int mask = 1 << Dunmarsh::PhysicsLayer::WALL;
  // From x 3, A is 3 away and B is 7 away, but the wall spans x 1.4 to 1.6 and blocks the line to
  // A. From x -1 the wall lies beyond A, so the nearer one wins again.
  EXPECT_EQ(Probe::NearestVisible(engine::Vector3(3, -0.5f, 0), mask), wp["B"]);
  EXPECT_EQ(Probe::NearestVisible(engine::Vector3(-1, -0.5f, 0), mask), wp["A"]);
}

TEST_F(PathTest, NoGoalMeansNoRoute) {
  Graph({{"A", {}}});
  EXPECT_EQ(finder.GetNextWayPoint(engine::Vector3(), engine::Vector3()), nullptr);
  EXPECT_TRUE(sim.log().Contains("to null"));
  EXPECT_FALSE(finder.HavePath());
  finder.PopNode();  // harmless without a route
}

TEST_F(PathTest, TheTankVariantKeepsOutOfTheSmallHouse) {
  Graph({{"WayPoint5", {"WayPoint7"}}, {"WayPoint7", {"WayPoint6"}}, {"WayPoint6", {}}});
  EXPECT_EQ(Dunmarsh::TankGraphPathFinding::GetWayPointByName("WayPoint6"), wp["WayPoint6"]);
  Dunmarsh::TankGraphPathFinding tank;
  // The links do lead from 5 through 7 to 6, yet the tank's route is the goal alone, the same
  // result as for an unreachable goal.
  EXPECT_EQ(Route(tank.SearchPath(wp["WayPoint5"], wp["WayPoint6"])), V{"WayPoint6"});
}

TEST(AlgorithemTest, RandomSortKeepsTheElements) {
  engine::testing::Sim sim;
  std::vector<int> empty, one{7}, many{1, 2, 3, 4, 5, 6, 7, 8};
  Algorithem::RandomSort(empty);
  Algorithem::RandomSort(one);
  Algorithem::RandomSort(many);
  EXPECT_TRUE(empty.empty());
  EXPECT_EQ(one, std::vector<int>{7});
  std::vector<int> sorted = many;
  // The shuffled order is random, so the elements are sorted before comparing: only a lost, added
  // or changed value can fail the test.
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}
