/*
 * Builds a Recast navigation mesh from the colliders marked for it, runs a Detour crowd on it and
 * answers path and nearest point queries. An agent's record holds its slot in the crowd, or -1
 * while it has none, and the slots are valid just for the crowd that gave them, so Clear resets
 * them together with the mesh. Queries from game code bring the mesh up to date first through
 * EnsureBuilt. Step feeds changes made by game code to the crowd, advances it, then writes
 * positions and rotations back to the transforms. A generation number, raised whenever the mesh
 * goes, makes kept nearest point answers stale.
 */
#include "engine/physics/detail/NavWorld.h"

#include <recastnavigation/DetourCrowd.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/detail/Geometry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Transform.h"

namespace engine::detail {
namespace {

constexpr int kMaxAgents = 128;
// Limits both the polygons of a path and the corner points of its straightened form.
constexpr int kMaxPath = 256;
// The default query filter refuses polygons with no flag set, so flag 0 closes a polygon to
// queries.
constexpr unsigned short kWalkFlag = 1;

// Owns the intermediate results of a build, so that each early return frees what was made so far.
// Recast's free functions accept null.
struct RecastParts {
  rcHeightfield* solid = nullptr;
  rcCompactHeightfield* compact = nullptr;
  rcContourSet* contours = nullptr;
  rcPolyMesh* poly = nullptr;
  rcPolyMeshDetail* detail = nullptr;
  ~RecastParts() {
    rcFreeHeightField(solid);
    rcFreeCompactHeightfield(compact);
    rcFreeContourSet(contours);
    rcFreePolyMesh(poly);
    rcFreePolyMeshDetail(detail);
  }
};

Vector3 V(const float* p) { return Vector3(p[0], p[1], p[2]); }

}  // namespace

// Detour's objects come from its own allocation functions and have to go back through the matching
// free functions, not delete.
void NavWorld::Free::operator()(dtNavMesh* p) const { dtFreeNavMesh(p); }
void NavWorld::Free::operator()(dtNavMeshQuery* p) const { dtFreeNavMeshQuery(p); }
void NavWorld::Free::operator()(dtCrowd* p) const { dtFreeCrowd(p); }

NavWorld::NavWorld(NavMeshBuildSettings& settings) : settings_(settings) {}

// Agents still alive lose their pointer to a record that is about to be freed. The crowd and the
// query refer to the mesh, so they go before it.
NavWorld::~NavWorld() {
  for (auto& a : agents_)
    if (NavMeshAgent* agent = a->alive.get()) agent->rec_.set(nullptr);
  agents_.clear();
  crowd_.reset();
  query_.reset();
  mesh_.reset();
}

// Drops the mesh but keeps the agent records and their destinations, so a later Build can place
// the agents again. Each index has to become -1 here: elsewhere index >= 0 is taken to mean that
// crowd_ exists.
void NavWorld::Clear() {
  ++generation_;
  for (auto& a : agents_) a->index = -1;
  crowd_.reset();
  query_.reset();
  mesh_.reset();
}

// Replaces the mesh, the query and the crowd, then puts the agents back and renews their targets.
// On false no mesh is left and the agents have no slot. With quiet, the two warnings about empty
// results are held back, while a failing build step is still logged.
bool NavWorld::Build(bool quiet) {
  ++generation_;
  dirty_ = false;
  std::vector<Vector3> walk, block;
  for (Collider* c : GameObject::FindObjectsOfType<Collider>()) {
    if (c->shape() == ColliderShape::Controller || c->shape() == ColliderShape::Wheel) continue;
    // A collider marked both ways counts as an obstacle.
    if (c->navObstacle) {
      ColliderTriangles(*c, block);
    } else if (c->navWalkable) {
      // Remembers where this collider's triangles begin, so that the turning below leaves earlier
      // ones alone.
      size_t first = walk.size();
      ColliderTriangles(*c, walk);
      // A walkable mesh counts from either side.
      if (c->shape() == ColliderShape::Mesh)
        for (size_t i = first; i + 2 < walk.size(); i += 3)
          if (Vector3::Cross(walk[i + 1] - walk[i], walk[i + 2] - walk[i]).y < 0) std::swap(walk[i + 1], walk[i + 2]);
    }
  }
  // Positions are read before any agent is placed, because Place can move a transform and, with
  // it, agents parented below it.
  std::vector<Vector3> saved;
  for (auto& a : agents_) saved.push_back(a->alive ? a->agent->transform()->position() : Vector3());
  Clear();
  if (walk.empty()) {
    if (!quiet) Debug::LogWarning("no walkable geometry for the navigation mesh");
    return false;
  }

  std::vector<float> verts;
  std::vector<int> tris;
  std::vector<unsigned char> areas;
  for (const auto* list : {&walk, &block})
    for (const Vector3& v : *list) verts.insert(verts.end(), {v.x, v.y, v.z});
  // Walkable triangles come first in the list, so a count is enough to tell them from obstacles.
  // With 12 walkable and 4 blocking triangles, 12 and 16 are passed on.
  int walkTris = static_cast<int>(walk.size() / 3);
  int allTris = static_cast<int>((walk.size() + block.size()) / 3);
  for (int i = 0; i < allTris * 3; ++i) tris.push_back(i);
  // Everything starts as not walkable. Obstacle triangles stay so, yet are rasterized with the
  // rest and therefore take up space in the height field.
  areas.assign(allTris, RC_NULL_AREA);
  int nverts = static_cast<int>(verts.size() / 3);

  rcConfig cfg{};
  rcCalcBounds(verts.data(), nverts, cfg.bmin, cfg.bmax);
  float extent = std::max(cfg.bmax[0] - cfg.bmin[0], cfg.bmax[2] - cfg.bmin[2]);
  // Caps the grid at about 600 cells along the longer side by making the cells coarser: an extent
  // of 300 with cellSize 0.2 uses 0.5.
  cfg.cs = std::max(settings_.cellSize, extent / 600.0f);
  cfg.ch = std::max(settings_.cellHeight, 0.01f);
  cfg.walkableSlopeAngle = settings_.agentSlope;
  // Sizes become whole cells, rounded to the strict side: height and radius up, climb down. With
  // cells of 0.3 by 0.2 high, a radius of 0.5 becomes 2 cells and a climb of 0.5 becomes 2, which
  // is 0.4.
  cfg.walkableHeight = static_cast<int>(std::ceil(settings_.agentHeight / cfg.ch));
  cfg.walkableClimb = static_cast<int>(std::floor(settings_.agentClimb / cfg.ch));
  cfg.walkableRadius = static_cast<int>(std::ceil(settings_.agentRadius / cfg.cs));
  // 12 world units expressed in cells, 48 at a cell size of 0.25.
  cfg.maxEdgeLen = static_cast<int>(12 / cfg.cs);
  cfg.maxSimplificationError = 1.3f;
  // Region areas are counted in cells, so they shrink with the cell size: at 0.25, 64 cells are 4
  // square units and 400 are 25.
  cfg.minRegionArea = 8 * 8;
  cfg.mergeRegionArea = 20 * 20;
  cfg.maxVertsPerPoly = 6;
  cfg.detailSampleDist = cfg.cs * 6;
  cfg.detailSampleMaxError = cfg.ch;
  // Room above the highest surface for the agents standing on it.
  cfg.bmax[1] += settings_.agentHeight;
  rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

  rcContext ctx(false);
  RecastParts parts;
  auto fail = [&](const char* what) {
    Debug::LogError(std::string("navigation mesh: ") + what + " failed");
    return false;
  };
  parts.solid = rcAllocHeightfield();
  if (!parts.solid || !rcCreateHeightfield(&ctx, *parts.solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
    return fail("the height field");
  // Marks just the leading walkable triangles that are no steeper than the slope limit. Steeper
  // ones keep the null area and act as obstacles.
  rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts.data(), nverts, tris.data(), walkTris, areas.data());
  if (!rcRasterizeTriangles(&ctx, verts.data(), nverts, tris.data(), areas.data(), allTris, *parts.solid, cfg.walkableClimb))
    return fail("rasterizing");
  // These filters work on the rasterized spans: the first lets agents step onto low obstacles
  // within the climb, the second removes ledges with too deep a drop, the third removes places
  // without headroom.
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *parts.solid);
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *parts.solid);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *parts.solid);
  parts.compact = rcAllocCompactHeightfield();
  if (!parts.compact || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *parts.solid, *parts.compact))
    return fail("the compact height field");
  // Shrinks the area by the agent's radius, so that a path for the agent's centre keeps its body
  // clear of walls and edges.
  if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *parts.compact)) return fail("eroding");
  if (!rcBuildDistanceField(&ctx, *parts.compact)) return fail("the distance field");
  if (!rcBuildRegionsMonotone(&ctx, *parts.compact, 0, cfg.minRegionArea, cfg.mergeRegionArea)) return fail("the regions");
  parts.contours = rcAllocContourSet();
  if (!parts.contours || !rcBuildContours(&ctx, *parts.compact, cfg.maxSimplificationError, cfg.maxEdgeLen, *parts.contours))
    return fail("the contours");
  parts.poly = rcAllocPolyMesh();
  if (!parts.poly || !rcBuildPolyMesh(&ctx, *parts.contours, cfg.maxVertsPerPoly, *parts.poly)) return fail("the polygons");
  parts.detail = rcAllocPolyMeshDetail();
  if (!parts.detail ||
      !rcBuildPolyMeshDetail(&ctx, *parts.poly, *parts.compact, cfg.detailSampleDist, cfg.detailSampleMaxError, *parts.detail))
    return fail("the detail mesh");
  rcPolyMesh& pm = *parts.poly;
  if (pm.npolys == 0) {
    if (!quiet) Debug::LogWarning("the navigation mesh has no walkable area");
    return false;
  }
  // Recast's walkable area number is changed to Detour area 0, and the flag is what opens the
  // polygon to queries. The flag has to be set first, since the next line overwrites the area it
  // is derived from.
  for (int i = 0; i < pm.npolys; ++i) {
    pm.flags[i] = pm.areas[i] == RC_WALKABLE_AREA ? kWalkFlag : 0;
    if (pm.areas[i] == RC_WALKABLE_AREA) pm.areas[i] = 0;
  }

  dtNavMeshCreateParams params{};
  params.verts = pm.verts;
  params.vertCount = pm.nverts;
  params.polys = pm.polys;
  params.polyAreas = pm.areas;
  params.polyFlags = pm.flags;
  params.polyCount = pm.npolys;
  params.nvp = pm.nvp;
  params.detailMeshes = parts.detail->meshes;
  params.detailVerts = parts.detail->verts;
  params.detailVertsCount = parts.detail->nverts;
  params.detailTris = parts.detail->tris;
  params.detailTriCount = parts.detail->ntris;
  // Detour takes these three in world units, unlike the cell counts in cfg.
  params.walkableHeight = settings_.agentHeight;
  params.walkableRadius = settings_.agentRadius;
  params.walkableClimb = settings_.agentClimb;
  std::copy(pm.bmin, pm.bmin + 3, params.bmin);
  std::copy(pm.bmax, pm.bmax + 3, params.bmax);
  params.cs = cfg.cs;
  params.ch = cfg.ch;
  params.buildBvTree = true;
  unsigned char* data = nullptr;
  int size = 0;
  if (!dtCreateNavMeshData(&params, &data, &size)) return fail("the mesh data");
  mesh_.reset(dtAllocNavMesh());
  // With DT_TILE_FREE_DATA the mesh owns the data once init succeeds. Until then it is still ours,
  // hence the dtFree on failure.
  if (!mesh_ || dtStatusFailed(mesh_->init(data, size, DT_TILE_FREE_DATA))) {
    dtFree(data);
    mesh_.reset();
    return fail("the mesh");
  }
  query_.reset(dtAllocNavMeshQuery());
  // 4096 is the number of search nodes, which bounds how far one path search can spread.
  if (!query_ || dtStatusFailed(query_->init(mesh_.get(), 4096))) {
    Clear();
    return fail("the query");
  }
  agentRadius_ = settings_.agentRadius;
  crowd_.reset(dtAllocCrowd());
  // The second argument is the largest agent radius the crowd is laid out for: four times the
  // build radius, but at least 2.
  if (!crowd_ || !crowd_->init(kMaxAgents, std::max(agentRadius_ * 4, 2.0f), mesh_.get())) {
    Clear();
    return fail("the crowd");
  }
  for (size_t i = 0; i < agents_.size(); ++i) {
    AgentRec& rec = *agents_[i];
    if (!rec.alive) continue;
    // Place needs the new query and crowd, so this comes last. Agents that had a destination set
    // off for it again.
    if (Place(rec, i < saved.size() ? saved[i] : rec.agent->transform()->position()) && rec.agent->hasDestination_)
      RequestTarget(rec);
  }
  return true;
}

