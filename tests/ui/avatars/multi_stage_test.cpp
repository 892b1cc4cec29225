/*
 * Exercises the avatar stages: each has numbered avatar slots, a scene loaded by name with its own
 * camera, and a raw image that shows the rendered texture. Stages and slots are handed out by Get
 * and go back to a pool through Release, so the tests compare addresses and check that a released
 * object has let go of what it held. Scenes load over several frames, so the tests wait for
 * isSceneLoadComplete before they touch the camera, the bounds or the backdrop.
 */
#include <gtest/gtest.h>

#include "assets/cache/asset_cache.h"
#include "avatar/parts/xavatar.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/canvas/graphics/raw_image.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "scene/motion/curve_motion.h"
#include "scene/scenery/bounds_object.h"
#include "tests/support/assets.h"
#include "tests/support/content.h"
#include "tests/support/harness.h"
#include "ui/avatars/multi/xgui_multi_avatar.h"
#include "ui/avatars/pure/xgui_pure_avatar.h"
#include "ui/controls/images/ximage.h"
#include "ui/controls/touch/touch_forwarders.h"
#include "ui/controls/touch/xtouch_rot_target.h"

namespace waystone {
namespace {

// Has to hash the same name that Controller() declares, or the integers set below would reach no
// parameter.
const int c_Move = Animator::StringToHash("move");

// The smallest controller that can be driven: one integer parameter and one state. The state names
// no clip, so the clip lookup can return null.
Ref<AnimatorController> Controller() {
  return AnimatorController::FromJson(
      R"({"parameters": [{"name": "move", "type": "Int"}], "defaultState": "idle", "states": [{"name": "idle"}]})",
      [](const std::string&) -> Ref<AnimationClip> { return nullptr; });
}

/// An animator for a part type, registered on the slot as a loaded part would register it.
Animator& Register(XGUIPureAvatar& slot, int partType) {
  SceneObject& model = SceneObject::Create("model" + std::to_string(partType), slot.pivotTs());
  SceneObject::Create("Bone", &model.transform());
  Animator& animator = model.AddComponent<Animator>();
  animator.set_runtimeAnimatorController(Controller());
  // The first part makes the map and later ones join it. Registering a type twice would replace
  // its animator.
  if (!slot.mainAvatarAnimators) slot.mainAvatarAnimators = std::make_shared<XGUIPureAvatar::AnimatorMap>();
  (*slot.mainAvatarAnimators)[partType] = &animator;
  return animator;
}

TEST(PureAvatar, ATagReachesThePartsWhoseBitsItHolds) {
  SceneObject& stage = SceneObject::Create("stage");
  XGUIPureAvatar& slot = *XGUIPureAvatar::Get(&stage.transform(), 3);
  EXPECT_EQ(slot.sceneObject().name(), "PureAvatar-3");
  std::map<int, Animator*> parts;
  for (const int type : {0, 3, 14, 9, 11, 1}) parts[type] = &Register(slot, type);
  test::RunFrames(2);
  struct Row {
    int tag;
    std::vector<int> reached;
  };
  // Type 1 has no tag and is never driven; jianjia (9) answers 1|8, tail (11) answers 1|2|8.
  for (const Row& row : std::vector<Row>{
           {1, {0}}, {3, {0, 3}}, {9, {0, 14, 9}}, {11, {0, 3, 14, 9, 11}}, {-1, {0, 3, 14, 9, 11}}}) {
    // Reset before each row, or a 7 left by an earlier tag would count as reached.
    for (auto& [type, animator] : parts) animator->SetInteger(c_Move, 0);
    // A part is reached only when the tag holds all of its bits. Tag 9 is 8 + 1, which covers
    // jianjia's 1|8 but lacks the 2 that the tail also needs, so type 11 first answers to tag 11.
    // With -1 all bits are set, and type 1 is still left out.
    slot.Anim_SetInteger(c_Move, 7, row.tag);
    for (auto& [type, animator] : parts) {
      const bool expected = std::ranges::find(row.reached, type) != row.reached.end();
      EXPECT_EQ(animator->GetInteger(c_Move) == 7, expected) << "tag " << row.tag << ", part type " << type;
    }
  }
}

TEST(PureAvatar, RunSpeedFollowsTheBodysMoveOnTheRunTag) {
  SceneObject& stage = SceneObject::Create("stage");
  XGUIPureAvatar& slot = *XGUIPureAvatar::Get(&stage.transform(), 0);
  Animator& body = Register(slot, 0);
  Animator& mount = Register(slot, 3);
  test::RunFrames(2);
  slot.set_runAnimationSpeed(1.5f);
  // The speed set above shows on both animators once the run starts, and standing brings both back
  // to 1. The run tag is read through the class, so it is not kept per slot.
  slot.Anim_PlayRun(3);
  EXPECT_EQ(XGUIPureAvatar::s_run_tag, 3);
  EXPECT_FLOAT_EQ(body.speed, 1.5f);
  EXPECT_FLOAT_EQ(mount.speed, 1.5f);
  slot.Anim_PlayStand(3);
  EXPECT_FLOAT_EQ(body.speed, 1);
  EXPECT_FLOAT_EQ(mount.speed, 1);
}

TEST(PureAvatar, AReleasedSlotForgetsItsOwnerAndComesBackFromThePool) {
  Handle<XGUIMultiAvatar> owner = XGUIMultiAvatar::Get();
  XGUIPureAvatar& slot = *owner->GetPureAvatar(1);
  // The owner and the callback must be there before the release, or finding them gone afterwards
  // would prove nothing.
  ASSERT_EQ(slot.xGUIMultiAvatar(), owner);
  ASSERT_TRUE(slot.onPartLoadDone);
  XGUIPureAvatar::Release(&slot);
  EXPECT_FALSE(slot.xGUIMultiAvatar()) << "a pooled slot must not drive its old owner's target and light";
  EXPECT_FALSE(slot.onPartLoadDone);
  // Slots of other stages may still be out: only this one must have left the list.
  // Compared by address: the slot may be gone, and a handle is never made from it then.
  const auto listed = [](const XGUIPureAvatar* avatar) {
    return std::ranges::count_if(
        XGUIPureAvatar::s_XGUIPureAvatars(),
        [avatar](const Handle<XGUIPureAvatar>& slot) { return slot.Get() == avatar; });
  };
  EXPECT_EQ(listed(&slot), 0);

  XGUIPureAvatar::Release(&slot);  // a second release pools nothing more

  SceneObject& backdrop = SceneObject::Create("backdrop");
  // The pool gives back the same object, so its index and parent must come from this call: 5 and
  // the backdrop in place of 1 and the old stage.
  const Handle<XGUIPureAvatar> again = XGUIPureAvatar::Get(&backdrop.transform(), 5);
  EXPECT_EQ(again.Get(), &slot);
  EXPECT_NE(XGUIPureAvatar::Get(&backdrop.transform(), 6).Get(), &slot) << "one slot is handed out once";
  EXPECT_EQ(again->index(), 5);
  EXPECT_EQ(again->transform().parent().Get(), &backdrop.transform());
  Destroy(&backdrop);
  // Destroy takes effect as the frame runs, so one has to pass before the list is checked.
  test::RunFrames();
  EXPECT_EQ(listed(&slot), 0) << "a destroyed slot leaves the list";
}

TEST(MultiAvatar, SlotsAreMadeOnDemandAndLookUpsLeaveTheirResult) {
  Handle<XGUIMultiAvatar> stage = XGUIMultiAvatar::Get();
  EXPECT_EQ(stage->GetAnimClipLength(4, "x", 1), 0);
  EXPECT_FALSE(stage->tempPureAvatar());
  EXPECT_FALSE(stage->GetAvatarCombination(4));
  EXPECT_TRUE(stage->avatarDic().empty()) << "a lookup of a missing slot makes none";
  // Unlike the lookups above, asking for a pivot makes the slot, even with no callback to receive
  // it.
  stage->GetPiovt(4, nullptr);
  ASSERT_EQ(stage->avatarDic().size(), 1u);
  Handle<SceneObject> pivot;
  // The callback runs before the call returns, since the handle it fills is used on the next line.
  stage->GetPiovt(4, [&](Handle<SceneObject> object) { pivot = object; });
  EXPECT_EQ(pivot->name(), "Pivot");
  stage->SetPiovtShow(4, false);
  // Hiding works through the scale: the pivot shrinks to zero.
  EXPECT_EQ(pivot->transform().localScale(), Vector3::zero);
  stage->ReleaseAllAvatar();
  EXPECT_FALSE(stage->tempPureAvatar()) << "the hero must not outlive its slot";
  EXPECT_TRUE(stage->avatarDic().empty());
}

TEST(MultiAvatar, ADragTargetTurnsTheSlotsPivot) {
  Handle<XGUIMultiAvatar> stage = XGUIMultiAvatar::Get();
  SceneObject& image = SceneObject::Create("image");
  // The image has no rotate component yet. The call adds one and aims it at the pivot of slot 2,
  // so a drag on the picture turns the model and not the image.
  stage->SetAvatarDragTarget(&image.transform(), 2);
  const Handle<XTouchRotTarget> rotate = image.GetComponent<XTouchRotTarget>();
  ASSERT_TRUE(rotate);
  EXPECT_EQ(stage->xTouchRotTarget(), rotate);
  EXPECT_EQ(rotate->target, stage->GetPureAvatar(2)->pivotTs());
}

TEST(MultiAvatar, AClickGraphicWithoutARawImageTakesTheClicks) {
  Handle<XGUIMultiAvatar> stage = XGUIMultiAvatar::Get();
  SceneObject& graphic = SceneObject::Create("graphic");
  RawImage& image = graphic.AddComponent<RawImage>();
  stage->SetClickAvatar([](std::string) {}, &image);
  EXPECT_TRUE(graphic.GetComponent<XTouchClick>());
  // A null callback takes the click component away again. The removal shows only after a frame,
  // hence the run before the check.
  stage->SetClickAvatar(nullptr, &image);
  test::RunFrames();
  EXPECT_FALSE(graphic.GetComponent<XTouchClick>());
}

TEST(MultiAvatar, AClickGraphicBesideARawImageLeavesTheClicksOnTheRawImage) {
  Handle<XGUIMultiAvatar> stage = XGUIMultiAvatar::Get();
  SceneObject& screen = SceneObject::Create("screen");
  // Once the stage has a raw image, that image is the one to take clicks, and the graphic passed
  // below gets no component.
  stage->set_rawImage(&screen.AddComponent<RawImage>());
  SceneObject& graphic = SceneObject::Create("graphic");
  RawImage& other = graphic.AddComponent<RawImage>();
  stage->SetClickAvatar([](std::string) {}, &other);
  EXPECT_TRUE(screen.GetComponent<XTouchClick>());
  EXPECT_FALSE(graphic.GetComponent<XTouchClick>());
}

TEST(MultiAvatar, ARawImageReplacedDuringTheTouchDelayTakesTouchesAgain) {
  Handle<XGUIMultiAvatar> stage = XGUIMultiAvatar::Get();
  stage->set_DelayRotateSecond(1);
  SceneObject& first = SceneObject::Create("first");
  SceneObject& second = SceneObject::Create("second");
  RawImage& old = first.AddComponent<RawImage>();
  RawImage& now = second.AddComponent<RawImage>();
  old.rectTransform().set_sizeDelta({10, 10});
  now.rectTransform().set_sizeDelta({10, 10});
  stage->set_rawImage(&old);
  EXPECT_FALSE(old.raycastTarget());
  // The two delays of one second overlap. The old image's ends at 1.0 and the new one's, begun at
  // 0.5, ends at 1.5. The checks fall at 1.2, when only the old image takes touches, and at 1.7,
  // when the new one does too.
  test::RunSeconds(0.5f);
  stage->set_rawImage(&now);
  EXPECT_FALSE(now.raycastTarget());
  test::RunSeconds(0.7f);
  EXPECT_TRUE(old.raycastTarget()) << "the image given up ends its own delay";
  EXPECT_FALSE(now.raycastTarget()) << "the new image waits its whole delay";
  test::RunSeconds(0.5f);
  EXPECT_TRUE(now.raycastTarget());
}

struct StageScenes : ::testing::Test {
  // The scene a.tpl has bounds 3 units high, a camera and a backdrop, while b.tpl has a camera
  // alone. The tests tell them apart by the BackgroundRenderer child and by the room they take in
  // the stack.
  StageScenes() {
    test::InstallContent(test::Files{
        {"stages/a.tpl", R"({"BoundsObject": {"bounds": {"center": [0, 0, 0], "extents": [0.5, 1.5, 0.5]}},
                             "children": [{"name": "Camera", "Camera": {}},
                                          {"name": "BackgroundRenderer", "SpriteRenderer": {}}]})"},
        {"stages/b.tpl", R"({"children": [{"name": "Camera", "Camera": {}}]})"},
    });
  }
};

TEST_F(StageScenes, OnlyTheNewestNameInstallsAndCallsBack) {
  Handle<XGUIMultiAvatar> stage = XGUIMultiAvatar::Get();
  int finishes = 0;
  stage->onSceneLoadFinish = [&] { ++finishes; };
  // The names follow each other with no frame between, so the loads overlap. The last repeats the
  // first, so comparing names alone could let the first request's result through as well and
  // finish twice.
  stage->set_sceneAssetName("a.tpl");
  stage->set_sceneAssetName("b.tpl");
  stage->set_sceneAssetName("a.tpl");
  ASSERT_TRUE(test::RunUntil([&] { return stage->isSceneLoadComplete; }));
  // Further frames give an outdated load the time to arrive and show up in the count.
  test::RunFrames(5);
  EXPECT_EQ(finishes, 1);
  EXPECT_TRUE(stage->SceneSceneObject()->transform().Find("BackgroundRenderer"));
  EXPECT_EQ(stage->SceneSceneObject()->transform().parent()->childCount(), 1) << "one scene instance";
}

TEST_F(StageScenes, AClearedSceneTakesItsCameraAndLightAlong) {
  Handle<XGUIMultiAvatar> stage = XGUIMultiAvatar::Get();
  stage->set_sceneAssetName("a.tpl");
  ASSERT_TRUE(test::RunUntil([&] { return stage->isSceneLoadComplete; }));
  // All three must be set while the scene is there, so that their absence after the release means
  // they were cleared.
  ASSERT_TRUE(stage->SceneCamera() && stage->SceneCameraObj() && stage->uiCamera());
  EXPECT_TRUE(stage->SceneSceneObject()->transform().Find("ShadowsLight"))
      << "made without an interface shadow";
  XGUIMultiAvatar::Release(stage);
  EXPECT_FALSE(stage->SceneCamera());
  EXPECT_FALSE(stage->SceneCameraObj());
  EXPECT_FALSE(stage->uiCamera());
  EXPECT_FALSE(stage->postProcessVolume());
  EXPECT_FALSE(stage->SceneSceneObject());
}

TEST_F(StageScenes, StagesStackByTheirBoundsAndStayOnRelease) {
  Handle<XGUIMultiAvatar> first = XGUIMultiAvatar::Get(), second = XGUIMultiAvatar::Get(),
                          empty = XGUIMultiAvatar::Get();
  // The position is set by hand to a value the stacking would not produce, so any move of this
  // stage shows.
  empty->SetScenePostion(1, 2, 3);
  first->set_sceneAssetName("a.tpl");
  second->set_sceneAssetName("b.tpl");
  ASSERT_TRUE(test::RunUntil([&] { return first->isSceneLoadComplete && second->isSceneLoadComplete; }));
  XGUIMultiAvatar::ReCalcAvatarBounds();
  EXPECT_EQ(first->transform().position(), Vector3(-5000, 0, 0));
  // The first stage is 2 * 1.5 = 3 units high and the second stands at 403, which leaves 400 units
  // beyond that height.
  EXPECT_EQ(second->transform().position(), Vector3(-5000, 403, 0));
  EXPECT_EQ(empty->transform().position(), Vector3(1, 2, 3))
      << "a stage without a scene neither moves nor counts";
  XGUIMultiAvatar::Release(first);
  // The repeated release must not pool the stage again, or two later calls to Get would share one
  // object.
  XGUIMultiAvatar::Release(first);
  EXPECT_EQ(second->transform().position(), Vector3(-5000, 403, 0)) << "no restacking on a release";
  EXPECT_EQ(XGUIMultiAvatar::Get(), first);
  EXPECT_NE(XGUIMultiAvatar::Get(), first) << "a stage released twice is handed out once";
  XGUIMultiAvatar::ReCalcAvatarBounds();
  // The first stage lost its scene on release and no longer counts, so the second drops to the
  // bottom of the stack.
  EXPECT_EQ(second->transform().position(), Vector3(-5000, 0, 0));
}

TEST_F(StageScenes, ABackgroundImagesCallbackEndsWithTheSceneItCopiedInto) {
  Handle<XGUIMultiAvatar> stage = XGUIMultiAvatar::Get();
  XImage& picture = SceneObject::Create("picture").AddComponent<XImage>();
  stage->set_backgroundXImage(&picture);
  stage->set_sceneAssetName("a.tpl");
  ASSERT_TRUE(test::RunUntil([&] { return stage->isSceneLoadComplete; }));
  EXPECT_TRUE(picture.onComplete) << "later pictures reach the backdrop";
  XGUIMultiAvatar::Release(stage);
  // The callback copies pictures into the scene's backdrop, so it must go with the scene. Left in
  // place, the next sprite would be written to a renderer that no longer exists.
  EXPECT_FALSE(picture.onComplete);
  picture.SetSprite(nullptr);  // no renderer is written to
}

TEST_F(StageScenes, ATextureFollowsTheImagesSizeTimesTheScale) {
  Handle<XGUIMultiAvatar> stage = XGUIMultiAvatar::Get();
  RawImage& image = SceneObject::Create("image").AddComponent<RawImage>();
  image.rectTransform().set_sizeDelta({300.7f, 200.2f});
  // Set ahead of the image, because assigning the image already makes the texture.
  stage->textureScaleBar = 2;
  stage->set_rawImage(&image);
  ASSERT_TRUE(stage->renderTexture());
  // The size is cut to whole units before it is scaled: 300.7 becomes 300 and then 600, where
  // scaling first would give 601.
  EXPECT_EQ(stage->renderTexture()->width(), 600);
  EXPECT_EQ(stage->renderTexture()->height(), 400);
  const Handle<RenderTexture> texture = stage->renderTexture();
  stage->UpdateRenderTexture();
  // An update at an unchanged size keeps the texture it has.
  EXPECT_EQ(stage->renderTexture(), texture);
  // A width of zero or less cannot hold a texture, so the stage drops the old one and clears it
  // from the image too.
  for (const float width : {0.0f, -20.0f}) {
    image.rectTransform().set_sizeDelta({width, 200});
    stage->UpdateRenderTexture();
    EXPECT_FALSE(stage->renderTexture()) << width;
    EXPECT_FALSE(image.texture()) << "the image shows no texture it does not hold";
  }
}

TEST_F(StageScenes, AReleasedStageLeavesItsImageTransparentAndEmpty) {
  Handle<XGUIMultiAvatar> stage = XGUIMultiAvatar::Get();
  RawImage& image = SceneObject::Create("image").AddComponent<RawImage>();
  image.rectTransform().set_sizeDelta({64, 32});
  stage->set_rawImage(&image);
  stage->set_sceneAssetName("a.tpl");
  ASSERT_TRUE(test::RunUntil([&] { return stage->isSceneLoadComplete; }));
  ASSERT_TRUE(image.texture());
  EXPECT_EQ(image.color().a, 1) << "the picture shows once the scene is in place";
  XGUIMultiAvatar::Release(stage);
  EXPECT_FALSE(image.texture());
  EXPECT_EQ(image.color().a, 0) << "an image without its picture draws no blank box";
}

TEST_F(StageScenes, ASecondCameraCurveStartsFromThePoseBeforeTheFirst) {
  Handle<XGUIMultiAvatar> stage = XGUIMultiAvatar::Get();
  stage->set_sceneAssetName("b.tpl");
  ASSERT_TRUE(test::RunUntil([&] { return stage->isSceneLoadComplete; }));
  Transform& camera = *stage->SceneSceneObject()->transform().Find("Camera");
  camera.set_localPosition({1, 2, 3});
  // The first curve stores the camera's local position. The second puts the camera back there
  // before it starts, so the move to (4, 5, 6) in between does not become the new start.
  stage->UpdateCameraCurveMotion(7, false, 1);
  EXPECT_EQ(stage->orginalCameraPos, Vector3(1, 2, 3));
  camera.set_localPosition({4, 5, 6});
  camera.set_localEulerAngles({0, 30, 0});
  stage->UpdateCameraCurveMotion(7, false, 1);
  // The motion starts from where the camera was put back.
  EXPECT_EQ(camera.GetComponent<CurveMotion>()->m_StartPos, Vector3(1, 2, 3));
  // The stored pose is dropped as soon as a name is set, even the same name, without waiting for
  // the load.
  stage->set_sceneAssetName("b.tpl");
  EXPECT_EQ(stage->orginalCameraPos, XGUIMultiAvatar::c_NoPose) << "a scene name forgets the pose";
}

TEST_F(StageScenes, AProfileNamedBeforeAnySceneReachesNoVolume) {
  test::InstallContent(
      test::Files{{"stages/glow.asset", R"({"Engine.PostProcessProfile": {"bloomIntensity": 2}})"}});
  Handle<XGUIMultiAvatar> stage = XGUIMultiAvatar::Get();
  stage->set_PostProcessProfileName("glow.asset");
  test::RunFrames(10);
  EXPECT_FALSE(stage->postProcessVolume());
  EXPECT_EQ(stage->PostProcessProfileName(), "glow.asset");
  // Looks the entry up afresh on each call, so a profile that has left the map counts as 0 and no
  // stale entry is read.
  const auto references = [] {
    const auto found = AssetCache::AllRawObjectNameMap.find("glow.asset");
    return found == AssetCache::AllRawObjectNameMap.end() ? 0 : found->second->m_ReferenceCount;
  };
  EXPECT_EQ(references(), 1) << "the stage holds the profile it loaded";
  XGUIMultiAvatar::Release(stage);
  EXPECT_EQ(references(), 0) << "and gives it back on release";
}

}  // namespace
}  // namespace waystone
