#include "engine/objects/scene_object.h"
#include "engine/reflect/describe.h"
#include "engine/render/meshes/primitives.h"

namespace waystone {
namespace {

template <class T, T Vertex::* attribute>
void DescribeAttribute(ClassBuilder<Mesh>& builder, std::string_view name) {
  builder.Property(
      name, [](Mesh& self) { return self.Attribute(attribute); },
      [](Mesh& self, const std::vector<T>& values) { self.SetAttribute<T>(attribute, values); });
}

}  // namespace

BINDINGS(Meshes) {
  ClassBuilder<Mesh> mesh = registry.Class<Mesh, Asset>("Engine.Mesh");
  mesh.Factory([] { return MakeAsset<Mesh>(); })
      .Property("vertices", &Mesh::vertices,
                [](Mesh& self, const std::vector<Vector3>& positions) { self.set_vertices(positions); })
      .Property(
          "triangles", [](Mesh& self) { return std::vector(self.indices().begin(), self.indices().end()); },
          [](Mesh& self, const std::vector<uint32_t>& indices) { self.SetIndices(indices); })
      .Property("bounds", [](Mesh& self) { return self.bounds(); })
      .Property("vertexCount", &Mesh::vertexCount)
      .Property("subMeshCount", &Mesh::subMeshCount)
      .Method("Clone", &Mesh::Clone)
      .Method("Clear", &Mesh::Clear)
      .Method("RecalculateNormals", &Mesh::RecalculateNormals);
  DescribeAttribute<Vector3, &Vertex::normal>(mesh, "normals");
  DescribeAttribute<Color32, &Vertex::color>(mesh, "colors32");
  DescribeAttribute<Vector2, &Vertex::uv>(mesh, "uv");
  DescribeAttribute<Vector2, &Vertex::uv2>(mesh, "uv2");

  registry.Enum<PrimitiveType>("Engine.PrimitiveType")
      .Value("Sphere", PrimitiveType::Sphere)
      .Value("Capsule", PrimitiveType::Capsule)
      .Value("Cylinder", PrimitiveType::Cylinder)
      .Value("Cube", PrimitiveType::Cube)
      .Value("Plane", PrimitiveType::Plane)
      .Value("Quad", PrimitiveType::Quad);
  registry.Extend<SceneObject>().Static("CreatePrimitive", &CreatePrimitive);
}

}  // namespace waystone
