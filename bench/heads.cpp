#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "bench/bench.h"
#include "engine/base/format.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_updates.h"
#include "engine/canvas/graphics/graphic.h"
#include "engine/canvas/graphics/image_graphic.h"
#include "engine/canvas/hits/rect_utility.h"
#include "engine/objects/destruction.h"
#include "engine/objects/rect_transform.h"
#include "engine/objects/time.h"
#include "engine/render/cameras/camera.h"
#include "engine/render/screen.h"
#include "engine/render/textures/render_texture.h"
#include "tests/support/assets.h"
#include "tests/support/harness.h"
#include "ui/controls/texts/xrich_text.h"
#include "world/entity/gm_entity.h"
#include "world/entity/gm_entity_define.h"
#include "world/hud/head_hud_registry.h"
#include "world/hud/hud_float.h"
#include "world/manager/gm_entity_manager.h"

// Entities on a field before the camera, with health bars over their heads and floating texts rising
// from them: 100 bars and 200 texts over 500 entities, 50 of them walking, and then ten times as many.
// Ours is the head-display pass and the floating-text pass of the manager's late step; the reference is
// a plain loop over copies of the same displays and texts that projects the same points into the same
// canvas rectangle, steps the same tween and curves and places the copies. After the timing the canvas
// builds both sides' meshes, and they are compared vertex for vertex.
namespace waystone {
namespace {

/// A row at its count of displays and texts: a third are health bars over the heads, two thirds
/// floating texts, over 500 entities, a tenth of them walking. The row runs again at ten times as many
/// of each, on the same field.
constexpr int c_Items = 300;
constexpr int c_WalkingShare = 10;
/// The entities at the count, each on a place of the field; more stand beside them.
constexpr int c_Places = 500;
constexpr float c_LayerStep = 0.15f;
constexpr int c_Frames = 50;
constexpr int c_MonsterType = 2;
/// How long a floating text lives, as the template's group has it, and a second more.
constexpr float c_TextLife = 31;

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
  const int place = index % c_Places;
  const float layer = static_cast<float>(index / c_Places) * c_LayerStep;
  return {static_cast<float>(place % 25) * 2 - 24 + layer, 0,
          std::floor(static_cast<float>(place) / 25) * 2 + 10};
}

Camera& MakeCamera(const char* tag, Vector3 position) {
  SceneObject& eye = SceneObject::Create(tag);
  eye.tag = tag;
  Camera& camera = eye.AddComponent<Camera>();
  camera.targetTexture = MakeAsset<RenderTexture>(640, 360, 24);
  eye.transform().set_position(position);
  return camera;
}

/// The scene that every row shares: the cameras, the canvas and the floating texts' root.
struct Stage {
  Camera& main;
  Camera& gui;
  RectTransform& area;
};

/// A head display written as a plain record: a copy of ours' display, placed as ours is.
struct PlainHead {
  Transform* target;
  Transform* node;
  ImageGraphic* tween;
  Vector3 offset;
  float fill, value, speed, lastTime;
};

/// A floating text written as a plain record: a copy of ours' text, with its own rise.
struct PlainText {
  Transform* target;
  Transform* node;
  RichText* label;
  float startTime, yquickness, yquicknessScaleFactor, movY, ycountervail, alpha;
  Vector3 offset;
};

/// The vertices that a subtree's graphics draw, in the space of the canvas, in order.
std::vector<Vertex> DrawnBy(const SceneObject& root) {
  std::vector<Vertex> drawn;
  for (const Handle<Graphic>& graphic : root.GetComponentsInChildren<Graphic>()) {
    const Matrix4x4& toWorld = graphic->transform().localToWorldMatrix();
    for (Vertex vertex : graphic->mesh().vertices()) {
      vertex.position = toWorld.MultiplyPoint(vertex.position);
      drawn.push_back(vertex);
    }
  }
  return drawn;
}

/// Whether two subtrees draw the same glyphs and pictures in the same places.
bool DrawSame(const SceneObject& ours, const SceneObject& plain) {
  constexpr float c_Near = 1e-3f;
  const std::vector<Vertex> a = DrawnBy(ours), b = DrawnBy(plain);
  if (a.empty() || a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (Distance(a[i].position, b[i].position) > c_Near || a[i].color != b[i].color || a[i].uv != b[i].uv)
      return false;
  }
  return true;
}

/// One row: the entities, their displays and texts, and the reference beside them. All of it is
/// dropped with the row.
class Row {
 public:
  Row(int count, const Stage& stage)
      : m_Heads(count / 3),
        m_Texts(count - count / 3),
        m_Stage(stage),
        m_Group(*HUDFloat::hudFloatgroups[0]) {
    MakeEntities(count * c_Places / c_Items);
    MakeHeads();
    MakeTexts();
    ReportSteady();
    BuildReference();
  }
  ~Row() {
    for (const auto& entity : m_Entities) GMEntityManager::DeleteEntity(entity->entityId());
    for (SceneObject* copy : m_Copies) Destroy(copy);
    // The texts go back to their pool once their life is over.
    test::RunSeconds(c_TextLife);
  }
  Row(const Row&) = delete;
  Row& operator=(const Row&) = delete;

