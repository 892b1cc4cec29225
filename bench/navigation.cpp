/*
 * Times the engine's path queries and capsule sweeps against the same work done directly on Detour
 * and Bullet. Both sides of a pair take their inputs from the same index-driven functions, so each
 * round repeats the same walks or sweeps. Before a pair is timed, every input is run through both
 * sides, and a disagreement throws, so that the timings compare searches with matching outcomes.
 * The engine's side is then also run under a check that it allocates nothing. The navigation half
 * bakes one mesh and gives it to both sides; the physics half builds the same layout of boxes
 * twice.
 */
#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <btBulletCollisionCommon.h>

#include <cstring>

#include "bench/bench.h"
#include "engine/navigation/nav_mesh_builder.h"
#include "engine/physics/physics.h"

namespace waystone {
namespace {

// A field of 60 by 60 with a grid of pillars, walked from one side to the other.
constexpr float c_Field = 60;
// Along each side of the field, so 8 * 8 = 64 pillars stand on it.
constexpr int c_Pillars = 8;
constexpr int c_Paths = 500;
constexpr int c_PathPolygons = 512;
constexpr int c_PathCorners = 256;
constexpr int c_SearchNodes = 4096;

// Capsules swept through rows of boxes.
constexpr int c_Colliders = 1000;
constexpr int c_Sweeps = 1000;
constexpr float c_SweepLength = 60;
constexpr float c_Radius = 0.3f;

// The low three bits of a corner's number choose its side on x, y and z: corner 5 (binary 101)
// lies at +x, -y, +z. The face indices below depend on this numbering.
NavMeshBuildSource Box(Vector3 center, Vector3 size, int area) {
  NavMeshBuildSource source{.area = area};
  const Vector3 half = size / 2;
  for (int corner = 0; corner < 8; ++corner) {
    source.vertices.push_back(center + Vector3(corner & 1 ? half.x : -half.x, corner & 2 ? half.y : -half.y,
                                               corner & 4 ? half.z : -half.z));
  }
  // Each face, its corners clockwise seen from outside.
  source.indices = {0, 4, 6, 0, 6, 2, 1, 3, 7, 1, 7, 5, 0, 1, 5, 0, 5, 4,
                    2, 6, 7, 2, 7, 3, 0, 2, 3, 0, 3, 1, 4, 5, 7, 4, 7, 6};
  return source;
}

Ref<NavMeshData> BakeField() {
  std::vector<NavMeshBuildSource> sources{Box({0, -0.5f, 0}, {c_Field, 1, c_Field}, NavMesh::c_Walkable)};
  for (int i = 0; i < c_Pillars * c_Pillars; ++i) {
    // Centres each pillar in a cell 60 / 8 = 7.5 wide: column 0 gives 0.5 * 7.5 - 30 = -26.25, and
    // column 7 gives 26.25.
    const float x = (i % c_Pillars + 0.5f) * c_Field / c_Pillars - c_Field / 2;
    const float z = (i / c_Pillars + 0.5f) * c_Field / c_Pillars - c_Field / 2;
    // The floor's top is at y = 0 and a pillar spans y 0 to 2, so it stands on the floor. At 2.5
    // wide, it leaves gaps of 5 to its neighbours.
    sources.push_back(Box({x, 1, z}, {2.5f, 2, 2.5f}, NavMesh::c_NotWalkable));
  }
  return NavMeshBuilder::Build(sources, {});
}

// Both ends stay one unit inside the field's edge, at x = -29 and 29, with mirrored z, so every
// way passes through the centre if drawn straight. Path 0 runs from z = -29 to 29; the pairs
// repeat after 97 paths.
std::pair<Vector3, Vector3> EndsOf(int path) {
  const float across = c_Field / 2 - 1;
  const float offset = static_cast<float>(path % 97) / 97 * 2 * across - across;
  return {{-across, 0, offset}, {across, 0, -offset}};
}

/// The same searches straight on the library: nearest polygons, the polygon path, its corners.
class BareNavigation {
 public:
  explicit BareNavigation(const NavMeshData& data) {
    // DT_TILE_FREE_DATA hands the bytes to the mesh, which releases them with dtFree. They must
    // therefore come from dtAlloc and be a copy, not the storage that `data` owns.
    auto* bytes = static_cast<unsigned char*>(dtAlloc(static_cast<int>(data.mesh().size()), DT_ALLOC_PERM));
    std::memcpy(bytes, data.mesh().data(), data.mesh().size());
    m_Mesh->init(bytes, static_cast<int>(data.mesh().size()), DT_TILE_FREE_DATA);
    m_Query->init(m_Mesh, c_SearchNodes);
  }
  BareNavigation(const BareNavigation&) = delete;
  ~BareNavigation() {
    // The query holds a pointer to the mesh, so it goes first.
    dtFreeNavMeshQuery(m_Query);
    dtFreeNavMesh(m_Mesh);
  }

