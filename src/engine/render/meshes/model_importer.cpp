/*
 * Turns a .glb file into a template object tree, with its textures, materials and meshes as named
 * parts of the import. DecodeModel parses the bytes at once and hands back a closure that owns the
 * ModelData and builds the engine objects when called. ModelBuilder then works in order of
 * dependency: textures, materials, meshes, nodes, renderers, and last the extensions that other
 * source files have registered. The vectors it fills run parallel to the model's lists, so an
 * index from the file also finds the object made from it.
 */
#include "engine/content/importer.h"
#include "engine/objects/scene.h"
#include "engine/render/meshes/model_data.h"
#include "engine/render/meshes/model_extension.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/render/renderers/skinned_mesh_renderer.h"

namespace waystone {
namespace {

// A static inside a function is made on first use, so ModelExtension constants in other source
// files can register during start-up, whatever order those files are initialised in.
std::vector<ModelExtension::Build>& Extensions() {
  static std::vector<ModelExtension::Build> extensions;
  return extensions;
}

/// Animated limbs reach further than they do in the bind pose.
constexpr float c_BoundsMargin = 1.5f;

void MakeBlended(Material& material) {
  material.SetInt("_SrcBlend", static_cast<int>(BlendMode::SrcAlpha));
  material.SetInt("_DstBlend", static_cast<int>(BlendMode::OneMinusSrcAlpha));
  material.SetInt("_ZWrite", 0);
  material.SetOverrideTag("RenderType", "Transparent");
  material.set_renderQueue(RenderQueue::c_Transparent);
}

void MakeCutOut(Material& material, float cutoff) {
  material.EnableKeyword("_ALPHATEST_ON");
  material.SetFloat("_Cutoff", cutoff);
  material.SetOverrideTag("RenderType", "TransparentCutout");
  material.set_renderQueue(RenderQueue::c_AlphaTest);
}

/// Makes a model a template, with its textures, materials and meshes as the file's parts.
class ModelBuilder {
 public:
  ModelBuilder(const ModelData& model, Import& import) : m_Model(model), m_Import(import) {}

  SceneObject& Build() {
    for (const ModelData::Texture& texture : m_Model.textures) m_Textures.push_back(MakeTexture(texture));
    for (const ModelData::Material& material : m_Model.materials)
      m_Materials.push_back(MakeMaterial(material));
    for (const ModelData::Mesh& mesh : m_Model.meshes) m_Meshes.push_back(MakeMesh(mesh));
    SceneObject& root = SceneObject::Create(std::string(m_Import.stem()), Scene::templates());
    m_Import.SetMain(root);
    for (const ModelData::Node& node : m_Model.nodes) {
      // A parent stands earlier in the list than its children, so its Transform is already in
      // m_Nodes. A node without a parent hangs from the root.
      m_Nodes.emplace_back(MakeNode(node, node.parent ? *m_Nodes[*node.parent] : root.transform()));
    }
    for (size_t node = 0; node < m_Model.nodes.size(); ++node) AddRenderer(node);
    // Comes last, so that extensions find every node in place and the renderers already added.
    ModelExtension::BuildAll(m_Model, m_Import, m_Nodes);
    return root;
  }

 private:
  template <class T, class... Args>
  Ref<T> MakePart(const std::string& name, Args&&... arguments) {
    Ref<T> part = MakeAsset<T>(std::forward<Args>(arguments)...);
    part->set_name(name);
    m_Import.AddPart(name, part);
    return part;
  }

  Ref<Texture> MakeTexture(const ModelData::Texture& source) {
    // A texture without an image belongs to another asset: it is looked up by name, is not added
    // as a part, and keeps its own filter and wrap modes.
    if (!source.image) return m_Import.Resolve<Texture>(source.name);
    const Ref<Texture2D> texture = MakePart<Texture2D>(source.name, *source.image, true);
    texture->filterMode = source.filterMode;
    texture->wrapMode = source.wrapMode;
    return texture;
  }

  Ref<Material> MakeMaterial(const ModelData::Material& source) {
    Ref<Material> material =
        MakePart<Material>(source.name, Shader::FindBuiltIn(source.isUnlit ? "Unlit" : "Lit"));
    material->set_color(source.color);
    material->SetColor("_EmissionColor", source.emission);
    if (source.texture) material->set_mainTexture(m_Textures[*source.texture]);
    if (source.isDoubleSided) material->SetInt("_Cull", static_cast<int>(CullMode::Off));
    if (source.alphaCutoff) MakeCutOut(*material, *source.alphaCutoff);
    // Comes after the cut-out, so a material that asks for both ends with the Transparent tag and
    // queue, yet keeps the cutoff and its keyword.
    if (source.isBlended) MakeBlended(*material);
    return material;
  }

