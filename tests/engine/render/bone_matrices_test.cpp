#include <gtest/gtest.h>

#include "engine/render/renderers/skinned_mesh_renderer.h"
#include "tests/support/harness.h"

namespace waystone {
namespace {

TEST(BoneMatrices, AreTheBonesWorldInTheRenderersSpaceTimesTheirBindPoses) {
  Ref<Mesh> mesh = MakeAsset<Mesh>();
  mesh->SetVertexData(std::vector<Vertex>(3));
  mesh->SetIndices(std::vector<uint32_t>{0, 1, 2});
  mesh->SetBoneWeights(std::vector<BoneWeight>(3));
  const Matrix4x4 bindpose = Matrix4x4::TRS({0.5f, -1, 2}, Quaternion::Euler({10, 20, 30}), {1, 2, 1});
  mesh->set_bindposes({bindpose, bindpose});

  SceneObject& object = SceneObject::Create("body");
  object.transform().set_position({3, 1, -2});
  object.transform().set_rotation(Quaternion::Euler({0, 40, 0}));
  object.transform().set_localScale({2, 1, 0.5f});
  auto& renderer = object.AddComponent<SkinnedMeshRenderer>();
  renderer.sharedMesh = mesh;
  Transform& bone = SceneObject::Create("bone").transform();
  bone.set_position({-1, 4, 2});
  bone.set_rotation(Quaternion::Euler({70, -15, 5}));
  bone.set_localScale({1, 3, 1});
  renderer.bones = {&bone, nullptr};

  const std::vector<Matrix4x4> matrices = renderer.boneMatrices();
  ASSERT_EQ(matrices.size(), 2u);
  const Matrix4x4 expected = object.transform().worldToLocalMatrix() * bone.localToWorldMatrix() * bindpose;
  EXPECT_EQ(matrices[1], Matrix4x4()) << "a missing bone keeps the bind pose";
  for (size_t c = 0; c < 4; ++c)
    EXPECT_LT((matrices[0].columns[c] - expected.columns[c]).magnitude(), 1e-4f) << "column " << c;
}

Ref<Mesh> MeshOfBones(int count) {
  Ref<Mesh> mesh = MakeAsset<Mesh>();
  mesh->SetVertexData(std::vector<Vertex>(3));
  mesh->SetIndices(std::vector<uint32_t>{0, 1, 2});
  mesh->SetBoneWeights(std::vector<BoneWeight>(3));
  mesh->set_bindposes(std::vector<Matrix4x4>(static_cast<size_t>(count)));
  return mesh;
}

/// A renderer of `count` bones, each placed apart from every other renderer's.
SkinnedMeshRenderer& Skinned(int count, float x) {
  auto& renderer = SceneObject::Create("body").AddComponent<SkinnedMeshRenderer>();
  renderer.sharedMesh = MeshOfBones(count);
  for (int bone = 0; bone < count; ++bone) {
    Transform& node = SceneObject::Create("bone", &renderer.transform()).transform();
    node.set_localPosition({x, static_cast<float>(bone), 0});
    renderer.bones.emplace_back(&node);
  }
  return renderer;
}

/// Bones of `renderer` whose matrices are not their bone's place, gathered now.
int Misplaced(SkinnedMeshRenderer& renderer) {
  renderer.UpdateBoneMatrices();
  const std::vector<Matrix4x4> matrices = renderer.boneMatrices();
  int misplaced = matrices.size() == renderer.sharedMesh->bindposes().size() ? 0 : 1000;
  for (size_t bone = 0; bone < matrices.size(); ++bone) {
    const Transform* node = bone < renderer.bones.size() ? renderer.bones[bone].Get() : nullptr;
    const Vector3 at = node ? node->localPosition() : Vector3::zero;
    misplaced += matrices[bone].columns[3].xyz() == at ? 0 : 1;
  }
  return misplaced;
}

// Palettes that grow, shrink and are dropped give their room to others, and no two share any of it.
TEST(BoneMatrices, RenderersThatChangeTheirBoneCountsOrGoKeepTheirMatricesApart) {
  std::vector<SkinnedMeshRenderer*> renderers = {&Skinned(60, 1), &Skinned(3, 2), &Skinned(60, 3)};
  for (SkinnedMeshRenderer* renderer : renderers) EXPECT_EQ(Misplaced(*renderer), 0);

  renderers[0]->sceneObject().DestroyImmediate();
  test::RunFrames();
  renderers[0] = &Skinned(60, 4);
  renderers[1]->sharedMesh = MeshOfBones(90);
  renderers[2]->sharedMesh = MeshOfBones(1);
  renderers.push_back(&Skinned(60, 5));
  for (int round = 0; round < 2; ++round) {
    for (SkinnedMeshRenderer* renderer : renderers) renderer->UpdateBoneMatrices();
    for (size_t i = 0; i < renderers.size(); ++i) EXPECT_EQ(Misplaced(*renderers[i]), 0) << i;
    renderers[1]->sharedMesh = MeshOfBones(3);
  }

  // A gathering reads ahead into the renderers made after it: those in the middle and at the end go,
  // and the ones that stay, or are made then, still find their own.
  renderers[2]->sceneObject().DestroyImmediate();
  renderers.back()->sceneObject().DestroyImmediate();
  renderers.erase(renderers.begin() + 2);
  renderers.back() = &Skinned(60, 6);
  renderers.push_back(&Skinned(2, 7));
  for (SkinnedMeshRenderer* renderer : renderers) renderer->UpdateBoneMatrices();
  for (size_t i = 0; i < renderers.size(); ++i) EXPECT_EQ(Misplaced(*renderers[i]), 0) << i;
}

// The parts of one body share its bones; each part still finds the bones that its own list names
// when another's list differs, when a list is written in place, when a bone goes and when a part
// has fewer bones than the one before it.
TEST(BoneMatrices, PartsThatShareTheirBonesEachFindTheBonesOfTheirOwnList) {
  constexpr int c_Bones = 8;
  const auto node = [](float y) {
    Transform& made = SceneObject::Create("bone").transform();
    made.set_localPosition({1, y, 0});
    return &made;
  };
  std::vector<Transform*> nodes;
  for (int bone = 0; bone < c_Bones; ++bone) nodes.push_back(node(static_cast<float>(bone)));
  Transform* const spare[] = {node(20), node(21)};
  std::vector<SkinnedMeshRenderer*> parts;
  for (int part = 0; part < 4; ++part) {
    auto& renderer = SceneObject::Create("part").AddComponent<SkinnedMeshRenderer>();
    renderer.sharedMesh = MeshOfBones(c_Bones);
    renderer.bones.assign(nodes.begin(), nodes.end());
    parts.push_back(&renderer);
  }
  const auto expectPlaced = [&](const std::string& step) {
    for (int round = 0; round < 2; ++round) {
      for (SkinnedMeshRenderer* part : parts) part->UpdateBoneMatrices();
      for (size_t i = 0; i < parts.size(); ++i) EXPECT_EQ(Misplaced(*parts[i]), 0) << step << ", part " << i;
    }
  };
  expectPlaced("shared");

  parts[1]->bones[2] = spare[0];
  parts[2]->bones[5] = nullptr;
  std::swap(parts[3]->bones[0], parts[3]->bones[7]);
  expectPlaced("written in place");
  parts[0]->bones[3] = spare[1];
  parts[1]->bones[2] = nodes[2];
  expectPlaced("the first written");

  nodes[4]->sceneObject().DestroyImmediate();
  expectPlaced("a bone destroyed");
  test::RunFrames();
  expectPlaced("a bone freed");

  parts[2]->sharedMesh = MeshOfBones(5);
  parts[3]->bones.resize(6);
  expectPlaced("fewer bones");
}

}  // namespace
}  // namespace waystone