  int Corners(Vector3 from, Vector3 to) {
    const float reach[3] = {1, 2, 1};
    dtPolyRef start = 0, end = 0;
    float startPoint[3], endPoint[3];
    // Detour reads three floats from the address of x, which needs x, y and z to lie next to each
    // other in Vector3.
    m_Query->findNearestPoly(&from.x, reach, &m_Filter, &start, startPoint);
    m_Query->findNearestPoly(&to.x, reach, &m_Filter, &end, endPoint);
    int polygons = 0, corners = 0;
    // When no polygon lies within reach of an end, its reference stays 0, the path search fails
    // and the corner count returned is 0.
    m_Query->findPath(start, end, startPoint, endPoint, &m_Filter, m_Polygons.data(), &polygons,
                      c_PathPolygons);
    m_Query->findStraightPath(startPoint, endPoint, m_Polygons.data(), polygons, m_Corners.data(), nullptr,
                              nullptr, &corners, c_PathCorners);
    return corners;
  }

 private:
  dtNavMesh* m_Mesh = dtAllocNavMesh();
  dtNavMeshQuery* m_Query = dtAllocNavMeshQuery();
  dtQueryFilter m_Filter;
  // Kept between calls, so a search needs no new buffers; a corner takes three floats.
  std::array<dtPolyRef, c_PathPolygons> m_Polygons{};
  std::array<float, 3 * c_PathCorners> m_Corners{};
};

// Rows of 32, spaced 4 apart: collider 33 is the second of the second row, at (4, 0, 4).
Vector3 PlaceOf(int collider) {
  const std::div_t cell = std::div(collider, 32);
  return {static_cast<float>(cell.rem) * 4, 0, static_cast<float>(cell.quot) * 4};
}

/// Across the rows, a little above the middle of the boxes, from in front of them.
Ray SweepOf(int sweep) { return {Vector3(-5, 0.2f, static_cast<float>(sweep % 120)), Vector3(1, 0, 0.1f)}; }

// A Bullet collision world with the boxes alone and no dynamics. The world keeps pointers to the
// members declared before it, and its destructor still uses them, so it must stay the last member.
class BareWorld {
 public:
  BareWorld() {
    // Adding a box then doesn't search the tree for overlaps at once; the sweeps need no pairs.
    m_Broadphase.m_deferedcollide = true;
    for (int i = 0; i < c_Colliders; ++i) {
      m_Objects[i].setCollisionShape(&m_Box);
      m_Objects[i].setWorldTransform(btTransform(btQuaternion::getIdentity(), Convert(PlaceOf(i))));
      m_World.addCollisionObject(&m_Objects[i]);
    }
  }

  bool Sweep(const Ray& ray) const {
    // Bullet's height is the distance between the centres of the two end spheres: 0.6 here, which
    // makes the capsule 1.2 tall overall.
    const btCapsuleShape capsule(c_Radius, 2 * c_Radius);
    const btTransform from(btQuaternion::getIdentity(), Convert(ray.origin));
    const btTransform to(btQuaternion::getIdentity(), Convert(ray.GetPoint(c_SweepLength)));
    btCollisionWorld::ClosestConvexResultCallback result(from.getOrigin(), to.getOrigin());
    m_World.convexSweepTest(&capsule, from, to, result);
    return result.hasHit();
  }

