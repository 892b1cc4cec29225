/*
 * Turns a binary glTF file held in memory into ModelData, in the engine's left-handed space.
 * FromGlb checks the JSON chunk, lets the library parse the file without decoding pictures, and
 * gives the resulting model to a Converter. The Converter copies materials, meshes, nodes, skins
 * and animations in that order, since later kinds refer to the places of earlier ones. Vertex,
 * index, matrix and key data is read through Elements, which checks its range once when it is
 * made. Input that breaks a rule throws, so no half-converted model is returned.
 */
#include "engine/render/meshes/model_data.h"

#include <nlohmann/json.hpp>
#include <tiny_gltf.h>

#include "engine/base/json.h"

// glTF is right-handed. Turning x round keeps a model's front at +z and its look unmirrored.
namespace waystone {
namespace {

// A 12-byte file header comes first, then the JSON chunk's length, its type, and from byte 20 its
// text.
constexpr size_t c_JsonLengthOffset = 12;
constexpr size_t c_JsonOffset = 20;
// Bounds the recursion of AddNode, and with it the use of the stack.
constexpr int c_MaxDepth = 128;
/// For the whole file: many primitives can name the same data.
constexpr size_t c_MaxElements = 20'000'000;

template <class T>
T Load(const uint8_t* bytes) {
  // Copied rather than cast, because the bytes may not be aligned for T. The caller must know that
  // sizeof(T) bytes are there.
  T value;
  std::memcpy(&value, bytes, sizeof value);
  return value;
}

// A negative index is how the library marks a reference that the file leaves out, so it gives
// nothing instead of an error.
std::optional<int> IndexInto(const auto& list, int index) {
  if (index < 0) return std::nullopt;
  CheckIndex(index, Count(list));
  return index;
}

/// A list of numbers that the file may leave out.
Vector4 ToVector(std::span<const double> numbers, Vector4 fallback) {
  // Each number falls back on its own: a list of three takes its fourth from the fallback.
  const auto at = [&](size_t i, float absent) {
    return i < numbers.size() ? static_cast<float>(numbers[i]) : absent;
  };
  return {at(0, fallback.x), at(1, fallback.y), at(2, fallback.z), at(3, fallback.w)};
}

/// glTF's factors are linear; the engine shades with colours as they are displayed.
Color ToDisplayed(Vector4 linear) {
  // Negative channels are raised to 0 first, since a fractional power of a negative number is NaN.
  // A linear 0.5 becomes about 0.73; alpha is not a colour and passes unchanged.
  const auto convert = [](float channel) { return std::pow(std::max(channel, 0.0f), 1 / 2.2f); };
  return {convert(linear.x), convert(linear.y), convert(linear.z), linear.w};
}

Vector3 Mirrored(Vector3 v) { return {-v.x, v.y, v.z}; }
// Mirroring x reverses turns about y and z but not those about x. A quarter turn about y, (0,
// 0.707, 0, 0.707), becomes (0, -0.707, 0, 0.707).
Vector4 MirroredTurn(Vector4 q) { return {q.x, -q.y, -q.z, q.w}; }

/// The same map, seen in the mirrored space: S M S, where S turns x round.
Matrix4x4 Mirrored(Matrix4x4 m) {
  // One S negates the first row and the other the first column, so their shared corner is negated
  // twice and keeps its sign. The translation, in the last column, only has its x negated.
  for (size_t column = 0; column < 4; ++column) {
    Vector4& c = m.columns[column];
    if (column == 0) {
      c = {c.x, -c.y, -c.z, -c.w};
    } else {
      c.x = -c.x;
    }
  }
  return m;
}
// Moves the origin of v from the top edge of the picture to the bottom: 0.25 becomes 0.75.
Vector2 FromTop(Vector4 uv) { return {uv.x, 1 - uv.y}; }

std::span<const uint8_t> BytesOfView(const tinygltf::Model& model, int index) {
  const tinygltf::BufferView& view = At(model.bufferViews, index);
  const std::span<const uint8_t> buffer = At(model.buffers, view.buffer).data;
  // The offset is tested first so that the subtraction cannot wrap, and no sum is formed that
  // could overflow. In a buffer of 100 bytes, a view from 90 may have at most 10.
  if (view.byteOffset > buffer.size() || view.byteLength > buffer.size() - view.byteOffset) {
    throw Error("buffer view {0} lies outside its buffer", index);
  }
  return buffer.subspan(view.byteOffset, view.byteLength);
}

/// The elements of an accessor, all known to lie inside the file.
class Elements {
 public:
  // Keeps a reference to the accessor and a pointer into the model's buffer, so the model must
  // outlive this object.
  Elements(const tinygltf::Model& model, int index) : m_Accessor(At(model.accessors, index)) {
    if (m_Accessor.sparse.isSparse) throw Error("accessor {0} is sparse, which is not supported", index);
    const std::span<const uint8_t> view = BytesOfView(model, m_Accessor.bufferView);
    m_Components = tinygltf::GetNumComponentsInType(m_Accessor.type);
    m_ComponentSize = tinygltf::GetComponentSizeInBytes(m_Accessor.componentType);
    if (m_Components < 1 || m_ComponentSize < 1) throw Error("accessor {0} has an unknown type", index);
    const size_t size = static_cast<size_t>(m_Components) * m_ComponentSize;
    // A stride of 0 means that the elements are packed, so the element's own size takes over.
    m_Stride = std::max(model.bufferViews[m_Accessor.bufferView].byteStride, size);
    // An offset past the end of the view gives a room of 0, not a wrapped huge number.
    const size_t room = view.size() - std::min(m_Accessor.byteOffset, view.size());
    // The last element needs only its size, not a full stride. With 44 bytes, elements of 12 and a
    // stride of 16, (44 - 12) / 16 = 2 allows 3 elements, although 3 * 16 is 48. The first two
    // tests keep the subtractions in the third from wrapping; they also refuse an empty accessor.
    if (count() == 0 || room < size || count() - 1 > (room - size) / m_Stride) {
      throw Error("accessor {0} lies outside its buffer view", index);
    }
    m_First = &view[m_Accessor.byteOffset];
  }

