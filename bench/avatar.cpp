#include <cstdlib>

#include "assets/asset_utility.h"
#include "avatar/parts/xavatar.h"
#include "avatar/parts/xavatar_body_part.h"
#include "bench/bench.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/parent_constraint.h"
#include "engine/base/files.h"
#include "engine/render/cameras/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/renderers/skinned_mesh_renderer.h"
#include "engine/render/textures/render_texture.h"
#include "tests/support/assets.h"
#include "tests/support/harness.h"

// 100 characters dressed by avatars out of the sample figure's bundles: a skeleton with body, face
// and hair skins, its override controller, and a sword pinned to the hand. The reference is the same
// skinned renderers on the same skeletons, bound and pinned by hand, with no avatar.
namespace waystone {
namespace {

constexpr int c_Characters = 100;
constexpr int c_Parts = 4;
constexpr int c_Cycles = 200;
constexpr int c_WarmCycles = 10;
constexpr int c_FramesARound = 10;
constexpr int c_RWeapon = 4;
const std::string c_Skeleton = "figure_tpose.tpl";
const std::string c_Controller = "figure_oc.overrideController";
const std::string c_Sword = "figure_sword.glb";
const std::vector<std::string> c_Skins = {"figure_body.glb", "figure_face.glb", "figure_hair.glb"};
const std::vector<std::string> c_Renderers = {"skin_body", "skin_face", "skin_hair"};
const std::string c_HandPath = "Hips/Spine/Spine1/Spine2/Shoulder_R/UpperArm_R/LowerArm_R/Hand_R/Weapon_R";

/// The figure's content, written by the sample's own generator.
std::filesystem::path WriteFigure() {
  const std::filesystem::path folder = test::ScratchFolder() / "figure_content";
  const std::string script = Format(
      "python3 -c \"import sys, pathlib; sys.path.insert(0, '{0}'); import figure; "
      "figure.write_figure(pathlib.Path('{1}'))\"",
      (test::SourceFolder() / "sample").string(), (folder / "figure").string());
  if (std::system(script.c_str()) != 0) throw Error("the figure could not be written");
  ReplaceFile(folder / "figure/gold.mat", R"({ "shader": "Unlit" })");
  return folder;
}

Vector3 PlaceOf(int index) {
  return {static_cast<float>(index % 10) - 4.5f, 0, std::floor(static_cast<float>(index) / 10) * 1.5f};
}

/// The part names of one dressed character.
void Dress(XAvatar& avatar) {
  const auto body = std::static_pointer_cast<XAvatarBodyPart>(avatar.AddPart(XAvatar::bodyType));
  body->set_assetName(c_Skeleton);
  body->set_animationAssetName(c_Controller);
  body->set_bodyAssetName(c_Skins[0]);
  body->set_faceAssetName(c_Skins[1]);
  body->set_hairAssetName(c_Skins[2]);
  const XAvatar::Part sword = avatar.AddPart(c_RWeapon);
  sword->set_parentPartType(XAvatar::bodyType);
  sword->set_parentBoneName(c_HandPath);
  sword->set_assetName(c_Sword);
}

bool Dressed(XAvatar& avatar) {
  return avatar.waitLoadParts() && avatar.waitLoadParts()->Count() == 0 &&
         avatar.GetPart(c_RWeapon)->transform();
}

/// The same character by hand: a skeleton, three bound skins, a controller and a pinned sword.
void DressByHand(Transform& holder) {
  const Handle<SceneObject> skeleton =
      test::Finished(AssetUtility::LoadAsset<SceneObject>(c_Skeleton))->Instantiate<SceneObject>(&holder);
  for (size_t i = 0; i < c_Skins.size(); ++i) {
    const Handle<SceneObject> raw =
        test::Finished(AssetUtility::LoadAsset<SceneObject>(c_Skins[i]))->GetRawObject<SceneObject>();
    const SkinnedMeshRenderer& source = *raw->GetComponentInChildren<SkinnedMeshRenderer>(true);
    auto& renderer =
        skeleton->transform().Find(c_Renderers[i])->sceneObject().AddComponent<SkinnedMeshRenderer>();
    renderer.sharedMesh = source.sharedMesh;
    renderer.set_sharedMaterials(source.sharedMaterials());
    renderer.set_localBounds(source.localBounds());
    renderer.rootBone = skeleton->transform().Find("Hips");
    for (const Handle<Transform>& bone : source.bones) {
      std::string path = bone->name();
      for (Handle<Transform> above = bone->parent(); above && above->parent(); above = above->parent()) {
        path.insert(0, above->name() + "/");
      }
      renderer.bones.push_back(skeleton->transform().Find(path));
    }
  }
  auto& animator = skeleton->AddComponent<Animator>();
  animator.set_runtimeAnimatorController(
      test::Finished(AssetUtility::LoadAsset<RuntimeAnimatorController>(c_Controller))
          ->GetRawObject<RuntimeAnimatorController>());
  const Handle<SceneObject> sword =
      test::Finished(AssetUtility::LoadAsset<SceneObject>(c_Sword))->Instantiate<SceneObject>(&holder);
  auto& grip = sword->AddComponent<ParentConstraint>();
  grip.AddSource({skeleton->transform().Find(c_HandPath), 1});
  grip.constraintActive = true;
  animator.SetInteger(Animator::StringToHash("move"), 1);
}

/// Seconds of `frames` frames, with one side shown and the other hidden.
double TimeFrames(SceneObject& shown, SceneObject& hidden) {
  hidden.SetActive(false);
  shown.SetActive(true);
  test::RunFrames(3);
  return bench::SecondsOf([] { test::RunFrames(c_FramesARound); });
}

}  // namespace

BENCHMARK(avatar) {
  test::InstallContent(WriteFigure());
  auto& camera = SceneObject::Create("camera").AddComponent<Camera>();
  camera.transform().set_position({0, 6, -12});
  camera.transform().LookAt({0, 0, 6});
  camera.targetTexture = MakeAsset<RenderTexture>(64, 64, 24);

  SceneObject& dressed = SceneObject::Create("dressed");
  std::vector<Handle<XAvatar>> avatars;
  for (int index = 0; index < c_Characters; ++index) {
    SceneObject& holder = SceneObject::Create(Format("avatar{0}", index), &dressed.transform());
    holder.transform().set_position(PlaceOf(index));
    XAvatar& avatar = holder.AddComponent<XAvatar>();
    Dress(avatar);
    avatars.push_back(&avatar);
  }
  if (!test::RunUntil([&] { return std::ranges::all_of(avatars, [](auto& a) { return Dressed(*a); }); }))
    throw Error("the avatars were not dressed");
  for (const Handle<XAvatar>& avatar : avatars) {
    avatar->GetPart(XAvatar::bodyType)->Anim_SetInteger(Animator::StringToHash("move"), 1);
  }

  SceneObject& byHand = SceneObject::Create("by hand");
  for (int index = 0; index < c_Characters; ++index) {
    SceneObject& holder = SceneObject::Create(Format("figure{0}", index), &byHand.transform());
    holder.transform().set_position(PlaceOf(index));
    DressByHand(holder.transform());
  }
  // Both sides draw the same parts: the reference does no more and no less work.
  for (SceneObject* side : {&dressed, &byHand}) {
    dressed.SetActive(side == &dressed);
    byHand.SetActive(side == &byHand);
    test::RunFrames(3);
    if (Graphics::drawCalls() != c_Characters * c_Parts)
      throw Error("{0} parts were drawn by {1}", Graphics::drawCalls(), side->name());
  }
  byHand.SetActive(false);
  dressed.SetActive(true);

  std::vector<double> ours, reference;
  const int rounds = bench::IsBrief() ? 2 : 8;
  for (int round = 0; round < rounds; ++round) {
    ours.push_back(TimeFrames(dressed, byHand));
    reference.push_back(TimeFrames(byHand, dressed));
  }
  bench::ReportRatio("avatar: a frame of 100 dressed characters of 4 parts", ours, reference, c_FramesARound,
                     1.2);
  byHand.SetActive(false);
  dressed.SetActive(true);
  test::RunFrames(3);
  bench::ExpectNoAllocation("avatar: steady frame of dressed characters", [] { test::RunFrames(); });

  // Dress and clear one character again and again, with the pools warm.
  for (const Handle<XAvatar>& avatar : avatars) avatar->Clear();
  XAvatar& changing = *avatars[0];
  const auto cycle = [&] {
    Dress(changing);
    if (!test::RunUntil([&] { return Dressed(changing); })) throw Error("a dress did not load");
    changing.Clear();
    test::RunFrames();
  };
  for (int i = 0; i < c_WarmCycles; ++i) cycle();
  const test::Holdings before = test::Held();
  const int cycles = bench::IsBrief() ? 20 : c_Cycles;
  for (int i = 0; i < cycles; ++i) cycle();
  const test::Holdings after = test::Held();
  bench::ReportLimit("avatar: objects gained over dress-and-clear cycles",
                     static_cast<double>(after.objects - before.objects), "objects", 0);
  bench::ReportLimit("avatar: textures gained over dress-and-clear cycles",
                     static_cast<double>(after.textures - before.textures), "textures", 0);
  bench::ReportLimit("avatar: asset references gained over dress-and-clear cycles",
                     static_cast<double>(after.references - before.references), "references", 0);
}

}  // namespace waystone
