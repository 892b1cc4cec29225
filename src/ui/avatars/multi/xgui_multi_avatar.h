#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/matrix.h"
#include "engine/physics/physics.h"
#include "engine/render/cameras/camera.h"
#include "engine/render/textures/sprite.h"
#include "ui/avatars/stage/render_texture_stage.h"
#include "ui/avatars/stage/xgui_avatar.h"

namespace waystone {

class BoundsObject;
class Director;
class PostProcessLayer;
class PostProcessProfile;
class PostProcessVolume;
class SpriteRenderer;
class TimelineAsset;
class XAvatarPart;
class XGUIPureAvatar;
class XImage;

/// A render-texture stage that shows several models at once. Like the single-model stage it lives on a
/// root parked far outside the world (x = -5000, stacked upward), loads a stage scene template that
/// brings its camera and lights, draws that camera into a temporary texture and shows it in a raw
/// image of a screen (see RenderTextureStage). It owns no model itself: it keeps model slots under integer
/// indexes, makes a slot the first time an operation names its index, and forwards per-model operations to
/// it.
///
/// Stages are handed out by `Get` and given back by `Release`; a given-back stage keeps its raw image,
/// callbacks, `textureScaleBar` and `texDescriptor` for its next use. Script callbacks are called
/// without a guard. The scene load, the delay, the time line and the profile load are routines of the
/// component; releasing or destroying the stage stops them. Main thread only.
///
///   Handle<XGUIMultiAvatar> stage = XGUIMultiAvatar::Get();
///   stage->set_rawImage(image);
///   stage->set_sceneAssetName("stage_scene.tpl");   // onSceneLoadFinish follows
///   stage->SetPureAvatarInfo(bodyInfo, 1);           // slot 1, made on demand
class XGUIMultiAvatar final : public RenderTextureStage {
 public:
  using ClickCallback = Callback<void(std::string)>;

  static constexpr std::string_view c_RootPool = "GUIAvatarRoot";
  static constexpr std::string_view c_RootEntry = "root";
  static constexpr std::string_view c_ScenePool = "GUIAvatarScene";
  static constexpr float c_StackGap = 400;
  static constexpr Vector3 c_NoPose{-1, -1, -1};

  // --- Statics ---
  static std::vector<Handle<XGUIMultiAvatar>>& s_XGUIAvatars();
  static inline int bodyType = 0;
  static inline int mountType = 3;
  static inline int wingsType = 6;
  static inline int cloakType = 10;
  static inline int body2Type = 14;
  static inline int scoopType = 15;
  static inline Vector3 lightDirction{32.81f, 52, 32.02f};

  static Handle<XGUIMultiAvatar> Get();
  static void Release(Handle<XGUIMultiAvatar> avatar);
  static void ReCalcAvatarBounds();

  // --- Properties ---
  bool NeedShandows() const { return needShandows; }
  void set_NeedShandows(bool value) { needShandows = value; }
  bool activeBloomQuality() const { return m_ActiveBloomQuality; }
  void set_activeBloomQuality(bool value);
  const XGUIAvatar::BloomParameter& bloomParameter() const { return m_BloomParameter; }
  void set_bloomParameter(XGUIAvatar::BloomParameter value) { m_BloomParameter = value; }
  Ref<Sprite> backgroundSprite() const { return m_BackgroundSprite; }
  void set_backgroundSprite(Ref<Sprite> value);
  Handle<XImage> backgroundXImage() const { return m_BackgroundXImage; }
  void set_backgroundXImage(Handle<XImage> value);
  Vector3 lightDirAngles() const { return m_LightDirAngles; }
  void set_lightDirAngles(Vector3 value);
  Handle<SceneObject> SceneCameraObj() const { return m_SceneCameraObj; }
  Handle<Camera> SceneCamera() const { return m_SceneCamera; }
  const std::string& sceneAssetName() const override { return m_SceneAssetName; }
  void set_sceneAssetName(const std::optional<std::string>& value);
  const std::optional<std::string>& avatarTimeLineName() const { return m_AvatarTimeLineName; }
  void set_avatarTimeLineName(const std::optional<std::string>& value);
  const std::string& PostProcessProfileName() const { return m_PostProcessProfileName; }
  void set_PostProcessProfileName(const std::string& value);
  Handle<PostProcessLayer> postProcessLayer() const { return m_PostProcessLayer; }
  Handle<PostProcessVolume> postProcessVolume() const { return m_PostProcessVolume; }
  Handle<XGUIPureAvatar> tempPureAvatar() const { return m_tempPureAvatar; }

  // --- Public fields ---
  Vector3 orginalCameraPos = c_NoPose;
  Vector3 orginalCameraAngel = c_NoPose;
  bool needShandows = true;
  std::string standStr = "stand";
  Callback<void()> onStartTimeLineCallBack;
  Callback<void()> onEndTimeLineCallBack;
  Callback<void()> onSceneLoadFinish;
  Callback<void(int, int)> onAvatarPartLoadDone;
  std::string uiCfgName;
  Vector3 avatarLightDir{1, 1, 1};
  bool useWater = true;
  bool useMirror = false;
  bool useHdr = true;
  bool isSceneLoadComplete = false;
  std::string effectObjNameStr = "EffectObj";
  int effectDepth = 3;
  Handle<SceneObject> m_SceneCameraObj;
  Handle<Camera> m_SceneCamera;
  Vector3 m_TransCamera;

  // --- Stage operations ---
  void SetSceneState(bool active);
  void SetScenePostion(float x, float y, float z);
  void SetSceneLightLayer(const std::string& layerName);
  void UpdateAvatarCustomLight();
  void SetAllAvatarLightDirAngles();
  void SetClickAvatar(ClickCallback callback, Handle<Graphic> raycastGraphic);
  void PureAvatarLoadDone(int index, int partType);
  void UpdateUIBloomQuality() {}
  void UpdateTimeLine() {}

