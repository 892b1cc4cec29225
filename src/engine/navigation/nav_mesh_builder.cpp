/*
 * Bakes the walkable ground of a scene into the bytes of a Detour mesh. SourceWalk gathers the
 * geometry as world-space triangles, each source with its area; Grid turns the settings from units
 * into cells; Baking then runs Recast's steps, where each reads what the one before it filled.
 * Build joins the resulting tile with the cost of each area in a NavMeshData, and BakeScene does
 * all of this for one scene. The settings of scenes are kept here in a table, whose entries go
 * when their scenes end. A step that fails throws an Error, so no partial mesh comes out.
 */
#include "engine/navigation/nav_mesh_builder.h"

#include <DetourAlloc.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <cmath>

#include "engine/objects/frame.h"
#include "engine/physics/mesh_collider.h"
#include "engine/render/meshes/primitives.h"
#include "engine/render/renderers/mesh_renderer.h"

namespace waystone {
namespace {

// Detour's own limit for a polygon; it takes no tile with more.
constexpr int c_VerticesPerPolygon = 6;
/// In cells, across: smaller islands are dropped, and smaller regions merged into their neighbours.
constexpr int c_SmallestRegion = 8;
// The side of a square: Grid multiplies it by itself, so regions below 20 * 20 = 400 cells are
// merged where possible.
constexpr int c_MergedRegion = 20;
/// How far a border may stray from the cells, in cells, and how long one edge may run, in units.
constexpr float c_EdgeError = 1.3f;
constexpr float c_LongestEdge = 12;
/// The detail mesh follows the ground to this, in cells up, sampling every so many cells across.
constexpr float c_DetailError = 1;
constexpr float c_DetailSpacing = 6;
/// Nothing larger fits in one mesh.
constexpr int c_MostVertices = 0xfffe;

std::map<Handle<Scene>, NavMeshBuildSettings> s_OfScene;

void DropThoseOfEndedScenes() {
  std::erase_if(s_OfScene, [](const auto& entry) { return !entry.first; });
  // The callback is registered only while the table has entries; Of adds it again when the next
  // first entry is made.
  if (s_OfScene.empty()) Frame::On(Phase::Destruction).Remove(&DropThoseOfEndedScenes);
}

// Owns one Recast object through its matching free function. The constructor throws on null, so
// the code that uses one need not test for it; when a later member of Baking throws, those already
// made are freed.
template <class T, auto Free>
struct Owned {
  Owned(T* value, const char* what) : value(value) {
    if (!value) throw Error("out of memory for the {0}", what);
  }
  // A copy would free the same object twice.
  Owned(const Owned&) = delete;
  ~Owned() { Free(value); }
  T& operator*() const { return *value; }
  T* value;
};

/// The library counts in cells of the grid, and areas from 1: its 0 means nothing to walk on.
struct Grid {
  explicit Grid(const NavMeshBuildSettings& settings, const Bounds& bounds) {
    // Comparisons alone would let infinity through, so the vectors are there to test the values
    // for being finite, three at a time.
    const bool sound = settings.cellSize > 0 && settings.cellHeight > 0 && settings.agentHeight > 0 &&
                       settings.agentRadius >= 0 && settings.agentClimb >= 0 && settings.agentSlope >= 0 &&
                       settings.agentSlope < 90 &&
                       Vector3(settings.cellSize, settings.agentHeight, 0).isFinite() &&
                       Vector3(settings.agentRadius, settings.agentClimb, settings.cellHeight).isFinite();
    if (!sound) throw Error("the navigation settings are unsound");
    config.cs = settings.cellSize;
    config.ch = settings.cellHeight;
    config.walkableSlopeAngle = settings.agentSlope;
    // Height and radius round up and climb rounds down, so the grid never grants the agent more
    // than its settings do. With cells 0.3 high, a height of 2 becomes 7 cells and a climb of 0.4
    // becomes 1.
    config.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / config.ch));
    config.walkableClimb = static_cast<int>(std::floor(settings.agentClimb / config.ch));
    config.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / config.cs));
    // In cells: 12 units at a cell size of 0.25 are 48.
    config.maxEdgeLen = static_cast<int>(c_LongestEdge / config.cs);
    config.maxSimplificationError = c_EdgeError;
    config.minRegionArea = c_SmallestRegion * c_SmallestRegion;
    config.mergeRegionArea = c_MergedRegion * c_MergedRegion;
    config.maxVertsPerPoly = c_VerticesPerPolygon;
    config.detailSampleDist = c_DetailSpacing * config.cs;
    config.detailSampleMaxError = c_DetailError * config.ch;
    // A border of cells all round, so that the walls of the outermost geometry count.
    const Vector3 margin(config.cs * 2, config.ch * 2, config.cs * 2);
    const Vector3 min = bounds.min() - margin, max = bounds.max() + margin;
    std::copy_n(&min.x, 3, config.bmin);
    std::copy_n(&max.x, 3, config.bmax);
    const Vector3 cells = (max - min) / config.cs;
    // Checked before Recast turns the size into whole numbers and allocates by it. At a cell size
    // of 0.2 the limit is about 20000 units a side. The negation also catches sizes that are not
    // finite.
    if (!(cells.x < 1e5f && cells.z < 1e5f)) throw Error("the geometry is too wide for one navigation mesh");
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);
  }

  // The braces zero the fields that the constructor leaves alone.
  rcConfig config{};
};

