/*
 * Describes the mesh types to the reflection registry, so that they can be built, read and filled
 * by name. Lists travel as whole vectors, copied out of the mesh and handed back through its own
 * setters, so the size checks and stale marks of Mesh hold here too. The vertices have to be
 * assigned before the attributes and bone weights, because they fix the count that those are
 * measured against.
 */
#include "engine/objects/scene_object.h"
#include "engine/reflect/describe.h"
#include "engine/render/meshes/primitives.h"

namespace waystone {
namespace {

// The member pointer is a template argument, so neither lambda has to capture it.
template <class T, T Vertex::* attribute>
void DescribeAttribute(ClassBuilder<Mesh>& builder, std::string_view name) {
  // Changing an element of the vector that the getter returns leaves the mesh alone until the
  // whole list is assigned.
  builder.Property(
      name, [](Mesh& self) { return self.Attribute(attribute); },
      [](Mesh& self, const std::vector<T>& values) { self.SetAttribute<T>(attribute, values); });
}

}  // namespace

BINDINGS(Meshes) {
  registry.Value<BoneWeight>("Engine.BoneWeight")
      .Field("boneIndex0", &BoneWeight::boneIndex0, Stored)
      .Field("boneIndex1", &BoneWeight::boneIndex1, Stored)
      .Field("boneIndex2", &BoneWeight::boneIndex2, Stored)
      .Field("boneIndex3", &BoneWeight::boneIndex3, Stored)
      .Field("weight0", &BoneWeight::weight0, Stored)
      .Field("weight1", &BoneWeight::weight1, Stored)
      .Field("weight2", &BoneWeight::weight2, Stored)
      .Field("weight3", &BoneWeight::weight3, Stored);

  ClassBuilder<Mesh> mesh = registry.Class<Mesh, Asset>("Engine.Mesh");
  // Assigning "triangles" passes no sub-meshes and no topology, so it leaves a single sub-mesh
  // over all the indices and sets the topology to Triangles.
  mesh.Factory([] { return MakeAsset<Mesh>(); })
      .Property("vertices", &Mesh::vertices,
                [](Mesh& self, const std::vector<Vector3>& positions) { self.set_vertices(positions); })
      .Property(
          "triangles", [](Mesh& self) { return std::vector(self.indices().begin(), self.indices().end()); },
          [](Mesh& self, const std::vector<uint32_t>& indices) { self.SetIndices(indices); })
      .Property("bounds", [](Mesh& self) { return self.bounds(); })
      .Property("vertexCount", &Mesh::vertexCount)
      .Property("subMeshCount", &Mesh::subMeshCount)
      .Property(
          "boneWeights",
          [](Mesh& self) { return std::vector(self.boneWeights().begin(), self.boneWeights().end()); },
          [](Mesh& self, const std::vector<BoneWeight>& weights) { self.SetBoneWeights(weights); })
      .Property("bindposes", &Mesh::bindposes, &Mesh::set_bindposes)
      .Property("isSkinned", &Mesh::isSkinned)
      .Method("Clone", &Mesh::Clone)
      .Method("Clear", &Mesh::Clear)
      .Method("RecalculateNormals", &Mesh::RecalculateNormals);
  // Unlike "vertices", these cannot change the vertex count: three normals for four vertices
  // throw.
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