  size_t count() const { return m_Accessor.count; }
  int components() const { return m_Components; }
  // The number passes through a double, which holds any 32-bit index exactly.
  uint32_t IndexAt(size_t element) const { return Truncate<uint32_t>(Read(element, 0).first); }

  /// The sixteen numbers of a MAT4, column by column.
  Matrix4x4 MatrixAt(size_t element) const {
    if (m_Components != 16) throw Error("accessor of {0} components holds no matrices", m_Components);
    Matrix4x4 matrix;
    for (size_t column = 0; column < 4; ++column) {
      const auto at = [&](int row) {
        // Column 2, row 1 is component 9.
        return static_cast<float>(Read(element, Truncate<int>(column) * 4 + row).first);
      };
      matrix.columns[column] = {at(0), at(1), at(2), at(3)};
    }
    return matrix;
  }

  /// Missing components are those of (0, 0, 0, 1).
  Vector4 operator[](size_t element) const {
    // The last default gives a colour of three components an alpha of 1.
    std::array<float, 4> values{0, 0, 0, 1};
    for (int component = 0; component < std::min(m_Components, Count(values)); ++component) {
      const auto [value, fullScale] = Read(element, component);
      // An unsigned byte of 128 reads as about 0.502 when the accessor is normalized and as 128
      // when it is not, which lets the same operator serve for joint numbers.
      values[component] = static_cast<float>(m_Accessor.normalized ? value / fullScale : value);
    }
    return {values[0], values[1], values[2], values[3]};
  }

 private:
  /// A component, and the value that stands for 1 when it is normalized.
  std::pair<double, double> Read(size_t element, int component) const {
    // Not checked here: the constructor has shown that the last element fits, so callers must keep
    // to count() and components(). With floats at a stride of 16, component 1 of element 2 lies at
    // byte 36.
    const uint8_t* bytes = m_First + element * m_Stride + static_cast<size_t>(component) * m_ComponentSize;
    // clang-format off
    switch (m_Accessor.componentType) {
      case TINYGLTF_COMPONENT_TYPE_BYTE: return {Load<int8_t>(bytes), INT8_MAX};
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return {Load<uint8_t>(bytes), UINT8_MAX};
      case TINYGLTF_COMPONENT_TYPE_SHORT: return {Load<int16_t>(bytes), INT16_MAX};
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return {Load<uint16_t>(bytes), UINT16_MAX};
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return {Load<uint32_t>(bytes), UINT32_MAX};
      case TINYGLTF_COMPONENT_TYPE_FLOAT: return {Load<float>(bytes), 1};
      // The constructor asks only that a type has a known size, so a type that has one but is not
      // listed above is refused here, at the first read.
      default: throw Error("component type {0} is not supported", m_Accessor.componentType);
    }
    // clang-format on
  }

