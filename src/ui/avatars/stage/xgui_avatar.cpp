/*
 * Hands out stages from a pool, stacks the live ones in space and places the character on each.
 * `Get` reuses or makes a root, has `mAwake` build its nodes once, and lists the stage in
 * `s_XGUIAvatars`; `Release` undoes the listing and restacks the rest. The placement setters store
 * a value and leave the work to `UpdateAvatarTransform`, which needs a marker. All stages share
 * one projected shadow, whose centre moves to the stage last placed or switched on.
 */
#include "ui/avatars/stage/xgui_avatar.h"

#include <algorithm>

#include "assets/templates/gop_manager.h"
#include "core/extensions/engine_extension.h"
#include "engine/objects/layers.h"
#include "engine/render/cameras/camera.h"
#include "scene/scenery/bounds_object.h"
#include "scene/shadows/xproj_shadow.h"
#include "ui/controls/touch/xtouch_rot_target.h"

namespace waystone {
namespace {

const std::string c_RootPool = GopManager::GUIAvatarRoot;
const std::string c_RootKey = "root";

// Only all three components at -999 mean "not set, take the marker's value"; (-999, 0, 0) is a
// real position.
bool IsUnset(Vector3 value) { return value.x == -999 && value.y == -999 && value.z == -999; }

}  // namespace

std::vector<Handle<XGUIAvatar>> XGUIAvatar::s_XGUIAvatars;
int XGUIAvatar::bodyType = 0;
int XGUIAvatar::mountType = 3;
int XGUIAvatar::wingsType = 6;
int XGUIAvatar::jianjiaType = 9;
int XGUIAvatar::cloakType = 10;
int XGUIAvatar::tailType = 11;
int XGUIAvatar::body2Type = 14;
int XGUIAvatar::scoopType = 15;
// A half turn about y, the same as `mAwake` gives the stage: the direction (1, 1, 1) becomes (-1,
// 1, -1).
const Matrix4x4 XGUIAvatar::s_ArtLightEnv =
    Matrix4x4::TRS(Vector3::zero, Quaternion::Euler(0, 180, 0), Vector3::one);
Vector3 XGUIAvatar::lightDirction{32.81f, 52, 32.02f};
// Each value is a separate bit, so tags can be added up: 5 is body (1) and wings (4).
// `jianjiaType` and `tailType` have no bit here.
std::map<int, int> XGUIAvatar::typeToTag{{bodyType, 1},  {mountType, 2},  {wingsType, 4},
                                         {body2Type, 8}, {scoopType, 16}, {cloakType, 32}};
const int XGUIAvatar::s_move_hash = Animator::StringToHash("move");
int XGUIAvatar::s_run_tag = 1;

Handle<Transform> XGUIAvatar::s_GUIAvatarRoot() {
  static Handle<Transform> root;
  // Made at first use, and made again if the root has been destroyed since.
  if (!root) {
    SceneObject& made = SceneObject::Create("XGUIAvatar");
    made.MakePersistent();
    root = &made.transform();
  }
  return root;
}

Handle<XGUIAvatar> XGUIAvatar::Get() {
  const Handle<Transform> root = s_GUIAvatarRoot();
  Handle<SceneObject> object;
  if (const Handle<SceneObjectPool> pool = GopManager::TryGet(c_RootPool)) {
    object = pool->Get(c_RootKey, false);
    // The multi-model stage pools its roots under the same key: those go back.
    if (object && !object->GetComponent<XGUIAvatar>()) {
      // Only one pooled root is tried; after a foreign one a new stage is made.
      pool->Release(object, c_RootKey);
      object = nullptr;
    }
  }
  Handle<XGUIAvatar> stage;
  if (object) {
    object->SetActive(true);
    object->transform().SetParent(root, true);
    stage = object->GetComponent<XGUIAvatar>();
  } else {
    SceneObject& made = SceneObject::Create("", root);
    // Named after creation because the instance id exists only then.
    made.set_name("UIAvatar-" + std::to_string(made.instanceId()));
    stage = &made.AddComponent<XGUIAvatar>();
  }
  // Does nothing on a pooled stage, which keeps its nodes; on a new one it must run before the
  // stage is handed out.
  stage->mAwake();
  s_XGUIAvatars.push_back(stage);
  return stage;
}

void XGUIAvatar::Release(Handle<XGUIAvatar> stage) {
  // A stage released twice would lie in the pool twice, and two screens would get the one stage.
  if (!stage || std::ranges::find(s_XGUIAvatars, stage) == s_XGUIAvatars.end()) return;
  const Handle<SceneObjectPool> pool = GopManager::TryGet(c_RootPool);
  stage->Clear();
  if (!pool) return;
  pool->Release(&stage->sceneObject(), c_RootKey);
  // Being off the list is what makes a second `Release` of this stage return early.
  std::erase(s_XGUIAvatars, stage);
  ReCalcAvatarBounds();
}

// A stage without a scene takes no room and is not moved. With bounds 10 and 20 high, the first
// stage stands at 0, the second at 0 + 10 + 50 = 60 and a third at 60 + 20 + 50 = 130. Missing
// bounds count as height 0, leaving just the gap.
void XGUIAvatar::ReCalcAvatarBounds() {
  std::erase_if(s_XGUIAvatars, [](const Handle<XGUIAvatar>& stage) { return !stage; });
  float height = 0;
  for (const Handle<XGUIAvatar>& stage : s_XGUIAvatars) {
    if (!stage->m_SceneSceneObject) continue;
    stage->transform().set_position({c_StackX, height, 0});
    height += (stage->m_Bounds ? stage->m_Bounds->bounds.size().y : 0) + c_StackGap;
  }
}

int XGUIAvatar::ReCalcAvatarNum() {
  int count = 0;
  for (const Handle<XGUIAvatar>& stage : s_XGUIAvatars) {
    if (!stage || !stage->m_SceneSceneObject) continue;
    const Found<Camera> camera =
        EngineExtension::FindComponent<Camera>(stage->m_SceneSceneObject->transform(), "Camera");
    // Looks at the camera itself rather than the stage's switches, so one on an inactive object is
    // not counted.
    if (camera && camera->isActiveAndEnabled()) ++count;
  }
  return count;
}

// Builds two branches under the stage: "SceneRoot" for the stage scene, and "XAvatar" with "Pivot"
// below it for the model. Placement moves the outer model node while dragging turns the pivot, so
// neither overwrites the other.
void XGUIAvatar::mAwake() {
  if (mbAwake) return;
  mbAwake = true;
  m_Transform = &transform();
  SceneObject& sceneRoot = SceneObject::Create("SceneRoot");
  EngineExtension::SetParentOEx(sceneRoot.transform(), m_Transform);
  m_SceneRoot = &sceneRoot.transform();
  SceneObject& avatarNode = SceneObject::Create("XAvatar");
  SceneObject& pivot = SceneObject::Create("Pivot");
  EngineExtension::SetParentOEx(pivot.transform(), &avatarNode.transform());
  m_AvatarTs = &avatarNode.transform();
  m_PivotTs = &pivot.transform();
  XAvatar& avatar = pivot.AddComponent<XAvatar>();
  avatar.layer = Layers::NameToLayer("ShadowsCast");
  avatar.avatarType = XAvatar::AvatarType::UI;
  m_XAvatar = &avatar;
  avatarNode.transform().SetParent(m_Transform, true);
  m_BloomParameter = {0.4f, 0.7f, 2, 2.5f};
  avatar.onPartComplete = {this, &XGUIAvatar::OnPartComplete};
  avatar.onPartUninstall = {this, &XGUIAvatar::OnPartUninstall};
  transform().set_eulerAngles({0, 180, 0});
}

void XGUIAvatar::OnEnable() {
  if (!m_SceneSceneObject) return;
  const Handle<Transform> camera = m_SceneSceneObject->transform().Find("Camera");
  if (!camera) return;
  // (-1, -1, -1) means not recorded yet. The first value is kept until `OnDisable` resets it, so
  // that moving the camera in between does not replace the original pose.
  if (orginalCameraPos == Vector3(-1, -1, -1)) orginalCameraPos = camera->localPosition();
  if (orginalCameraAngel == Vector3(-1, -1, -1)) orginalCameraAngel = camera->localEulerAngles();
}

void XGUIAvatar::OnDisable() {
  if (!m_SceneSceneObject) return;
  orginalCameraPos = {-1, -1, -1};
  orginalCameraAngel = {-1, -1, -1};
}

void XGUIAvatar::OnDestroy() {
  mbAwake = false;
  // The script callbacks go first, so the rest of the teardown cannot call them.
  onPartLoadDone = nullptr;
  onPosChange = nullptr;
  onSceneLoadFinish = nullptr;
  StopAllRoutines();
  // The texture belongs to the engine's temporaries and must be given back explicitly.
  FreeTexture();
  std::erase(s_XGUIAvatars, Handle<XGUIAvatar>(this));
}

void XGUIAvatar::OnCameraSwitched(bool active) {
  const Handle<XProjShadow> shadow = XProjShadow::gui();
  if (!shadow) return;
  if (active) {
    shadow->centerTransform = m_AvatarTs;
  } else if (shadow->centerTransform == m_AvatarTs) {
    // The shadow is shared, so a stage clears the centre only if it is still its own: with A on,
    // then B on, then A off, it stays on B.
    shadow->centerTransform = nullptr;
  }
}

// --- Placement ---

void XGUIAvatar::set_artAvatarTs(Handle<Transform> marker) {
  m_ArtAvatarTs = marker;
  // Without a marker the model stays where it was last placed.
  if (marker) UpdateAvatarTransform();
}

void XGUIAvatar::set_uiPosistion(Vector3 position) {
  // Kept even while there is no marker, and applied when `set_artAvatarTs` brings one. The same
  // holds for rotation and scale.
  m_UIPosistion = position;
  UpdateAvatarTransform();
}

void XGUIAvatar::set_uiRotation(Vector3 angles) {
  m_UIRotation = angles;
  UpdateAvatarTransform();
}

void XGUIAvatar::set_uiScale(Vector3 scale) {
  m_UIScale = scale;
  UpdateAvatarTransform();
}

// Sets all three before a single update, so `onPosChange` is called once instead of three times.
void XGUIAvatar::SetAvatarTransform(int /*unused*/, Vector3 pos, Vector3 rot, Vector3 scale) {
  m_UIPosistion = pos;
  m_UIRotation = rot;
  m_UIScale = scale;
  UpdateAvatarTransform();
}

void XGUIAvatar::UpdateAvatarTransform() {
  if (!m_ArtAvatarTs || !m_AvatarTs) return;
  const Vector3 position =
      IsUnset(m_UIPosistion) ? m_Transform->InverseTransformPoint(m_ArtAvatarTs->position()) : m_UIPosistion;
  const Vector3 angles = IsUnset(m_UIRotation) ? m_ArtAvatarTs->localEulerAngles() : m_UIRotation;
  m_AvatarTs->set_localPosition(position);
  m_AvatarTs->set_localEulerAngles(angles);
  // With `iscombination` set, the model node's scale is left to others.
  if (!iscombination)
    m_AvatarTs->set_localScale(IsUnset(m_UIScale) ? m_ArtAvatarTs->localScale() : m_UIScale);
  if (const Handle<XProjShadow> shadow = XProjShadow::gui()) shadow->centerTransform = m_AvatarTs;
  // Restores the drag target that `set_rawImage` clears when the image changes.
  if (m_XTouchRotTarget) m_XTouchRotTarget->target = m_PivotTs;
  // Called last, so that the callback sees the finished placement; without a marker it is not
  // called.
  if (onPosChange) onPosChange();
}

}  // namespace waystone