 private:
  static btVector3 Convert(Vector3 v) { return {v.x, v.y, v.z}; }

  btBoxShape m_Box{{0.5f, 0.5f, 0.5f}};
  // Sized once and never resized, because the world holds the address of each element.
  std::vector<btCollisionObject> m_Objects{c_Colliders};
  btDefaultCollisionConfiguration m_Configuration;
  btCollisionDispatcher m_Dispatcher{&m_Configuration};
  btNullPairCache m_NoPairs;
  btDbvtBroadphase m_Broadphase{&m_NoPairs};
  btCollisionWorld m_World{&m_Dispatcher, &m_Broadphase, &m_Configuration};
};

void PathRounds(const auto& search) {
  for (int path = 0; path < c_Paths; ++path) {
    const auto [from, to] = EndsOf(path);
    bench::Keep(search(from, to));
  }
}

void SweepRounds(const auto& sweep) {
  for (int round = 0; round < c_Sweeps; ++round) bench::Keep(sweep(SweepOf(round)));
}

}  // namespace

BENCHMARK(navigation) {
  const Ref<NavMeshData> field = BakeField();
  NavMesh::AddNavMeshData(*field);
  BareNavigation bare(*field);
  NavMeshPath path;
  const auto ours = [&] {
    PathRounds([&](Vector3 from, Vector3 to) {
      NavMesh::CalculatePath(from, to, NavMesh::c_AllAreas, path);
      return path.corners().size();
    });
  };
  const auto reference = [&] {
    PathRounds([&](Vector3 from, Vector3 to) { return bare.Corners(from, to); });
  };
  // The number of corners is compared, not their positions.
  for (int i = 0; i < c_Paths; ++i) {  // both find the same ways round the pillars
    const auto [from, to] = EndsOf(i);
    NavMesh::CalculatePath(from, to, NavMesh::c_AllAreas, path);
    if (path.status() != NavMeshPathStatus::PathComplete || Count(path.corners()) != bare.Corners(from, to))
      throw Error("the searches disagree on the way from {0} to {1}", from, to);
  }
  bench::Compare("navigation: a path across 64 pillars", c_Paths, ours, reference, 1.1);
  bench::ExpectNoAllocation("navigation: path queries", ours);

  for (int i = 0; i < c_Colliders; ++i) {
    SceneObject::Create("box").AddComponent<BoxCollider>().transform().set_position(PlaceOf(i));
  }
  BareWorld world;
  const auto sweeps = [] {
    SweepRounds([](const Ray& ray) {
      // The ends are the sphere centres, 0.3 below and above the origin, which matches the 0.6
      // between them in BareWorld::Sweep.
      const Vector3 below = ray.origin + Vector3::down * c_Radius,
                    above = ray.origin + Vector3::up * c_Radius;
      return Physics::CapsuleCast(below, above, c_Radius, ray.direction, c_SweepLength).has_value();
    });
  };
  const auto bareSweeps = [&] { SweepRounds([&](const Ray& ray) { return world.Sweep(ray); }); };
  // Compares only whether something was hit, not where.
  for (int i = 0; i < c_Sweeps; ++i) {  // both meet the same boxes
    const Ray ray = SweepOf(i);
    const auto hit =
        Physics::CapsuleCast(ray.origin + Vector3::down * c_Radius, ray.origin + Vector3::up * c_Radius,
                             c_Radius, ray.direction, c_SweepLength);
    if (hit.has_value() != world.Sweep(ray)) throw Error("the sweeps disagree along {0}", ray.direction);
  }
  bench::Compare("navigation: a capsule swept among 1,000 colliders", c_Sweeps, sweeps, bareSweeps, 1.2);
  bench::ExpectNoAllocation("navigation: capsule sweeps", sweeps);
}

}  // namespace waystone