  const tinygltf::Accessor& m_Accessor;
  const uint8_t* m_First = nullptr;
  size_t m_Stride = 0;
  int m_Components = 0;
  int m_ComponentSize = 0;
};

void SetPose(ModelData::Node& node, const tinygltf::Node& source) {
  // Without a rotation in the file, this is the turn that changes nothing.
  const Vector4 turn = ToVector(source.rotation, {0, 0, 0, 1});
  Quaternion rotation(turn.x, turn.y, turn.z, turn.w);
  Vector3 position = ToVector(source.translation, Vector4::zero).xyz();
  node.scale = ToVector(source.scale, Vector4::one).xyz();
  // A matrix replaces the separate position, rotation and scale altogether.
  if (source.matrix.size() == 16) {
    const auto column = [&](size_t i) { return ToVector(std::span(source.matrix).subspan(i * 4), {}).xyz(); };
    // Negative when the three axes form a mirrored set. A rotation cannot express that, so the
    // sign goes into the x scale: axes of (-2, 0, 0), (0, 1, 0) and (0, 0, 1) give a scale of (-2,
    // 1, 1) and no turn.
    const float handedness = Sign(Dot(Cross(column(0), column(1)), column(2)));
    node.scale = {column(0).magnitude() * handedness, column(1).magnitude(), column(2).magnitude()};
    rotation = Quaternion::LookRotation(column(2), column(1));
    position = column(3);
  }
  // Both ways of giving a pose meet here, so each is mirrored once. The scale stays as it is,
  // because turning x round twice cancels out along each axis.
  node.position = Mirrored(position);
  node.rotation = {rotation.x, -rotation.y, -rotation.z, rotation.w};
}

// An unnamed item gets its kind and its number from 0, such as "mesh0".
std::string NameOr(const std::string& name, std::string_view kind, size_t index) {
  return name.empty() ? Format("{0}{1}", kind, index) : name;
}

// Node numbers come in two kinds: the file's own, and the place a node gets in m_Data.nodes when
// the scene is walked. The result uses places only. An instance converts once, since Convert moves
// its data out.
class Converter {
 public:
  explicit Converter(const tinygltf::Model& model)
      : m_Model(model), m_IsPlaced(model.nodes.size()), m_PlaceOf(model.nodes.size(), -1) {}

  ModelData Convert() {
    for (const tinygltf::Material& material : m_Model.materials) AddMaterial(material);
    for (const tinygltf::Mesh& mesh : m_Model.meshes) AddMesh(mesh);
    // Only one scene is converted: the default one, or the first when the file names none, which
    // the library gives as a negative number.
    if (!m_Model.scenes.empty()) {
      for (const int root : At(m_Model.scenes, std::max(m_Model.defaultScene, 0)).nodes)
        AddNode(root, std::nullopt, 0);
    }
    for (const tinygltf::Skin& skin : m_Model.skins) AddSkin(skin);
    // This needs the meshes, nodes and skins all in place.
    for (ModelData::Node& node : m_Data.nodes) CheckSkin(node);
    for (const tinygltf::Animation& animation : m_Model.animations) AddAnimation(animation);
    // The move is spelled out because a member, unlike a local, would be copied on return.
    return std::move(m_Data);
  }

 private:
  /// Only textures that a material shows are decoded.
  std::optional<int> AddTexture(int index) {
    if (!IndexInto(m_Model.textures, index)) return std::nullopt;
    // The count is taken before the texture is added, so it is the new texture's place. A second
    // material with the same texture gets that place back and decodes nothing.
    const auto [known, isNew] = m_TextureOf.try_emplace(index, Count(m_Data.textures));
    if (!isNew) return known->second;

    const tinygltf::Image& image = At(m_Model.images, m_Model.textures[index].source);
    // The bytes are either still in the model's buffer or were kept by KeepPictureFile.
    const std::span<const uint8_t> file =
        image.bufferView >= 0 ? BytesOfView(m_Model, image.bufferView) : image.image;
    ModelData::Texture& texture = m_Data.textures.emplace_back();
    // With no bytes at hand, the texture is named after the file that its URI points to, and its
    // image is left undecoded.
    texture.name = file.empty() ? std::filesystem::path(image.uri).filename().native()
                                : NameOr(image.name, "texture", index);
    if (!file.empty()) texture.image = Image::Decode(AsText(file));
    if (const std::optional<int> samplerIndex =
            IndexInto(m_Model.samplers, m_Model.textures[index].sampler)) {
      // Only magFilter and wrapS are read; values other than those tested leave the texture's
      // defaults.
      const tinygltf::Sampler& sampler = m_Model.samplers[*samplerIndex];
      if (sampler.magFilter == TINYGLTF_TEXTURE_FILTER_NEAREST) texture.filterMode = FilterMode::Point;
      if (sampler.wrapS == TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE) texture.wrapMode = TextureWrapMode::Clamp;
      if (sampler.wrapS == TINYGLTF_TEXTURE_WRAP_MIRRORED_REPEAT) texture.wrapMode = TextureWrapMode::Mirror;
    }
    return known->second;
  }

