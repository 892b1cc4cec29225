#pragma once

#include <map>
#include <string>

#include "ui/avatars/backdrops/backdrop_stage.h"
#include "ui/avatars/stage/xgui_avatar.h"

namespace waystone {

class MMOCamera;
class MMOCameraRotate;
class Material;
class MeshRenderer;
class XGUIPureAvatar;
class XListView;
class XTouchDrag;

/// The talent screen's 3D backdrop: a scene template with a character model, a "mainTalent" node and
/// a talent list on the scene's own canvas, filmed by a follow-camera rig into the raw image this
/// component sits on. `open` flies the rig in from its start pose over `animTime` seconds and then
/// follows the model with its auto-orbit on; drags turn the rig, a tap reports the scene object hit.
/// The talent nodes keep facing the camera.
///
/// The scene loads once and stays (inactive while closed) until the component ends, which destroys
/// the root with the scene and the model slots. One load at a time; `close` and destruction detach
/// from a pending one. Main thread only.
class XQuorlinBackGround final : public Component {
 public:
  Vector3 startLocalPosition{11.47f, 0, 0};
  Vector3 endLocalPosition;
  Vector3 startRoate;
  Vector3 endRotate{0, -33, 0};
  Vector3 MMOCameraLocalScale = Vector3::one;
  Vector3 cameraPos;
  Vector3 m_modelPos;
  Vector3 m_modelScale;
  Vector3 m_modelRotation;
  float animTime = 5;
  float offsetY = 0;
  Callback<void(Handle<Transform>)> onClick;
  Callback<void(Handle<SceneObject>)> loadFinish;
  Handle<MeshRenderer> m_maskRenderer;
  Ref<Material> maskAsset;
  Vector3 maskLocalPos;
  Vector3 maskLocalRotate;
  Vector3 maskLocalScale = Vector3::one;
  bool isLookAtCamera = false;

  void open();
  void close();
  void SetSceneName(const std::string& name) { sceneName = name; }
  void SetListViewName(const std::string& name);
  void SetPureAvatarInfo(const XGUIAvatar::AvatarPartInfo& partInfo, const std::string& uiBoneName, int index,
                         const std::string& AnimStr);
  Handle<XGUIPureAvatar> GetPureAvatar(int index);
  void PureAvatarLoadDone(int index, int partType);

  const Callback<void(int, int)>& onAvatarPartLoadDone() const { return m_onAvatarPartLoadDone; }
  void set_onAvatarPartLoadDone(Callback<void(int, int)> callback) {
    m_onAvatarPartLoadDone = std::move(callback);
  }

 private:
  template <class>
  friend struct Bindings;

  void OnWake() override;
  void OnUpdate() override;
  void OnDestroy() override;

  void SetUpScene(Handle<SceneObject> instance);
  void SetUpRig();
  void SetUpMask();
  void FlyIn();
  void Arrive();
  void OnDrag(PointerEventData& event);
  void OnTap(PointerEventData& event);
  Handle<Camera> RigCamera() const;
  void HoldModelPose() const;
  void FaceCamera();

  Handle<SceneObject> rootObj;
  Handle<SceneObject> sceneObj;
  Handle<Transform> birthTrans;
  Handle<RawImage> rawImage;
  Handle<MMOCamera> mmo_camera;
  Handle<MMOCameraRotate> mcameraRotate;
  Handle<XTouchDrag> touchDrag;
  std::string sceneName = "ui_septquorlinbeijing.tpl";
  std::string listViewName = "ListView_talent";
  Handle<XGUIPureAvatar> tempPureAvatar;
  std::map<int, Handle<XGUIPureAvatar>> m_avatarDic;
  Handle<XListView> m_listViewTalent;
  Handle<Transform> m_mainTalent;
  Vector3 m_mainTalentRotation;
  Callback<void(int, int)> m_onAvatarPartLoadDone;
  Vector3 cacheOffsetPos;
  BackdropStage m_Stage;
};

}  // namespace waystone