// Keeps only a view of the sources and a reference to the settings, so both must outlive it. The
// grid is made before the Recast objects, so unsound settings or missing geometry throw before any
// of those are allocated.
class Baking {
 public:
  Baking(std::span<const NavMeshBuildSource> sources, const NavMeshBuildSettings& settings)
      : m_Sources(sources), m_Settings(settings), m_Grid(settings, BoundsOf(sources)) {}

  std::string Run() {
    Rasterize();
    Filter();
    BuildRegions();
    BuildPolygons();
    return MakeTile();
  }

 private:
  static Bounds BoundsOf(std::span<const NavMeshBuildSource> sources) {
    std::optional<Bounds> bounds;
    for (const NavMeshBuildSource& source : sources) {
      for (const Vector3 vertex : source.vertices) {
        if (!vertex.isFinite()) throw Error("a vertex of the navigation geometry is not finite");
        // The first vertex starts the bounds. Starting from an empty box at the origin would
        // stretch the grid from there to geometry that lies far away.
        bounds ? bounds->Encapsulate(vertex) : void(bounds = Bounds(vertex, Vector3::zero));
      }
    }
    if (!bounds) throw Error("there is no geometry to walk on");
    return *bounds;
  }

  void Check(bool done, std::string_view step) const {
    if (!done) throw Error("the navigation mesh could not be baked: {0} failed", step);
  }

  void Rasterize() {
    const rcConfig& config = m_Grid.config;
    Check(rcCreateHeightfield(&m_Context, *m_Heights, config.width, config.height, config.bmin, config.bmax,
                              config.cs, config.ch),
          "the grid");
    for (const NavMeshBuildSource& source : m_Sources) {
      if (source.indices.size() % 3 != 0) throw Error("the navigation geometry has a triangle cut short");
      // Recast follows the indices without checking them, so a bad one has to be stopped here.
      for (const int index : source.indices) CheckIndex(index, Count(source.vertices));
      if (source.area < 0 || source.area >= NavMesh::c_AreaCount)
        throw Error("there is no navigation area {0}", source.area);
      const int triangles = Count(source.indices) / 3;
      // Moves the areas up by one to keep 0 for unwalkable ground: "Walkable" 0 becomes 1 and
      // "Water" 3 becomes 4. "Not Walkable" becomes 0, but its triangles are still laid on the
      // grid, where they stand in the way.
      const auto area =
          static_cast<unsigned char>(source.area == NavMesh::c_NotWalkable ? RC_NULL_AREA : source.area + 1);
      std::vector<unsigned char> areas(triangles, area);
      // Sets the area to 0 for triangles that are too steep. It goes by the upward part of the
      // normal, so a floor whose corners turn the wrong way would be lost too; AddBox and Mirror
      // see to the order.
      rcClearUnwalkableTriangles(&m_Context, config.walkableSlopeAngle, &source.vertices.data()->x,
                                 Count(source.vertices), source.indices.data(), triangles, areas.data());
      Check(rcRasterizeTriangles(&m_Context, &source.vertices.data()->x, Count(source.vertices),
                                 source.indices.data(), areas.data(), triangles, *m_Heights,
                                 config.walkableClimb),
            "laying the triangles on the grid");
    }
  }