  void AddMaterial(const tinygltf::Material& source) {
    const tinygltf::PbrMetallicRoughness& surface = source.pbrMetallicRoughness;
    // The size is read before the push, so the first unnamed material is "material0". The alpha
    // cutoff is set only in MASK mode.
    m_Data.materials.push_back({
        .name = NameOr(source.name, "material", m_Data.materials.size()),
        .color = ToDisplayed(ToVector(surface.baseColorFactor, Vector4::one)),
        // With a texture, which is not used, the factor alone would light up the whole surface.
        .emission = source.emissiveTexture.index < 0 ? ToDisplayed(ToVector(source.emissiveFactor, {}))
                                                     : Color::black,
        .texture = AddTexture(surface.baseColorTexture.index),
        .alphaCutoff =
            source.alphaMode == "MASK" ? std::optional(static_cast<float>(source.alphaCutoff)) : std::nullopt,
        .isBlended = source.alphaMode == "BLEND",
        .isDoubleSided = source.doubleSided,
        .isUnlit = source.extensions.contains("KHR_materials_unlit"),
    });
  }

  // All primitives share one vertex list and one index list. Each adds one sub-mesh and one
  // material entry, so the two lists stay in step.
  void AddMesh(const tinygltf::Mesh& source) {
    ModelData::Mesh mesh{NameOr(source.name, "mesh", m_Data.meshes.size())};
    for (const tinygltf::Primitive& primitive : source.primitives) {
      if (primitive.mode != TINYGLTF_MODE_TRIANGLES)
        throw Error("{0}: only triangle lists are supported", mesh.name);
      // Taken before AddVertices grows the list, because AddTriangles needs to know where this
      // primitive's vertices begin.
      const size_t firstVertex = mesh.vertices.size();
      AddVertices(mesh, primitive);
      AddTriangles(mesh, primitive, firstVertex);
      mesh.materials.push_back(IndexInto(m_Data.materials, primitive.material));
    }
    m_Data.meshes.push_back(std::move(mesh));
  }

  size_t Spend(size_t elements) {
    // The callers spend before they grow their lists, so an oversized model is refused before
    // memory is taken for it. After 15 million elements, another 6 million throw. The limit also
    // keeps the counts well inside an int.
    if ((m_Elements += elements) > c_MaxElements)
      throw Error("the model has more than {0} vertices and indices", c_MaxElements);
    return elements;
  }

  void AddVertices(ModelData::Mesh& mesh, const tinygltf::Primitive& primitive) {
    if (!primitive.attributes.contains("POSITION"))
      throw Error("{0}: a primitive has no positions", mesh.name);
    const size_t first = mesh.vertices.size();
    // This accessor is opened here just for its count, which the other attributes must then match.
    const size_t count = Spend(Elements(m_Model, primitive.attributes.at("POSITION")).count());
    mesh.vertices.resize(first + count);
    // Tells whether the primitive has the attribute. Without it the vertices keep their defaults,
    // such as a white colour.
    const auto read = [&](const char* attribute, const auto& store) {
      const auto found = primitive.attributes.find(attribute);
      if (found == primitive.attributes.end()) return false;
      const Elements values(m_Model, found->second);
      if (values.count() != count) throw Error("{0}: {1} does not match the positions", mesh.name, attribute);
      for (size_t i = 0; i < count; ++i) store(mesh.vertices[first + i], values[i]);
      return true;
    };
    read("POSITION", [](Vertex& vertex, Vector4 value) { vertex.position = Mirrored(value.xyz()); });
    read("COLOR_0", [](Vertex& vertex, Vector4 value) { vertex.color = ToDisplayed(value); });
    read("TEXCOORD_0", [](Vertex& vertex, Vector4 value) { vertex.uv = FromTop(value); });
    read("TEXCOORD_1", [](Vertex& vertex, Vector4 value) { vertex.uv2 = FromTop(value); });
    // One primitive without normals clears this for the whole mesh.
    mesh.hasNormals &=
        read("NORMAL", [](Vertex& vertex, Vector4 value) { vertex.normal = Mirrored(value.xyz()); });
    AddBoneWeights(mesh, primitive, first, count);
  }

