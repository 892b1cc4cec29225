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
    bool hasNormals = true;
  };

  struct Node {
    std::string name;
    /// An earlier node.
    std::optional<int> parent;
    std::optional<int> mesh;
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
};

}  // namespace waystone
