/*
 * Bakes small squares of ground into navigation meshes and checks the way from builder to file
 * bytes to searches. The decoding tests damage chosen bytes of a good bake and expect an Error
 * whose text names the damage, so that one check cannot stand in for another. The builder tests
 * cover repeatable output and refused input. The search tests add a mesh to NavMesh, whose meshes
 * are shared by the whole program, and remove it again at the end.
 */
#include <DetourNavMesh.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "engine/navigation/nav_mesh_builder.h"

namespace waystone {
namespace {

/// A square of ground, its corners clockwise seen from above.
NavMeshBuildSource Ground(float size, int area = NavMesh::c_Walkable) {
  // The square is centred on the origin: size 10 runs from -5 to 5 in x and z.
  const float half = size / 2;
  return {.vertices = {{-half, 0, -half}, {-half, 0, half}, {half, 0, half}, {half, 0, -half}},
          .indices = {0, 1, 2, 0, 2, 3},
          .area = area};
}

/// Ground with a patch of another area and a block standing on it.
std::vector<NavMeshBuildSource> Yard() {
  // All three squares share the origin: ground 12 wide, a patch of area 3 that is 3 wide, and a
  // plate 2 wide, raised to y 1, that cannot be walked on. The mix of areas splits the mesh into
  // several polygons, which the damage to neighbours needs.
  NavMeshBuildSource block = Ground(2, NavMesh::c_NotWalkable);
  for (Vector3& vertex : block.vertices) vertex.y += 1;
  return {Ground(12), Ground(3, 3), block};
}

std::string Baked(std::span<const NavMeshBuildSource> sources = std::array{Ground(10)}) {
  const Ref<NavMeshData> data = NavMeshBuilder::Build(sources, {});
  return NavMeshData::Encode(data->areaCosts(), data->mesh());
}

TEST(NavMeshData, ABakedMeshReadsBackAndADamagedOneIsRefused) {
  const std::string bytes = Baked();
  const Ref<NavMeshData> data = NavMeshData::Decode(bytes);
  EXPECT_GT(data->polygonCount(), 0);
  // The bounds cover the full ground, although the walkable part ends short of its border.
  EXPECT_GE(data->bounds().size().x, 10);

  // The file starts with seven letters and a version byte, then 16 float costs, and the mesh tile
  // from byte 72. A cut at 100 therefore ends inside the tile's header, while losing the last 4
  // bytes leaves the header whole but the size wrong. Four 0xff bytes at byte 8 turn the first
  // cost into a NaN.
  for (const auto& [damage, expected] : std::vector<std::pair<std::string, std::string>>{
           {bytes.substr(0, bytes.size() - 4), "size is wrong"},
           {bytes.substr(0, 100), "cut short"},
           {"WAYNAVM\2" + bytes.substr(8), "version 2"},
           {"NOTNAVM" + bytes.substr(7), "no navigation mesh"},
           {bytes.substr(0, 8) + std::string(4, '\xff') + bytes.substr(12), "no cost"},
       }) {
    try {
      NavMeshData::Decode(damage);
      ADD_FAILURE() << "accepted: " << expected;
    } catch (const Error& error) {
      // The text is checked too, since an Error for another reason would prove nothing about this
      // damage.
      EXPECT_NE(std::string(error.what()).find(expected), std::string::npos) << error.what();
    }
  }
}

TEST(NavMeshData, APolygonThatPointsOutsideTheMeshIsRefused) {
  std::string bytes = Baked();
  // The first polygon follows the header and the vertices; its first corner is a vertex index.
  const size_t tile = 8 + 16 * sizeof(float);
  int vertices = 0;
  // The vertex count is the eighth int of Detour's header. It is copied out because an offset into
  // a string need not be aligned for an int.
  std::memcpy(&vertices, bytes.data() + tile + 7 * sizeof(int),
              sizeof vertices);  // the header's vertex count
  // Skips the 100 byte header and three floats for each vertex, rounded up to 4 bytes. With 10
  // vertices that is 72 + 100 + 120 = 292.
  const size_t polygon = tile + 100 + ((3 * sizeof(float) * vertices + 3) & ~size_t{3});
  // A dtPoly opens with a 4 byte link, so its first corner is at offset 4. The two bytes, low one
  // first, make 32767, far more than the vertices of this small mesh.
  bytes[polygon + 4] = '\xff';
  bytes[polygon + 5] = '\x7f';
  try {
    NavMeshData::Decode(bytes);
    ADD_FAILURE() << "accepted";
  } catch (const Error& error) {
    EXPECT_NE(std::string(error.what()).find("points outside"), std::string::npos) << error.what();
  }
}

/// Where the parts of a baked tile lie in the file, in the order the library lays them out.
struct Layout {
  explicit Layout(const std::string& bytes) { std::memcpy(&header, bytes.data() + tile, sizeof header); }