  /// A primitive without joints, beside one with them, is bound to bone 0 with no weight.
  void AddBoneWeights(ModelData::Mesh& mesh, const tinygltf::Primitive& primitive, size_t first,
                      size_t count) {
    const auto joints = primitive.attributes.find("JOINTS_0"),
               weights = primitive.attributes.find("WEIGHTS_0");
    const bool has = joints != primitive.attributes.end() && weights != primitive.attributes.end();
    if (!has && mesh.boneWeights.empty()) return;
    // This also fills in for earlier primitives. If 100 vertices without joints are followed by 50
    // with them, the list grows to 150 and the first 100 entries stay zero. The mesh thus has a
    // weight entry for each vertex or none at all, as Mesh::SetBoneWeights demands.
    mesh.boneWeights.resize(mesh.vertices.size());
    if (!has) return;
    const Elements bones(m_Model, joints->second), amounts(m_Model, weights->second);
    if (bones.count() != count || amounts.count() != count)
      throw Error("{0}: the joints or weights do not match the positions", mesh.name);
    for (size_t i = 0; i < count; ++i) {
      const Vector4 index = bones[i], weight = amounts[i];
      BoneWeight& target = mesh.boneWeights[first + i];
      const std::array<float, 4> indices{index.x, index.y, index.z, index.w},
          amount{weight.x, weight.y, weight.z, weight.w};
      for (int k = 0; k < BoneWeight::c_Count; ++k) {
        // Phrased as "not in range" so that NaN, which fails both comparisons, is refused too. The
        // cast below is then always in range.
        if (!(indices[k] >= 0 && indices[k] <= UINT16_MAX))
          throw Error("{0}: joint {1} is out of range", mesh.name, indices[k]);
        // Negative and non-finite weights count as 0. Mesh::SetBoneWeights would throw on a
        // non-finite one.
        target.Set(k, static_cast<uint16_t>(indices[k]),
                   std::isfinite(amount[k]) ? std::max(amount[k], 0.0f) : 0);
      }
    }
  }

  void AddSkin(const tinygltf::Skin& source) {
    // Added before it is named, hence the - 1 in its number.
    ModelData::Skin& skin = m_Data.skins.emplace_back();
    skin.name = NameOr(source.name, "skin", m_Data.skins.size() - 1);
    if (source.joints.empty()) throw Error("{0} has no joints", skin.name);
    // Joints are stored as places, so the nodes must have been added already.
    for (const int joint : source.joints) skin.joints.push_back(PlaceOf(joint));
    // Without a skeleton node, the first joint serves as the root.
    skin.root = source.skeleton >= 0 ? PlaceOf(source.skeleton) : skin.joints[0];
    const std::optional<Elements> matrices =
        source.inverseBindMatrices < 0 ? std::nullopt
                                       : std::optional(Elements(m_Model, source.inverseBindMatrices));
    // Surplus matrices are tolerated and ignored; too few would be read past their end.
    if (matrices && matrices->count() < skin.joints.size())
      throw Error("{0} has fewer bind matrices than joints", skin.name);
    // The matrices must be mirrored because the vertices they act on are.
    for (size_t joint = 0; joint < skin.joints.size(); ++joint)
      skin.bindposes.push_back(matrices ? Mirrored(matrices->MatrixAt(joint)) : Matrix4x4());
  }

  /// A skinned mesh reaches no bind pose past the end of its skin's.
  void CheckSkin(const ModelData::Node& node) const {
    // Run for each node, not each mesh, since two nodes can show one mesh with different skins.
    if (!node.skin || !node.mesh) return;
    const size_t joints = m_Data.skins[*node.skin].joints.size();
    for (const BoneWeight& weight : m_Data.meshes[*node.mesh].boneWeights) {
      for (int k = 0; k < BoneWeight::c_Count; ++k) {
        // A slot with no weight may hold any number: with 20 joints, index 40 passes at weight 0
        // and throws at 0.1.
        if (weight.index(k) >= joints && weight.weight(k) > 0)
          throw Error("{0}: joint {1} lies past the {2} of its skin", node.name, weight.index(k), joints);
      }
    }
  }