  void Filter() {
    const rcConfig& config = m_Grid.config;
    // The order matters. Low obstacles such as kerbs are made walkable first, then spans beside a
    // drop higher than the climb are taken out, then those with too little headroom for the agent.
    rcFilterLowHangingWalkableObstacles(&m_Context, config.walkableClimb, *m_Heights);
    rcFilterLedgeSpans(&m_Context, config.walkableHeight, config.walkableClimb, *m_Heights);
    rcFilterWalkableLowHeightSpans(&m_Context, config.walkableHeight, *m_Heights);
    Check(rcBuildCompactHeightfield(&m_Context, config.walkableHeight, config.walkableClimb, *m_Heights,
                                    *m_Open),
          "finding the open spaces");
    // Shrinks the ground by the agent's radius, so that a path can treat the agent as a point and
    // still keep it clear of the walls.
    Check(rcErodeWalkableArea(&m_Context, config.walkableRadius, *m_Open), "keeping off the walls");
  }

  void BuildRegions() {
    const rcConfig& config = m_Grid.config;
    // The regions are grown from this distance field, so it has to be built first.
    Check(rcBuildDistanceField(&m_Context, *m_Open), "measuring the open spaces");
    // The 0 is the width of a border shared with neighbouring tiles; the whole mesh is one tile.
    Check(rcBuildRegions(&m_Context, *m_Open, 0, config.minRegionArea, config.mergeRegionArea),
          "parting regions");
    Check(rcBuildContours(&m_Context, *m_Open, config.maxSimplificationError, config.maxEdgeLen, *m_Contours),
          "tracing the borders");
  }

  void BuildPolygons() {
    const rcConfig& config = m_Grid.config;
    Check(rcBuildPolyMesh(&m_Context, *m_Contours, config.maxVertsPerPoly, *m_Polygons), "making polygons");
    // Geometry that is all too steep, too low or too narrow gets this far without an error and
    // leaves no polygons.
    if ((*m_Polygons).npolys == 0) throw Error("there is nowhere to walk in the navigation geometry");
    if ((*m_Polygons).nverts > c_MostVertices)
      throw Error("the navigation geometry is too large for one mesh");
    Check(rcBuildPolyMeshDetail(&m_Context, *m_Polygons, *m_Open, config.detailSampleDist,
                                config.detailSampleMaxError, *m_Detail),
          "following the ground");
    rcPolyMesh& polygons = *m_Polygons;
    for (int i = 0; i < polygons.npolys; ++i) {
      // Takes off the one that Rasterize added: "Water" goes from 4 back to 3 and gets the flag 1
      // << 3 = 8, the bit that a query's areaMask tests. Cells of area 0 belong to no region, so
      // no polygon carries a 0 that would wrap round.
      polygons.areas[i] = static_cast<unsigned char>(polygons.areas[i] - 1);
      polygons.flags[i] = static_cast<unsigned short>(1U << polygons.areas[i]);
    }
  }

  std::string MakeTile() const {
    const rcPolyMesh& polygons = *m_Polygons;
    const rcPolyMeshDetail& detail = *m_Detail;
    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyAreas = polygons.areas;
    params.polyFlags = polygons.flags;
    params.polyCount = polygons.npolys;
    params.nvp = polygons.nvp;
    params.detailMeshes = detail.meshes;
    params.detailVerts = detail.verts;
    params.detailVertsCount = detail.nverts;
    params.detailTris = detail.tris;
    params.detailTriCount = detail.ntris;
    // These three are in units, unlike the whole cells in the grid's config. The climb is stored
    // in the tile's header, where NearestTo reads it.
    params.walkableHeight = m_Settings.agentHeight;
    params.walkableRadius = m_Settings.agentRadius;
    params.walkableClimb = m_Settings.agentClimb;
    std::copy_n(polygons.bmin, 3, params.bmin);
    std::copy_n(polygons.bmax, 3, params.bmax);
    // The polygon vertices are stored as cell coordinates; Detour needs the cell sizes to turn
    // them into positions.
    params.cs = m_Grid.config.cs;
    params.ch = m_Grid.config.ch;
    // A tree of boxes over the polygons, which lets searches by box pass over most of a large
    // mesh.
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    Check(dtCreateNavMeshData(&params, &data, &size), "writing the mesh");
    // The size is given because the bytes may contain zeros. Detour allocated the buffer, so
    // dtFree releases it after the copy.
    std::string tile(reinterpret_cast<const char*>(data), size);
    dtFree(data);
    return tile;
  }

  std::span<const NavMeshBuildSource> m_Sources;
  const NavMeshBuildSettings& m_Settings;
  Grid m_Grid;
  // False turns off Recast's log and timers.
  rcContext m_Context{false};
  Owned<rcHeightfield, rcFreeHeightField> m_Heights{rcAllocHeightfield(), "grid"};
  Owned<rcCompactHeightfield, rcFreeCompactHeightfield> m_Open{rcAllocCompactHeightfield(), "open spaces"};
  Owned<rcContourSet, rcFreeContourSet> m_Contours{rcAllocContourSet(), "borders"};
  Owned<rcPolyMesh, rcFreePolyMesh> m_Polygons{rcAllocPolyMesh(), "polygons"};
  Owned<rcPolyMeshDetail, rcFreePolyMeshDetail> m_Detail{rcAllocPolyMeshDetail(), "detail"};
};