  // Rounds up to a multiple of 4, as Detour does for each part: 5 becomes 8, and 8 stays 8.
  static size_t Align(size_t size) { return (size + 3) & ~size_t{3}; }
  size_t vertices() const { return tile + Align(sizeof(dtMeshHeader)); }
  size_t polygons() const { return vertices() + Align(12 * header.vertCount); }
  // The links lie between the polygons and the details. They take up their full reserved number,
  // maxLinkCount, however many are in use.
  size_t details() const {
    return polygons() + Align(sizeof(dtPoly) * header.polyCount) +
           Align(sizeof(dtLink) * header.maxLinkCount);
  }
  // The detail vertices, three floats each, come before the triangles and must be skipped as well.
  size_t triangles() const {
    return details() + Align(sizeof(dtPolyDetail) * header.detailMeshCount) +
           Align(12 * header.detailVertCount);
  }

  static constexpr size_t tile = 8 + 16 * sizeof(float);
  dtMeshHeader header{};
};

TEST(NavMeshData, DamageThatWouldCrashOrStallASearchIsRefused) {
  const std::string baked = Baked(Yard());
  const Layout layout(baked);
  // A lone polygon would have no neighbour to damage.
  ASSERT_GT(layout.header.polyCount, 1);
  const auto polygon = [&](const std::string& bytes, int index) {
    dtPoly poly;
    std::memcpy(&poly, bytes.data() + layout.polygons() + index * sizeof(dtPoly), sizeof poly);
    return poly;
  };
  for (const auto& [name, damage, expected] :
       std::vector<std::tuple<std::string, std::function<void(std::string&)>, std::string>>{
           {"a detail without a border edge",
            [&](std::string& bytes) {
              dtPolyDetail detail;
              std::memcpy(&detail, bytes.data() + layout.details(), sizeof detail);
              // A detail triangle is 4 bytes, three corners and a byte of edge flags. Clearing the
              // flags of the first polygon's triangles leaves none of their edges marked as
              // border. With triBase 2, the second triangle's flags are at byte (2 + 1) * 4 + 3 =
              // 15.
              for (int i = 0; i < detail.triCount; ++i)
                bytes[layout.triangles() + (detail.triBase + i) * 4 + 3] = 0;
            },
            "has no border"},
           {"a vertex far out of the bounds",
            [&](std::string& bytes) {
              // Still a finite float, so a check for NaN and infinity alone would let it through.
              // It is written to the y of the first vertex.
              const float far = 3e38f;
              std::memcpy(bytes.data() + layout.vertices() + sizeof(float), &far, sizeof far);
            },
            "outside its bounds"},
           {"bounds that are no box",
            [&](std::string& bytes) {
              // A NaN compares false both ways, so a test that just asks whether the maximum is
              // below the minimum would miss it.
              const float nan = std::nanf("");
              std::memcpy(bytes.data() + layout.tile + offsetof(dtMeshHeader, bmax), &nan, sizeof nan);
            },
            "no box"},
           {"a neighbour that does not name it back",
            [&](std::string& bytes) {
              for (int index = 0; index < layout.header.polyCount; ++index) {
                dtPoly poly = polygon(bytes, index);
                for (int corner = 0; corner < poly.vertCount; ++corner) {
                  const int other = poly.neis[corner];
                  // Detour stores 0 for a border edge and sets DT_EXT_LINK for one that leads to
                  // another tile. Other values are the neighbour's index plus one, hence the index
                  // + 1 below.
                  if (other == 0 || (other & DT_EXT_LINK)) continue;
                  // Point it at itself: a walk from it would never leave.
                  poly.neis[corner] = static_cast<unsigned short>(index + 1);
                  std::memcpy(bytes.data() + layout.polygons() + index * sizeof(dtPoly), &poly, sizeof poly);
                  return;
                }
              }
              FAIL() << "no polygon has a neighbour";
            },
            "neighbour that is none"},
       }) {
    std::string bytes = baked;
    damage(bytes);
    // Damage that changed nothing would leave a good mesh, and the refusal expected below would
    // test nothing.
    ASSERT_NE(bytes, baked) << name;
    try {
      NavMeshData::Decode(bytes);
      ADD_FAILURE() << "accepted " << name;
    } catch (const Error& error) {
      EXPECT_NE(std::string(error.what()).find(expected), std::string::npos) << name << ": " << error.what();
    }
  }
}

TEST(NavMeshBuilder, TheSameGeometryBakesToTheSameBytes) {
  const std::vector<NavMeshBuildSource> sources = Yard();
  const NavMeshBuildSettings settings{.areaCosts = {{"Water", 4}, {"Jump", 3}}};
  const Ref<NavMeshData> first = NavMeshBuilder::Build(sources, settings);
  const Ref<NavMeshData> second = NavMeshBuilder::Build(sources, settings);
  // The encoded form holds both the costs and the mesh, so one comparison covers them. Any unset
  // byte or changing order in the bake would show up here.
  EXPECT_EQ(NavMeshData::Encode(first->areaCosts(), first->mesh()),
            NavMeshData::Encode(second->areaCosts(), second->mesh()));
}

TEST(NavMeshBuilder, RefusesUnknownAreasUnsoundSettingsAndGroundThatCannotBeWalked) {
  EXPECT_THROW(NavMeshBuilder::Build({}, {}), Error);
  EXPECT_THROW(NavMeshBuilder::Build(std::array{Ground(10, NavMesh::c_NotWalkable)}, {}), Error);
  EXPECT_THROW(NavMeshBuilder::Build(std::array{Ground(10, 40)}, {}), Error);
  EXPECT_THROW(NavMeshBuilder::Build(std::array{Ground(10)}, {.cellSize = 0}), Error);
  EXPECT_THROW(NavMeshBuilder::Build(std::array{Ground(10)}, {.areaCosts = {{"Lava", 3}}}), Error);
  NavMeshBuildSource cut = Ground(10);
  // Five indices do not make whole triangles.
  cut.indices.pop_back();
  EXPECT_THROW(NavMeshBuilder::Build(std::array{cut}, {}), Error);
}

TEST(NavMesh, AMeshAddedByHandServesUntilItIsRemoved) {
  // The patch of area 3 covers -2 to 2, so the path between opposite corners has to cross from one
  // area to another and back.
  const Ref<NavMeshData> data = NavMeshBuilder::Build(std::array{Ground(10), Ground(4, 3)}, {});
  const NavMeshDataInstance instance = NavMesh::AddNavMeshData(*data);
  NavMeshPath path;
  ASSERT_TRUE(NavMesh::CalculatePath({-4, 0, -4}, {4, 0, 4}, NavMesh::c_AllAreas, path));
  EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
  NavMeshHit hit;
  ASSERT_TRUE(NavMesh::SamplePosition({0, 0.5f, 0}, hit, 1, NavMesh::c_AllAreas));
  // The sample lands on the patch at the origin, and a hit reports its area as a bit: area 3 gives
  // 8.
  EXPECT_EQ(hit.mask, Bit(3));
  EXPECT_TRUE(instance.valid());
  NavMesh::RemoveNavMeshData(instance);
  // Removing the same instance twice must do no harm.
  NavMesh::RemoveNavMeshData(instance);
  EXPECT_FALSE(instance.valid());
  // The path still holds the corners of the earlier success; a failed search has to clear them and
  // mark it invalid.
  EXPECT_FALSE(NavMesh::CalculatePath({-4, 0, -4}, {4, 0, 4}, NavMesh::c_AllAreas, path));
  EXPECT_EQ(path.status(), NavMeshPathStatus::PathInvalid);
  EXPECT_TRUE(path.corners().empty());
}

TEST(NavMesh, AWideSampleCostsNoMoreThanTheMeshItCovers) {
  const Ref<NavMeshData> data = NavMeshBuilder::Build(std::array{Ground(10)}, {});
  const NavMeshDataInstance instance = NavMesh::AddNavMeshData(*data);
  const auto start = std::chrono::steady_clock::now();
  NavMeshHit hit;
  // The reach of 1e9 is vastly larger than the mesh. A search whose work grew with the reach
  // instead of the mesh would break the one second limit.
  ASSERT_TRUE(NavMesh::SamplePosition({1e6f, 3, 0}, hit, 1e9f, NavMesh::c_AllAreas));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
  EXPECT_NEAR(hit.position.x, 4.6f, 0.25f);  // kept off the border by the walker's radius
  EXPECT_NEAR(hit.distance, 1e6f - 4.6f, 1);
  // From x 30 a reach of 20 gets to x 10 at best, and the ground ends at 5.
  EXPECT_FALSE(NavMesh::SamplePosition({30, 0, 0}, hit, 20, NavMesh::c_AllAreas));
  // Standing over the ground within a climb of it counts before a nearer point beside it.
  ASSERT_TRUE(NavMesh::SamplePosition({0, 0.3f, 0}, hit, 1, NavMesh::c_AllAreas));
  EXPECT_NEAR(hit.position.x, 0, 0.01f);
  EXPECT_NEAR(hit.position.z, 0, 0.01f);
  NavMesh::RemoveNavMeshData(instance);
}

TEST(NavMesh, PointsFarOutFindNothingAndNeverCrashTheSearch) {
  const Ref<NavMeshData> data = NavMeshBuilder::Build(std::array{Ground(10)}, {});
  const NavMeshDataInstance instance = NavMesh::AddNavMeshData(*data);
  NavMeshHit hit;
  NavMeshPath path;
  // Beyond the farthest coordinate a query takes, distances squared would overflow.
  for (const float far : {2e12f, 1e20f, 3e38f, INFINITY}) {
    SCOPED_TRACE(far);
    for (const Vector3 point : {Vector3(far, 0, 0), Vector3(-far, far, far), Vector3(0, 0, -far)}) {
      // The reach would nominally cover the mesh, so the refusal has to come from the point
      // itself.
      EXPECT_FALSE(NavMesh::SamplePosition(point, hit, far, NavMesh::c_AllAreas));
      EXPECT_FALSE(NavMesh::SamplePosition(point, hit, 3e38f, NavMesh::c_AllAreas));
      EXPECT_FALSE(NavMesh::FindClosestEdge(point, hit, NavMesh::c_AllAreas));
      EXPECT_FALSE(NavMesh::CalculatePath(point, {0, 0, 0}, NavMesh::c_AllAreas, path));
      EXPECT_FALSE(NavMesh::CalculatePath({0, 0, 0}, point, NavMesh::c_AllAreas, path));
      // Whether the ray counts as blocked is left open; what matters is that the distance is 0 and
      // not infinite or NaN.
      NavMesh::Raycast(point, {0, 0, 0}, hit, NavMesh::c_AllAreas);
      EXPECT_EQ(hit.distance, 0);
      NavMesh::Raycast({0, 0, 0}, point, hit, NavMesh::c_AllAreas);
      EXPECT_EQ(hit.distance, 0);
    }
  }
  // Within it, a reach that covers the mesh finds it, however far away the point is.
  for (const float far : {1e10f, 1e12f}) {
    // Floats near 1e10 are 1024 apart, so the 4.6 between the origin and the edge vanishes in
    // rounding. The reach and the distance are then equal, and that must still count as within
    // reach.
    ASSERT_TRUE(NavMesh::SamplePosition({far, 0, 0}, hit, far, NavMesh::c_AllAreas)) << far;
    EXPECT_NEAR(hit.position.x, 4.6f, 0.25f);
  }
  NavMesh::RemoveNavMeshData(instance);
}

}  // namespace
}  // namespace waystone
