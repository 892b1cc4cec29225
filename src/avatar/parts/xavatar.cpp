#include "avatar/parts/xavatar.h"

#include "avatar/parts/xavatar_body_part.h"
#include "core/logging/call_logged.h"
#include "scene/shadows/xproj_shadow.h"

namespace waystone {

// --- Parts ---

XAvatar::Part XAvatar::AddPart(int type) {
  if (Part found = GetPart(type)) return found;
  if (!m_AvatarParts) m_AvatarParts = std::make_shared<PartMap>();
  Part part = type == bodyType ? std::make_shared<XAvatarBodyPart>(this, type)
                               : std::make_shared<XAvatarPart>(this, type);
  m_AvatarParts->Add(type, part);
  return part;
}

XAvatar::Part XAvatar::GetPart(int type) const {
  if (!m_AvatarParts) return nullptr;
  const Part* found = m_AvatarParts->Find(type);
  return found ? *found : nullptr;
}

XAvatar::Part XAvatar::BodyPart() const { return GetPart(bodyType); }

int XAvatar::renderLayer() const { return layer == -1 ? sceneObject().layer() : layer; }

Handle<XProjShadow> XAvatar::GetProjShadow() const {
  return avatarType == AvatarType::Scene ? XProjShadow::scene() : XProjShadow::gui();
}

// --- The load queue ---

void XAvatar::SetPartDirty(int type) {
  Part part = GetPart(type);
  // The routine loads the part of every queued type, so a type without one is never queued.
  if (!part) return;
  if (!m_WaitLoadParts) m_WaitLoadParts = std::make_shared<PartMap>();
  if (!m_WaitLoadParts->ContainsKey(type)) m_WaitLoadParts->Add(type, std::move(part));
  ActivedLoadRoutine();
}

void XAvatar::ActivedLoadRoutine() {
  if (!isActiveAndEnabled() || !m_WaitLoadParts || m_WaitLoadParts->Count() == 0) return;
  // One loader for each avatar: a handle that is still running is never replaced, and a loader
  // whose handle was forgotten is taken back rather than joined by a second one.
  if (m_LoadRoutine.isRunning()) return;
  if (!m_Loader.isRunning()) m_Loader = StartRoutine("LoadRoutine", LoadRoutine(m_LoaderGeneration));
  m_LoadRoutine = m_Loader;
}

Routine XAvatar::LoadRoutine(int generation) {
  co_await NextFrame();
  while (m_WaitLoadParts && m_WaitLoadParts->Count() > 0) {
    const int type = m_WaitLoadParts->GetKey(0);
    const Part part = m_WaitLoadParts->GetValue(0);
    co_await part->LoadAsset();
    // A loader that was stopped from inside its own step, by a callback that cleared the avatar,
    // leaves the queue to the one that took its place.
    if (generation != m_LoaderGeneration) co_return;
    if (part->IsLoadComplete()) {
      // By key: the queue may have changed while the part loaded.
      m_WaitLoadParts->Remove(type);
    } else {
      // A part that cannot complete yet is tried again, but not within the same frame.
      co_await NextFrame();
      if (generation != m_LoaderGeneration) co_return;
    }
  }
  m_LoadRoutine = m_Loader = {};
}

void XAvatar::StopLoading() {
  ++m_LoaderGeneration;
  const Routine running = m_Loader;
  m_LoadRoutine = m_Loader = {};
  running.Stop();
  if (m_WaitLoadParts) m_WaitLoadParts->Clear();
}

void XAvatar::Clear() {
  StopLoading();
  StopAllRoutines();
  if (m_AvatarParts) {
    for (int i = 0; i < m_AvatarParts->Count(); ++i) m_AvatarParts->GetValue(i)->Clear();
  }
  if (const Handle<XProjShadow> shadow = GetProjShadow()) shadow->RemoveCast(m_InstanceId);
}

// The running loader is forgotten, not stopped: it goes on with the queue filled again, and the
// first SetDirty takes its handle back.
void XAvatar::FakeClear() {
  m_LoadRoutine = {};
  if (m_WaitLoadParts) m_WaitLoadParts->Clear();
  if (!m_AvatarParts) return;
  for (int i = 0; i < m_AvatarParts->Count(); ++i) {
    const Part part = m_AvatarParts->GetValue(i);
    part->ClearModel();
    part->SetDirty();
  }
}

// --- Visibility ---

void XAvatar::SetPartVisible(int partType, bool visible) {
  if (!m_AvatarParts) return;
  for (int i = 0; i < m_AvatarParts->Count(); ++i) {
    const Part part = m_AvatarParts->GetValue(i);
    if (partType == -1 || part->partType() == partType) part->SetVisible(visible);
  }
}

void XAvatar::SetPartEffectVisible(int partType, bool visible) {
  if (!m_AvatarParts) return;
  for (int i = 0; i < m_AvatarParts->Count(); ++i) {
    const Part part = m_AvatarParts->GetValue(i);
    if (partType == -1 || part->partType() == partType) part->set_boneEffectActive(visible);
  }
}

// --- What parts report ---

void XAvatar::OnPartComplete(const Part& part) {
  Quality_OnMaterialQualityChange(part);
  Quality_OnShadowQualityChange(part, false);
  if (onPartComplete) CallLogged("XAvatar.onPartComplete {0}", [&] { onPartComplete(part); });
}

void XAvatar::OnPartUninstall(const Part& part) {
  Quality_OnShadowQualityChange(part, true);
  if (onPartUninstall) CallLogged("XAvatar.onPartUninstall {0}", [&] { onPartUninstall(part); });
}

void XAvatar::OnPartParticle(const Part& part, bool value) {
  if (onPartParticle) CallLogged("XAvatar.onPartParticle {0}", [&] { onPartParticle(part, value); });
}

// --- Engine moments ---

void XAvatar::OnWake() {
  m_InstanceId = Object::instanceId();
  m_CacheTransform = &transform();
}

void XAvatar::OnEnable() { ActivedLoadRoutine(); }

// The handle is forgotten and the loader goes on: it finishes what is queued. Enabling again takes it
// back while it runs.
void XAvatar::OnDisable() { m_LoadRoutine = {}; }

void XAvatar::OnDestroy() {
  Clear();
  onPartComplete = {};
}

}  // namespace waystone