  int PlaceOf(int node) const {
    CheckIndex(node, Count(m_PlaceOf));
    // Still -1 when the walk from the scene's roots never came to the node.
    if (m_PlaceOf[node] < 0) throw Error("node {0} is not in the scene", node);
    return m_PlaceOf[node];
  }

  void AddAnimation(const tinygltf::Animation& source) {
    ModelData::Animation& animation = m_Data.animations.emplace_back();
    animation.name = NameOr(source.name, "animation", m_Data.animations.size() - 1);
    // The library fills this string because FromGlb asks it to keep the original JSON.
    animation.extras = source.extras_json_string;
    for (const tinygltf::AnimationChannel& channel : source.channels) {
      // Skipped before AddChannel, which would throw on this path.
      if (channel.target_path == "weights") continue;  // morph targets are not supported
      AddChannel(animation, channel, At(source.samplers, channel.sampler));
    }
  }

  void AddChannel(ModelData::Animation& animation, const tinygltf::AnimationChannel& source,
                  const tinygltf::AnimationSampler& sampler) {
    using Channel = ModelData::Channel;
    Channel& channel = animation.channels.emplace_back();
    channel.node = PlaceOf(source.target_node);
    const std::string& path = source.target_path;
    if (path != "translation" && path != "rotation" && path != "scale")
      throw Error("{0}: a channel animates \"{1}\"", animation.name, path);
    channel.property = path == "translation" ? Channel::Property::Position
                       : path == "rotation"  ? Channel::Property::Rotation
                                             : Channel::Property::Scale;
    channel.interpolation = sampler.interpolation == "STEP"          ? Channel::Interpolation::Step
                            : sampler.interpolation == "CUBICSPLINE" ? Channel::Interpolation::CubicSpline
                                                                     : Channel::Interpolation::Linear;
    const Elements times(m_Model, sampler.input), values(m_Model, sampler.output);
    // A cubic spline stores an incoming tangent, a value and an outgoing tangent for each key, so
    // 10 keys need 30 values.
    const size_t perKey = channel.interpolation == Channel::Interpolation::CubicSpline ? 3 : 1;
    if (values.count() != Spend(times.count()) * perKey)
      throw Error("{0}: a channel has {1} values for {2} keys", animation.name, values.count(),
                  times.count());
    for (size_t key = 0; key < times.count(); ++key) {
      const float time = times[key].x;
      // Equal times are refused too, so no two neighbouring keys have a gap of zero between them.
      if (!std::isfinite(time) || (key > 0 && !(time > channel.times.back())))
        throw Error("{0}: the times of a channel do not rise", animation.name);
      channel.times.push_back(time);
    }
    const bool isTurn = channel.property == Channel::Property::Rotation;
    // The values are laid flat, four floats for a turn and three for the others. In a cubic spline
    // of turns, key 2 starts at float 2 * 3 * 4 = 24. Tangents are mirrored just like values,
    // since the mirroring only changes signs.
    for (size_t i = 0; i < values.count(); ++i) {
      const Vector4 value = values[i];
      if (isTurn) {
        const Vector4 turn = MirroredTurn(value);
        channel.values.insert(channel.values.end(), {turn.x, turn.y, turn.z, turn.w});
      } else {
        // A scale has no direction along x, so it is not mirrored, in keeping with SetPose.
        const Vector3 v =
            channel.property == Channel::Property::Position ? Mirrored(value.xyz()) : value.xyz();
        channel.values.insert(channel.values.end(), {v.x, v.y, v.z});
      }
    }
  }