  Ref<Mesh> MakeMesh(const ModelData::Mesh& source) {
    Ref<Mesh> mesh = MakePart<Mesh>(source.name);
    mesh->SetVertexData(source.vertices);
    mesh->SetIndices(source.indices, source.subMeshes);
    // Normals are worked out from the triangles, so this has to follow SetIndices.
    if (!source.hasNormals) mesh->RecalculateNormals();
    mesh->SetBoneWeights(source.boneWeights);
    return mesh;
  }

  Transform& MakeNode(const ModelData::Node& node, Transform& parent) {
    SceneObject& object = SceneObject::Create(node.name, parent);
    object.transform().set_localPosition(node.position);
    object.transform().set_localRotation(node.rotation);
    object.transform().set_localScale(node.scale);
    return object.transform();
  }

  /// Once every node is there, for the bones of a skin.
  void AddRenderer(size_t place) {
    const ModelData::Node& node = m_Model.nodes[place];
    if (!node.mesh) return;
    std::vector<Ref<Material>> materials;
    for (const std::optional<int> material : m_Model.meshes[*node.mesh].materials) {
      // A sub-mesh without a material still takes a null entry, which keeps the list in step with
      // the sub-meshes.
      materials.push_back(material ? m_Materials[*material] : nullptr);
    }
    SceneObject& object = m_Nodes[place]->sceneObject();
    // Without bone weights a skin has nothing to act on, so such a node gets a plain MeshRenderer.
    if (node.skin && !m_Model.meshes[*node.mesh].boneWeights.empty()) {
      AddSkinnedRenderer(object, *node.mesh, m_Model.skins[*node.skin])
          .set_sharedMaterials(std::move(materials));
      return;
    }
    auto& renderer = object.AddComponent<MeshRenderer>();
    renderer.sharedMesh = m_Meshes[*node.mesh];
    renderer.set_sharedMaterials(std::move(materials));
  }

  /// A mesh that two skins bend gets a copy for the second.
  SkinnedMeshRenderer& AddSkinnedRenderer(SceneObject& object, int meshIndex, const ModelData::Skin& skin) {
    Ref<Mesh> mesh = m_Meshes[meshIndex];
    // Bind poses live on the mesh, so a second skin with other poses would overwrite those of the
    // first. Empty poses mean that no skin has claimed the mesh yet; with equal ones, the nodes
    // share it.
    if (!mesh->bindposes().empty() && mesh->bindposes() != skin.bindposes) {
      mesh = mesh->Clone();
      m_Import.AddPart(Format("{0} ({1})", mesh->name(), skin.name), mesh);
    }
    mesh->set_bindposes(skin.bindposes);
    auto& renderer = object.AddComponent<SkinnedMeshRenderer>();
    renderer.sharedMesh = mesh;
    for (const int joint : skin.joints) renderer.bones.push_back(m_Nodes[joint]);
    renderer.rootBone = m_Nodes[skin.root];
    // The root bone's bind pose takes the mesh's box into its space.
    const auto root = std::ranges::find(skin.joints, skin.root);
    // A bind pose leads from mesh space to its joint's space: with joints {4, 7} and root 7,
    // bindposes[1] is taken. When the root is no joint, the way goes from the object's space
    // through the world to the root's.
    const Matrix4x4 toRoot = root == skin.joints.end() ? m_Nodes[skin.root]->worldToLocalMatrix() *
                                                             object.transform().localToWorldMatrix()
                                                       : skin.bindposes[root - skin.joints.begin()];
    Bounds box = mesh->bounds().Transformed(toRoot);
    // Only the extents grow, so the box keeps its centre: a half-width of 2 becomes 3.
    box.extents *= c_BoundsMargin;
    renderer.set_localBounds(box);
    return renderer;
  }

  const ModelData& m_Model;
  Import& m_Import;
  std::vector<Ref<Texture>> m_Textures;
  std::vector<Ref<Material>> m_Materials;
  std::vector<Ref<Mesh>> m_Meshes;
  std::vector<Handle<Transform>> m_Nodes;
};

FinishImport DecodeModel(ContentFile file) {
  return [model = ModelData::FromGlb(file.bytes)](Import& import) -> Ref<Object> {
    // The builder only refers to `model`, which the closure owns, and is gone when this statement
    // ends.
    return ModelBuilder(model, import).Build();
  };
}

const Importer c_Models({".glb"}, &DecodeModel);

}  // namespace

ModelExtension::ModelExtension(Build build) { Extensions().push_back(build); }

void ModelExtension::BuildAll(const ModelData& model, Import& import,
                              std::span<const Handle<Transform>> nodes) {
  for (const Build build : Extensions()) build(model, import, nodes);
}
}  // namespace waystone