  void Ours(int frames) {
    for (int frame = 0; frame < frames; ++frame) HeadHUDRegistry::LateUpdate();
    m_FramesOfOurs += frames;
  }

  void Reference(int frames) {
    const float now = Time::time();
    for (int frame = 0; frame < frames; ++frame) {
      for (PlainHead& head : m_PlainHeads) PlaceHead(head, now);
      for (PlainText& text : m_PlainTexts) PlaceText(text, now);
    }
    m_FramesOfReference += frames;
  }

  /// Both sides take as many frames; then the canvas builds both sides' meshes.
  void Check() {
    if (m_FramesOfOurs < m_FramesOfReference) Ours(m_FramesOfReference - m_FramesOfOurs);
    if (m_FramesOfReference < m_FramesOfOurs) Reference(m_FramesOfOurs - m_FramesOfReference);
    CanvasUpdates::Run();
    int differing = 0;
    for (size_t i = 0; i < m_Displays.size(); ++i)
      differing += !DrawSame(*m_Displays[i], m_PlainHeads[i].node->sceneObject());
    const std::vector<HUDTextObject*> texts = LiveTexts();
    differing += std::abs(Count(texts) - Count(m_PlainTexts));
    for (size_t i = 0; i < texts.size() && i < m_PlainTexts.size(); ++i)
      differing += !DrawSame(texts[i]->rectTransform->sceneObject(), m_PlainTexts[i].node->sceneObject());
    bench::ReportLimit(Format("heads: displays and texts drawn unlike the reference, {0} items", Items()),
                       differing, "meshes", 0);
  }

 private:
  int Items() const { return m_Heads + m_Texts; }

  void MakeEntities(int count) {
    for (int i = 0; i < count; ++i) {
      const GMEntityManager::Entity entity = GMEntityManager::CreateEntity(c_MonsterType);
      const Vector3 place = PlaceOf(i);
      entity->SetPosition(place.x, place.y, place.z);
      if (i < count / c_WalkingShare) entity->Motion_RotateAround(place + Vector3(1, 0, 0), Vector3::up, 40);
      m_Entities.push_back(entity);
    }
  }