// As long as no mesh can be built, each call gathers the colliders again, which is why the build
// is quiet.
void NavWorld::EnsureBuilt() {
  // Without a mesh, look again: colliders may have been marked after they were enabled.
  if (dirty_ || !mesh_) Build(true);
}

// Finds the nearest point on the mesh within a box of half size `extents` around p. Leaves ref and
// nearest untouched on false.
bool NavWorld::Nearest(const Vector3& p, const Vector3& extents, unsigned int* ref, Vector3* nearest) const {
  if (!query_) return false;
  // Kept by the bits of the point, so that a kept answer is the one the query would give.
  uint32_t bits[3];
  std::memcpy(bits, &p, sizeof bits);
  // Each point has one place in the table, and a newcomer overwrites what was there. The hash only
  // picks the place; the answer counts just when point, extents and generation all match.
  NearestAnswer& kept = nearest_[(bits[0] * 73856093u ^ bits[1] * 19349663u ^ bits[2] * 83492791u) % kNearestKept];
  if (kept.generation == generation_ && Same(kept.p, p) && Same(kept.extents, extents)) {
    if (!kept.ref) return false;
    *ref = kept.ref;
    *nearest = kept.nearest;
    return true;
  }
  dtQueryFilter filter;
  float center[3] = {p.x, p.y, p.z}, ext[3] = {extents.x, extents.y, extents.z}, out[3];
  dtPolyRef r = 0;
  bool found = !dtStatusFailed(query_->findNearestPoly(center, ext, &filter, &r, out)) && r;
  // Misses are kept too, with ref 0, so asking again for a point off the mesh costs no query.
  kept = {p, extents, found ? V(out) : Vector3(), found ? r : 0, generation_};
  if (!found) return false;
  *ref = r;
  *nearest = V(out);
  return true;
}