  void AddTriangles(ModelData::Mesh& mesh, const tinygltf::Primitive& primitive, size_t firstVertex) {
    const size_t vertexCount = mesh.vertices.size() - firstVertex;
    // Without an index list the vertices form triangles in the order they are stored.
    const auto listed =
        primitive.indices < 0 ? std::nullopt : std::optional(Elements(m_Model, primitive.indices));
    const size_t count = Spend(listed ? listed->count() : vertexCount);
    if (count % 3 != 0) throw Error("{0}: {1} indices are not whole triangles", mesh.name, count);
    // Recorded before the loop, while the size of the index list is still this primitive's start.
    mesh.subMeshes.push_back({Count(mesh.indices), static_cast<int>(count)});
    for (size_t triangle = 0; triangle < count; triangle += 3) {
      // glTF's front faces run counter-clockwise and the engine's clockwise, so the second and
      // third corners change places. With firstVertex at 100, the file's 0, 1, 2 become 100, 102,
      // 101.
      for (const size_t corner : {triangle, triangle + 2, triangle + 1}) {  // clockwise
        const size_t index = listed ? listed->IndexAt(corner) : corner;
        // Tested before the shift by firstVertex, so an index cannot stray into another
        // primitive's vertices.
        if (index >= vertexCount) throw Error("{0}: index {1} names no vertex", mesh.name, index);
        mesh.indices.push_back(static_cast<uint32_t>(firstVertex + index));
      }
    }
  }

  // A node is added before its children, so a parent's place is always lower than theirs.
  void AddNode(int index, std::optional<int> parent, int depth) {
    const tinygltf::Node& source = At(m_Model.nodes, index);
    if (m_IsPlaced[index]) throw Error("node {0} has two parents, or is its own", index);
    if (depth > c_MaxDepth) throw Error("nodes are nested more than {0} deep", c_MaxDepth);
    // Marked before the children are visited; a loop in the hierarchy therefore meets the mark and
    // throws instead of recursing on.
    m_IsPlaced[index] = true;
    const int place = Count(m_Data.nodes);
    m_PlaceOf[index] = place;
    // The skin is checked against the file's list, because the skins are converted only after the
    // nodes. AddSkin runs once for each in the same order, so the number holds for m_Data.skins as
    // well. A node without a mesh drops its skin.
    m_Data.nodes.push_back({NameOr(source.name, "node", index), parent, IndexInto(m_Data.meshes, source.mesh),
                            source.mesh >= 0 ? IndexInto(m_Model.skins, source.skin) : std::nullopt});
    SetPose(m_Data.nodes.back(), source);
    // The place is passed on as a number because the recursion may move m_Data.nodes in memory.
    for (const int child : source.children) AddNode(child, place, depth + 1);
  }

  const tinygltf::Model& m_Model;
  ModelData m_Data;
  // From a texture's number in the file to its place in m_Data.textures.
  std::map<int, int> m_TextureOf;
  std::vector<bool> m_IsPlaced;
  // By the file's node number; -1 until AddNode reaches the node.
  std::vector<int> m_PlaceOf;
  size_t m_Elements = 0;
};

/// The library recurses through whatever nesting it is given.
void CheckJsonChunk(std::string_view file) {
  // The size test ensures that the length field can be read.
  if (!file.starts_with("glTF") || file.size() < c_JsonOffset) throw Error("not a binary glTF file");
  // The parsed result is dropped; the call matters only for what it refuses. A length that runs
  // past the file is cut off at its end by substr.
  ParseJson(file.substr(c_JsonOffset, Load<uint32_t>(&AsBytes(file)[c_JsonLengthOffset])));
}

/// Pictures in buffer views are left for later: the library has not checked that `bytes` exist.
bool KeepPictureFile(tinygltf::Image* image, int, std::string*, std::string*, int, int,
                     const unsigned char* bytes, int size, void*) {
  // These bytes are copied because AddTexture reads them later, after the library has finished.
  if (image->bufferView < 0) image->image.assign(bytes, bytes + size);
  return true;
}

}  // namespace

ModelData ModelData::FromGlb(std::string_view file) {
  // Must come before the library sees the file.
  CheckJsonChunk(file);
  tinygltf::TinyGLTF reader;
  // Replaces the library's own decoding, so a picture that no material uses costs no decoding.
  reader.SetImageLoader(&KeepPictureFile, nullptr);
  reader.SetFsCallbacks({});
  reader.SetStoreOriginalJSONForExtrasAndExtensions(true);
  tinygltf::Model model;
  std::string error, warning;
  // A size too large for unsigned becomes its greatest value instead of wrapping to a small one.
  // Warnings are collected but do not stop the load.
  if (!reader.LoadBinaryFromMemory(&model, &error, &warning, AsBytes(file).data(),
                                   Saturate<unsigned>(file.size()))) {
    throw Error(std::string(Trim(error)));
  }
  // The Converter only refers to the model, which lives until this returns.
  return Converter(model).Convert();
}

}  // namespace waystone
