/*
 * Shows a 3D scene behind a screen by drawing it through its own camera rig into a texture on a
 * RawImage. open loads the scene or takes the one it has, SetUpScene wires up rig, texture and
 * canvas, FlyIn moves the rig in, and Arrive hands it to the user's drags. Avatar slots hang from
 * the same root and are cached by index. close hides the scene but keeps it for the next open;
 * OnDestroy gives everything back. mmo_camera is null while closed, and most steps test it or
 * RigCamera first.
 */
#include "ui/avatars/backdrops/xquorlin_back_ground.h"

#include "assets/asset_utility.h"
#include "engine/base/log.h"
#include "engine/canvas/canvas.h"
#include "engine/objects/destruction.h"
#include "engine/render/meshes/primitives.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "scene/camera/follow/mmo_camera.h"
#include "scene/camera/follow/mmo_camera_rotate.h"
#include "ui/avatars/pure/xgui_pure_avatar.h"
#include "ui/controls/touch/touch_forwarders.h"
#include "ui/framework/lists/xlist_view.h"

namespace waystone {
namespace {

// These children are looked up by name in the scene template; a missing one leaves its part of the
// backdrop unused.
constexpr std::string_view c_AvatarChild = "Avatar";
constexpr std::string_view c_CanvasChild = "Canvas";
constexpr std::string_view c_MainTalentChild = "mainTalent";
constexpr float c_OrbitXSpeed = 10;
constexpr float c_OrbitYSpeed = 0;
constexpr float c_AngleZoom = -90;
constexpr float c_ZoomMin = 0, c_ZoomMax = 100;
constexpr float c_Pitch = 25;
constexpr float c_YawRange = 360;
constexpr float c_PivotTime = 0.5f;
constexpr float c_WantedYaw = 170, c_WantedPitch = 170;
constexpr float c_FieldOfView = 45;
constexpr Vector3 c_CameraTilt{-3, 0, 0};
constexpr float c_LongestStep = 80;
constexpr float c_YawPerPixel = 1.0f / 5;
constexpr float c_PitchPerPixel = 0.125f;

}  // namespace

void XQuorlinBackGround::OnWake() {
  rootObj = BackdropStage::MakeRoot();
  rawImage = GetComponent<RawImage>();
  // Just fetched here: the drag handler is attached in Arrive, so drags during the fly-in do
  // nothing.
  touchDrag = GetComponent<XTouchDrag>();
  if (const Handle<XTouchClick> click = GetComponent<XTouchClick>())
    click->onClick = {this, &XQuorlinBackGround::OnTap};
}

// A scene kept from an earlier open is set up again without loading, and a load under way is left
// to finish. Fog goes off at once, even while the load is pending, and comes back in close.
void XQuorlinBackGround::open() {
  if (sceneObj) {
    SetUpScene(sceneObj);
  } else if (!m_Stage.isLoading()) {
    m_Stage.Load(sceneName, {this, &XQuorlinBackGround::SetUpScene});
  }
  BackdropStage::SetFog(false);
}

void XQuorlinBackGround::SetUpScene(Handle<SceneObject> instance) {
  // A failed load leaves the backdrop empty.
  if (!instance) return;
  if (!rootObj) rootObj = BackdropStage::MakeRoot();
  sceneObj = instance;
  // Comes before the texture and the canvas, because RigCamera finds nothing until mmo_camera is
  // set.
  SetUpRig();
  if (const Handle<Camera> camera = RigCamera()) m_Stage.MakeTexture(*camera, rawImage);
  Transform& scene = sceneObj->transform();
  scene.SetParent(&rootObj->transform(), true);
  sceneObj->SetActive(true);
  scene.set_localPosition(Vector3::zero);
  birthTrans = scene.Find(c_AvatarChild);
  const Handle<Transform> canvasChild = scene.Find(c_CanvasChild);
  const Handle<Canvas> canvas = canvasChild ? canvasChild->GetComponent<Canvas>() : nullptr;
  if (canvas) {
    m_mainTalent = canvas->transform().Find(c_MainTalentChild);
    // A list already found through SetListViewName is kept; otherwise it is looked up by the
    // current name. close clears the field, so a reopened scene searches again.
    if (!m_listViewTalent) {
      const Handle<Transform> list = canvas->transform().Find(listViewName);
      m_listViewTalent = list ? list->GetComponent<XListView>() : nullptr;
    }
    canvas->set_worldCamera(RigCamera());
  }
  FlyIn();
  // Called on every successful setup, so also when a kept scene is reopened, and not just after a
  // load.
  loadFinish(sceneObj);
}

void XQuorlinBackGround::SetUpRig() {
  // The search includes inactive objects, since close leaves both rig and scene switched off. A
  // rig made below becomes a child of the scene and is found here the next time.
  mmo_camera = sceneObj->GetComponentInChildren<MMOCamera>(true);
  if (!mmo_camera) {
    MMOCamera& made = MMOCamera::CreateCamera();
    made.transform().SetParent(&sceneObj->transform(), true);
    mmo_camera = &made;
  }
  if (const Handle<Camera> camera = RigCamera()) {
    // Off until FlyIn has placed the camera, so it does not draw from its old pose.
    camera->set_enabled(false);
    camera->depth = 1;
  }
  mcameraRotate = &mmo_camera->sceneObject().GetOrAddComponent<MMOCameraRotate>();
  mcameraRotate->m_XSpeed = c_OrbitXSpeed;
  mcameraRotate->m_YSpeed = c_OrbitYSpeed;
  mcameraRotate->set_enabled(false);
  SetUpMask();
}

// The quad is made once and kept, but it is attached to the camera and posed again on each setup,
// so changed mask fields take effect at the next open. Without a mask material there is no mask.
void XQuorlinBackGround::SetUpMask() {
  const Handle<Camera> camera = RigCamera();
  if (!maskAsset || !camera) return;
  if (!m_maskRenderer) {
    SceneObject& mask = SceneObject::Create("mask");
    MeshRenderer& renderer = mask.AddComponent<MeshRenderer>();
    renderer.sharedMesh = &PrimitiveMesh(PrimitiveType::Quad);
    renderer.set_sharedMaterial(maskAsset);
    m_maskRenderer = &renderer;
  }
  Transform& mask = m_maskRenderer->transform();
  mask.SetParent(&camera->transform(), true);
  mask.set_localPosition(maskLocalPos);
  mask.set_localEulerAngles(maskLocalRotate);
  mask.set_localScale(maskLocalScale);
}

void XQuorlinBackGround::FlyIn() {
  MMOCamera& rig = *mmo_camera;
  rig.sceneObject().SetActive(true);
  rig.MoveCamera = false;
  rig.m_XAngleZoomValue = c_AngleZoom;
  rig.m_ZoomRangeMin = c_ZoomMin;
  rig.m_ZoomRangeMax = c_ZoomMax;
  // Equal ends leave the pitch range no width: it is 25 throughout.
  rig.m_ZoomRotateXMin = rig.m_ZoomRotateXMax = c_Pitch;
  rig.m_ZoomRotateYMin = -c_YawRange;
  rig.m_ZoomRotateYMax = c_YawRange;
  rig.SetPivot(0, 0, 0, true, c_PivotTime);
  rig.SetControllValues(c_WantedYaw, c_WantedPitch, 0);
  if (const Handle<Camera> camera = RigCamera()) {
    camera->set_enabled(true);
    camera->fieldOfView = c_FieldOfView;
    camera->transform().set_localPosition(cameraPos);
    camera->transform().set_localEulerAngles(c_CameraTilt);
  }
  Transform& pose = rig.transform();
  pose.set_localPosition(startLocalPosition);
  pose.set_localEulerAngles(startRoate);
  // Without a duration Arrive runs right here, before loadFinish. Otherwise move and turn take the
  // same time, and the end of the turn stands for both.
  if (animTime == 0) {
    Arrive();
  } else {
    TransformTweens::LocalMove(pose, endLocalPosition, animTime);
    TransformTweens::Rotate(pose, endRotate, animTime)->OnComplete({this, &XQuorlinBackGround::Arrive});
  }
  pose.set_localScale(MMOCameraLocalScale);
}

// Switches the rig from the tween to the user: it gets its target, drags start to count and the
// orbit component is enabled. The rig may be gone if the backdrop was closed in the meantime.
void XQuorlinBackGround::Arrive() {
  if (!mmo_camera) return;
  mmo_camera->set_Target(birthTrans);
  if (touchDrag) touchDrag->onDrag = {this, &XQuorlinBackGround::OnDrag};
  if (mcameraRotate) mcameraRotate->set_enabled(true);
}

void XQuorlinBackGround::OnDrag(PointerEventData& event) {
  if (!mmo_camera) return;
  // A jump of the pointer is capped at 80 on each axis, so one event turns at most 16 in yaw and
  // 10 in pitch. A delta of (100, -16) gives yaw 80 / 5 = 16 and pitch 16 * 0.125 = 2.
  const float yaw = Clamp(event.delta.x, -c_LongestStep, c_LongestStep) * c_YawPerPixel;
  const float pitch = Clamp(-event.delta.y, -c_LongestStep, c_LongestStep) * c_PitchPerPixel;
  mmo_camera->SimpleControll(yaw, pitch, 0);
}

void XQuorlinBackGround::OnTap(PointerEventData& event) {
  const Handle<Camera> camera = RigCamera();
  if (!camera) return;
  const std::optional<Vector2> point = BackdropStage::ScenePoint(*camera, event, offsetY);
  if (!point) return;
  // Stored before the ray is cast, so it also changes when the tap hits nothing.
  cacheOffsetPos = Vector3(*point);
  const std::optional<RaycastHit> hit = BackdropStage::Tap(*camera, *point);
  if (!hit || !hit->collider) return;
  Transform& tapped = hit->collider->transform();
  // The listener gets the transform that carries the collider, which may lie deep inside the
  // scene.
  onClick(&tapped);
  Log::Info(tapped.name());
}

Handle<Camera> XQuorlinBackGround::RigCamera() const { return mmo_camera ? mmo_camera->mcamera() : nullptr; }

void XQuorlinBackGround::OnUpdate() {
  HoldModelPose();
  FaceCamera();
}

// Holds just the slot last returned by GetPureAvatar; other slots keep the pose they had.
// Comparing first avoids writing an unchanged transform in every frame, and edits to the model
// fields show in the next one.
void XQuorlinBackGround::HoldModelPose() const {
  if (!tempPureAvatar) return;
  Transform& slot = tempPureAvatar->transform();
  if (slot.localPosition() != m_modelPos) slot.set_localPosition(m_modelPos);
  if (slot.localScale() != m_modelScale) slot.set_localScale(m_modelScale);
  const Quaternion rotation = Quaternion::Euler(m_modelRotation);
  if (slot.localRotation() != rotation) slot.set_localRotation(rotation);
}

void XQuorlinBackGround::FaceCamera() {
  const Handle<Camera> camera = RigCamera();
  if (!camera) return;
  if (m_mainTalent) {
    // LookAt may tilt the node towards the camera; dropping the x angle keeps it upright, so (12,
    // 200, 0) becomes (0, 200, 0). The angles are kept for the list items below.
    m_mainTalent->LookAt(camera->transform().position());
    m_mainTalentRotation = m_mainTalent->localEulerAngles();
    m_mainTalent->set_localEulerAngles(Vector3(0, m_mainTalentRotation.y, m_mainTalentRotation.z));
  }
  if (!m_listViewTalent) return;
  const Quaternion upright = Quaternion::Euler(0, m_mainTalentRotation.y, m_mainTalentRotation.z);
  for (const auto& [index, item] : m_listViewTalent->listItems()) {
    const Handle<RectTransform> node = item ? item->transform() : nullptr;
    if (!node) continue;
    // Items either copy the camera's full rotation or take the upright angles last computed for
    // m_mainTalent.
    if (isLookAtCamera)
      node->set_rotation(camera->transform().rotation());
    else
      node->set_localRotation(upright);
  }
}

// The name is kept for the next SetUpScene. With a scene present the list is switched at once, but
// a name that leads to no list view leaves the current one in place.
void XQuorlinBackGround::SetListViewName(const std::string& name) {
  listViewName = name;
  if (!sceneObj) return;
  const Handle<Transform> canvas = sceneObj->transform().Find(c_CanvasChild);
  const Handle<Transform> list = canvas ? canvas->Find(name) : nullptr;
  if (const Handle<XListView> found = list ? list->GetComponent<XListView>() : nullptr)
    m_listViewTalent = found;
}

Handle<XGUIPureAvatar> XQuorlinBackGround::GetPureAvatar(int index) {
  // An entry whose slot no longer exists counts as missing and is replaced. Either way the
  // returned slot becomes the one HoldModelPose holds, so even a plain lookup changes which model
  // is held.
  if (const auto found = m_avatarDic.find(index); found != m_avatarDic.end() && found->second) {
    tempPureAvatar = found->second;
    return tempPureAvatar;
  }
  if (!rootObj) rootObj = BackdropStage::MakeRoot();
  const Handle<XGUIPureAvatar> slot = XGUIPureAvatar::Get(&rootObj->transform(), index);
  slot->onPartLoadDone = {this, &XQuorlinBackGround::PureAvatarLoadDone};
  m_avatarDic[index] = slot;
  tempPureAvatar = slot;
  return slot;
}

void XQuorlinBackGround::SetPureAvatarInfo(const XGUIAvatar::AvatarPartInfo& partInfo,
                                           const std::string& uiBoneName, int index,
                                           const std::string& AnimStr) {
  // Makes the slot if needed and selects it for HoldModelPose, which then keeps the pose set
  // below.
  XGUIPureAvatar& slot = *GetPureAvatar(index);
  if (!slot.sceneObject().activeSelf()) slot.sceneObject().SetActive(true);
  slot.uiBoneName = uiBoneName;
  slot.SetAvatarInfo(partInfo);
  slot.transform().set_localPosition(m_modelPos);
  slot.transform().set_localScale(m_modelScale);
  slot.transform().set_localEulerAngles(m_modelRotation);
  slot.Anim_PlayQueue(AnimStr, 1, false);
}

void XQuorlinBackGround::PureAvatarLoadDone(int index, int partType) {
  m_onAvatarPartLoadDone(index, partType);
}

void XQuorlinBackGround::close() {
  // Comes first, so a load that ends later cannot set up the scene of a closed backdrop.
  m_Stage.CancelLoad();
  if (mmo_camera) {
    mmo_camera->SetControllValuesImmediately(0, 0, 0);
    // Ends the fly-in while the rig is still known; afterwards the handle is cleared, which also
    // makes a second close skip this block.
    Tweens::Kill(&mmo_camera->transform());
    mmo_camera->sceneObject().SetActive(false);
    mmo_camera->set_Target(nullptr);
    mmo_camera = nullptr;
  }
  if (mcameraRotate) mcameraRotate->set_enabled(false);
  if (touchDrag) touchDrag->onDrag = nullptr;
  if (sceneObj) sceneObj->SetActive(false);
  BackdropStage::SetFog(true);
  // Without these FaceCamera has nothing to turn; the next setup finds them again.
  m_mainTalent = nullptr;
  m_listViewTalent = nullptr;
}

void XQuorlinBackGround::OnDestroy() {
  // Runs while rig and scene still exist, as it has to stop the tweens and detach the drag
  // handler.
  close();
  m_onAvatarPartLoadDone = nullptr;
  onClick = nullptr;
  loadFinish = nullptr;
  // The slots end with the root they hang from.
  m_avatarDic.clear();
  tempPureAvatar = nullptr;
  // The scene is an instance the asset cache tracks: it goes back through the cache.
  if (sceneObj) AssetUtility::DestroyAsset(std::exchange(sceneObj, nullptr));
  // close keeps the texture, so it is freed here or when MakeTexture replaces it.
  m_Stage.FreeTexture();
  if (rootObj) Destroy(std::exchange(rootObj, nullptr));
}

}  // namespace waystone