// Translates the component's fields for Detour, raising radius and height to at least 0.01 and
// negative speeds to 0. The ranges grow with the radius: 0.5 looks for neighbours within 6 units.
void NavWorld::FillParams(const NavMeshAgent& a, dtCrowdAgentParams& p) const {
  p = dtCrowdAgentParams{};
  p.radius = std::max(a.radius, 0.01f);
  p.height = std::max(a.height, 0.01f);
  p.maxAcceleration = std::max(a.acceleration, 0.0f);
  p.maxSpeed = std::max(a.speed, 0.0f);
  p.collisionQueryRange = p.radius * 12;
  p.pathOptimizationRange = p.radius * 30;
  p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                  DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
  p.obstacleAvoidanceType = 3;
  // Detour has no priorities; agents that matter more push their neighbours less.
  p.separationWeight = 0.5f + 1.5f * std::clamp(a.avoidancePriority, 0, 99) / 50.0f;
}

// Gives the agent a fresh slot at the mesh point nearest to `at`, after giving up the old one, so
// no agent holds two. On false it has no slot, and Step leaves it alone until a destination, a
// warp or a rebuild places it. The new slot has no target; callers follow with RequestTarget where
// one is wanted.
bool NavWorld::Place(AgentRec& rec, const Vector3& at) {
  Unplace(rec);
  if (!crowd_) return false;
  NavMeshAgent& a = *rec.agent;
  dtPolyRef ref = 0;
  Vector3 nearest;
  // Crowd positions lie on the mesh, the transform baseOffset above it. The offset is taken off
  // here and added again when writing back.
  Vector3 base = at - Vector3(0, a.baseOffset, 0);
  float reach = std::max(2.0f, a.radius * 4);
  if (!Nearest(base, Vector3(reach, std::max(a.height, 2.0f) * 2, reach), &ref, &nearest)) {
    Debug::LogWarning("the navigation agent " + a.name() + " is not close enough to the navigation mesh");
    return false;
  }
  dtCrowdAgentParams p;
  FillParams(a, p);
  float pos[3] = {nearest.x, nearest.y, nearest.z};
  rec.index = crowd_->addAgent(pos, &p);
  if (rec.index < 0) {
    Debug::LogWarning("too many navigation agents; " + a.name() + " stays still");
    return false;
  }
  // Copies of the fields just sent, so that Step can tell when game code changes one.
  rec.speed = a.speed;
  rec.acceleration = a.acceleration;
  rec.radius = a.radius;
  rec.height = a.height;
  rec.priority = a.avoidancePriority;
  rec.holding = false;
  Transform* t = a.transform();
  if (a.updatePosition) t->SetPosition(nearest + Vector3(0, a.baseOffset, 0));
  // Read back from the transform instead of reusing the computed value, because Step compares bit
  // for bit and a parent's transform may round it.
  rec.written = t->position();
  return true;
}

