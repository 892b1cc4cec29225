// The multi stage's model slots: each per-model operation finds the slot of its index, or makes it, and
// hands the call on.
#include "avatar/parts/xavatar.h"
#include "avatar/parts/xavatar_part.h"
#include "engine/base/log.h"
#include "ui/avatars/multi/xgui_multi_avatar.h"
#include "ui/avatars/pure/xgui_pure_avatar.h"
#include "ui/controls/touch/xtouch_rot_target.h"

namespace waystone {

// --- Slots ---

XGUIPureAvatar* XGUIMultiAvatar::Present(int index) {
  // Looks a slot up without making one. Each call also rewrites m_tempPureAvatar, with null for a
  // missing index, so even a plain query changes which slot a time line takes as its hero.
  const auto found = m_avatarDic.find(index);
  m_tempPureAvatar = found == m_avatarDic.end() ? nullptr : found->second;
  return m_tempPureAvatar.Get();
}

// Returns the slot of the index and makes it when there is none, or when the stored handle is
// empty.
XGUIPureAvatar& XGUIMultiAvatar::OnDemand(int index) {
  if (XGUIPureAvatar* slot = Present(index)) return *slot;
  const Handle<XGUIPureAvatar> slot = XGUIPureAvatar::Get(m_Transform, index);
  // The link to the stage and the load callback are set before the slot is returned, so a part
  // load started by the caller already finds both.
  slot->set_xGUIMultiAvatar(this);
  slot->onPartLoadDone = {this, &XGUIMultiAvatar::PureAvatarLoadDone};
  m_avatarDic[index] = slot;
  m_tempPureAvatar = slot;
  return *slot;
}

Handle<XGUIPureAvatar> XGUIMultiAvatar::GetPureAvatar(int index) { return &OnDemand(index); }

void XGUIMultiAvatar::SetPureAvatarInfo(const XGUIAvatar::AvatarPartInfo& partInfo, int index) {
  OnDemand(index).SetAvatarInfo(partInfo);
}

void XGUIMultiAvatar::SetAvatarCombination(int index, bool iscombination) {
  OnDemand(index).iscombination = iscombination;
}

// A missing slot reads as false and is not made by asking.
bool XGUIMultiAvatar::GetAvatarCombination(int index) {
  const XGUIPureAvatar* slot = Present(index);
  return slot && slot->iscombination;
}

void XGUIMultiAvatar::SetAvatarMaterial_Pure(int indexMaterial, int oldIndexMaterial, int index) {
  OnDemand(index).SetAvatarMaterialPure(indexMaterial, oldIndexMaterial);
}

void XGUIMultiAvatar::SetUpStarMaterial_Pure(int index) { OnDemand(index).SetUpStarMaterial(); }

void XGUIMultiAvatar::ReleaseStarMaterial_Pure(int index) { OnDemand(index).ReleaseStarMaterial(); }

void XGUIMultiAvatar::SetPiovtShow(int index, bool show) {
  XGUIPureAvatar& slot = OnDemand(index);
  if (!slot.xAvatar() || !slot.pivotTs()) return;
  // The pivot is hidden by a zero scale, which leaves its object active. The scale is written only
  // when it differs.
  const Vector3 scale = show ? Vector3::one : Vector3::zero;
  if (slot.pivotTs()->localScale() != scale) slot.pivotTs()->set_localScale(scale);
}

void XGUIMultiAvatar::GetPiovt(int index, Callback<void(Handle<SceneObject>)> cb) {
  XGUIPureAvatar& slot = OnDemand(index);
  if (!cb) return;
  // The callback runs before this method returns and gets null when the slot has no avatar or
  // pivot, so a caller always has its answer.
  cb(slot.xAvatar() && slot.pivotTs() ? Handle<SceneObject>(&slot.pivotTs()->sceneObject()) : nullptr);
}

void XGUIMultiAvatar::SetAvatarTransform(int index, Vector3 pos, Vector3 rot, Vector3 scale) {
  OnDemand(index).SetTransform(pos, rot, scale);
}

// Goes from slot to avatar, part and bone. Each step that fails logs its own message and gives
// null, so the log shows how far the search came.
Handle<Transform> XGUIMultiAvatar::GetAvatarAttatch(const std::string& boneName, int index, int partType) {
  const Handle<XAvatar> avatar = OnDemand(index).xAvatar();
  if (!avatar) {
    Log::Info("xAvatar is null");
    return nullptr;
  }
  const std::shared_ptr<XAvatarPart> part = avatar->GetPart(partType);
  if (!part) {
    Log::Info("parentPart is null");
    return nullptr;
  }
  const Handle<Transform> bone = part->GetBoneOther(boneName);
  if (!bone) Log::Info("bone is null  " + boneName);
  return bone;
}

void XGUIMultiAvatar::SetObjAttatch(Handle<SceneObject> obj, const std::string& boneName, int index,
                                    int partType) {
  if (!obj) {
    Log::Info("obj is null");
    return;
  }
  // Without a bone the object keeps its present parent; GetAvatarAttatch has logged the reason.
  if (const Handle<Transform> bone = GetAvatarAttatch(boneName, index, partType))
    obj->transform().SetParent(bone, true);
}

void XGUIMultiAvatar::SetAvatarUiBoneName(int index, const std::string& boneName) {
  OnDemand(index).uiBoneName = boneName;
}

void XGUIMultiAvatar::SetSpringManager(int index, bool isSmEnabled) {
  OnDemand(index).SetSpringManager(isSmEnabled);
}

void XGUIMultiAvatar::SetAvatarDragTarget(Handle<Transform> ts, int index) {
  XGUIPureAvatar& slot = OnDemand(index);
  // A null target changes nothing on the slot, though the slot itself has been made by now.
  if (!ts) return;
  // The stage remembers only the last target given, whichever index it was for, while each slot is
  // handed its own. Using the same transform again reuses its component.
  m_XTouchRotTarget = &ts->sceneObject().GetOrAddComponent<XTouchRotTarget>();
  slot.set_xTouchRotTarget(m_XTouchRotTarget);
}

void XGUIMultiAvatar::SetAvatarPartEffectVisible(int index, int partType, bool visible) {
  if (XGUIPureAvatar* slot = Present(index); slot && slot->xAvatar())
    slot->xAvatar()->SetPartEffectVisible(partType, visible);
}

void XGUIMultiAvatar::SetAllAvatarPartEffectVisible(int partType, bool visible) {
  // Walks the map directly instead of through Present, so the slot last looked up stays the time
  // line's hero.
  for (const auto& [index, slot] : m_avatarDic)
    if (slot && slot->xAvatar()) slot->xAvatar()->SetPartEffectVisible(partType, visible);
}

// From here on, the calls for a single index act only on a slot that exists: a missing index is
// ignored and no slot is made for it.
void XGUIMultiAvatar::SetAvatarMulityColors(int index, uint32_t colorNum1, uint32_t colorNum2,
                                            uint32_t colorNum3) {
  if (XGUIPureAvatar* slot = Present(index)) slot->SetMulityColors(colorNum1, colorNum2, colorNum3);
}

void XGUIMultiAvatar::SetAvatarHairColors(int index, uint32_t colorNum) {
  if (XGUIPureAvatar* slot = Present(index)) slot->SetHairColor(colorNum);
}

void XGUIMultiAvatar::SetAvatarSaturation(int index, int saturation) {
  if (XGUIPureAvatar* slot = Present(index)) slot->SetSaturation(saturation);
}

void XGUIMultiAvatar::SetAvatarPlayQueue(int index, const std::string& str, int tag, bool needCross) {
  if (XGUIPureAvatar* slot = Present(index)) slot->Anim_PlayQueue(str, tag, needCross);
}

void XGUIMultiAvatar::SetAvatarAnimTrigger(int index, int id, int tag) {
  if (XGUIPureAvatar* slot = Present(index)) slot->Anim_SetTrigger(id, tag);
}

void XGUIMultiAvatar::SetAvatarAnimFloat(int index, int id, float value, int tag) {
  if (XGUIPureAvatar* slot = Present(index)) slot->Anim_SetFloat(id, value, tag);
}

void XGUIMultiAvatar::SetAvatarAnimInteger(int index, int id, int value, int /*tag*/) {
  // Every tagged animator of the slot, whatever the tag says.
  if (XGUIPureAvatar* slot = Present(index)) slot->Anim_SetInteger(id, value, -1);
}

void XGUIMultiAvatar::SetAvatarAnimTriggerInteger(int index, int trigger, int integer, int integerValue,
                                                  int tag) {
  if (XGUIPureAvatar* slot = Present(index))
    slot->Anim_SetTriggerInteger(trigger, integer, integerValue, tag);
}

void XGUIMultiAvatar::SetAvatarAnimTriggerFloat(int index, int trigger, int integer, float floatValue,
                                                int tag) {
  if (XGUIPureAvatar* slot = Present(index)) slot->Anim_SetTriggerFloat(trigger, integer, floatValue, tag);
}

void XGUIMultiAvatar::SetAvatarPartScale(int index, int partType, float scale) {
  if (XGUIPureAvatar* slot = Present(index)) slot->SetPartScale(partType, scale);
}

float XGUIMultiAvatar::GetAnimClipLength(int index, const std::string& animStr, int tag) {
  XGUIPureAvatar* slot = Present(index);
  // A missing slot gives 0, which a caller cannot tell from a clip without length.
  return slot ? slot->Get_AnimClipLength(animStr, tag) : 0;
}

// Empties the slot but keeps it in the map, so the index goes on using the same slot with its
// stage link and callback. ReleaseAllAvatar is what removes slots.
void XGUIMultiAvatar::ClearAvatar(int index) {
  if (XGUIPureAvatar* slot = Present(index)) slot->ClearAvatar();
}

void XGUIMultiAvatar::ClearAllAvatar() {
  for (const auto& [index, slot] : m_avatarDic)
    if (slot) slot->ClearAvatar();
}

void XGUIMultiAvatar::ReleaseAllAvatar() {
  // The slots are moved out before the first release, so a call back into the stage during Release
  // finds an empty map and cannot disturb this loop. The clear that follows is needed because a
  // moved-from map has no guaranteed content.
  const std::map<int, Handle<XGUIPureAvatar>> slots = std::move(m_avatarDic);
  m_avatarDic.clear();
  for (const auto& [index, slot] : slots) XGUIPureAvatar::Release(slot);
  // The hero of a time line must not outlive its slot.
  m_tempPureAvatar = nullptr;
}

}  // namespace waystone
