#include "engine/navigation/nav_mesh_data.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>

#include <bit>
#include <cstring>

#include "engine/content/importer.h"

namespace waystone {
namespace {

constexpr std::string_view c_Signature = "WAYNAVM";
constexpr uint8_t c_Version = 1;
constexpr size_t c_HeadSize = c_Signature.size() + 1 + sizeof(float) * NavMesh::c_AreaCount;
/// Far beyond what one scene needs; a count above it is damage.
constexpr int c_MostOfAnything = 1 << 22;
/// Farther from the origin than any scene reaches.
constexpr float c_Farthest = 1e8f;

// The library reads its own layout in place, and the two kinds of machine it runs on agree on it.
static_assert(std::endian::native == std::endian::little);

template <class T>
T ReadAt(std::string_view bytes, size_t offset) {
  T value;
  std::memcpy(&value, bytes.data() + offset, sizeof value);
  return value;
}

int Align4(int size) { return (size + 3) & ~3; }

/// The library lays a tile out in this order, each part from a multiple of four.
struct TileLayout {
  const dtMeshHeader& header;

  int size() const {
    return Align4(sizeof(dtMeshHeader)) + Align4(int{sizeof(float)} * 3 * header.vertCount) +
           Align4(int{sizeof(dtPoly)} * header.polyCount) +
           Align4(int{sizeof(dtLink)} * header.maxLinkCount) +
           Align4(int{sizeof(dtPolyDetail)} * header.detailMeshCount) +
           Align4(int{sizeof(float)} * 3 * header.detailVertCount) + Align4(4 * header.detailTriCount) +
           Align4(int{sizeof(dtBVNode)} * header.bvNodeCount) +
           Align4(int{sizeof(dtOffMeshConnection)} * header.offMeshConCount);
  }
};

/// The library trusts every index in a tile, so each is checked before it sees one.
class TileCheck {
 public:
  explicit TileCheck(std::string_view tile) : m_Tile(tile) {}

  void Run() {
    if (m_Tile.size() < sizeof(dtMeshHeader)) throw Error("the mesh is cut short");
    m_Header = ReadAt<dtMeshHeader>(m_Tile, 0);
    if (m_Header.magic != DT_NAVMESH_MAGIC || m_Header.version != DT_NAVMESH_VERSION)
      throw Error("the mesh is not of a known kind");
    CheckCounts();
    Locate();
    CheckPlaces();
    for (int i = 0; i < m_Header.polyCount; ++i) CheckPolygon(i);
    for (int i = 0; i < m_Header.bvNodeCount; ++i) CheckNode(i);
  }

  const dtMeshHeader& header() const { return m_Header; }

 private:
  void CheckCounts() const {
    for (const int count : {m_Header.vertCount, m_Header.polyCount, m_Header.maxLinkCount,
                            m_Header.detailMeshCount, m_Header.detailVertCount, m_Header.detailTriCount,
                            m_Header.bvNodeCount, m_Header.offMeshConCount}) {
      if (count < 0 || count > c_MostOfAnything) throw Error("the mesh is damaged: a count of {0}", count);
    }
    // Baked meshes link no places apart, so every polygon has its detail.
    if (m_Header.offMeshConCount != 0 || m_Header.detailMeshCount != m_Header.polyCount)
      throw Error("the mesh is damaged: its parts do not match");
    if (std::ssize(m_Tile) != TileLayout{m_Header}.size())
      throw Error("the mesh is damaged: its size is wrong");
  }

  void Locate() {
    size_t offset = Align4(sizeof(dtMeshHeader));
    const auto skip = [&](int size) { return std::exchange(offset, offset + Align4(size)); };
    m_Vertices = skip(int{sizeof(float)} * 3 * m_Header.vertCount);
    m_Polygons = skip(int{sizeof(dtPoly)} * m_Header.polyCount);
    skip(int{sizeof(dtLink)} * m_Header.maxLinkCount);
    m_Details = skip(int{sizeof(dtPolyDetail)} * m_Header.detailMeshCount);
    m_DetailVertices = skip(int{sizeof(float)} * 3 * m_Header.detailVertCount);
    m_Triangles = skip(4 * m_Header.detailTriCount);
    m_Nodes = skip(int{sizeof(dtBVNode)} * m_Header.bvNodeCount);
  }

  /// A search adds up distances, and one point far out of the mesh's box makes them infinite, or not
  /// numbers at all, which sends the library round in circles.
  void CheckPlaces() const {
    const Vector3 min(m_Header.bmin[0], m_Header.bmin[1], m_Header.bmin[2]);
    const Vector3 max(m_Header.bmax[0], m_Header.bmax[1], m_Header.bmax[2]);
    const auto inRange = [](Vector3 v) {
      return v.isFinite() && std::abs(v.x) + std::abs(v.y) + std::abs(v.z) < c_Farthest;
    };
    if (!inRange(min) || !inRange(max) || !(min.x <= max.x && min.y <= max.y && min.z <= max.z))
      throw Error("the mesh is damaged: its bounds are no box");
    const Vector3 margin = Vector3::one + (max - min) / 100;
    const auto check = [&](size_t offset, int count) {
      for (int i = 0; i < count; ++i) {
        const auto vertex = ReadAt<Vector3>(m_Tile, offset + i * sizeof(Vector3));
        if (!(vertex.isFinite() && Max(vertex, min - margin) == vertex &&
              Min(vertex, max + margin) == vertex))
          throw Error("the mesh is damaged: a vertex lies outside its bounds");
      }
    };
    check(m_Vertices, m_Header.vertCount);
    check(m_DetailVertices, m_Header.detailVertCount);
  }