/// Walks the objects of a scene, each with the area that it or the nearest one above it marks.
class SourceWalk {
 public:
  // The area is passed by value, so a mark holds for the object and those below it but not for its
  // siblings. Below an object marked "Grass", 5, a child marked "Water" gets 3 with everything
  // under it.
  void Visit(const SceneObject& object, std::optional<int> area) {
    // Leaves out the children as well, since they are reached only from here.
    if (!object.activeSelf()) return;
    // A disabled mark counts as none, and the area from above carries on.
    if (const Handle<NavMeshArea> mark = object.GetComponent<NavMeshArea>(); mark && mark->enabled()) {
      area = NavMesh::GetAreaFromName(mark->area);
      if (*area < 0) throw Error("{0}: there is no navigation area \"{1}\"", object.name(), mark->area);
    }
    // Without an area the object gives no geometry, but its children are still visited, as one of
    // them may have a mark.
    if (area) AddGeometry(object, *area);
    for (const Transform* child : object.transform().children()) Visit(child->sceneObject(), area);
  }

  std::vector<NavMeshBuildSource> sources;

 private:
  // Each enabled component with a shape becomes a source of its own, so an object with both a
  // renderer and a collider adds both.
  void AddGeometry(const SceneObject& object, int area) {
    const Matrix4x4& toWorld = object.transform().localToWorldMatrix();
    for (Component* component : object.components()) {
      if (!component->enabled()) continue;
      if (const auto* renderer = As<MeshRenderer>(component); renderer && renderer->sharedMesh) {
        AddMesh(*renderer->sharedMesh, toWorld, area);
      } else if (const auto* collider = As<MeshCollider>(component); collider && collider->sharedMesh()) {
        AddMesh(*collider->sharedMesh(), toWorld, area);
      } else if (const auto* box = As<BoxCollider>(component)) {
        AddBox(*box, toWorld, area);
      } else if (const auto* sphere = As<SphereCollider>(component)) {
        // A point half a unit from the middle of the built-in sphere lands one radius from the
        // collider's centre: with a radius of 3, 0.5 becomes 3.
        AddMesh(PrimitiveMesh(PrimitiveType::Sphere), toWorld, area,
                [&](Vector3 point) { return sphere->center() + point * 2 * sphere->radius(); });
      } else if (const auto* capsule = As<CapsuleCollider>(component)) {
        AddCapsule(*capsule, toWorld, area);
      }
    }
  }

  // The place function shapes a point in the object's own space, before the transform to the world
  // is applied.
  void AddMesh(const Mesh& mesh, const Matrix4x4& toWorld, int area, const auto& place) {
    if (!mesh.isDrawable()) return;
    NavMeshBuildSource& source = sources.emplace_back(NavMeshBuildSource{.area = area});
    for (const Vertex& vertex : mesh.vertexData())
      source.vertices.push_back(toWorld.MultiplyPoint(place(vertex.position)));
    for (const uint32_t index : mesh.indices()) source.indices.push_back(static_cast<int>(index));
    if (toWorld.determinant() < 0) Mirror(source);
  }

  void AddMesh(const Mesh& mesh, const Matrix4x4& toWorld, int area) {
    AddMesh(mesh, toWorld, area, [](Vector3 point) { return point; });
  }

  /// The built-in capsule, its ends moved apart or together and laid along the collider's axis.
  void AddCapsule(const CapsuleCollider& capsule, const Matrix4x4& toWorld, int area) {
    constexpr float c_BuiltInRadius = 0.5f;
    Vector3 axis;
    axis[capsule.direction()] = 1;
    const Quaternion turn = Quaternion::FromToRotation(Vector3::up, axis);
    const float radius = std::abs(capsule.radius());
    // Half the straight part between the round ends. A height of 2 with a radius of 0.5 leaves
    // 0.5; a height below two radii leaves 0, which makes a sphere.
    const float halfStraight = std::max(0.0f, std::abs(capsule.height()) / 2 - radius);
    AddMesh(PrimitiveMesh(PrimitiveType::Capsule), toWorld, area, [&](Vector3 point) {
      // Each half is moved so that its round end is centred on 0, scaled, then moved out again.
      // For radius 2 and height 6, the top point at y 1 becomes 0.5, then 2, and with the straight
      // half of 1 it lies at 3, half the height.
      const float end = point.y > 0 ? 1.0f : -1.0f;
      const Vector3 round(point.x, point.y - end * c_BuiltInRadius, point.z);
      return capsule.center() +
             turn * (round * (radius / c_BuiltInRadius) + Vector3::up * end * halfStraight);
    });
  }

