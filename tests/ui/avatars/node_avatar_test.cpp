/*
 * Tests the component that shows an avatar model among the elements of a canvas. Get builds the
 * model node below the holder and corrects its place on portrait screens, UpdateOrder fits
 * materials and renderers to the canvas, and SetDragUITarget ties the pivot to a touch area. The
 * options are plain fields that the tests set before the call that reads them.
 */
#include <gtest/gtest.h>

#include "engine/canvas/canvas.h"
#include "engine/objects/layers.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/render/screen.h"
#include "tests/support/harness.h"
#include "ui/avatars/node/xgui_node_avatar.h"
#include "ui/controls/touch/xtouch_rot_target.h"

namespace waystone {
namespace {

Ref<Material> InQueue(int queue) {
  Ref<Material> material = MakeAsset<Material>(Shader::Find("Unlit"));
  material->set_renderQueue(queue);
  return material;
}

::testing::AssertionResult Near(Vector3 actual, Vector3 expected) {
  if ((actual - expected).magnitude() < 1e-3f) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << actual.x << ", " << actual.y << ", " << actual.z;
}

// The holder is below the canvas, which is where the component finds the sorting order to build
// on.
struct NodeAvatar : ::testing::Test {
  SceneObject& screen = SceneObject::Create("screen");
  Canvas& canvas = screen.AddComponent<Canvas>();
  SceneObject& holder = SceneObject::Create("hero", &screen.transform());
  XGUINodeAvatar& node = holder.AddComponent<XGUINodeAvatar>();
};

TEST_F(NodeAvatar, GetBuildsTheModelNodeOnTheLayerUIOnce) {
  EXPECT_EQ(XGUINodeAvatar::Get(&holder).Get(), &node);
  // Get finds an existing component but adds none, and it accepts null.
  EXPECT_FALSE(XGUINodeAvatar::Get(&SceneObject::Create("plain")));
  EXPECT_FALSE(XGUINodeAvatar::Get(nullptr));
  const Handle<Transform> model = holder.transform().Find("XAvatar");
  ASSERT_TRUE(model && model->Find("Pivot"));
  EXPECT_TRUE(model->Find("Pivot")->sceneObject().GetComponent<XAvatar>());
  EXPECT_EQ(model->sceneObject().layer(), Layers::NameToLayer("UI"));
  EXPECT_TRUE(Near(holder.transform().localEulerAngles(), Vector3(0, 180, 0)));
  XGUINodeAvatar::Get(&holder);
  EXPECT_EQ(holder.transform().childCount(), 1) << "built once";
}

TEST_F(NodeAvatar, MaterialsMovePastTheInterfaceQueueAndRenderersTakeTheCanvasOrder) {
  XGUINodeAvatar::Get(&holder);
  canvas.set_sortingOrder(10);
  node.sortingOrder = 5;
  SceneObject& model = SceneObject::Create("model", &holder.transform());
  MeshRenderer& shown = model.AddComponent<MeshRenderer>();
  MeshRenderer& hidden = SceneObject::Create("hidden", &model.transform()).AddComponent<MeshRenderer>();
  hidden.sceneObject().SetActive(false);
  const Ref<Material> opaque = InQueue(2999), transparent = InQueue(3000), overlay = InQueue(3100);
  shown.set_sharedMaterials({opaque, transparent});
  hidden.set_sharedMaterials({overlay});
  node.UpdateOrder(&model.transform());
  // Queues below 3000 all land on 3001, as 2000 does in the next test, and 3000 itself goes to
  // 3002, so opaque parts still draw before transparent ones. At 3100 a material is already past
  // the interface and stays.
  EXPECT_EQ(opaque->renderQueue(), 3001);
  EXPECT_EQ(transparent->renderQueue(), 3002);
  EXPECT_EQ(overlay->renderQueue(), 3100);
  // The canvas order and the component's own are added: 10 + 5.
  EXPECT_EQ(shown.sortingOrder, 15);
  EXPECT_EQ(hidden.sortingOrder, 15) << "inactive renderers too";
  EXPECT_EQ(shown.sharedMaterials()[0], opaque) << "the shared materials themselves";
  // The list may hold null entries. Clearing sets the order to 0 and does not restore an earlier
  // value.
  node.ClearOrder({&shown, nullptr});
  EXPECT_EQ(shown.sortingOrder, 0);
}

TEST(NodeAvatarOutsideACanvas, MovesTheQueuesAndLeavesTheOrder) {
  SceneObject& holder = SceneObject::Create("hero");
  XGUINodeAvatar& node = holder.AddComponent<XGUINodeAvatar>();
  MeshRenderer& renderer = SceneObject::Create("model", &holder.transform()).AddComponent<MeshRenderer>();
  renderer.sortingOrder = 7;
  const Ref<Material> opaque = InQueue(2000);
  renderer.set_sharedMaterials({opaque});
  node.UpdateOrder(&holder.transform());
  EXPECT_EQ(opaque->renderQueue(), 3001);
  // With no canvas above there is no order to add to, so the renderer keeps its 7.
  EXPECT_EQ(renderer.sortingOrder, 7);
}

TEST(NodeAvatarPortrait, CorrectsThePlaceOnceForTheScreensShape) {
  // The height is scaled by the screen's shape against 1080 x 1920, with the factor rounded to two
  // places: 2340 / 1920 = 1.21875 becomes 1.22, and 80 * 1.22 = 97.6. Depth is set to 0 and x is
  // kept.
  for (const auto& [width, height, y, expected] :
       {std::tuple{1080, 1920, 100.0f, 100.0f}, {1080, 2400, 100.0f, 125.0f}, {1080, 2340, 80.0f, 97.6f}}) {
    Screen::Resize(width, height);
    SceneObject& parent = SceneObject::Create("parent");
    SceneObject& holder = SceneObject::Create("hero", &parent.transform());
    holder.transform().set_localPosition({3, y, 40});
    XGUINodeAvatar& node = holder.AddComponent<XGUINodeAvatar>();
    node.isVerticalScreenAdaptation = true;
    XGUINodeAvatar::Get(&holder);
    EXPECT_TRUE(Near(holder.transform().localPosition(), Vector3(3, expected, 0)));
    // Clearing makes the next Get build again. A second correction would turn 125 into 156.25.
    node.ClearAvatar();
    XGUINodeAvatar::Get(&holder);
    EXPECT_TRUE(Near(holder.transform().localPosition(), Vector3(3, expected, 0)))
        << "once, not at each build";
  }
}

TEST(NodeAvatarPortrait, CanMoveTheParentInstead) {
  Screen::Resize(1080, 2400);
  SceneObject& parent = SceneObject::Create("parent");
  parent.transform().set_localPosition({0, 100, 5});
  SceneObject& holder = SceneObject::Create("hero", &parent.transform());
  XGUINodeAvatar& node = holder.AddComponent<XGUINodeAvatar>();
  node.isVerticalScreenAdaptation = node.isSetParentAdaptation = true;
  XGUINodeAvatar::Get(&holder);
  // The parent gets the same correction as the holder would: 100 * 1.25, with its depth of 5 set
  // to 0.
  EXPECT_TRUE(Near(parent.transform().localPosition(), Vector3(0, 125, 0)));
}

TEST_F(NodeAvatar, AnimationNamesCountFromOne) {
  EXPECT_EQ(node.GetAnimations(1), "");
  node.SetAnimations({"idle", "attack"});
  // Index 1 is the first name. Zero, negative numbers and those past the end give an empty string.
  for (const auto& [index, name] : {std::pair{0, ""}, {1, "idle"}, {2, "attack"}, {3, ""}, {-1, ""}}) {
    EXPECT_EQ(node.GetAnimations(index), name) << index;
  }
}

TEST_F(NodeAvatar, ADestroyedNodeAvatarLeavesTheDragList) {
  XGUINodeAvatar::Get(&holder);
  node.isDraw = true;
  SceneObject& area = SceneObject::Create("area", &screen.transform());
  node.SetDragUITarget(&area.transform());
  node.SetDragUITarget(&area.transform());
  XTouchRotTarget& drag = *area.GetComponent<XTouchRotTarget>();
  EXPECT_TRUE(drag.isUIMove);
  EXPECT_EQ(drag.target.Get(), holder.transform().Find("XAvatar/Pivot").Get());
  ASSERT_EQ(drag.UIDrawsAvatar.size(), 1u) << "listed once";
  // The touch area hangs below the screen and outlives the holder, so an entry left in its list
  // would point at a destroyed object. DestroyImmediate acts at once, and no frame is needed
  // before the check.
  holder.DestroyImmediate();
  EXPECT_TRUE(drag.UIDrawsAvatar.empty());
}

}  // namespace
}  // namespace waystone