void NavWorld::Unplace(AgentRec& rec) {
  if (rec.index >= 0 && crowd_) crowd_->removeAgent(rec.index);
  rec.index = -1;
}

// Brings the crowd in line with the agent's destination and stopped state. A velocity request
// replaces the target in Detour, so a stopped agent needs this call again to resume. If no mesh is
// near the destination, the crowd's previous request stands.
void NavWorld::RequestTarget(AgentRec& rec) {
  NavMeshAgent& a = *rec.agent;
  if (rec.index < 0 || !a.hasDestination_) return;
  rec.holding = false;
  if (a.stopped_) {
    float zero[3] = {0, 0, 0};
    crowd_->requestMoveVelocity(rec.index, zero);
    return;
  }
  dtPolyRef ref = 0;
  Vector3 nearest;
  if (!Nearest(a.destination_, Vector3(2, 4, 2), &ref, &nearest)) return;
  float pos[3] = {nearest.x, nearest.y, nearest.z};
  crowd_->requestMoveTarget(rec.index, ref, pos);
}

void NavWorld::AddAgent(NavMeshAgent& a) {
  if (a.rec_) return;
  auto rec = std::make_unique<AgentRec>();
  rec->agent = &a;
  rec->alive = &a;
  a.rec_.set(rec.get());
  // The record lives on the heap, so this reference stays valid when its owner moves into the
  // list.
  AgentRec& r = *rec;
  agents_.push_back(std::move(rec));
  // Agents that come with a scene are placed by the build that follows its load, not each by
  // a build of its own on the half-made scene.
  if (Runtime::HasCurrent() && Runtime::Current().loadingScene()) return;
  EnsureBuilt();
  // If EnsureBuilt has just built, the agent already has a slot; Place gives that one up first.
  if (crowd_ && Place(r, a.transform()->position())) RequestTarget(r);
}

