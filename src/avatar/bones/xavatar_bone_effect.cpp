#include "avatar/bones/xavatar_bone_effect.h"

#include "core/collections/object_pool.h"
#include "core/extensions/engine_extension.h"
#include "core/logging/xlogger.h"
#include "engine/base/text.h"
#include "engine/objects/layers.h"

namespace waystone {
namespace {

/// The particle quality layers, by name. Their numbers ascend in this order.
struct QualityLayers {
  int high = Layers::NameToLayer("Particle_High");
  int mid = Layers::NameToLayer("Particle_Mid");
  int low = Layers::NameToLayer("Particle_Low");
  int sHide = Layers::NameToLayer("Particle_SHide");
};

const QualityLayers& Particles() {
  static const QualityLayers layers;
  return layers;
}

/// What a quality shows of a piece on `layer`; empty where it leaves the piece as it is.
std::optional<bool> IsShown(AvatarEffectQuality quality, int layer, bool isUI) {
  const QualityLayers& layers = Particles();
  if (layer == layers.sHide) return isUI;
  switch (quality) {
    case AvatarEffectQuality::None:
      return false;
    case AvatarEffectQuality::Low:
      return layer >= layers.low;
    case AvatarEffectQuality::Mid:
      return layer >= layers.mid;
    case AvatarEffectQuality::High:
      return layer >= layers.high;
  }
  return std::nullopt;
}

std::string PieceKey(const std::string& name) { return Replace(name, "_boneeff", ""); }

}  // namespace

void XAvatarBoneEffect::AttachBone(const BoneMap& bones, int layer) {
  if (!m_BoneEffects) InitBones();
  if (m_CacheTransform) EngineExtension::SetLayer(*m_CacheTransform, layer, true);
  for (const auto& [name, piece] : *m_BoneEffects) {
    if (!piece) continue;
    const Handle<Transform>* bone = bones.Find(name);
    if (!bone || !*bone) {
      piece->sceneObject().SetActive(false);
    } else if ((*bone)->IsChildOf(*piece)) {
      // A bone map built over the placed effect can name a piece for itself or for one of its own.
      XLogger::ERROR_Format("XAvatarBoneEffect.AttachBone: \"{0}\" cannot ride on itself", piece->name());
      piece->sceneObject().SetActive(false);
    } else {
      if (!piece->sceneObject().activeSelf()) piece->sceneObject().SetActive(true);
      EngineExtension::SetParentEx(*piece, *bone);
    }
  }
}

void XAvatarBoneEffect::UnAttachBone() {
  m_isUI = false;
  if (!m_BoneEffects) return;
  for (const auto& [name, piece] : *m_BoneEffects) {
    if (piece) EngineExtension::SetParentEx(*piece, m_CacheTransform);
  }
}

void XAvatarBoneEffect::set_quality(AvatarEffectQuality value) {
  if (value == m_Quality) return;
  m_Quality = value;
  OnQualityChange();
}

void XAvatarBoneEffect::OnQualityChange() {
  if (!m_QualityCtrls) return;
  for (const EffectInfo& info : *m_QualityCtrls) {
    if (!info.go) continue;
    if (const std::optional<bool> shown = IsShown(m_Quality, info.layer, m_isUI)) info.go->SetActive(*shown);
  }
}

void XAvatarBoneEffect::InitBones() {
  m_BoneEffects = DictionaryPool<std::string, Handle<Transform>>::Get();
  m_QualityCtrls = ListPool<EffectInfo>::Get();
  m_CacheTransform = &transform();
  // A copy: examining never reparents, but the span must not dangle if content does.
  const std::vector<Transform*> children(transform().children().begin(), transform().children().end());
  for (Transform* child : children) {
    m_BoneEffects->TryAdd(PieceKey(child->name()), child);
    Examine(*child);
  }
  OnQualityChange();
}

// Depth first, each node before its children; `node` itself is not recorded.
void XAvatarBoneEffect::Examine(Transform& node) {
  const QualityLayers& layers = Particles();
  for (Transform* child : node.children()) {
    const int layer = child->sceneObject().layer();
    if (layer >= layers.high && layer <= layers.sHide)
      m_QualityCtrls->push_back({layer, &child->sceneObject()});
    Examine(*child);
  }
}

void XAvatarBoneEffect::OnDestroy() {
  if (m_BoneEffects) DictionaryPool<std::string, Handle<Transform>>::Release(std::move(m_BoneEffects));
  if (m_QualityCtrls) ListPool<EffectInfo>::Release(std::move(m_QualityCtrls));
  m_BoneEffects = nullptr;
  m_QualityCtrls = nullptr;
}

}  // namespace waystone
