#pragma once

#include <string>
#include <vector>

#include "avatar/parts/xavatar.h"
#include "engine/physics/physics.h"
#include "engine/script/lua_value.h"
#include "engine/tween/tween.h"
#include "ui/avatars/stage/xgui_avatar.h"
#include "ui/controls/touch/drawn_avatar.h"
#include "ui/framework/views/xview.h"

namespace waystone {

class Canvas;
class Renderer;
class TemplateLoader;
class XGUIAvatarAnimationQueue;
class XGUIAvatarMaterial;
class XTouchRotTarget;

/// A 3D character drawn inside a canvas, under a node of a screen, rather than on a stage. Its
/// renderers are on the layer "UI" and sorted among the canvases by the order of the nearest canvas
/// plus `sortingOrder`; their shared materials move past the transparent queue (3001, or 3002 from
/// 3000) so that they draw after the canvas graphics of the same order. Get builds the model node
/// and the pivot once; ClearAvatar lets the next Get build them again.
///
///     local node = Host.XGUI.XGUINodeAvatar.Get(screen.hero)
///     node:SetAvatarInfo(info, "")
///     node:Anim_PlayQueue("hero|attack|stand1", 0, true)
///
/// With `isDraw` and SetDragUITarget, a drag moves `DrawUI` and drops it on `TriggerAreas`.
/// Script callbacks are called unguarded. Main thread only.
class XGUINodeAvatar final : public XView, public DrawnAvatar {
 public:
  static const Matrix4x4 s_ArtLightEnv;

  /// Its component, woken; none when the object has none.
  static Handle<XGUINodeAvatar> Get(Handle<SceneObject> sceneObject);

  // Placement of the model node and the pivot.
  void SetAvatarTransform(int unused, Vector3 pos, Vector3 rot, Vector3 scale);
  void SetAvatarPosition(Vector3 pos);
  void SetAvatarRotation(Vector3 angles);
  void SetAvatarScale(Vector3 scale);
  void SetPivotRotation(Vector3 angles);
  void SetPivotPRS(Vector3 pos, Vector3 rot, Vector3 scale);

  // Parts and looks.
  void SetAvatarInfo(const XGUIAvatar::AvatarPartInfo& info, const std::string& fileName);
  void SetOtherAvatarInfo(const XGUIAvatar::AvatarPartInfo&) {}
  void ClearAvatar();
  void SetPartScale(int partType, float scale);
  void SetPartPositionOffset(int partType, float x, float y, float z);
  void SetMulityColors(uint32_t c1, uint32_t c2, uint32_t c3);
  void SetHairColor(uint32_t c);
  void UpdatePartsOrder();
  const std::string& effectTemplate() const { return m_EffectTemplate; }
  void set_effectTemplate(const std::string& name);
  const std::string& uiBoneName() const { return m_UIBoneName; }
  void set_uiBoneName(const std::string& name);
  void SetAvatarMaterial(int index, int oldIndex);
  void SetAvatarMaterialByIndexs(const std::vector<int>& indexs);
  bool isShadows() const { return m_IsShadows; }
  void set_isShadows(bool shadows) { m_IsShadows = shadows; }
  Handle<XAvatar> xAvatar() const { return m_XAvatar; }
  void set_xAvatar(Handle<XAvatar> avatar) { m_XAvatar = avatar; }
  Handle<XTouchRotTarget> xTouchRotTarget() const { return m_XTouchRotTarget; }
  Handle<Canvas> canvas();

  // Animation.
  void SetAnimations(std::vector<std::string> names) { m_ActionNames = std::move(names); }
  /// 1-based; empty outside the names.
  std::string GetAnimations(int index) const;
  void Anim_PlayQueue(const std::string& text, int tag, bool needCross);
  void PlayActionAnim(int trigger, int integer, int value);
  void Anim_SetInteger(int id, int value);
  void Anim_SetFloat(int id, float value);
  void Anim_SetTrigger(int id);

  // Interaction.
  void SetClickAvatar(Callback<void(std::string)> callback, Handle<Transform> target);
  void SetDragTarget(Handle<Transform> target);
  void SetDragUITarget(Handle<Transform> target);
  void Move_AddFind3DLua(LuaValue path, Callback<void()> done);

  /// Also for the scripts: the view's end, then the callbacks go.
  void OnDestroy() override;

  // Steps of its own and of the character's callbacks.
  void mAwake();
  void UpdateOrder(Handle<Transform> node);
  void ClearOrder(const std::vector<Handle<Renderer>>& renderers);
  void UpdateUIBoneTransform();
  void UpdateEffect();

  // What a drag of the drawing needs.
  Handle<RectTransform> dragArea() const override { return DrawUI; }
  const std::vector<Handle<RectTransform>>& dropAreas() const override { return TriggerAreas; }
  Event<int>& dropEvent() override { return onDrawPostRenderer; }

  bool iscombination = false;
  bool isVerticalScreenAdaptation = false;
  bool isSetParentAdaptation = false;
  Handle<TemplateLoader> m_TemplateLoader;
  Handle<Transform> m_Pivot;
  Handle<Transform> m_Transform;
  Handle<Transform> m_XAvatarTs;
  Handle<XAvatar> m_XAvatar;
  Handle<XTouchRotTarget> m_XTouchRotTarget;
  std::string m_UIBoneName;
  std::string m_EffectTemplate;
  std::vector<std::string> m_ActionNames;
  bool m_IsShadows = false;
  int m_LayerMask = 0;
  int sortingOrder = 0;
  Handle<Canvas> m_Canvas;
  std::string uiCfgName;
  Callback<void()> onBodyLoadDone;
  Vector3 avatarLightDir{0, 0, 0};
  Handle<XGUIAvatarAnimationQueue> m_AnimationQueue;
  Callback<void(int)> onPartLoadDone;
  Callback<void()> onPosChange;
  Handle<XGUIAvatarMaterial> m_AvatarMaterial;
  bool isDraw = false;
  Handle<RectTransform> DrawUI;
  std::vector<Handle<RectTransform>> TriggerAreas;
  Event<int> onDrawPostRenderer;
  Callback<void(std::string)> m_OnClickAvatar;
  RaycastHit tempRaycastHit;
  bool mbAwake = false;
  Color color1{0, 0, 0, 0};
  Color color2{0, 0, 0, 0};
  Color color3{0, 0, 0, 0};

 private:
  /// The clip that a body with a full controller stands in.
  static constexpr int c_StandClipCount = 52;

  void OnPartComplete(XAvatar::Part part);
  void OnPartUninstall(XAvatar::Part) {}
  void OnPartParticle(XAvatar::Part part, bool loaded);
  void OnClickModel(PointerEventData& event);
  void ApplyPortraitCorrection();
  void TakeDragComponent(Handle<Transform> target);
  void PathEnded();

  /// The portrait correction is applied once in the node's life, not at each build.
  bool m_IsAdapted = false;
  TweenPtr m_PathMove;
  Callback<void()> m_PathDone;
  /// What the character called on a loaded part before the node avatar joined it.
  Callback<void(XAvatar::Part)> m_EarlierPartComplete;
};

}  // namespace waystone