  void AddBox(const BoxCollider& box, const Matrix4x4& toWorld, int area) {
    NavMeshBuildSource& source = sources.emplace_back(NavMeshBuildSource{.area = area});
    const Vector3 half = box.size() / 2;
    for (int axis = 0; axis < 3; ++axis) {
      for (const float side : {1.0f, -1.0f}) {
        // Two axes across the face, in the order that turns its corners the right way.
        Vector3 normal, across, along;
        // On the upper side of y, across runs along z and along runs along x, and z cross x points
        // up, out of the box. On the opposite side the swap turns the normal round.
        normal[axis] = side * half[axis];
        across[(axis + 1) % 3] = half[(axis + 1) % 3];
        along[(axis + 2) % 3] = half[(axis + 2) % 3];
        if (side < 0) std::swap(across, along);
        const Vector3 middle = box.center() + normal;
        const int first = Count(source.vertices);
        for (const Vector3 corner : {middle - across - along, middle + across - along,
                                     middle + across + along, middle - across + along})
          source.vertices.push_back(toWorld.MultiplyPoint(corner));
        // Two triangles share the diagonal from the first corner: for a face that starts at 4,
        // these are 4, 5, 6 and 4, 6, 7.
        source.indices.insert(source.indices.end(),
                              {first, first + 1, first + 2, first, first + 2, first + 3});
      }
    }
    if (toWorld.determinant() < 0) Mirror(source);
  }

  /// A mirroring transform turns the corners the other way.
  static void Mirror(NavMeshBuildSource& source) {
    // Exchanging the last two corners turns a triangle over, so that a mirrored floor faces up
    // again.
    for (size_t i = 0; i + 2 < source.indices.size(); i += 3)
      std::swap(source.indices[i + 1], source.indices[i + 2]);
  }
};

}  // namespace

NavMeshBuildSettings& NavMeshBuildSettings::Of(Scene& scene) {
  if (s_OfScene.empty()) Frame::On(Phase::Destruction).Add(&DropThoseOfEndedScenes);
  // Makes default settings the first time a scene is asked about. The reference stays good when
  // other scenes are added, until this scene's own entry is dropped.
  return s_OfScene[scene];
}

Ref<NavMeshData> NavMeshBuilder::Build(std::span<const NavMeshBuildSource> sources,
                                       const NavMeshBuildSettings& settings) {
  std::array<float, NavMesh::c_AreaCount> costs;
  // Every area starts from its default, so areaCosts need name only those that differ.
  for (int area = 0; area < NavMesh::c_AreaCount; ++area) costs[area] = NavMesh::DefaultAreaCost(area);
  for (const auto& [name, cost] : settings.areaCosts) {
    const int area = NavMesh::GetAreaFromName(name);
    if (area < 0) throw Error("there is no navigation area \"{0}\" to give a cost", name);
    // A negative cost means "use the mesh's own" in a query's filter; this is that own cost, so it
    // has to be a real one.
    if (!std::isfinite(cost) || cost < 0) throw Error("the cost {0} of \"{1}\" is no cost", cost, name);
    costs[area] = cost;
  }
  return NavMeshData::Decode(NavMeshData::Encode(costs, Baking(sources, settings).Run()));
}

std::vector<NavMeshBuildSource> NavMeshBuilder::CollectSources(const Scene& scene) {
  SourceWalk walk;
  for (const Handle<SceneObject>& root : scene.GetRootObjects()) walk.Visit(*root, std::nullopt);
  // The sources are a member of the local walk, so without the move they would be copied.
  return std::move(walk.sources);
}

std::optional<std::string> NavMeshBuilder::BakeScene(Scene& scene) {
  const std::vector<NavMeshBuildSource> sources = CollectSources(scene);
  // A scene with no marked geometry is no error and gets no mesh, whereas Build would throw on the
  // empty list.
  if (sources.empty()) return std::nullopt;
  const Ref<NavMeshData> data = Build(sources, NavMeshBuildSettings::Of(scene));
  return NavMeshData::Encode(data->areaCosts(), data->mesh());
}

}  // namespace waystone
