/*
 * Prepares a skinned figure for other benchmarks and times frames with it. Write generates the
 * content on disk; once that is installed, DressByHand loads the skeleton, skins and controller
 * and binds them directly, without a dressing system in between. TimeFrames then measures one of
 * two objects while the other is switched off.
 */
#include "bench/figure.h"

#include <cstdlib>

#include "assets/asset_utility.h"
#include "bench/bench.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/format.h"
#include "engine/render/renderers/skinned_mesh_renderer.h"
#include "tests/support/assets.h"
#include "tests/support/harness.h"

namespace waystone::bench::figure {

std::filesystem::path Write(const std::filesystem::path& folder) {
  const std::string script = Format(
      "python3 -c \"import sys, pathlib; sys.path.insert(0, '{0}'); import figure; "
      "figure.write_figure(pathlib.Path('{1}'))\"",
      (test::SourceFolder() / "sample").string(), (folder / "figure").string());
  // The command blocks until the generator ends, and a non-zero status stops here, before the
  // material is written into its folder.
  if (std::system(script.c_str()) != 0) throw Error("the figure could not be written");
  ReplaceFile(folder / "figure/gold.mat", R"({ "shader": "Unlit" })");
  return folder;
}

Handle<SceneObject> DressByHand(Transform& holder) {
  const Handle<SceneObject> skeleton =
      test::Finished(AssetUtility::LoadAsset<SceneObject>(c_Skeleton))->Instantiate<SceneObject>(&holder);
  for (size_t i = 0; i < c_Skins.size(); ++i) {
    // The skin is only read from the raw asset and never instantiated; just the skeleton is copied
    // into the scene.
    const Handle<SceneObject> raw =
        test::Finished(AssetUtility::LoadAsset<SceneObject>(c_Skins[i]))->GetRawObject<SceneObject>();
    const SkinnedMeshRenderer& source = *raw->GetComponentInChildren<SkinnedMeshRenderer>(true);
    auto& renderer =
        skeleton->transform().Find(c_Renderers[i])->sceneObject().AddComponent<SkinnedMeshRenderer>();
    renderer.sharedMesh = source.sharedMesh;
    renderer.set_sharedMaterials(source.sharedMaterials());
    renderer.set_localBounds(source.localBounds());
    renderer.rootBone = skeleton->transform().Find("Hips");
    // The mesh's weights refer to bones by index, so the skeleton's bones must be added in the
    // order of the source.
    for (const Handle<Transform>& bone : source.bones) {
      std::string path = bone->name();
      // Builds the path from below the root down to the bone, such as "Hips/Spine". The root is
      // left out, since Find starts at the skeleton's own root.
      for (Handle<Transform> above = bone->parent(); above && above->parent(); above = above->parent()) {
        path.insert(0, above->name() + "/");
      }
      renderer.bones.push_back(skeleton->transform().Find(path));
    }
  }
  skeleton->AddComponent<Animator>().set_runtimeAnimatorController(
      test::Finished(AssetUtility::LoadAsset<RuntimeAnimatorController>(c_Controller))
          ->GetRawObject<RuntimeAnimatorController>());
  return skeleton;
}

double TimeFrames(SceneObject& shown, SceneObject& hidden, int frames) {
  hidden.SetActive(false);
  shown.SetActive(true);
  test::RunFrames(3);
  return SecondsOf([frames] { test::RunFrames(frames); });
}

}  // namespace waystone::bench::figure
