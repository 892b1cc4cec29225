#include "assets/asset_utility.h"
#include "bench/bench.h"
#include "bench/figure.h"
#include "engine/base/files.h"
#include "engine/canvas/graphics/raw_image.h"
#include "engine/render/graphics.h"
#include "engine/render/lighting/light.h"
#include "scene/quality/quality_manager.h"
#include "tests/support/assets.h"
#include "tests/support/harness.h"
#include "ui/avatars/multi/xgui_multi_avatar.h"

// A multi-model stage with five of the sample's 60-bone figures, drawn at 1080 x 1920 into its
// texture, its light casting hard shadows at the high resolution that the stage camera asks for. The
// reference is the same frame of the same stage with the light's shadows off: the shadow pass costs
// what it adds to the frame.
namespace waystone {
namespace {

namespace figure = bench::figure;

constexpr int c_Characters = 5;
constexpr int c_Width = 1080, c_Height = 1920;
constexpr int c_FramesARound = 10;
const std::string c_Scene = "stage.tpl";

/// The figure's content and a stage scene with its camera and its light, from above one side.
std::filesystem::path WriteContent() {
  const std::filesystem::path folder = figure::Write(test::ScratchFolder() / "shadow_content");
  ReplaceFile(folder / "stages" / c_Scene, R"({ "children": [
    { "name": "Camera", "position": [0, 1, 9], "rotation": [0, 180, 0],
      "Camera": { "clearFlags": "SolidColor", "fieldOfView": 50 } },
    { "name": "ShadowsLight", "rotation": [50, 150, 0], "Light": {} } ] })");
  return folder;
}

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

void DressStage(XGUIMultiAvatar& stage, Handle<RawImage> image) {
  int loaded = 0;
  stage.onAvatarPartLoadDone = [&loaded](int, int) { ++loaded; };
  stage.set_rawImage(image);
  stage.set_sceneAssetName(c_Scene);
  if (!test::RunUntil([&] { return stage.isSceneLoadComplete; })) throw Error("the stage scene did not load");
  stage.set_cameraActive(true);
  for (int index = 0; index < c_Characters; ++index) {
    stage.SetPureAvatarInfo(Body(), index);
    stage.SetAvatarTransform(index, {static_cast<float>(index) - 2, 0, 0}, Vector3::zero, Vector3::one);
  }
  if (!test::RunUntil([&] { return loaded == c_Characters; })) throw Error("the slots were not dressed");
  stage.onAvatarPartLoadDone = nullptr;
}

/// Seconds of a round of frames, with the stage light's shadows as asked, after three to settle.
double TimeFrames(XGUIMultiAvatar& stage, bool shadows, int frames) {
  stage.set_isShadows(shadows);
  test::RunFrames(3);
  return bench::SecondsOf([frames] { test::RunFrames(frames); });
}

}  // namespace

BENCHMARK(shadows) {
  // The stage camera casts hard shadows at a high resolution from the middle graphics level up.
  QualityManager::SetQuality(QualityManager::QualityLevel::High, false, false);
  test::InstallContent(WriteContent());
  SceneObject& screen = SceneObject::Create("screen");
  RawImage& image = screen.AddComponent<RawImage>();
  image.rectTransform().set_sizeDelta({c_Width, c_Height});
  Handle<XGUIMultiAvatar> stage = XGUIMultiAvatar::Get();
  DressStage(*stage, &image);

  // The shadows must be drawn, or the round measures nothing.
  stage->set_isShadows(true);
  test::RunFrames(3);
  const Handle<Transform> lightNode = stage->SceneSceneObject()->transform().Find("ShadowsLight");
  Light* light = lightNode ? lightNode->sceneObject().GetComponent<Light>().Get() : nullptr;
  if (!light || light->shadows != LightShadows::Soft ||
      QualitySettings::shadowResolution != ShadowResolution::High ||
      light->shadowUniforms().GetVector("_ShadowParams").x <= 0)
    throw Error("the stage light does not cast its shadows at a high resolution");

  std::vector<double> shadowed, plain;
  const int rounds = bench::IsBrief() ? 2 : 8;
  for (int round = 0; round < rounds; ++round) {
    shadowed.push_back(TimeFrames(*stage, true, c_FramesARound));
    plain.push_back(TimeFrames(*stage, false, c_FramesARound));
  }
  bench::ReportRatio("shadows: a 1080x1920 frame of a multi stage with five 60-bone figures and hard shadows",
                     shadowed, plain, c_FramesARound, 1.6);
  stage->set_isShadows(true);
  test::RunFrames(3);
  bench::ExpectNoAllocation("shadows: steady frame of a multi stage with hard shadows",
                            [] { test::RunFrames(); });
  XGUIMultiAvatar::Release(stage);
}

}  // namespace waystone
