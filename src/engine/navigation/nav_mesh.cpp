/*
 * Holds the loaded Detour meshes and answers path, nearest point, edge and ray queries over them.
 * A query starts in Locate, which tries each live instance and returns the nearest place together
 * with the filter made for that mesh; the rest of the query stays on that one instance. Paths and
 * rays share the buffers in the single Loaded, so one search overwrites the polygons of the last.
 * A mesh whose owning scene has ended is skipped by queries at once, and freed when the
 * Destruction phase next runs.
 */
#include "engine/navigation/nav_mesh.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <cfloat>
#include <cstring>
#include <memory>

#include "engine/navigation/nav_mesh_data.h"
#include "engine/objects/frame.h"

namespace waystone {
namespace {

// The position is the area's number, so "Water" is 3. The costs below follow the same order, where
// "Jump", number 2, costs 2. Numbers 6 to 15 are usable but have no name.
constexpr std::array<std::string_view, 6> c_AreaNames{"Walkable", "Not Walkable", "Jump",
                                                      "Water",    "WalkableLow",  "Grass"};
constexpr std::array<float, 6> c_AreaCosts{1, 1, 2, 1, 1, 1};
/// How near the mesh the ends of a path must lie: across, and up or down.
constexpr float c_EndReachAcross = 1;
constexpr float c_EndReachUp = 2;
/// How far the closest edge is looked for.
constexpr float c_EdgeReach = 200;
// A longer path is cut off here; its last polygon is then not the end's, so CalculatePath reports
// it as partial.
constexpr int c_MostPolygons = 512;
constexpr int c_MostCorners = 256;
/// Polygons that one search may weigh at once.
constexpr int c_SearchNodes = 4096;
/// How far from the origin a query's points may lie. The library squares distances in floats, and
/// from much farther out they overflow, which it does not survive.
constexpr float c_FarthestCoordinate = 1e12f;

// Detour allocates with its own allocator, so its objects must go back through its own functions,
// not through delete.
struct FreeMesh {
  void operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }
};
struct FreeQuery {
  void operator()(dtNavMeshQuery* query) const { dtFreeNavMeshQuery(query); }
};

// The library reads and writes points as runs of three floats.
static_assert(sizeof(Vector3) == 3 * sizeof(float));
const float* In(const Vector3& v) { return &v.x; }
float* In(Vector3& v) { return &v.x; }

// The query points into the mesh. Declared after it, it is destroyed before it; keep that order.
struct Instance {
  int id = 0;
  Ref<NavMeshData> data;
  Handle<Scene> owner;
  // Tells a mesh that never had a scene from one whose scene has ended, since the handle is empty
  // in both cases.
  bool hasOwner = false;
  std::unique_ptr<dtNavMesh, FreeMesh> mesh;
  std::unique_ptr<dtNavMeshQuery, FreeQuery> query;

  bool isLive() const { return !hasOwner || owner; }
};

// The instances are held by pointer so that their addresses stay put when the vector grows. Ids
// count up from 1 and are not reused, so a default NavMeshDataInstance, with id 0, is never valid.
struct Loaded {
  std::vector<std::unique_ptr<Instance>> instances;
  int lastId = 0;
  /// The polygons of the last search, for the straight path to follow.
  std::array<dtPolyRef, c_MostPolygons> polygons{};
  std::array<Vector3, c_MostCorners> corners{};
};

void DropThoseOfEndedScenes();

Loaded& TheLoaded() {
  static Loaded loaded;
  return loaded;
}

void DropThoseOfEndedScenes() {
  std::erase_if(TheLoaded().instances, [](const auto& instance) { return !instance->isLive(); });
}

/// What the filter lets through and what it charges, with the mesh's own costs where it sets none.
dtQueryFilter FilterFor(const NavMeshQueryFilter& wanted, const NavMeshData& data) {
  dtQueryFilter filter;
  // The builder gives each polygon the flag 1 << area, and Detour lets a polygon through when it
  // shares a bit with this mask. An areaMask of -1 becomes 0xffff, which is all 16 areas.
  filter.setIncludeFlags(static_cast<unsigned short>(wanted.areaMask & 0xffff));
  filter.setExcludeFlags(0);
  for (int area = 0; area < NavMesh::c_AreaCount; ++area) {
    // If the filter says -1 for an area and the mesh says 3, the area costs 3; a 0 in the filter
    // is taken as it is.
    const float cost = wanted.costs[area];
    filter.setAreaCost(area, cost >= 0 ? cost : data.areaCosts()[area]);
  }
  return filter;
}

NavMeshQueryFilter MaskOnly(int areaMask) { return {.areaMask = areaMask}; }

/// A point on one of the meshes: the nearest one's.
struct Place {
  Instance* instance = nullptr;
  dtPolyRef polygon = 0;
  Vector3 point;
  float distance = FLT_MAX;
  // Kept so that the rest of a query uses the same areas and costs that chose the starting
  // polygon.
  dtQueryFilter filter;

