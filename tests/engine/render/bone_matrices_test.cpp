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

}  // namespace
}  // namespace waystone