void NavWorld::RemoveAgent(NavMeshAgent& a) {
  AgentRec* rec = a.rec_.get();
  if (!rec) return;
  // The agent and the crowd let go of the record before the erase destroys it.
  a.rec_.set(nullptr);
  Unplace(*rec);
  std::erase_if(agents_, [&](auto& p) { return p.get() == rec; });
}

bool NavWorld::SetDestination(NavMeshAgent& a, const Vector3& target) {
  AgentRec* rec = a.rec_.get();
  if (!rec) return false;
  EnsureBuilt();
  // A second chance for an agent that was too far from the mesh, or found the crowd full, when it
  // was added.
  if (rec->index < 0 && crowd_) Place(*rec, a.transform()->position());
  if (rec->index < 0) return false;
  dtPolyRef ref = 0;
  Vector3 nearest;
  if (!Nearest(target, Vector3(2, 4, 2), &ref, &nearest)) return false;
  // The point on the mesh is stored, not the requested one, so later distances are measured to
  // somewhere reachable in height. A stopped agent keeps it until it is released.
  a.destination_ = nearest;
  a.hasDestination_ = true;
  RequestTarget(*rec);
  return true;
}

void NavWorld::SetStopped(NavMeshAgent& a, bool stopped) {
  a.stopped_ = stopped;
  AgentRec* rec = a.rec_.get();
  if (!rec || rec->index < 0) return;
  if (a.hasDestination_) {
    RequestTarget(*rec);
  } else if (stopped) {
    float zero[3] = {0, 0, 0};
    crowd_->requestMoveVelocity(rec->index, zero);
  }
}

