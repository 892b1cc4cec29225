/*
 * Builds the meshes of the primitive shapes from code and serves one shared mesh for each. A
 * .shape file holds just a shape's name; DecodeShape has ShapeBuilder collect the vertices and
 * indices, and its closure makes the Mesh from them. Flat shapes go through AddFace and round ones
 * through AddTurned, and both end in AddSheet, which fixes the vertex layout and the winding.
 * PrimitiveMesh loads "<name>.shape" on first request, and CreatePrimitive puts that mesh on a new
 * object.
 */
#include "engine/render/meshes/primitives.h"

#include "engine/content/resources.h"
#include "engine/render/renderers/mesh_renderer.h"

namespace waystone {
namespace {

// In the order of PrimitiveType.
constexpr std::string_view c_Names[] = {"Sphere", "Capsule", "Cylinder", "Cube", "Plane", "Quad"};
constexpr int c_Segments = 24;
constexpr int c_RingsPerHemisphere = 8;
constexpr int c_PlaneSize = 10;
constexpr float c_Radius = 0.5f;

/// A point of the outline that is turned about the y axis: x is the distance from it.
struct OutlinePoint {
  Vector2 position;
  Vector2 normal;
};

struct ShapeBuilder {
  /// A sheet of quads; `vertexAt` gets the column, from the left, and the row, from the bottom.
  void AddSheet(int columns, int rows, const auto& vertexAt) {
    // Sheets share the two vectors, so indices are offset by the vertices already there.
    const auto first = static_cast<uint32_t>(vertices.size());
    for (int row = 0; row <= rows; ++row) {
      for (int column = 0; column <= columns; ++column) vertices.push_back(vertexAt(column, row));
    }
    for (int row = 0; row < rows; ++row) {
      for (int column = 0; column < columns; ++column) {
        // Each row has columns + 1 vertices, so the one above `low` is columns + 1 further on. A
        // single cell on an empty builder gives 0, 2, 3, 3, 1, 0: bottom left, top left, top
        // right, then back by the bottom right.
        const uint32_t low = first + row * (columns + 1) + column, high = low + columns + 1;
        indices.insert(indices.end(), {low, high, high + 1, high + 1, low + 1, low});
      }
    }
  }

  /// A square of `size` by `size` unit cells.
  void AddFace(Vector3 center, Vector3 normal, int size = 1) {
    // A normal along y cannot use the y axis as its up direction too, since their cross product
    // would be zero.
    const Vector3 up = normal.y == 0 ? Vector3::up : Vector3::forward;
    const Vector3 right = Cross(normal, up);
    const auto side = static_cast<float>(size);
    AddSheet(size, size, [&](int column, int row) {
      const Vector2 uv = Vector2(static_cast<float>(column), static_cast<float>(row)) / side;
      // The uv runs from 0 to 1 over the whole face, not over each cell. With size 10, column 0
      // lies at -5 and column 10 at 5 along `right`.
      return Vertex{.position = center + (right * (uv.x - 0.5f) + up * (uv.y - 0.5f)) * side,
                    .uv = uv,
                    .uv2 = uv,
                    .normal = normal};
    });
  }

  /// The outline runs from the bottom to the top.
  void AddTurned(const std::vector<OutlinePoint>& outline) {
    const int rows = Count(outline) - 1;
    AddSheet(c_Segments, rows, [&](int column, int row) {
      // Columns 0 and c_Segments fall on the same place but have u = 0 and u = 1, so the texture
      // closes at the seam without running backwards.
      const Vector2 uv(static_cast<float>(column) / c_Segments,
                       static_cast<float>(row) / static_cast<float>(rows));
      const Vector3 outward(std::cos(uv.x * 2 * c_Pi), 0, std::sin(uv.x * 2 * c_Pi));
      const auto turn = [&](Vector2 point) { return outward * point.x + Vector3::up * point.y; };
      return Vertex{
          .position = turn(outline[row].position), .uv = uv, .uv2 = uv, .normal = turn(outline[row].normal)};
    });
  }