  void MakeHeads() {
    for (int i = 0; i < m_Heads; ++i) {
      m_HUDs.push_back(
          HeadHUDRegistry::HUD_CreateHeadHUDObject(0, m_Entities[i]->entityId(), "hp.tpl", -1, ""));
    }
    GMEntityDefine::SetEntityHUDTypeVisibleNum(c_MonsterType, m_Heads);
    // The budget grants them a second after they were made; then one template loads a frame.
    const auto allLoaded = [this] {
      for (const auto& head : m_HUDs) {
        if (!head->viewSceneObject) return false;
      }
      return true;
    };
    if (!test::RunUntil(allLoaded, 120)) throw Error("heads: the displays did not load");
    // The manager makes one entity skin a frame: a frame is steady once none is waiting.
    const auto allSkinned = [this] {
      for (const auto& entity : m_Entities) {
        if (GMEntityManager::IsWaitCreate(entity->entityId())) return false;
      }
      return true;
    };
    if (!test::RunUntil(allSkinned, 600)) throw Error("heads: the entities were not skinned");
    for (const auto& head : m_HUDs) m_Displays.push_back(head->sceneObject.Get());
  }

  void MakeTexts() {
    for (int i = 0; i < m_Texts; ++i) {
      HUDFloat::HUDFloat_Create(0, Format("{0}", 100 + i), m_Entities[i % m_Entities.size()]->entityId(), 1,
                                1, 0, 0, "", "");
    }
    for (const auto& head : m_HUDs) head->SethpBarValue(0.5f, true);
    // The tween bars catch up and the views fade in; from then on only the walkers' displays and
    // the rising texts change, and only in their places.
    test::RunSeconds(6);
  }

  // The canvas's own share: what it rebuilds when the walkers' displays move, and then the texts rise too.
  void ReportSteady() {
    const auto meshesPerFrame = [] {
      const int64_t before = CanvasUpdates::meshesBuilt();
      test::RunFrames(c_Frames);
      return static_cast<double>(CanvasUpdates::meshesBuilt() - before) / c_Frames;
    };
    HUDFloat::isInitializeHUDFloat = false;
    bench::ReportLimit(
        Format("heads: meshes rebuilt a frame, {0} displays walking", Count(m_Entities) / c_WalkingShare),
        meshesPerFrame(), "meshes", 0);
    HUDFloat::isInitializeHUDFloat = true;
    bench::ReportLimit(Format("heads: meshes rebuilt a frame, and {0} texts rising", m_Texts),
                       meshesPerFrame(), "meshes", m_Texts);
    bench::ExpectNoAllocation(Format("heads: the late pass of {0} displays and {1} texts", m_Heads, m_Texts),
                              [] { HeadHUDRegistry::LateUpdate(); });
    bench::ExpectNoAllocation(
        Format("heads: a whole steady frame of the {0} entities", static_cast<int>(m_Entities.size())),
        [] { test::RunFrames(5); });
  }

  std::vector<HUDTextObject*> LiveTexts() const {
    std::vector<HUDTextObject*> texts;
    for (const auto& text : m_Group.activedList()) texts.push_back(text.get());
    return texts;
  }

  // Copies of ours' displays and texts, made after they settled, carry on from where ours stand.
  void BuildReference() {
    for (const auto& head : m_HUDs) {
      SceneObject& copy = SceneObject::Instantiate(*head->sceneObject, &m_Stage.area);
      m_Copies.push_back(&copy);
      const Handle<Transform> bar = copy.transform().GetChild(0).Find("bar/progress_tween_img");
      ImageGraphic* tween = bar->sceneObject().GetComponent<ImageGraphic>().Get();
      m_PlainHeads.push_back({head->target.Get(), &copy.transform(), tween, head->offset(),
                              tween->fillAmount(), head->hpValue, head->progressTweenSpeed,
                              head->m_lastTime});
    }
    int index = 0;
    for (HUDTextObject* text : LiveTexts()) {
      if (text->direction != HUDTextObject::Direction::Up) throw Error("heads: a text does not rise");
      SceneObject& copy =
          SceneObject::Instantiate(text->rectTransform->sceneObject(), text->rectTransform->parent().Get());
      m_Copies.push_back(&copy);
      RichText* label = copy.GetComponentInChildren<XRichText>().Get();
      // Written anew, so that a wrong glyph of ours shows.
      label->set_text(Format("{0}", 100 + index++));
      m_PlainTexts.push_back({text->fllowTarget.Get(), &copy.transform(), label, text->startTime,
                              text->yquickness, text->yquicknessScaleFactor, text->movY, text->ycountervail,
                              text->alpha(), text->offset});
    }
  }