// Forgets the destination but not the stopped state.
void NavWorld::ResetPath(NavMeshAgent& a) {
  a.hasDestination_ = false;
  AgentRec* rec = a.rec_.get();
  if (rec && rec->index >= 0) crowd_->resetMoveTarget(rec->index);
}

// Drops the destination even when no mesh is found near the new position.
bool NavWorld::Warp(NavMeshAgent& a, const Vector3& position) {
  AgentRec* rec = a.rec_.get();
  if (!rec) return false;
  EnsureBuilt();
  a.hasDestination_ = false;
  return Place(*rec, position);
}

// Walks the straightened path and adds up its pieces: corners (0,0,0), (3,0,0), (3,0,4) give 7.
// Corners are appended to the caller's list, and length is written only on success. A path that
// stops short of the target still returns true, with complete set to false.
bool NavWorld::PathLength(const Vector3& from, const Vector3& to, float* length, std::vector<Vector3>* corners,
                          bool* complete) const {
  dtPolyRef a = 0, b = 0;
  Vector3 start, end;
  if (!Nearest(from, Vector3(2, 4, 2), &a, &start) || !Nearest(to, Vector3(2, 4, 2), &b, &end)) return false;
  dtQueryFilter filter;
  dtPolyRef path[kMaxPath];
  int count = 0;
  float s[3] = {start.x, start.y, start.z}, e[3] = {end.x, end.y, end.z};
  if (dtStatusFailed(query_->findPath(a, b, s, e, &filter, path, &count, kMaxPath)) || count == 0) return false;
  if (complete) *complete = path[count - 1] == b;
  // A partial path ends at the point of its last polygon nearest to the target.
  if (path[count - 1] != b) query_->closestPointOnPoly(path[count - 1], e, e, nullptr);
  float straight[kMaxPath * 3];
  int points = 0;
  if (dtStatusFailed(query_->findStraightPath(s, e, path, count, straight, nullptr, nullptr, &points, kMaxPath)))
    return false;
  float total = 0;
  for (int i = 0; i < points; ++i) {
    Vector3 p = V(straight + 3 * i);
    if (corners) corners->push_back(p);
    if (i > 0) total += Vector3::Distance(V(straight + 3 * (i - 1)), p);
  }
  *length = total;
  return true;
}

// Gives 0 without a destination or a slot, so 0 alone does not prove arrival, and infinity when no
// path is found.
float NavWorld::RemainingDistance(const NavMeshAgent& a) {
  const AgentRec* rec = a.rec_.get();
  if (!a.hasDestination_ || !rec || rec->index < 0) return 0;
  float length = 0;
  if (!PathLength(Position(a), a.destination_, &length, nullptr, nullptr)) return Mathf::Infinity;
  return length;
}

