#include <cmath>
#include <vector>

#include "bench/bench.h"
#include "engine/base/format.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_updates.h"
#include "engine/canvas/hits/rect_utility.h"
#include "engine/objects/rect_transform.h"
#include "engine/render/cameras/camera.h"
#include "engine/render/screen.h"
#include "engine/render/textures/render_texture.h"
#include "tests/support/assets.h"
#include "tests/support/harness.h"
#include "world/entity/gm_entity.h"
#include "world/entity/gm_entity_define.h"
#include "world/hud/head_hud_registry.h"
#include "world/hud/hud_float.h"
#include "world/manager/gm_entity_manager.h"

// 500 entities on a field before the camera, 100 of them with a health bar over their head and 200
// floating texts rising from them, 50 of the entities walking. Ours is the head-display pass and the
// floating-text pass of the manager's late step; the reference is a plain loop that projects the same
// points into the same canvas rectangle, steps the same tween and curves and places the same nodes.
namespace waystone {
namespace {

constexpr int c_Entities = 500;
constexpr int c_Heads = 100;
constexpr int c_Texts = 200;
constexpr int c_Walking = 50;
constexpr int c_Frames = 50;
constexpr int c_MonsterType = 2;
constexpr float c_FrameSeconds = 1.0f / 30;

const test::Files c_Content{
    {"hud/hp.tpl", R"({ "size": [80, 10], "children": [{ "name": "bar", "size": [80, 10], "children": [
        { "name": "progress_tween_img", "anchor": "stretch", "Image": { "type": "Filled", "color": "#ffff00" } },
        { "name": "progress_img", "anchor": "stretch", "XImage": { "type": "Filled", "color": "#ff0000" } }]}]})"},
    {"hud/text.tpl", R"({ "children": [{ "name": "HUDText", "size": [120, 30], "children": [
        { "name": "Text", "size": [120, 30], "XRichText": { "text": "", "fontSize": 24 } }]}]})"},
    // A steady alpha, so that a frame re-places the texts and rebuilds none of them.
    {"hud/float.tpl",
     R"({ "anchor": "stretch", "HUDFloatRoot": { "actives": "Actives", "defaultSource": "text.tpl" },
        "children": [{ "name": "Actives", "anchor": "stretch" },
          { "name": "damage", "anchor": "stretch", "HUDTextGroup": { "className": "damage", "yAcceleration": 1,
            "alphaCurve": { "keys": [[0, 1], [100, 1]] } } }]})"},
};

Vector3 PlaceOf(int index) {
  return {static_cast<float>(index % 25) * 2 - 24, 0, std::floor(static_cast<float>(index) / 25) * 2 + 10};
}

Camera& MakeCamera(const char* tag, Vector3 position) {
  SceneObject& eye = SceneObject::Create(tag);
  eye.tag = tag;
  Camera& camera = eye.AddComponent<Camera>();
  camera.targetTexture = MakeAsset<RenderTexture>(640, 360, 24);
  eye.transform().set_position(position);
  return camera;
}

/// What a head display or a text does in a frame, written as a plain loop over plain records.
struct PlainItem {
  Transform* target = nullptr;
  Transform* node = nullptr;
  float fill = 1;
  float value = 0.5f;
  float rise = 0;
};

}  // namespace

