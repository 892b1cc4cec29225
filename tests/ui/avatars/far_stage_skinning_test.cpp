#include <gtest/gtest.h>

#include "engine/render/renderers/skinned_mesh_renderer.h"
#include "tests/support/harness.h"

namespace waystone {
namespace {

/// A skinned chain of three turned bones under a root placed as a stage root is: the palette it bends
/// its mesh by, which is relative to its own object and so should not depend on where the stage is.
std::vector<Matrix4x4> PaletteAt(Vector3 stage) {
  SceneObject& root = SceneObject::Create("stage");
  root.transform().set_position(stage);
  root.transform().set_eulerAngles({0, 180, 0});
  SceneObject& skin = SceneObject::Create("skin", &root.transform());
  skin.transform().set_localPosition({0.1f, 0.2f, 0.3f});
  SkinnedMeshRenderer& renderer = skin.AddComponent<SkinnedMeshRenderer>();
  Ref<Mesh> mesh = MakeAsset<Mesh>();
  std::vector<Matrix4x4> poses;
  Transform* parent = &root.transform();
  for (int i = 0; i < 3; ++i) {
    Transform& bone = SceneObject::Create("bone", parent).transform();
    bone.set_localPosition({0.05f, 0.6f, 0.01f});
    bone.set_localEulerAngles({7.0f * static_cast<float>(i + 1), 31, -12});
    renderer.bones.emplace_back(&bone);
    poses.push_back(
        Matrix4x4::TRS({0, -0.6f * static_cast<float>(i + 1), 0}, Quaternion::identity, Vector3::one));
    parent = &bone;
  }
  mesh->set_bindposes(poses);
  renderer.sharedMesh = mesh;
  renderer.UpdateBoneMatrices();
  std::vector<Matrix4x4> palette = renderer.boneMatrices();
  root.DestroyImmediate();
  return palette;
}

TEST(FarStage, AFigureFiveThousandUnitsOutBendsAsAtTheOrigin) {
  const std::vector<Matrix4x4> home = PaletteAt(Vector3::zero);
  const std::vector<Matrix4x4> far = PaletteAt({-5000, 106, 0});
  ASSERT_EQ(home.size(), far.size());
  float worst = 0;
  for (size_t bone = 0; bone < home.size(); ++bone) {
    for (int column = 0; column < 4; ++column) {
      const Vector4 difference = home[bone].columns[column] - far[bone].columns[column];
      worst = std::max({worst, std::abs(difference.x), std::abs(difference.y), std::abs(difference.z)});
    }
  }
  // About half a millimetre in single precision; a millimetre is under a pixel of any stage texture.
  EXPECT_LT(worst, 1e-3f) << worst;
}

}  // namespace
}  // namespace waystone