bool NavWorld::PathPending(const NavMeshAgent& a) const {
  const AgentRec* rec = a.rec_.get();
  if (!rec || rec->index < 0 || !crowd_) return false;
  unsigned char s = crowd_->getAgent(rec->index)->targetState;
  return s == DT_CROWDAGENT_TARGET_REQUESTING || s == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
         s == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

bool NavWorld::OnMesh(const NavMeshAgent& a) const {
  const AgentRec* rec = a.rec_.get();
  return rec && rec->index >= 0;
}

Vector3 NavWorld::Velocity(const NavMeshAgent& a) const {
  const AgentRec* rec = a.rec_.get();
  if (!rec || rec->index < 0 || !crowd_) return Vector3::zero();
  return V(crowd_->getAgent(rec->index)->vel);
}

// The point at the agent's feet: from the crowd if it has a slot, otherwise from the transform
// less the offset.
Vector3 NavWorld::Position(const NavMeshAgent& a) const {
  const AgentRec* rec = a.rec_.get();
  if (!rec || rec->index < 0 || !crowd_) return a.transform()->position() - Vector3(0, a.baseOffset, 0);
  return V(crowd_->getAgent(rec->index)->npos);
}

bool NavWorld::SamplePosition(const Vector3& source, NavMeshHit& hit, float maxDistance) {
  EnsureBuilt();
  hit = NavMeshHit{};
  dtPolyRef ref = 0;
  Vector3 nearest;
  float d = std::max(maxDistance, 0.0f);
  if (!Nearest(source, Vector3(d, d, d), &ref, &nearest)) return false;
  float distance = Vector3::Distance(source, nearest);
  // The search box reaches further at its corners than maxDistance, up to 1.73 for a distance of
  // 1, so the true distance is checked as well. A negative maxDistance never finds anything.
  if (distance > maxDistance) return false;
  hit.position = nearest;
  hit.distance = distance;
  hit.hit = true;
  return true;
}

bool NavWorld::CalculatePath(const Vector3& source, const Vector3& target, NavMeshPath& path) {
  EnsureBuilt();
  path = NavMeshPath{};
  float length = 0;
  bool complete = false;
  if (!query_ || !PathLength(source, target, &length, &path.corners, &complete)) return false;
  path.status = complete ? NavMeshPathStatus::PathComplete : NavMeshPathStatus::PathPartial;
  return true;
}

// Works in two passes around the crowd's update, so that all agents' changes are in before any of
// them moves. With no agents a pending rebuild is left for later.
void NavWorld::Step(float dt) {
  if (agents_.empty()) return;
  if (dirty_) Build(true);
  if (!crowd_ || dt <= 0) return;
  for (auto& rp : agents_) {
    AgentRec& rec = *rp;
    if (!rec.alive) continue;
    NavMeshAgent& a = *rec.agent;
    Transform* t = a.transform();
    // Moved by game code: start again from there.
    if (rec.index >= 0 && !Same(t->position(), rec.written)) {
      // The new slot starts without a target, so the destination has to be requested again.
      if (Place(rec, t->position())) RequestTarget(rec);
    }
    if (rec.index < 0) continue;
    if (a.speed != rec.speed || a.acceleration != rec.acceleration || a.radius != rec.radius ||
        a.height != rec.height || a.avoidancePriority != rec.priority) {
      dtCrowdAgentParams p;
      FillParams(a, p);
      crowd_->updateAgentParameters(rec.index, &p);
      rec.speed = a.speed;
      rec.acceleration = a.acceleration;
      rec.radius = a.radius;
      rec.height = a.height;
      rec.priority = a.avoidancePriority;
    }
    if (a.hasDestination_ && !a.stopped_ && a.stoppingDistance > 0) {
      // Brake early enough to come to rest at the stopping distance.
      float remaining = RemainingDistance(a);
      Vector3 v = V(crowd_->getAgent(rec.index)->vel);
      // Distance needed to stop at constant deceleration, v² / 2a: speed 4 with acceleration 8
      // gives 1. Zero acceleration would divide by zero, so it counts as no braking distance.
      float braking = a.acceleration > 0 ? v.sqrMagnitude() / (2 * a.acceleration) : 0;
      if (!rec.holding && remaining <= a.stoppingDistance + braking) {
        float zero[3] = {0, 0, 0};
        crowd_->requestMoveVelocity(rec.index, zero);
        rec.holding = true;
      } else if (rec.holding && remaining > a.stoppingDistance + 0.1f) {
        RequestTarget(rec);
      }
    }
  }
  crowd_->update(dt, nullptr);
  for (auto& rp : agents_) {
    AgentRec& rec = *rp;
    if (!rec.alive || rec.index < 0) continue;
    NavMeshAgent& a = *rec.agent;
    Transform* t = a.transform();
    const dtCrowdAgent* ca = crowd_->getAgent(rec.index);
    if (a.updatePosition) t->SetPosition(V(ca->npos) + Vector3(0, a.baseOffset, 0));
    Vector3 v = V(ca->vel);
    Vector3 flat(v.x, 0, v.z);
    // Below a speed of 0.1 (0.01 squared) the agent keeps its facing, since the direction of a
    // tiny velocity is mostly noise and a zero one has none.
    if (a.updateRotation && flat.sqrMagnitude() > 0.01f)
      t->SetRotation(Quaternion::RotateTowards(t->rotation(), Quaternion::LookRotation(flat), a.angularSpeed * dt));
    // Taken after the write, so that the next Step sees the crowd's own movement as no change by
    // game code.
    rec.written = t->position();
  }
}

}  // namespace engine::detail