BENCHMARK(heads) {
  Screen::Resize(640, 360);
  test::InstallContent(c_Content);
  Camera& main = MakeCamera("MainCamera", {0, 20, -20});
  main.transform().LookAt({0, 0, 30});
  Camera& gui = MakeCamera("GUICamera", {0, 0, -1000});
  gui.orthographic = true;
  gui.clearFlags = CameraClearFlags::Depth;
  gui.depth = 10;
  Canvas& canvas = SceneObject::Create("hud").AddComponent<Canvas>();
  canvas.set_renderMode(RenderMode::ScreenSpaceCamera);
  canvas.set_worldCamera(gui);
  RectTransform& area = *Handle<Transform>(canvas.transform()).As<RectTransform>();

  GMEntityManager::Initialize();
  GMEntityManager::set_pauseCreate(false);
  HeadHUDRegistry::headHudContainer = area;
  EntityHUDObject::use2DLayer = true;
  std::vector<GMEntityManager::Entity> entities;
  for (int i = 0; i < c_Entities; ++i) {
    const GMEntityManager::Entity entity = GMEntityManager::CreateEntity(c_MonsterType);
    const Vector3 place = PlaceOf(i);
    entity->SetPosition(place.x, place.y, place.z);
    if (i < c_Walking) entity->Motion_RotateAround(place + Vector3(1, 0, 0), Vector3::up, 40);
    entities.push_back(entity);
  }
  std::vector<HeadHUDRegistry::HUD> heads;
  for (int i = 0; i < c_Heads; ++i) {
    heads.push_back(HeadHUDRegistry::HUD_CreateHeadHUDObject(0, entities[i]->entityId(), "hp.tpl", -1, ""));
  }
  GMEntityDefine::SetEntityHUDTypeVisibleNum(c_MonsterType, c_Heads);
  HUDFloat::HUDFloat_Initialize(area, "float.tpl");
  test::RunUntil([] { return HUDFloat::isInitializeHUDFloat; });
  // The budget grants them a second after they were made; then one template loads a frame.
  const auto allLoaded = [&heads] {
    for (const auto& head : heads) {
      if (!head->viewSceneObject) return false;
    }
    return true;
  };
  test::RunUntil(allLoaded);
  // The manager makes one entity skin a frame, 500 in all: a frame is steady once none is waiting.
  const auto allSkinned = [&entities] {
    for (const auto& entity : entities) {
      if (GMEntityManager::IsWaitCreate(entity->entityId())) return false;
    }
    return true;
  };
  test::RunUntil(allSkinned, 120);
  for (int i = 0; i < c_Texts; ++i) {
    HUDFloat::HUDFloat_Create(0, Format("{0}", 100 + i), entities[i % c_Entities]->entityId(), 1, 1, 0, 0, "",
                              "");
  }
  for (int i = 0; i < c_Heads; ++i) heads[i]->SethpBarValue(0.5f, true);
  // The tween bars catch up and the views fade in; from then on only the walkers' displays and the
  // rising texts change, and only in their places.
  test::RunSeconds(6);

  // The canvas's own share: what it rebuilds when the walkers' displays move, and then the texts rise too.
  const auto meshesPerFrame = [] {
    const int64_t before = CanvasUpdates::meshesBuilt();
    test::RunFrames(c_Frames);
    return static_cast<double>(CanvasUpdates::meshesBuilt() - before) / c_Frames;
  };
  HUDFloat::isInitializeHUDFloat = false;
  bench::ReportLimit("heads: meshes rebuilt a frame, 50 displays walking", meshesPerFrame(), "meshes", 0);
  HUDFloat::isInitializeHUDFloat = true;
  bench::ReportLimit("heads: meshes rebuilt a frame, and 200 texts rising", meshesPerFrame(), "meshes",
                     c_Texts);

  bench::ExpectNoAllocation("heads: the late pass of 100 displays and 200 texts",
                            [] { HeadHUDRegistry::LateUpdate(); });
  bench::ExpectNoAllocation("heads: a whole steady frame of the 500 entities", [] { test::RunFrames(5); });

  const auto ours = [] {
    for (int frame = 0; frame < c_Frames; ++frame) HeadHUDRegistry::LateUpdate();
  };
  std::vector<PlainItem> plain;
  for (int i = 0; i < c_Heads; ++i) {
    plain.push_back({entities[i]->transform().Get(), &SceneObject::Create("plain", &area).transform()});
  }
  for (int i = 0; i < c_Texts; ++i) {
    plain.push_back(
        {entities[i % c_Entities]->transform().Get(), &SceneObject::Create("plain", &area).transform()});
  }
  const AnimationCurve curve = AnimationCurve::Linear(0, 0, 3, 40);
  const auto reference = [&] {
    for (int frame = 0; frame < c_Frames; ++frame) {
      for (PlainItem& item : plain) {
        const Vector3 viewport = main.WorldToViewportPoint(item.target->TransformPoint({0, 2, 0}));
        const Vector2 local =
            RectUtility::ScreenPointToLocalPoint(area, gui.ViewportToScreenPoint(viewport).xy(), &gui)
                .value_or(Vector2::zero);
        item.rise += curve.Evaluate(1) * c_FrameSeconds;
        item.fill = Lerp(item.fill, item.value, 3 * c_FrameSeconds);
        item.node->set_localPosition({local.x, local.y + item.rise, 0});
        item.node->set_localScale(Vector3::one);
      }
    }
  };
  bench::Compare("heads: the late pass of 100 displays and 200 texts",
                 static_cast<int64_t>(c_Frames) * (c_Heads + c_Texts), ours, reference, 2.5);
}

}  // namespace waystone