  explicit operator bool() const { return instance != nullptr; }
};

/// The polygon nearest a point, among those in a box that need not be centred on it. Where the point
/// stands over a polygon, within a climb of it, that one counts as nearest.
class NearestTo final : public dtPolyQuery {
 public:
  NearestTo(const dtNavMeshQuery& query, Vector3 point) : m_Query(query), m_Point(point) {}

  // Detour hands the polygons over in batches, so the best score has to last from one call to the
  // next.
  void process(const dtMeshTile* tile, dtPoly** /*polys*/, dtPolyRef* refs, int count) override {
    for (int i = 0; i < count; ++i) {
      Vector3 closest;
      bool isOver = false;
      if (dtStatusFailed(m_Query.closestPointOnPoly(refs[i], In(m_Point), In(closest), &isOver))) continue;
      // With a climb of 0.5, a point 0.4 above the polygon under it scores 0, and one 0.9 above it
      // scores 0.4 squared, 0.16. Beside a polygon the full squared distance counts.
      const float above = std::abs(m_Point.y - closest.y) - tile->header->walkableClimb;
      const float score = isOver ? (above > 0 ? above * above : 0) : (m_Point - closest).sqrMagnitude();
      if (score < m_Score) m_Score = score, polygon = refs[i], point = closest;
    }
  }

  dtPolyRef polygon = 0;
  Vector3 point;

 private:
  const dtNavMeshQuery& m_Query;
  Vector3 m_Point;
  float m_Score = FLT_MAX;
};

/// Finite and within the coordinates a query takes; a point beyond them lies on no mesh.
bool IsQueryable(Vector3 point) {
  // A comparison with NaN is false, so NaN is refused here along with the infinities.
  return std::abs(point.x) <= c_FarthestCoordinate && std::abs(point.y) <= c_FarthestCoordinate &&
         std::abs(point.z) <= c_FarthestCoordinate;
}

Place Locate(Vector3 source, Vector3 reach, const NavMeshQueryFilter& wanted) {
  Place best;
  if (!IsQueryable(source) || !reach.isFinite()) return best;
  for (const auto& instance : TheLoaded().instances) {
    if (!instance->isLive()) continue;
    // The search visits every cell of its box, so the box is cut down to the mesh first: a wide reach
    // would otherwise cost in proportion to its area.
    const Bounds& mesh = instance->data->bounds();
    // With a source at x 0, a reach of 1000 and a mesh from -10 to 10, the box runs from -10 to
    // 10. The cut can move its middle away from the source, which is why NearestTo is given the
    // source itself.
    const Vector3 low = Max(source - reach, mesh.min()), high = Min(source + reach, mesh.max());
    // Where the box misses the mesh, low ends up above high on some axis.
    if (!(low.x <= high.x && low.y <= high.y && low.z <= high.z)) continue;
    const dtQueryFilter filter = FilterFor(wanted, *instance->data);
    const Vector3 middle = (low + high) / 2, half = (high - low) / 2;
    NearestTo nearest(*instance->query, source);
    // Polygon 0 is Detour's null reference: nothing in the box passed the filter.
    if (dtStatusFailed(instance->query->queryPolygons(In(middle), In(half), &filter, &nearest)) ||
        nearest.polygon == 0)
      continue;
    // The score in NearestTo ranks polygons of one mesh; between meshes the plain distance
    // decides.
    const float distance = Distance(source, nearest.point);
    if (distance < best.distance) best = {instance.get(), nearest.polygon, nearest.point, distance, filter};
  }
  return best;
}

Vector3 EndReach() { return {c_EndReachAcross, c_EndReachUp, c_EndReachAcross}; }

// The area as a mask, not a number: "Water", 3, gives 8. A polygon that cannot be looked up gives
// 0.
int AreaOf(const Place& place, dtPolyRef polygon) {
  const dtMeshTile* tile = nullptr;
  const dtPoly* poly = nullptr;
  if (dtStatusFailed(place.instance->mesh->getTileAndPolyByRef(polygon, &tile, &poly))) return 0;
  return Bit(poly->getArea());
}

NavMeshHit HitAt(const Place& place, dtPolyRef polygon, Vector3 position, Vector3 normal, float distance) {
  return {position, normal, distance, AreaOf(place, polygon), true};
}

}  // namespace

void NavMeshPath::ClearCorners() {
  m_Corners.clear();
  m_Status = NavMeshPathStatus::PathInvalid;
}

float NavMeshQueryFilter::GetAreaCost(int area) const { return At(costs, area); }