  Vector2 Project(Vector3 world) const {
    const Vector3 viewport = m_Stage.main.WorldToViewportPoint(world);
    return RectUtility::ScreenPointToLocalPoint(
               m_Stage.area, m_Stage.gui.ViewportToScreenPoint(viewport).xy(), &m_Stage.gui)
        .value_or(Vector2::zero);
  }

  // The tween bar follows a drop after half a second, and waits again whenever it comes close.
  void PlaceHead(PlainHead& head, float now) const {
    constexpr float c_TweenWait = 0.5f;
    constexpr float c_TweenSnap = 0.01f;
    const Vector2 local = Project(head.target->TransformPoint(head.offset));
    head.node->set_localPosition({local.x, local.y, 0});
    if (head.fill == head.value) {
      head.lastTime = now;
    } else {
      if (now - head.lastTime >= c_TweenWait) {
        head.fill = Lerp(head.fill, head.value, head.speed * Time::deltaTime());
        head.tween->set_fillAmount(head.fill);
      }
      if (std::abs(head.fill - head.value) < c_TweenSnap) head.lastTime = now;
    }
    head.node->set_localRotation(Quaternion::identity);
    head.node->set_localScale(Vector3::one);
  }

  void PlaceText(PlainText& text, float now) const {
    constexpr float c_StepShare = 0.25f;
    const float dt = Time::deltaTime();
    text.yquickness += text.yquicknessScaleFactor * dt;
    const float age = now - text.startTime;
    const float speed = m_Group.speedCurve.Evaluate(age) * m_Group.floatSpeed;
    const float scale = m_Group.scaleCurve.Evaluate(age);
    const Vector2 at = Project(text.target->position());
    text.ycountervail += text.yquickness * text.movY * speed * dt * c_StepShare;
    text.node->set_localPosition({at.x + text.offset.x, at.y + text.offset.y + text.ycountervail, 0});
    text.node->set_localScale({scale, scale, scale});
    const float alpha = m_Group.alphaCurve.Evaluate(age);
    if (std::exchange(text.alpha, alpha) != alpha) text.label->set_alpha(alpha);
  }

  int m_Heads, m_Texts;
  const Stage& m_Stage;
  const HUDTextGroup& m_Group;
  std::vector<GMEntityManager::Entity> m_Entities;
  std::vector<HeadHUDRegistry::HUD> m_HUDs;
  std::vector<SceneObject*> m_Displays;
  std::vector<PlainHead> m_PlainHeads;
  std::vector<PlainText> m_PlainTexts;
  std::vector<SceneObject*> m_Copies;
  int m_FramesOfOurs = 0, m_FramesOfReference = 0;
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
  HUDFloat::HUDFloat_Initialize(area, "float.tpl");
  if (!test::RunUntil([] { return HUDFloat::isInitializeHUDFloat; }))
    throw Error("heads: the floating texts did not load");

  const Stage stage{main, gui, area};
  // A brief run shows that the row works: at a tenth of the count, and at the count.
  bench::CompareAtCounts(
      "heads: the late pass of displays and texts", bench::IsBrief() ? c_Items / 10 : c_Items,
      [&stage](int count) {
        const auto row = std::make_shared<Row>(count, stage);
        return bench::AtCount{[row] { row->Ours(c_Frames); },
                              [row] { row->Reference(c_Frames); },
                              static_cast<int64_t>(c_Frames) * count,
                              {},
                              [row] { row->Check(); }};
      },
      2.5);
}

}  // namespace waystone