  /// Two hemispheres whose centres lie `gap` apart.
  void AddRounded(float gap) {
    std::vector<OutlinePoint> outline;
    for (int ring = -c_RingsPerHemisphere; ring <= c_RingsPerHemisphere; ++ring) {
      const float latitude = static_cast<float>(ring) / c_RingsPerHemisphere * c_Pi / 2;
      const Vector2 normal(std::cos(latitude), std::sin(latitude));
      // The equator is added twice when there is a gap, once for each hemisphere, and the row
      // between the two is the straight wall. Without a gap it is added once, which avoids a row
      // of no height. A gap of 1 puts the poles at -1 and 1.
      if (ring < 0 || (ring == 0 && gap > 0))
        outline.push_back({normal * c_Radius + Vector2::down * gap / 2, normal});
      if (ring >= 0) outline.push_back({normal * c_Radius + Vector2::up * gap / 2, normal});
    }
    AddTurned(outline);
  }

  void AddCylinder() {
    // Caps and wall are separate sheets, so their rims share no vertices and the normals stay
    // sharp there. The bottom cap runs outwards and the top one inwards, which keeps both facing
    // out.
    AddTurned({{{0, -1}, Vector2::down}, {{c_Radius, -1}, Vector2::down}});
    AddTurned({{{c_Radius, -1}, Vector2::right}, {{c_Radius, 1}, Vector2::right}});
    AddTurned({{{c_Radius, 1}, Vector2::up}, {{0, 1}, Vector2::up}});
  }

  void AddCube() {
    for (const Vector3 normal :
         {Vector3::back, Vector3::forward, Vector3::left, Vector3::right, Vector3::up, Vector3::down}) {
      AddFace(normal / 2, normal);
    }
  }

  void Add(PrimitiveType type) {
    // clang-format off
    switch (type) {
      case PrimitiveType::Sphere: return AddRounded(0);
      case PrimitiveType::Capsule: return AddRounded(1);
      case PrimitiveType::Cylinder: return AddCylinder();
      case PrimitiveType::Cube: return AddCube();
      case PrimitiveType::Plane: return AddFace(Vector3::zero, Vector3::up, c_PlaneSize);
      case PrimitiveType::Quad: return AddFace(Vector3::zero, Vector3::back);
    }
    // clang-format on
  }

  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
};

/// The file holds the name of a shape. The built-in ones give templates their "Cube" and "Sphere".
FinishImport DecodeShape(ContentFile file) {
  // Trimming lets the file end in a line break; otherwise the name has to match exactly, case
  // included.
  const auto* name = std::ranges::find(c_Names, Trim(file.bytes));
  if (name == std::end(c_Names)) throw Error("expected the name of a primitive shape");
  ShapeBuilder shape;
  // The place in c_Names is the enum's value: "Cube" is found at 3, which is PrimitiveType::Cube.
  shape.Add(static_cast<PrimitiveType>(name - c_Names));
  return [shape = std::move(shape)](Import&) -> Ref<Object> {
    const Ref<Mesh> mesh = MakeAsset<Mesh>();
    mesh->SetVertexData(shape.vertices);
    mesh->SetIndices(shape.indices);
    return mesh;
  };
}

const Importer c_Shapes({".shape"}, &DecodeShape);

}  // namespace

Mesh& PrimitiveMesh(PrimitiveType type) {
  static std::array<Ref<Mesh>, std::size(c_Names)> meshes;
  const int index = static_cast<int>(type);
  Ref<Mesh>& mesh = At(meshes, index);
  // The static array keeps its Ref, so later calls return the same mesh without another load.
  if (!mesh) mesh = Resources::Load<Mesh>(Format("{0}.shape", c_Names[index]));
  return *mesh;
}

SceneObject& CreatePrimitive(PrimitiveType type) {
  Mesh& mesh = PrimitiveMesh(type);
  SceneObject& object = SceneObject::Create(mesh.name());
  object.AddComponent<MeshRenderer>().sharedMesh = mesh;
  return object;
}

}  // namespace waystone
