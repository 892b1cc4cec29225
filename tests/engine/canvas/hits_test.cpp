/*
 * Builds small canvases from JSON, casts a ray at a screen point and compares the names of the
 * objects hit, front first. The screen is 200 by 200 and a child without a size covers 50 to 150
 * on both axes, which gives the points their meaning. The tests cover sorting, objects that let
 * hits through, canvases seen by a camera, and hits limited by alpha.
 */
#include <gtest/gtest.h>

#include "engine/canvas/canvas.h"
#include "engine/canvas/graphics/image_graphic.h"
#include "engine/canvas/hits/graphic_raycaster.h"
#include "engine/canvas/hits/polygon_collider.h"
#include "engine/render/screen.h"
#include "tests/support/content.h"
#include "tests/support/harness.h"

namespace waystone {
namespace {

/// Its centre is at (100, 100). No frame runs: hits do not wait for one.
SceneObject& Show(std::string_view children) {
  Screen::Resize(200, 200);
  const std::string text =
      R"({"layer": "UI", "GraphicRaycaster": {}, "children": [)" + std::string(children) + "]}";
  return SceneObject::Instantiate(
      *test::OpenContent(test::Files{{"screen.tpl", text}}).Load<SceneObject>("screen"));
}

// Joins the names in the order of the hits, so "CBA" means C is in front; an empty string means
// nothing was hit.
std::string HitsAt(float x, float y) {
  std::vector<RaycastResult> hits;
  Raycaster::RaycastAll({x, y}, hits);
  std::string names;
  for (const RaycastResult& hit : hits) names += hit.sceneObject->name();
  return names;
}

TEST(CanvasHits, ComeFrontFirst) {
  Show(
      R"({"name": "A", "Image": {}, "GraphicRaycaster": {}, "Canvas": {"overrideSorting": true, "sortingOrder": 1}},
          {"name": "B", "Image": {}, "children": [{"name": "C", "Text": {}}]},
          {"name": "D", "Image": {}, "GraphicRaycaster": {}},
          {"name": "E", "Image": {"color": "#00000000"}})");
  // A leads through its sorting order of 1. The others come in reverse order of drawing, a child
  // before its parent. E counts although it is fully transparent, and the extra raycasters on A
  // and D do not name them twice.
  EXPECT_EQ(HitsAt(100, 100), "AEDCB");
  EXPECT_EQ(HitsAt(20, 100), "");
}

TEST(CanvasHits, OfTwoCanvasesWhoseSortingTiesTheOneDrawnLaterIsInFront) {
  SceneObject& under = Show(R"({"name": "A", "Image": {}}, {"name": "B", "Image": {}})");
  SceneObject& over = Show(R"({"name": "C", "Image": {}})");
  test::RunFrames();  // a canvas takes its place in the order of drawing in a frame
  EXPECT_EQ(HitsAt(100, 100), "CBA");
  // Shown again, the first is drawn last.
  under.SetActive(false);
  under.SetActive(true);
  test::RunFrames();
  EXPECT_EQ(HitsAt(100, 100), "BAC");
  over.DestroyImmediate();
  under.DestroyImmediate();
}

TEST(CanvasHits, PassThroughWhatRefusesThem) {
  // B lies in front of A, so a B that took the hit would be named first. One row is a nested
  // canvas without a GraphicRaycaster of its own.
  for (const char* refusal : {R"("Image": {"raycastTarget": false})", R"("Image": {}, "scale": 0)",
                              R"("Image": {}, "size": [100, -100])",
                              R"("Image": {}, "rotation": [0, 180, 0])", R"("Image": {}, "Canvas": {})",
                              R"("CanvasGroup": {"blocksRaycasts": false}, "children": [{"Image": {}}])",
                              R"("size": 10, "RectMask": {}, "children": [{"Image": {}}])",
                              R"("size": 10, "Image": {}, "Mask": {}, "children": [{"Image": {}}])"}) {
    SceneObject& screen = Show(R"({"name": "A", "Image": {}}, {"name": "B", )" + std::string(refusal) + "}");
    // The point is 20 right of the centre: outside the masks of size 10, but inside their
    // children, which have the default size.
    EXPECT_EQ(HitsAt(120, 100), "A") << refusal;
    // The screens of earlier rows would otherwise still be there and add their own A to the
    // result.
    screen.DestroyImmediate();
  }
}

TEST(CanvasHits, NeedTheCameraToSeeTheLayer) {
  Camera& camera = SceneObject::Create("Camera").AddComponent<Camera>();
  // With a turned camera, the edges stay at 150 and 50 only if the canvas follows the camera's
  // view.
  camera.transform().set_eulerAngles({10, 70, 0});
  Canvas& canvas = *Show(R"({"name": "A", "Image": {}})").GetComponent<Canvas>();
  canvas.set_renderMode(RenderMode::ScreenSpaceCamera);
  canvas.set_worldCamera(camera);
  EXPECT_EQ(HitsAt(149, 51), "A");
  EXPECT_EQ(HitsAt(151, 51), "");
  // Leaves one layer, which is not the UI layer the canvas is in, so the hit at the centre is
  // lost.
  camera.cullingMask = 1;
  EXPECT_EQ(HitsAt(100, 100), "");
}

TEST(CanvasHits, CanFollowAlphaOrAnOutline) {
  SceneObject& screen = Show(R"({"name": "A", "Image": {"alphaHitTestMinimumThreshold": 0.5},
                                 "PolygonCollider2D": {"points": [[0, 0], [40, 0], [40, 40], [20, 10], [0, 40]]}})");
  const Ref<Texture2D> texture = MakeAsset<Texture2D>(2, 2);
  // Just the lower right pixel is opaque, so of the points tried around the centre only (120, 80)
  // reaches the threshold. That point is outside the polygon, which therefore does not limit the
  // ray and is asked by itself below.
  texture->SetPixel(1, 0, Color::white);
  screen.GetComponentInChildren<ImageGraphic>()->set_sprite(MakeAsset<Sprite>(*texture));
  EXPECT_EQ(HitsAt(120, 80), "A");
  EXPECT_EQ(HitsAt(120, 120) + HitsAt(80, 80), "");

  const PolygonCollider2D& outline = *screen.GetComponentInChildren<PolygonCollider2D>();
  // Relative to the centre this is (37, 25), under the slanted edge, which is at 35.5 there. The
  // next point, (20, 25), lies in the notch, whose bottom is at 10.
  EXPECT_TRUE(outline.OverlapPoint({137, 125, 0}));
  EXPECT_FALSE(outline.OverlapPoint({120, 125, 0}));
}

}  // namespace
}  // namespace waystone