// A negative cost is accepted and hands the area back to the mesh's own cost.
void NavMeshQueryFilter::SetAreaCost(int area, float cost) {
  if (!std::isfinite(cost)) throw Error("the cost {0} is not finite", cost);
  At(costs, area) = cost;
}

bool NavMeshDataInstance::valid() const {
  return std::ranges::any_of(TheLoaded().instances,
                             [&](const auto& instance) { return instance->id == id && instance->isLive(); });
}

int NavMesh::GetAreaFromName(std::string_view name) {
  const auto found = std::ranges::find(c_AreaNames, name);
  return found == c_AreaNames.end() ? -1 : static_cast<int>(found - c_AreaNames.begin());
}

float NavMesh::DefaultAreaCost(int area) {
  CheckIndex(area, c_AreaCount);
  return area < Count(c_AreaCosts) ? c_AreaCosts[area] : 1;
}

bool NavMesh::CalculatePath(Vector3 source, Vector3 target, int areaMask, NavMeshPath& path) {
  return CalculatePath(source, target, MaskOnly(areaMask), path);
}

bool NavMesh::CalculatePath(Vector3 source, Vector3 target, const NavMeshQueryFilter& filter,
                            NavMeshPath& path) {
  // Cleared first, so that every early return leaves an invalid path and not the corners of the
  // last search.
  path.ClearCorners();
  const Place start = Locate(source, EndReach(), filter);
  if (!start || !IsQueryable(target)) return false;
  const dtNavMeshQuery& query = *start.instance->query;
  dtPolyRef endPolygon = 0;
  Vector3 end;
  // The target is sought only on the mesh where the start was found, with the same filter; a
  // target that lies on another mesh alone makes the search fail.
  if (dtStatusFailed(
          query.findNearestPoly(In(target), In(EndReach()), &start.filter, &endPolygon, In(end))) ||
      endPolygon == 0)
    return false;

  Loaded& loaded = TheLoaded();
  int polygons = 0;
  const dtStatus found = query.findPath(start.polygon, endPolygon, In(start.point), In(end), &start.filter,
                                        loaded.polygons.data(), &polygons, c_MostPolygons);
  if (dtStatusFailed(found) || polygons == 0) return false;
  // When the end cannot be reached, Detour still succeeds, with a path to the polygon it found
  // nearest to it. The path then has to end on that polygon, at the point closest to the target,
  // or the corners would run on to a place outside it.
  const bool partial = loaded.polygons[polygons - 1] != endPolygon;
  bool isOver = false;
  if (partial) query.closestPointOnPoly(loaded.polygons[polygons - 1], In(target), In(end), &isOver);

  int corners = 0;
  // Pulls the polygons into straight stretches and writes their corners as floats straight into
  // the array of vectors. The two nulls decline the flags and polygons of the corners.
  if (dtStatusFailed(query.findStraightPath(In(start.point), In(end), loaded.polygons.data(), polygons,
                                            In(loaded.corners[0]), nullptr, nullptr, &corners,
                                            c_MostCorners)))
    return false;
  path.m_Corners.assign(loaded.corners.begin(), loaded.corners.begin() + corners);
  path.m_Status = partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
  return true;
}

bool NavMesh::SamplePosition(Vector3 source, NavMeshHit& hit, float maxDistance, int areaMask) {
  hit = {};
  // Written as a negation so that NaN is refused as well as a negative distance.
  if (!(maxDistance >= 0)) return false;
  const Place place = Locate(source, Vector3::one * maxDistance, MaskOnly(areaMask));
  // Locate searches a box, whose corners lie farther out than its sides: with a maxDistance of 1,
  // a point 0.9 away on both x and z is in the box but 1.27 away.
  if (!place || place.distance > maxDistance) return false;
  hit = HitAt(place, place.polygon, place.point, Vector3::zero, place.distance);
  return true;
}

bool NavMesh::FindClosestEdge(Vector3 source, NavMeshHit& hit, int areaMask) {
  hit = {};
  const Place place = Locate(source, EndReach(), MaskOnly(areaMask));
  if (!place) return false;
  float distance = 0;
  Vector3 position, normal;
  // With no edge in range Detour succeeds and gives back the search radius itself, so a distance
  // of c_EdgeReach means that none was found.
  if (dtStatusFailed(place.instance->query->findDistanceToWall(
          place.polygon, In(place.point), c_EdgeReach, &place.filter, &distance, In(position), In(normal))) ||
      distance >= c_EdgeReach)
    return false;
  // The mask is that of the polygon under the source, while the position and normal are the
  // edge's.
  hit = HitAt(place, place.polygon, position, normal, distance);
  return true;
}

