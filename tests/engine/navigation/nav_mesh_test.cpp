#include <gtest/gtest.h>

#include "engine/navigation/nav_mesh_builder.h"

namespace waystone {
namespace {

/// A square of ground, its corners clockwise seen from above.
NavMeshBuildSource Ground(float size, int area = NavMesh::c_Walkable) {
  const float half = size / 2;
  return {.vertices = {{-half, 0, -half}, {-half, 0, half}, {half, 0, half}, {half, 0, -half}},
          .indices = {0, 1, 2, 0, 2, 3},
          .area = area};
}

std::string Baked() {
  const Ref<NavMeshData> data = NavMeshBuilder::Build(std::array{Ground(10)}, {});
  return NavMeshData::Encode(data->areaCosts(), data->mesh());
}

TEST(NavMeshData, ABakedMeshReadsBackAndADamagedOneIsRefused) {
  const std::string bytes = Baked();
  const Ref<NavMeshData> data = NavMeshData::Decode(bytes);
  EXPECT_GT(data->polygonCount(), 0);
  EXPECT_GE(data->bounds().size().x, 10);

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
      EXPECT_NE(std::string(error.what()).find(expected), std::string::npos) << error.what();
    }
  }
}

TEST(NavMeshData, APolygonThatPointsOutsideTheMeshIsRefused) {
  std::string bytes = Baked();
  // The first polygon follows the header and the vertices; its first corner is a vertex index.
  const size_t tile = 8 + 16 * sizeof(float);
  int vertices = 0;
  std::memcpy(&vertices, bytes.data() + tile + 7 * sizeof(int),
              sizeof vertices);  // the header's vertex count
  const size_t polygon = tile + 100 + ((3 * sizeof(float) * vertices + 3) & ~size_t{3});
  bytes[polygon + 4] = '\xff';
  bytes[polygon + 5] = '\x7f';
  try {
    NavMeshData::Decode(bytes);
    ADD_FAILURE() << "accepted";
  } catch (const Error& error) {
    EXPECT_NE(std::string(error.what()).find("points outside"), std::string::npos) << error.what();
  }
}

TEST(NavMeshBuilder, RefusesUnknownAreasUnsoundSettingsAndGroundThatCannotBeWalked) {
  EXPECT_THROW(NavMeshBuilder::Build({}, {}), Error);
  EXPECT_THROW(NavMeshBuilder::Build(std::array{Ground(10, NavMesh::c_NotWalkable)}, {}), Error);
  EXPECT_THROW(NavMeshBuilder::Build(std::array{Ground(10, 40)}, {}), Error);
  EXPECT_THROW(NavMeshBuilder::Build(std::array{Ground(10)}, {.cellSize = 0}), Error);
  EXPECT_THROW(NavMeshBuilder::Build(std::array{Ground(10)}, {.areaCosts = {{"Lava", 3}}}), Error);
  NavMeshBuildSource cut = Ground(10);
  cut.indices.pop_back();
  EXPECT_THROW(NavMeshBuilder::Build(std::array{cut}, {}), Error);
}

TEST(NavMesh, AMeshAddedByHandServesUntilItIsRemoved) {
  const Ref<NavMeshData> data = NavMeshBuilder::Build(std::array{Ground(10), Ground(4, 3)}, {});
  const NavMeshDataInstance instance = NavMesh::AddNavMeshData(*data);
  NavMeshPath path;
  ASSERT_TRUE(NavMesh::CalculatePath({-4, 0, -4}, {4, 0, 4}, NavMesh::c_AllAreas, path));
  EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
  NavMeshHit hit;
  ASSERT_TRUE(NavMesh::SamplePosition({0, 0.5f, 0}, hit, 1, NavMesh::c_AllAreas));
  EXPECT_EQ(hit.mask, Bit(3));
  EXPECT_TRUE(instance.valid());
  NavMesh::RemoveNavMeshData(instance);
  NavMesh::RemoveNavMeshData(instance);
  EXPECT_FALSE(instance.valid());
  EXPECT_FALSE(NavMesh::CalculatePath({-4, 0, -4}, {4, 0, 4}, NavMesh::c_AllAreas, path));
  EXPECT_EQ(path.status(), NavMeshPathStatus::PathInvalid);
  EXPECT_TRUE(path.corners().empty());
}

}  // namespace
}  // namespace waystone