  // --- Effects and time line ---
  void StopTimeLine();
  void UpdateWater();
  void UpdateCameraCurveMotion(int curveId, bool isBack, float time);
  void LoadSceneEffect();
  void SetSceneEffectState(bool active, const std::string& effName);

  // --- Slots ---
  Handle<XGUIPureAvatar> GetPureAvatar(int index);
  void SetPureAvatarInfo(const XGUIAvatar::AvatarPartInfo& partInfo, int index);
  void SetAvatarCombination(int index, bool iscombination);
  bool GetAvatarCombination(int index);
  void SetAvatarMaterial_Pure(int indexMaterial, int oldIndexMaterial, int index);
  void SetUpStarMaterial_Pure(int index);
  void ReleaseStarMaterial_Pure(int index);
  void SetPiovtShow(int index, bool show);
  void GetPiovt(int index, Callback<void(Handle<SceneObject>)> cb);
  void SetAvatarTransform(int index, Vector3 pos, Vector3 rot, Vector3 scale);
  Handle<Transform> GetAvatarAttatch(const std::string& boneName, int index, int partType);
  void SetObjAttatch(Handle<SceneObject> obj, const std::string& boneName, int index, int partType);
  void SetAvatarUiBoneName(int index, const std::string& boneName);
  void SetSpringManager(int index, bool isSmEnabled);
  void SetAvatarDragTarget(Handle<Transform> ts, int index);
  void SetAvatarPartEffectVisible(int index, int partType, bool visible);
  void SetAllAvatarPartEffectVisible(int partType, bool visible);
  void SetAvatarMulityColors(int index, uint32_t colorNum1, uint32_t colorNum2, uint32_t colorNum3);
  void SetAvatarHairColors(int index, uint32_t colorNum);
  void SetAvatarSaturation(int index, int saturation);
  void SetAvatarPlayQueue(int index, const std::string& str, int tag, bool needCross);
  void SetAvatarAnimTrigger(int index, int id, int tag);
  void SetAvatarAnimFloat(int index, int id, float value, int tag);
  void SetAvatarAnimInteger(int index, int id, int value, int tag);
  void SetAvatarAnimTriggerInteger(int index, int trigger, int integer, int integerValue, int tag);
  void SetAvatarAnimTriggerFloat(int index, int trigger, int integer, float floatValue, int tag);
  void SetAvatarPartScale(int index, int partType, float scale);
  float GetAnimClipLength(int index, const std::string& animStr, int tag);
  void ClearAvatar(int index);
  void ClearAllAvatar();
  void ReleaseAllAvatar();

  const std::map<int, Handle<XGUIPureAvatar>>& avatarDic() const { return m_avatarDic; }

 private:
  template <class>
  friend struct Bindings;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Stage life.
  static Handle<Transform> s_GUIAvatarRoot();
  static const Matrix4x4& s_ArtLightEnv();
  void mAwake();
  void Clear();
  void ClearScene(bool all) override;
  void ForgetCameraPose();
  void RememberCameraPose();

  // Scene.
  void InitAvatarScene(Handle<SceneObject> instance) override;
  void OnSceneLoadComplete();
  void TakeBounds(SceneObject& scene);
  void TakeCamera();
  void TakeShadowLight(SceneObject& scene);
  void UpdateBackgroundSprite();
  void CopyBackgroundSprite();
  void OnClick(PointerEventData& event);
  /// The first camera of each loaded effect template, shown or not, takes its loader's depth.
  void GiveEffectCamerasDepth();

  // Slots.
  /// The slot of the index or null, left in `tempPureAvatar`.
  XGUIPureAvatar* Present(int index);
  XGUIPureAvatar& OnDemand(int index);

  // Time line and profile.
  Routine LoadTimeLineRoutine(std::string name);
  float InitTimeLine(Ref<TimelineAsset> asset, const std::shared_ptr<XAvatarPart>& heroBody);
  Routine LoadProcessProfileNameRoutine(std::string name);
  void ReplaceTimeLine(Ref<TimelineAsset> asset);
  void ReplaceProfile(Ref<PostProcessProfile> profile);
  Director& StageDirector();

  std::optional<std::string> m_AvatarTimeLineName;
  Routine m_timeLineRoutine;
  Handle<Transform> m_Transform;
  Handle<BoundsObject> m_Bounds;
  Handle<PostProcessLayer> m_PostProcessLayer;
  Handle<PostProcessVolume> m_PostProcessVolume;
  Routine m_PostProcessRoutine;
  std::string m_PostProcessProfileName = "ui_rwjm_beijing.asset";
  bool m_ActiveBloomQuality = true;
  XGUIAvatar::BloomParameter m_BloomParameter;
  Ref<Sprite> m_BackgroundSprite;
  Handle<XImage> m_BackgroundXImage;
  Vector3 m_LightDirAngles;
  Handle<SpriteRenderer> m_BackgroundSpriteRenderer;
  bool mbAwake = false;
  Handle<XGUIPureAvatar> m_tempPureAvatar;
  std::map<int, Handle<XGUIPureAvatar>> m_avatarDic;
  std::string m_SceneAssetName;
  std::optional<std::string> m_CurSceneAssetName;
  std::map<std::string, Handle<SceneObject>> m_effectObj;
  ClickCallback m_OnClickAvatar;
  std::optional<RaycastHit> tempRaycastHit;
  /// The assets this stage holds a cache reference to, given back on replacement and release.
  Ref<TimelineAsset> m_TimeLineAsset;
  Ref<PostProcessProfile> m_ProfileAsset;
};

}  // namespace waystone