bool NavMesh::Raycast(Vector3 source, Vector3 target, NavMeshHit& hit, int areaMask) {
  hit = {};
  const Place place = Locate(source, EndReach(), MaskOnly(areaMask));
  if (!place || !IsQueryable(target)) {
    hit = {source, Vector3::zero, 0, 0, true};
    return true;
  }
  const dtNavMeshQuery& query = *place.instance->query;
  Loaded& loaded = TheLoaded();
  // The part of the way covered before a border: 0.4 on a ray from x 0 to x 10 stops it at 4.
  // Detour sets FLT_MAX when the ray arrives.
  float along = 0;
  Vector3 normal;
  int polygons = 0;
  if (dtStatusFailed(query.raycast(place.polygon, In(place.point), In(target), &place.filter, &along,
                                   In(normal), loaded.polygons.data(), &polygons, c_MostPolygons)) ||
      polygons == 0) {
    hit = {source, Vector3::zero, 0, 0, true};
    return true;
  }
  const dtPolyRef last = loaded.polygons[polygons - 1];
  if (along == FLT_MAX) {
    hit = HitAt(place, last, target, Vector3::zero, Distance(place.point, target));
    // HitAt marks its result as a hit, which has to be undone for a ray that nothing stopped.
    hit.hit = false;
    return false;
  }
  Vector3 position = Lerp(place.point, target, along);
  // The ray is followed in x and z only, so the height between its ends need not be the ground's;
  // it is read from the last polygon.
  query.getPolyHeight(last, In(position), &position.y);
  hit = HitAt(place, last, position, normal, Distance(place.point, position));
  return true;
}

std::tuple<bool, NavMeshHit> NavMesh::SamplePosition(Vector3 source, float maxDistance, int areaMask) {
  NavMeshHit hit;
  const bool found = SamplePosition(source, hit, maxDistance, areaMask);
  return {found, hit};
}

std::tuple<bool, NavMeshHit> NavMesh::FindClosestEdge(Vector3 source, int areaMask) {
  NavMeshHit hit;
  const bool found = FindClosestEdge(source, hit, areaMask);
  return {found, hit};
}

std::tuple<bool, NavMeshHit> NavMesh::Raycast(Vector3 source, Vector3 target, int areaMask) {
  NavMeshHit hit;
  const bool blocked = Raycast(source, target, hit, areaMask);
  return {blocked, hit};
}

NavMeshDataInstance NavMesh::AddNavMeshData(NavMeshData& data, Handle<Scene> owner) {
  if (data.polygonCount() == 0) throw Error("{0}: the navigation data holds no mesh", data.name());
  auto instance = std::make_unique<Instance>();
  instance->data = &data;
  instance->owner = owner;
  instance->hasOwner = static_cast<bool>(owner);
  instance->mesh.reset(dtAllocNavMesh());
  instance->query.reset(dtAllocNavMeshQuery());
  // The mesh links its polygons inside its own copy of the bytes, which it frees.
  auto* bytes = static_cast<unsigned char*>(dtAlloc(static_cast<int>(data.mesh().size()), DT_ALLOC_PERM));
  if (!instance->mesh || !instance->query || !bytes) throw Error("out of memory for a navigation mesh");
  std::memcpy(bytes, data.mesh().data(), data.mesh().size());
  // The flag hands the bytes to the mesh, but only once init has succeeded; until then they must
  // be freed here.
  if (dtStatusFailed(instance->mesh->init(bytes, static_cast<int>(data.mesh().size()), DT_TILE_FREE_DATA))) {
    dtFree(bytes);
    throw Error("{0}: the navigation mesh could not be loaded", data.name());
  }
  if (dtStatusFailed(instance->query->init(instance->mesh.get(), c_SearchNodes)))
    throw Error("out of memory for a navigation mesh");
  Loaded& loaded = TheLoaded();
  instance->id = ++loaded.lastId;
  static bool s_WatchesScenes = false;
  // The callback is added with the first mesh that has an owner, and only once, as the exchange
  // leaves the flag set.
  if (instance->hasOwner && !std::exchange(s_WatchesScenes, true))
    Frame::On(Phase::Destruction).Add(&DropThoseOfEndedScenes);
  // The instance joins the list last, so a failure above leaves nothing half loaded for queries to
  // find.
  loaded.instances.push_back(std::move(instance));
  return {loaded.lastId};
}

void NavMesh::RemoveNavMeshData(NavMeshDataInstance instance) {
  std::erase_if(TheLoaded().instances, [&](const auto& each) { return each->id == instance.id; });
}

// Counts live ones only, as meshes of ended scenes may still be in the list until the Destruction
// phase.
int NavMesh::loadedCount() {
  return static_cast<int>(
      std::ranges::count_if(TheLoaded().instances, [](const auto& instance) { return instance->isLive(); }));
}

}  // namespace waystone
