#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/meshes/mesh.h"
#include "engine/render/textures/texture.h"

namespace waystone {

/// What a model file holds, in the engine's left-handed space, with every index checked.
/// Plain data, for any thread.
struct ModelData {
  struct Texture {
    std::string name;
    /// Without one, `name` is that of another asset.
    std::optional<Image> image;
    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Repeat;
  };

  struct Material {
    std::string name;
    Color color = Color::white;
    Color emission = Color::black;
    std::optional<int> texture;
    std::optional<float> alphaCutoff;
    bool isBlended = false;
    bool isDoubleSided = false;
    bool isUnlit = false;
  };

  struct Mesh {
    std::string name;
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<SubMesh> subMeshes;
    /// One for each sub-mesh.
    std::vector<std::optional<int>> materials;
    /// One for each vertex when the mesh has joints and weights, and none otherwise.
    std::vector<BoneWeight> boneWeights;
    bool hasNormals = true;
  };

  /// The bones that bend the meshes of the nodes that name it.
  struct Skin {
    std::string name;
    /// Nodes, one for each bind pose.
    std::vector<int> joints;
    std::vector<Matrix4x4> bindposes;
    /// The node whose space the bounds are in; the first joint when the file names none.
    int root = 0;
  };

  /// One animated property of one node, keyed at `times`.
  struct Channel {
    enum class Property { Position, Rotation, Scale };
    enum class Interpolation { Linear, Step, CubicSpline };

    int node = 0;
    Property property = Property::Position;
    Interpolation interpolation = Interpolation::Linear;
    std::vector<float> times;
    /// Three or four numbers a key; with cubic splines, the in-tangent, value and out-tangent of each.
    std::vector<float> values;
  };

  struct Animation {
    std::string name;
    std::vector<Channel> channels;
    /// What the file's "extras" give: frames a second, "Once", "Loop", "PingPong" or "ClampForever",
    /// and events, as JSON.
    std::string extras;
  };

  struct Node {
    std::string name;
    /// An earlier node.
    std::optional<int> parent;
    std::optional<int> mesh;
    std::optional<int> skin;
    Vector3 position;
    Quaternion rotation;
    Vector3 scale = Vector3::one;
  };

  /// From binary glTF 2.0. It reads no other file.
  static ModelData FromGlb(std::string_view file);

  std::vector<Texture> textures;
  std::vector<Material> materials;
  std::vector<Mesh> meshes;
  std::vector<Node> nodes;
  std::vector<Skin> skins;
  std::vector<Animation> animations;
};

}  // namespace waystone
