#include "assets/asset_utility.h"
#include "bench/bench.h"
#include "bench/figure.h"
#include "engine/animation/animator.h"
#include "engine/base/files.h"
#include "engine/canvas/graphics/raw_image.h"
#include "engine/render/cameras/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/textures/render_texture.h"
#include "scene/environment/camera_overrides.h"
#include "tests/support/assets.h"
#include "tests/support/harness.h"
#include "ui/avatars/multi/xgui_multi_avatar.h"
#include "ui/avatars/pure/xgui_pure_avatar.h"

// A multi-model stage with five of the sample's 60-bone figures, drawn at 1080 x 1920 into its
// texture. The reference is the same skinned renderers on the same skeletons, bound by hand, drawn
// by a camera of the same set-up into a texture of the same kind, with no stage, slots or avatars.
namespace waystone {
namespace {

namespace figure = bench::figure;

constexpr int c_Characters = 5;
constexpr int c_Width = 1080, c_Height = 1920;
constexpr int c_Cycles = 200;
constexpr int c_WarmCycles = 10;
constexpr int c_FramesARound = 10;
const std::string c_Scene = "stage.tpl";
const Vector3 c_CameraPlace{0, 1, 9};

/// The figure's content and a stage scene with its camera.
std::filesystem::path WriteContent() {
  const std::filesystem::path folder = figure::Write(test::ScratchFolder() / "stage_content");
  ReplaceFile(folder / "stages" / c_Scene, Format(R"({{ "children": [
    {{ "name": "Camera", "position": [{0}, {1}, {2}], "rotation": [0, 180, 0],
      "Camera": {{ "clearFlags": "SolidColor", "fieldOfView": 50 }} }} ] }})",
                                                  c_CameraPlace.x, c_CameraPlace.y, c_CameraPlace.z));
  return folder;
}

Vector3 PlaceOf(int index) { return {static_cast<float>(index) - 2, 0, 0}; }

XGUIAvatar::AvatarPartInfo Body() {
  XGUIAvatar::AvatarPartInfo info;
  info.partType = XAvatar::bodyType;
  info.sklAssetName = figure::c_Skeleton;
  info.animatorController = figure::c_Controller;
  info.meshAssetName = figure::c_Skins[0];
  info.faceAssetName = figure::c_Skins[1];
  info.hairAssetName = figure::c_Skins[2];
  return info;
}

/// A stage with its scene and five dressed slots, its camera on.
void DressStage(XGUIMultiAvatar& stage, Handle<RawImage> image) {
  int loaded = 0;
  stage.onAvatarPartLoadDone = [&loaded](int, int) { ++loaded; };
  stage.set_rawImage(image);
  stage.set_sceneAssetName(c_Scene);
  if (!test::RunUntil([&] { return stage.isSceneLoadComplete; })) throw Error("the stage scene did not load");
  stage.set_cameraActive(true);
  for (int index = 0; index < c_Characters; ++index) {
    stage.SetPureAvatarInfo(Body(), index);
    stage.SetAvatarTransform(index, PlaceOf(index), Vector3::zero, Vector3::one);
  }
  if (!test::RunUntil([&] { return loaded == c_Characters; })) throw Error("the slots were not dressed");
  stage.onAvatarPartLoadDone = nullptr;
}

}  // namespace

BENCHMARK(stages) {
  test::InstallContent(WriteContent());
  SceneObject& screen = SceneObject::Create("screen");
  RawImage& image = screen.AddComponent<RawImage>();
  image.rectTransform().set_sizeDelta({c_Width, c_Height});

  Handle<XGUIMultiAvatar> stage = XGUIMultiAvatar::Get();
  DressStage(*stage, &image);
  SceneObject& ours = stage->sceneObject();

  // The reference stands where the stage stands, before a camera placed as the stage's.
  SceneObject& byHand = SceneObject::Create("by hand");
  byHand.transform().set_position(ours.transform().position());
  for (int index = 0; index < c_Characters; ++index) {
    SceneObject& holder = SceneObject::Create(Format("figure{0}", index), &byHand.transform());
    holder.transform().set_localPosition(PlaceOf(index));
    figure::DressByHand(holder.transform());
  }
  SceneObject& eye = SceneObject::Create("eye", &byHand.transform());
  eye.transform().set_localPosition(c_CameraPlace);
  eye.transform().set_localEulerAngles({0, 180, 0});
  Camera& camera = eye.AddComponent<Camera>();
  camera.fieldOfView = stage->uiCamera()->fieldOfView;
  camera.clearFlags = stage->uiCamera()->clearFlags;
  camera.depth = stage->uiCamera()->depth;
  camera.targetTexture = RenderTextureDescriptor{c_Width, c_Height}.GetTemporary();
  // A stage camera draws with these, multisampled: the reference's camera does the same work.
  eye.AddComponent<CameraNotFog>();
  eye.AddComponent<CameraRendererAmbient>();

  // Both sides draw the same parts: the reference does no more and no less work.
  std::vector<int> draws;
  for (SceneObject* side : {&ours, &byHand}) {
    ours.SetActive(side == &ours);
    byHand.SetActive(side == &byHand);
    test::RunFrames(3);
    draws.push_back(Graphics::drawCalls());
  }
  if (draws[0] != draws[1] || draws[1] < c_Characters * static_cast<int>(figure::c_Skins.size()))
    throw Error("the stage drew {0} parts and the reference {1}", draws[0], draws[1]);

  std::vector<double> staged, reference;
  const int rounds = bench::IsBrief() ? 2 : 8;
  for (int round = 0; round < rounds; ++round) {
    staged.push_back(figure::TimeFrames(ours, byHand, c_FramesARound));
    reference.push_back(figure::TimeFrames(byHand, ours, c_FramesARound));
  }
  bench::ReportRatio("stages: a 1080x1920 frame of a multi stage with five 60-bone figures", staged,
                     reference, c_FramesARound, 1.2);
  byHand.SetActive(false);
  ours.SetActive(true);
  test::RunFrames(3);
  bench::ExpectNoAllocation("stages: steady frame of a multi stage", [] { test::RunFrames(); });

  // Get a stage, dress it and give it back, again and again, with the pools warm.
  XGUIMultiAvatar::Release(stage);
  const auto cycle = [&] {
    const Handle<XGUIMultiAvatar> taken = XGUIMultiAvatar::Get();
    DressStage(*taken, &image);
    test::RunFrames();
    XGUIMultiAvatar::Release(taken);
    test::RunFrames();
  };
  for (int i = 0; i < c_WarmCycles; ++i) cycle();
  const test::Holdings before = test::Held();
  const int cycles = bench::IsBrief() ? 20 : c_Cycles;
  for (int i = 0; i < cycles; ++i) cycle();
  const test::Holdings after = test::Held();
  bench::ReportLimit("stages: objects gained over get-dress-release cycles",
                     static_cast<double>(after.objects - before.objects), "objects", 0);
  bench::ReportLimit("stages: textures gained over get-dress-release cycles",
                     static_cast<double>(after.textures - before.textures), "textures", 0);
  bench::ReportLimit("stages: asset references gained over get-dress-release cycles",
                     static_cast<double>(after.references - before.references), "references", 0);
}

}  // namespace waystone
