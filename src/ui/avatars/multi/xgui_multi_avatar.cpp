/*
 * Keeps a shared list of stages and runs their life from creation or pooling to clearing and
 * destruction. Get takes a root from the pool or builds one, lets mAwake prepare it and lists it;
 * Release clears a listed stage before pooling it. ReCalcAvatarBounds walks the same list to stack
 * the stages, so list order is stacking order. The rest aims the light from the camera's pose and
 * turns clicks on the picture into the names of the objects hit.
 */
#include "ui/avatars/multi/xgui_multi_avatar.h"

#include <algorithm>

#include "assets/templates/gop_manager.h"
#include "engine/canvas/graphics/raw_image.h"
#include "engine/objects/destruction.h"
#include "engine/render/cameras/camera.h"
#include "engine/render/lighting/light.h"
#include "engine/render/screen.h"
#include "scene/scenery/bounds_object.h"
#include "ui/avatars/pure/xgui_pure_avatar.h"
#include "ui/controls/images/ximage.h"
#include "ui/controls/touch/touch_forwarders.h"

namespace waystone {
namespace {

constexpr std::string_view c_StaticRootName = "XGUIMultiAvatar";
constexpr std::string_view c_RootPrefix = "UIAvatar-";
constexpr std::string_view c_SceneRootName = "SceneRoot";
constexpr float c_StageX = -5000;
constexpr XGUIAvatar::BloomParameter c_FirstBloom{0.4f, 0.7f, 2, 2.5f};

Handle<SceneObjectPool> RootPool() { return GopManager::TryGet(std::string(XGUIMultiAvatar::c_RootPool)); }

}  // namespace

// --- Statics ---

std::vector<Handle<XGUIMultiAvatar>>& XGUIMultiAvatar::s_XGUIAvatars() {
  // Built on first use and shared by all stages. Get appends, while Release and OnDestroy erase.
  static std::vector<Handle<XGUIMultiAvatar>> avatars;
  return avatars;
}

Handle<Transform> XGUIMultiAvatar::s_GUIAvatarRoot() {
  static Handle<Transform> root;
  // Made on demand, and made again if the handle has become null. The object is persistent so that
  // a scene change does not take the stages under it.
  if (!root) {
    SceneObject& object = SceneObject::Create(std::string(c_StaticRootName));
    object.MakePersistent();
    root = &object.transform();
  }
  return root;
}

const Matrix4x4& XGUIMultiAvatar::s_ArtLightEnv() {
  // A half turn about y, which maps forward (0, 0, 1) to (0, 0, -1).
  static const Matrix4x4 turn = Matrix4x4::TRS(Vector3::zero, Quaternion::Euler(0, 180, 0), Vector3::one);
  return turn;
}

// --- Handing out and giving back ---

Handle<XGUIMultiAvatar> XGUIMultiAvatar::Get() {
  const Handle<SceneObjectPool> pool = RootPool();
  if (const Handle<SceneObject> pooled = pool ? pool->Get(std::string(c_RootEntry), false) : nullptr) {
    if (const Handle<XGUIMultiAvatar> stage = pooled->GetComponent<XGUIMultiAvatar>()) {
      pooled->SetActive(true);
      pooled->transform().SetParent(s_GUIAvatarRoot(), true);
      // Does nothing for a stage that was awake before it was pooled: it keeps its scene root and
      // bloom parameter.
      stage->mAwake();
      s_XGUIAvatars().push_back(stage);
      return stage;
    }
    // A single-model stage's root: it stays for that stage.
    pool->Release(pooled, std::string(c_RootEntry));
  }
  SceneObject& root = SceneObject::Create("", s_GUIAvatarRoot());
  // The name contains the instance id, which exists only once the object has been created.
  root.set_name(std::string(c_RootPrefix) + std::to_string(root.instanceId()));
  XGUIMultiAvatar& stage = root.AddComponent<XGUIMultiAvatar>();
  stage.mAwake();
  s_XGUIAvatars().push_back(&stage);
  return &stage;
}

void XGUIMultiAvatar::Release(Handle<XGUIMultiAvatar> avatar) {
  // One given back already: pooling it twice would hand it out twice.
  if (!avatar || std::ranges::find(s_XGUIAvatars(), avatar) == s_XGUIAvatars().end()) return;
  const Handle<SceneObjectPool> pool = RootPool();
  // Clearing comes before pooling, so the next holder gets a stage without the old scene, models
  // or routines.
  avatar->Clear();
  if (!pool) return;
  pool->Release(&avatar->sceneObject(), std::string(c_RootEntry));
  std::erase(s_XGUIAvatars(), avatar);
}

// Stacks the stages that have a scene upward from y = 0, each taking its bounds height plus the
// gap. With heights 10 and 20 they stand at 0 and 410, and a third at 830. A stage without bounds
// counts as height 0, and one without a scene takes no room.
void XGUIMultiAvatar::ReCalcAvatarBounds() {
  float height = 0;
  for (const Handle<XGUIMultiAvatar>& stage : s_XGUIAvatars()) {
    if (!stage || !stage->m_SceneSceneObject) continue;
    stage->transform().set_position(Vector3(c_StageX, height, 0));
    height += (stage->m_Bounds ? stage->m_Bounds->bounds.size().y : 0) + c_StackGap;
  }
}

void XGUIMultiAvatar::mAwake() {
  // Guards against a second SceneRoot child when a stage is handed out again.
  if (mbAwake) return;
  mbAwake = true;
  m_Transform = &transform();
  SceneObject& sceneRoot = SceneObject::Create(std::string(c_SceneRootName), m_Transform);
  m_SceneRoot = &sceneRoot.transform();
  m_SceneRoot->set_localPosition(Vector3::zero);
  m_SceneRoot->set_localRotation(Quaternion::identity);
  m_SceneRoot->set_localScale(Vector3::one);
  m_BloomParameter = c_FirstBloom;
}

void XGUIMultiAvatar::Clear() {
  // The time line and profile go back first, while the scene's volume still shows the profile.
  ReplaceTimeLine(nullptr);
  ReplaceProfile(nullptr);
  FreeTexture();
  ClearScene(true);
  ReleaseAllAvatar();
  StopAllRoutines();
  // The switches return to their starting values, so one holder's choices do not reach the next.
  isRealScene = false;
  m_IsShadows = true;
  useWater = true;
  useMirror = false;
  useHdr = true;
  ForgetCameraPose();
}

void XGUIMultiAvatar::OnEnable() { RememberCameraPose(); }

void XGUIMultiAvatar::OnDisable() {
  // Without a scene the stored pose is left as it is.
  if (m_SceneSceneObject) ForgetCameraPose();
}

void XGUIMultiAvatar::OnDestroy() {
  // Script callbacks are dropped first, so nothing in the teardown below can call into them.
  onSceneLoadFinish = nullptr;
  onAvatarPartLoadDone = nullptr;
  mbAwake = false;
  StopAllRoutines();
  ReplaceTimeLine(nullptr);
  ReplaceProfile(nullptr);
  // The image is not owned by the stage and may outlive it, so its callback must not keep pointing
  // here.
  if (m_BackgroundXImage) m_BackgroundXImage->onComplete = nullptr;
  // Covers a stage destroyed without Release, which would otherwise stay in the shared list.
  std::erase(s_XGUIAvatars(), Handle<XGUIMultiAvatar>(this));
}

void XGUIMultiAvatar::ForgetCameraPose() {
  orginalCameraPos = c_NoPose;
  orginalCameraAngel = c_NoPose;
}

// --- Light ---

void XGUIMultiAvatar::set_activeBloomQuality(bool value) {
  m_ActiveBloomQuality = value;
  UpdateUIBloomQuality();
}

void XGUIMultiAvatar::set_lightDirAngles(Vector3 value) {
  m_LightDirAngles = value;
  UpdateAvatarCustomLight();
}

// Treats avatarLightDir as Euler angles, turns the resulting direction by the half turn and
// carries it from camera space to world space, so the light keeps its angle to the view. With
// angles 0, 0, 0 it points along the camera's local -z. Needs a camera and does nothing without
// one; call it again after the camera turns.
void XGUIMultiAvatar::UpdateAvatarCustomLight() {
  if (!m_Camera) return;
  Vector3 direction = Quaternion::Euler(avatarLightDir) * Vector3::forward;
  direction = s_ArtLightEnv().MultiplyVector(direction);
  direction = m_Camera->transform().TransformDirection(direction);
  const Quaternion rotation = Quaternion::LookRotation(direction, Vector3::up);
  if (m_MainLight) m_MainLight->transform().set_rotation(rotation);
  // Stored even when there is no main light, and before the slots are told to update.
  m_LightDirAngles = rotation.eulerAngles();
  SetAllAvatarLightDirAngles();
}

void XGUIMultiAvatar::SetAllAvatarLightDirAngles() {
  for (const auto& [index, slot] : m_avatarDic)
    if (slot) slot->UpdateAvatarCustomLight();
}

// --- Stage operations ---

void XGUIMultiAvatar::SetSceneState(bool active) {
  if (m_SceneSceneObject) m_SceneSceneObject->SetActive(active);
}

// Sets a world position that lasts until ReCalcAvatarBounds next restacks a stage with a scene.
void XGUIMultiAvatar::SetScenePostion(float x, float y, float z) {
  transform().set_position(Vector3(x, y, z));
}

void XGUIMultiAvatar::PureAvatarLoadDone(int index, int partType) { onAvatarPartLoadDone(index, partType); }

// --- Clicks ---

void XGUIMultiAvatar::SetClickAvatar(ClickCallback callback, Handle<Graphic> raycastGraphic) {
  // Passing the callback already held changes nothing, whichever graphic comes with it.
  if (callback == m_OnClickAvatar) return;
  m_OnClickAvatar = std::move(callback);
  const Handle<Graphic> graphic = raycastGraphic ? raycastGraphic : Handle<Graphic>(m_RawImage);
  if (!graphic) return;
  if (m_OnClickAvatar) {
    // The clicks land on the stage's picture; a stage that shows none takes them on the graphic.
    Graphic& target = m_RawImage ? *m_RawImage : *graphic;
    // Reuses a click component that is already there, so setting another callback does not add a
    // second one.
    target.sceneObject().GetOrAddComponent<XTouchClick>().onClick = {this, &XGUIMultiAvatar::OnClick};
  } else if (const Handle<XTouchClick> click = graphic->sceneObject().GetComponent<XTouchClick>()) {
    Destroy(click);
  }
}

void XGUIMultiAvatar::OnClick(PointerEventData& event) {
  if (!m_CameraActive || !m_Camera) return;
  // Scales screen pixels to the 0 to 1 range the ray needs: x = 480 on a screen 1920 wide gives
  // 0.25.
  const Vector2 viewport{event.position.x / static_cast<float>(Screen::width()),
                         event.position.y / static_cast<float>(Screen::height())};
  tempRaycastHit = Physics::Raycast(m_Camera->ViewportPointToRay(viewport));
  if (!tempRaycastHit || !tempRaycastHit->collider) return;
  m_OnClickAvatar(tempRaycastHit->collider->sceneObject().name());
}

}  // namespace waystone