  /// Neighbours within the mesh share the edge, each naming the other, as a search that walks from one
  /// polygon to the next relies on: otherwise it can go round for ever.
  bool SharesEdge(const dtPoly& polygon, int index, int corner) const {
    const int neighbour = polygon.neis[corner];
    if (neighbour == 0 || (neighbour & DT_EXT_LINK)) return true;
    const auto other = ReadAt<dtPoly>(m_Tile, m_Polygons + (neighbour - 1) * sizeof(dtPoly));
    const int from = polygon.verts[corner], to = polygon.verts[(corner + 1) % polygon.vertCount];
    const int corners = std::min<int>(other.vertCount, DT_VERTS_PER_POLYGON);
    for (int k = 0; k < corners; ++k) {
      if (other.neis[k] == index + 1 && other.verts[k] == to && other.verts[(k + 1) % corners] == from)
        return true;
    }
    return false;
  }

  void CheckPolygon(int index) const {
    const auto polygon = ReadAt<dtPoly>(m_Tile, m_Polygons + index * sizeof(dtPoly));
    const auto detail = ReadAt<dtPolyDetail>(m_Tile, m_Details + index * sizeof(dtPolyDetail));
    if (polygon.getType() != DT_POLYTYPE_GROUND || polygon.vertCount < 3 ||
        polygon.vertCount > DT_VERTS_PER_POLYGON)
      throw Error("the mesh is damaged: polygon {0} is malformed", index);
    for (int corner = 0; corner < polygon.vertCount; ++corner) {
      const int neighbour = polygon.neis[corner];
      if (polygon.verts[corner] >= m_Header.vertCount ||
          (!(neighbour & DT_EXT_LINK) && neighbour > m_Header.polyCount))
        throw Error("the mesh is damaged: polygon {0} points outside it", index);
    }
    for (int corner = 0; corner < polygon.vertCount; ++corner) {
      if (!SharesEdge(polygon, index, corner))
        throw Error("the mesh is damaged: polygon {0} has a neighbour that is none", index);
    }
    if (int64_t{detail.vertBase} + detail.vertCount > m_Header.detailVertCount ||
        int64_t{detail.triBase} + detail.triCount > m_Header.detailTriCount)
      throw Error("the mesh is damaged: the detail of polygon {0} points outside it", index);
    // The nearest point beside a polygon lies on an edge of its detail that is part of its border, and
    // the library takes one to be there.
    bool bordered = false;
    for (int triangle = 0; triangle < detail.triCount; ++triangle) {
      const size_t at = m_Triangles + (size_t{detail.triBase} + triangle) * 4;
      for (int corner = 0; corner < 3; ++corner) {
        if (static_cast<uint8_t>(m_Tile[at + corner]) >= polygon.vertCount + detail.vertCount)
          throw Error("the mesh is damaged: the detail of polygon {0} points outside it", index);
      }
      const auto edges = static_cast<uint8_t>(m_Tile[at + 3]);
      for (int edge = 0; edge < 3; ++edge) bordered |= ((edges >> (edge * 2)) & DT_DETAIL_EDGE_BOUNDARY) != 0;
    }
    if (!bordered) throw Error("the mesh is damaged: the detail of polygon {0} has no border", index);
  }

  void CheckNode(int index) const {
    const auto node = ReadAt<dtBVNode>(m_Tile, m_Nodes + index * sizeof(dtBVNode));
    const bool fits = node.i >= 0 ? node.i < m_Header.polyCount : index - node.i <= m_Header.bvNodeCount;
    if (!fits) throw Error("the mesh is damaged: its search tree points outside it");
  }

  std::string_view m_Tile;
  dtMeshHeader m_Header{};
  size_t m_Vertices = 0, m_Polygons = 0, m_Details = 0, m_DetailVertices = 0, m_Triangles = 0, m_Nodes = 0;
};

// The mesh data is an object, which only the main thread may make or drop: the worker hands on the bytes.
FinishImport DecodeNavMesh(ContentFile file) {
  return [bytes = std::move(file.bytes)](Import&) -> Ref<Object> { return NavMeshData::Decode(bytes); };
}

const Importer c_NavMeshes({".navmesh"}, &DecodeNavMesh);

}  // namespace

Ref<NavMeshData> NavMeshData::Decode(std::string_view bytes) {
  if (bytes.size() < c_HeadSize || !bytes.starts_with(c_Signature)) throw Error("this is no navigation mesh");
  if (const auto version = static_cast<uint8_t>(bytes[c_Signature.size()]); version != c_Version)
    throw Error("the navigation mesh is of version {0}, and only {1} is known", version, c_Version);
  Ref<NavMeshData> data = MakeAsset<NavMeshData>();
  for (int area = 0; area < NavMesh::c_AreaCount; ++area) {
    const auto cost = ReadAt<float>(bytes, c_Signature.size() + 1 + area * sizeof(float));
    if (!std::isfinite(cost) || cost < 0) throw Error("the cost {0} of area {1} is no cost", cost, area);
    data->m_Costs[area] = cost;
  }
  data->m_Mesh = std::string(bytes.substr(c_HeadSize));
  TileCheck check(data->m_Mesh);
  check.Run();
  const dtMeshHeader& header = check.header();
  data->m_Bounds = Bounds::MinMax({header.bmin[0], header.bmin[1], header.bmin[2]},
                                  {header.bmax[0], header.bmax[1], header.bmax[2]});
  data->m_PolygonCount = header.polyCount;
  return data;
}

std::string NavMeshData::Encode(const std::array<float, NavMesh::c_AreaCount>& costs, std::string_view mesh) {
  std::string bytes(c_Signature);
  bytes.push_back(static_cast<char>(c_Version));
  for (const float cost : costs) bytes.append(reinterpret_cast<const char*>(&cost), sizeof cost);
  bytes.append(mesh);
  return bytes;
}

}  // namespace waystone
