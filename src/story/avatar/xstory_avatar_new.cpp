#include "story/avatar/xstory_avatar_new.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <type_traits>

#include "core/extensions/engine_extension.h"
#include "engine/animation/parent_constraint.h"
#include "engine/base/build_kind.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/objects/destruction.h"
#include "engine/objects/layers.h"
#include "engine/render/renderers/skinned_mesh_renderer.h"
#include "engine/render/shading/material.h"
#include "story/avatar/story_part_instances.h"

namespace waystone {
namespace {

/// The parent part types an avatar keeps a bit for.
constexpr int c_TypeBits = 64;

void ResetLocalPose(Transform& transform) {
  transform.set_localPosition(Vector3::zero);
  transform.set_localRotation(Quaternion::identity);
  transform.set_localScale(Vector3::one);
}

std::string WithoutSuffix(std::string name) {
  constexpr std::string_view suffix = XStoryAvatarPart::c_BoneEffectSuffix;
  for (size_t at = name.find(suffix); at != std::string::npos; at = name.find(suffix, at))
    name.erase(at, suffix.size());
  return name;
}

/// How many transforms are at or below `node`.
size_t Descendants(const Transform& node) {
  size_t count = 1;
  for (const Transform* child : node.children()) count += Descendants(*child);
  return count;
}

/// Whether two bone lists name the same transforms in the same order, as their == says. A handle
/// is the id of its object alone and one instance number never has two slots, so equal handles are
/// equal bytes: the lists compare as one block.
bool SameBones(const std::vector<Handle<Transform>>& a, const std::vector<Handle<Transform>>& b) {
  static_assert(std::has_unique_object_representations_v<Handle<Transform>>);
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(a[0])) == 0);
}

Handle<Transform> DirectChild(Transform& parent, std::string_view name) {
  for (Transform* child : parent.children()) {
    if (child->name() == name) return child;
  }
  return nullptr;
}

}  // namespace

// Bone effect -------------------------------------------------------------------------------------

void XStoryAvatarBoneEffect::InitBones() {
  m_Initialized = true;
  m_CacheTransform = &transform();
  for (Transform* child : transform().children())
    m_BoneEffects.try_emplace(WithoutSuffix(child->name()), child);
}

void XStoryAvatarBoneEffect::AttachBone(const StoryBoneMap& bones, int layer) {
  if (!m_Initialized) InitBones();
  SetLayer(&transform(), layer, true);
  m_Attached.clear();
  for (const auto& [name, child] : m_BoneEffects) {
    if (!child) continue;
    const auto bone = bones.find(name);
    if (bone == bones.end() || !bone->second) {
      child->sceneObject().SetActive(false);
      continue;
    }
    SetLayer(child, layer, true);
    if (!child->sceneObject().activeSelf()) child->sceneObject().SetActive(true);
    SetParentEx(child, bone->second);
    m_Attached.push_back(child);
  }
}

template <class Visit>
void XStoryAvatarBoneEffect::EachMoved(const Visit& visit) const {
  for (const Handle<Transform>& child : m_Attached) {
    if (child && child->parent().Get() != &transform()) visit(child->sceneObject());
  }
}

void XStoryAvatarBoneEffect::OnEnable() {
  EachMoved([](SceneObject& child) { child.SetActive(true); });
}

void XStoryAvatarBoneEffect::OnDisable() {
  EachMoved([](SceneObject& child) { child.SetActive(false); });
}

void XStoryAvatarBoneEffect::OnDestroy() {
  // The children on the bones are part of this effect: they go with it.
  EachMoved([](SceneObject& child) { Destroy(&child); });
  m_Attached.clear();
  m_BoneEffects.clear();
}

// Part --------------------------------------------------------------------------------------------

XStoryAvatarPartNew::XStoryAvatarPartNew(const std::shared_ptr<XStoryAvatarNew>& xavatar, int partType)
    : m_Xavatar(xavatar), m_Owner(xavatar.get()), m_PartType(partType) {}

XStoryAvatarPartNew::XStoryAvatarPartNew(XStoryAvatarNew& xavatar, int partType)
    : m_Xavatar(xavatar.weak_from_this()), m_Owner(&xavatar), m_PartType(partType) {}

void XStoryAvatarPartNew::SetDirty() {
  // Its own entry, as it nearly always is: loaded here, where its caller holds it, with no count of
  // the owner taken, since nothing here reads the owner after the load has called out.
  const XStoryAvatarNew* owner = Owner();
  if (!owner) return;
  if (owner->FindPart(m_PartType) == this) return LoadAsset();
  if (const auto avatar = xavatar()) avatar->SetPartDirty(m_PartType);
}

void XStoryAvatarPartNew::LoadAsset() { LoadModel(); }

const XStoryAvatarNew* XStoryAvatarPartNew::Owner() const {
  // Read through the weak reference's count, not by taking one: no owner goes while a step reads it.
  return m_Xavatar.expired() ? nullptr : m_Owner;
}

int XStoryAvatarPartNew::RootLayer() const {
  const XStoryAvatarNew* avatar = Owner();
  return avatar && avatar->mTransform ? avatar->mTransform->sceneObject().layer() : Layers::c_Default;
}

int XStoryAvatarPartNew::PartLayer() const {
  const XStoryAvatarNew* avatar = Owner();
  return avatar && avatar->layer != -1 ? avatar->layer : RootLayer();
}

void XStoryAvatarPartNew::LoadModel() {
  SceneObject* const model = assetTemplate.Get();
  if (!model) return;
  Transform& root = model->transform();
  transform = &root;
  // Mapping the bones calls nothing out: the model is still there for the pose reset.
  const bool inherited = m_MappedModel != assetTemplate && MapModel();
  if (!inherited) MapBones();
  ResetLocalPose(root);
  if (const Handle<SkinnedMeshRenderer> renderer = skinnedMeshRenderer())
    renderer->sceneObject().set_layer(RootLayer());
  assetTemplate->SetActive(visible);
  UpdateParentConstraint();
  OnSkeletonComplete();
  LayModel();
}

void XStoryAvatarPartNew::LayModel() {
  Transform* const model = transform.Get();
  if (!model) return;
  const int layer = PartLayer();
  if (m_Layered.Holds(*model, layer)) return;
  const uint64_t before = SceneObject::layersVersion();
  EngineExtension::SetLayer(*model, layer, true);
  // Taken only of a walk that changed nothing: a change calls out, and what is called may change
  // the layers below again.
  if (SceneObject::layersVersion() == before) m_Layered.Take(*model, layer);
}

bool XStoryAvatarPartNew::MapModel() {
  // Another model is mapped afresh: its bones and renderers, not the last one's. A part that mapped
  // none yet has nothing of another model to forget.
  if (m_MappedModel.instanceId() != 0) ForgetModel();
  m_MappedModel = assetTemplate;
  // Still the replaced avatar's own while no avatar's parts changed since it was taken.
  XStoryAvatarPartNew* const previous = std::exchange(m_Previous, nullptr);
  if (!previous || m_PreviousEpoch != XStoryAvatarNew::s_PartsEpoch) return false;
  // The bones found by name are the same when nothing below the model moved or was renamed.
  if (previous->m_MappedModel != assetTemplate || !previous->ShapeUnchanged()) return false;
  Inherit(*previous);
  return true;
}

void XStoryAvatarPartNew::ForgetModel() {
  allBone.clear();
  m_BoneShape.Forget();
  m_NoRenderer.Forget();
  m_Layered.Forget();
  bodySkinnedMeshRenderer = hairSkinnedMeshRenderer = faceSkinnedMeshRenderer = nullptr;
  m_Constraint = nullptr;
}

void XStoryAvatarPartNew::Inherit(XStoryAvatarPartNew& previous) {
  // Moved, not copied: the replaced avatar goes with its graph.
  allBone = std::move(previous.allBone);
  m_BoneShape = std::exchange(previous.m_BoneShape, {});
  previous.allBone.clear();
  bodySkinnedMeshRenderer = previous.bodySkinnedMeshRenderer;
  hairSkinnedMeshRenderer = previous.hairSkinnedMeshRenderer;
  faceSkinnedMeshRenderer = previous.faceSkinnedMeshRenderer;
  m_NoRenderer = previous.m_NoRenderer;
  m_Layered = previous.m_Layered;
  m_Constraint = previous.m_Constraint;
}

bool XStoryAvatarPartNew::ShapeUnchanged() const {
  const Transform* const model = transform.Get();
  return model && m_BoneShape.Holds(*model);
}

void XStoryAvatarPartNew::MapBones() {
  // Mapped from this very hierarchy already: a walk would add nothing.
  if (ShapeUnchanged()) return;
  // Only a map built from nothing is vouched for by the shape it was built from.
  const bool fresh = allBone.empty();
  m_BoneShape.Forget();
  // Sized once for the whole hierarchy: growing it bone by bone would rehash it several times.
  allBone.reserve(allBone.size() + Descendants(*transform));
  const auto walk = [this](const auto& self, Transform& node) -> void {
    allBone.try_emplace(node.name(), &node);
    for (Transform* child : node.children()) self(self, *child);
  };
  walk(walk, *transform);
  if (fresh) m_BoneShape.Take(*transform);
}

void XStoryAvatarPartNew::set_parentPartType(int value) {
  m_ParentPartType = value;
  if (value == -1) return;
  if (const XStoryAvatarNew* owner = Owner()) owner->NoteParentType(value);
}

void XStoryAvatarPartNew::OnSkeletonComplete() {
  // Most parts have no children, or none with a model yet, which UpdateParentConstraint would leave
  // alone: found by a read that calls nothing out, without holding the avatar.
  const XStoryAvatarNew* owner = Owner();
  if (!owner || !owner->MayHaveChildren(m_PartType) ||
      std::ranges::none_of(owner->avatarParts(), [this](const auto& entry) {
        const XStoryAvatarPartNew& part = *entry.second;
        return part.m_ParentPartType != -1 && part.m_ParentPartType == m_PartType && part.transform;
      }))
    return;
  const auto avatar = xavatar();
  if (!avatar) return;
  for (const auto& [type, part] : avatar->avatarParts()) {
    if (part->m_ParentPartType != -1 && part->m_ParentPartType == m_PartType) part->UpdateParentConstraint();
  }
}

void XStoryAvatarPartNew::UpdateParentConstraint() {
  Transform* const model = transform.Get();
  if (!model) return;
  ApplyScale(*model);
  const XStoryAvatarNew* avatar = m_ParentPartType == -1 ? nullptr : Owner();
  const XStoryAvatarPartNew* parent = avatar ? avatar->FindPart(m_ParentPartType) : nullptr;
  if (!parent) return;
  // The parent part is not read past here: what follows calls out.
  const Handle<Transform> target = m_ParentBoneName.empty() ? nullptr : parent->GetBone(m_ParentBoneName);
  ParentConstraint& constraint = TakeConstraint(*model);
  parentConstraint = &constraint;
  // Read once: from here on nothing calls out until the scale.
  const bool pinned = static_cast<bool>(target);
  constraint.constraintActive = pinned;
  if (constraint.sourceCount() == 0) {
    constraint.AddSource({target, 1});
  } else {
    ConstraintSource source = constraint.GetSource(0);
    source.sourceTransform = target;
    constraint.SetSource(0, source);
  }
  if (!pinned) {
    transform->set_localPosition(Vector3::zero);
    transform->set_localRotation(Quaternion::identity);
  }
  UpdateScale();
}

ParentConstraint& XStoryAvatarPartNew::TakeConstraint(Transform& model) {
  // What GetOrAddComponent would find, without a search: constraints added since come after it.
  ParentConstraint* held = m_Constraint.Get();
  if (!held || &held->sceneObject() != &model.sceneObject() || held->isAwaitingDestruction()) {
    held = &model.sceneObject().GetOrAddComponent<ParentConstraint>();
    m_Constraint = held;
  }
  return *held;
}

void XStoryAvatarPartNew::UpdateScale() {
  if (Transform* const model = transform.Get()) ApplyScale(*model);
}

void XStoryAvatarPartNew::ApplyScale(Transform& model) const {
  // Setting the scale it has, to the bit, changes nothing: a transform's scale is always finite.
  const auto same = [bits = std::bit_cast<uint32_t>(m_ScaleFactor)](float lane) {
    return std::bit_cast<uint32_t>(lane) == bits;
  };
  const Vector3 current = model.localScale();
  if (!same(current.x) || !same(current.y) || !same(current.z))
    model.set_localScale(Vector3(m_ScaleFactor, m_ScaleFactor, m_ScaleFactor));
}

void XStoryAvatarPartNew::set_scaleFactor(float value) {
  if (value == m_ScaleFactor) return;
  m_ScaleFactor = value;
  UpdateScale();
}

void XStoryAvatarPartNew::set_assetName(const std::string& value) {
  if (value == m_AssetName) return;
  m_AssetName = value;
  if (!value.empty()) SetDirty();
}

void XStoryAvatarPartNew::set_boneEffAssetName(const std::string& value) {
  if (value == m_BoneEffAssetName) return;
  m_BoneEffAssetName = value;
  if (!value.empty()) SetDirty();
}

void XStoryAvatarPartNew::LoadModelEffect() {
  if (!boneEffectAssetTemplate) return;
  boneEffecTransform = &boneEffectAssetTemplate->transform();
  UpdateEffectConstraint();
}

void XStoryAvatarPartNew::UpdateEffectConstraint() {
  if (!boneEffecTransform) return;
  XStoryAvatarBoneEffect& effect =
      boneEffecTransform->sceneObject().GetOrAddComponent<XStoryAvatarBoneEffect>();
  boneEffectComponent = &effect;
  if (allBone.empty()) return;
  effect.AttachBone(allBone, RootLayer());
  // Shown with the part, so that hiding or destroying it takes the children on the bones along.
  boneEffecTransform->sceneObject().SetActive(visible);
}

Handle<SkinnedMeshRenderer> XStoryAvatarPartNew::skinnedMeshRenderer() {
  const Transform* const model = transform.Get();
  if (!model) return bodySkinnedMeshRenderer;
  // A prop has no renderer: the search that found none holds until its tree or a component changes.
  if (!bodySkinnedMeshRenderer && m_NoRenderer.Holds(*model)) return nullptr;
  const Handle<SkinnedMeshRenderer> found =
      StoryPartInstances::FindRenderer(bodySkinnedMeshRenderer, &model->sceneObject());
  if (!found) m_NoRenderer.Take(*model);
  return found;
}

bool XStoryAvatarPartNew::IsLoadComplete() const {
  if (!m_AssetName.empty() && m_AssetName != curAssetName) return false;
  return m_BoneEffAssetName.empty() || curBoneEffAssetName == m_BoneEffAssetName;
}

void XStoryAvatarPartNew::InvokePartComplete() {
  if (!IsLoadComplete()) return;
  if (const auto avatar = xavatar()) avatar->OnPartComplete(shared_from_this());
}

void XStoryAvatarPartNew::SetVisible(bool value) {
  if (value == visible) return;
  visible = value;
  OnVisible();
}

void XStoryAvatarPartNew::OnVisible() {
  if (assetTemplate) assetTemplate->SetActive(visible);
  if (boneEffectAssetTemplate) boneEffectAssetTemplate->SetActive(visible);
}

void XStoryAvatarPartNew::ShowPart(bool b) {
  if (assetTemplate) assetTemplate->SetActive(b);
}

void XStoryAvatarPartNew::Clear() {
  visible = true;
  ClearModel();
  m_AssetName.clear();
  curAssetName.clear();
  m_BoneEffAssetName.clear();
  curBoneEffAssetName.clear();
  m_ParentPartType = -1;
  m_ParentBoneName.clear();
}

Handle<Transform> XStoryAvatarPartNew::GetBone(const std::string& boneName) const {
  return StoryPartInstances::FindBone(allBone, boneName);
}

// Materials ---------------------------------------------------------------------------------------

void XStoryAvatarPartNew::GetRendererMaterials(Handle<Renderer> renderer, Materials& list) {
  if (!renderer) return;
  for (Ref<Material>& material : renderer->materials()) list.push_back(std::move(material));
}

void XStoryAvatarPartNew::GetBodyMaterials(Materials& list) {
  GetRendererMaterials(skinnedMeshRenderer(), list);
}

void XStoryAvatarPartNew::GetHairMaterials(Materials& list) {
  GetRendererMaterials(hairSkinnedMeshRenderer, list);
}

void XStoryAvatarPartNew::GetFaceMaterials(Materials& list) {
  GetRendererMaterials(faceSkinnedMeshRenderer, list);
}

MaterialPropertyBlock& XStoryAvatarPartNew::bodyMaterialPropertyBlock() {
  if (!Material_BodyMaterialPropertyBlock)
    Material_BodyMaterialPropertyBlock = std::make_unique<MaterialPropertyBlock>();
  return *Material_BodyMaterialPropertyBlock;
}

MaterialPropertyBlock& XStoryAvatarPartNew::hairMaterialPropertyBlock() {
  if (!Material_HairMaterialPropertyBlock)
    Material_HairMaterialPropertyBlock = std::make_unique<MaterialPropertyBlock>();
  return *Material_HairMaterialPropertyBlock;
}

MaterialPropertyBlock& XStoryAvatarPartNew::faceMaterialPropertyBlock() {
  if (!Material_FaceMaterialPropertyBlock)
    Material_FaceMaterialPropertyBlock = std::make_unique<MaterialPropertyBlock>();
  return *Material_FaceMaterialPropertyBlock;
}

void XStoryAvatarPartNew::Material_RefreshMaterialPropertyBlock() {
  if (Material_BodyMaterialPropertyBlock && skinnedMeshRenderer()) {
    const bool multi = Material_BodyMaterialPropertyBlock->GetFloat(_MultiColorEnabled_ID) > 0;
    Materials materials;
    GetBodyMaterials(materials);
    for (const Ref<Material>& material : materials) {
      multi ? material->EnableKeyword(c_MultiColorKeyword) : material->DisableKeyword(c_MultiColorKeyword);
    }
    bodySkinnedMeshRenderer->SetPropertyBlock(Material_BodyMaterialPropertyBlock.get());
  }
  if (Material_HairMaterialPropertyBlock && hairSkinnedMeshRenderer)
    hairSkinnedMeshRenderer->SetPropertyBlock(Material_HairMaterialPropertyBlock.get());
  if (Material_FaceMaterialPropertyBlock && faceSkinnedMeshRenderer)
    faceSkinnedMeshRenderer->SetPropertyBlock(Material_FaceMaterialPropertyBlock.get());
}

// Body part ---------------------------------------------------------------------------------------

void XStoryAvatarBodyPart::LoadAsset() {
  LoadModel();
  if (transform) LoadSkinModel();
}

void XStoryAvatarBodyPart::ForgetModel() {
  XStoryAvatarPartNew::ForgetModel();
  // A new skeleton wears its skins afresh.
  m_BodyAssetName = m_HairAssetName = m_FaceAssetName = {};
  for (SkinStamp& stamp : m_Stamps) stamp = {};
}

void XStoryAvatarBodyPart::Inherit(XStoryAvatarPartNew& previous) {
  XStoryAvatarPartNew::Inherit(previous);
  auto* body = dynamic_cast<XStoryAvatarBodyPart*>(&previous);
  if (!body) return;
  // A skin that applying again would leave as it is counts as applied: same template, and the
  // renderer still holds its mesh, materials, bounds and the bones it was given.
  const std::pair<Handle<SceneObject>, std::string XStoryAvatarBodyPart::*> skins[] = {
      {bodyAssetTemplate, &XStoryAvatarBodyPart::m_BodyAssetName},
      {hairAssetTemplate, &XStoryAvatarBodyPart::m_HairAssetName},
      {faceAssetTemplate, &XStoryAvatarBodyPart::m_FaceAssetName}};
  for (int slot = 0; slot < c_Skins; ++slot) {
    const auto& [skin, applied] = skins[slot];
    m_Stamps[slot] = std::move(body->m_Stamps[slot]);
    const Handle<SkinnedMeshRenderer> renderer = Renderer(slot);
    // Moved, as the bone map is: a skin's name is longer than a short string holds in place.
    if (renderer && skin && SameText(skin->name(), body->*applied) && StampHolds(slot, *renderer, *skin))
      this->*applied = std::move(body->*applied);
  }
}

bool XStoryAvatarBodyPart::StampHolds(int slot, const SkinnedMeshRenderer& renderer, SceneObject& rawObject) {
  const SkinStamp& stamp = m_Stamps[slot];
  if (!stamp.raw || !(stamp.raw == &rawObject) || !SameBones(renderer.bones, stamp.bones)) return false;
  const Handle<SkinnedMeshRenderer> raw = RawRenderer(slot, rawObject);
  if (!raw || renderer.sharedMesh != raw->sharedMesh ||
      renderer.sharedMaterials() != raw->sharedMaterials() || renderer.localBounds() != raw->localBounds())
    return false;
  if (raw->rootBone && renderer.rootBone != GetBone(raw->rootBone->name())) return false;
  // The bones were found by the names the template had then, in a bone map that is unchanged since.
  return stamp.names.Holds(rawObject.transform());
}

Handle<SkinnedMeshRenderer> XStoryAvatarBodyPart::RawRenderer(int slot, SceneObject& rawObject) {
  SkinStamp& stamp = m_Stamps[slot];
  if (stamp.rawSearched.Holds(rawObject.transform())) return stamp.rawRenderer;
  stamp.rawRenderer = rawObject.GetComponentInChildren<SkinnedMeshRenderer>(true);
  stamp.rawSearched.Take(rawObject.transform());
  return stamp.rawRenderer;
}

Handle<SkinnedMeshRenderer>& XStoryAvatarBodyPart::Renderer(int slot) {
  return slot == 1 ? hairSkinnedMeshRenderer : slot == 2 ? faceSkinnedMeshRenderer : bodySkinnedMeshRenderer;
}

void XStoryAvatarBodyPart::Stamp(int slot, SceneObject& rawObject, const SkinnedMeshRenderer& renderer) {
  SkinStamp& stamp = m_Stamps[slot];
  // The search of the raw template is of the template, not of what was bound from it.
  stamp.raw = nullptr;
  stamp.names.Forget();
  stamp.bones.clear();
  const Handle<Transform> named = DirectChild(rawObject.transform(), c_BonesChild);
  if (!named) return;
  stamp.raw = &rawObject;
  stamp.names.Take(rawObject.transform());
  stamp.bones = renderer.bones;
}

void XStoryAvatarBodyPart::LoadSkinModel() {
  const std::pair<Handle<SceneObject>, std::string*> skins[] = {{bodyAssetTemplate, &m_BodyAssetName},
                                                                {hairAssetTemplate, &m_HairAssetName},
                                                                {faceAssetTemplate, &m_FaceAssetName}};
  const char* renderers[] = {c_BodyRenderer, c_HairRenderer, c_FaceRenderer};
  for (int i = 0; i < 3; ++i) {
    const auto& [skin, applied] = skins[i];
    if (!skin || SameText(skin->name(), *applied)) continue;
    InitSkinRendererInfo(renderers[i], skin);
    // Remembered even when it failed, so that the same template is not tried again.
    *applied = skin->name();
  }
}

Handle<SkinnedMeshRenderer> XStoryAvatarBodyPart::InitSkinRendererInfo(const std::string& rendererName,
                                                                       Handle<SceneObject> rawObject) {
  const Handle<Transform> child = transform ? DirectChild(*transform, rendererName) : nullptr;
  if (!child) {
    Log::Info(
        Format("XAvatarBodyPart.InitSkinRendererInfo rendererTs == null rendererName: {0}", rendererName));
    return nullptr;
  }
  const int slot = rendererName == c_HairRenderer ? 1 : rendererName == c_FaceRenderer ? 2 : 0;
  const Handle<SkinnedMeshRenderer> raw = rawObject ? RawRenderer(slot, *rawObject) : nullptr;
  if (!raw) {
    Log::Info(
        Format("XAvatarBodyPart.InitSkinRendererInfo rawRenderer == null rendererName: {0}", rendererName));
    return nullptr;
  }
  Handle<SkinnedMeshRenderer>& field = Renderer(slot);
  if (!field) field = &child->sceneObject().GetOrAddComponent<SkinnedMeshRenderer>();
  SkinnedMeshRenderer& renderer = *field;
  renderer.sharedMesh = raw->sharedMesh;
  renderer.set_sharedMaterials(raw->sharedMaterials());
  renderer.set_localBounds(raw->localBounds());
  if (raw->rootBone) renderer.rootBone = GetBone(raw->rootBone->name());
  SetLayer(child, PartLayer(), true);
  std::vector<Handle<Transform>> bones;
  CollectBones(*rawObject, *raw, renderer, bones);
  renderer.bones = std::move(bones);
  Stamp(slot, *rawObject, renderer);
  if (IsLoadComplete()) {
    InvokePartComplete();
    OnVisible();
  }
  return field;
}

void XStoryAvatarBodyPart::CollectBones(SceneObject& rawObject, const SkinnedMeshRenderer& raw,
                                        const SkinnedMeshRenderer& renderer,
                                        std::vector<Handle<Transform>>& bones) const {
  // A bone the skeleton lacks keeps its index, unbound, so that the skin's indices still name the
  // bones they were authored for.
  if (const Handle<Transform> named = DirectChild(rawObject.transform(), c_BonesChild)) {
    bones.reserve(named->childCount());
    for (Transform* bone : named->children()) {
      bones.push_back(GetBone(bone->name()));
      // Development builds stand for the editor, where the artist who made the skin can mend it.
      if (c_DevelopmentBuild && !bones.back())
        Log::Error(
            Format("XAvatarBodyPart.InitSkinRendererInfo 蒙皮缺少骨骼会导致模型无法正常显示 {0}  ->   {1}",
                   rawObject.name(), bone->name()));
    }
    return;
  }
  // A skin put on a renderer for the first time has no bones of its own yet: those of the raw
  // template's skin name them.
  const std::vector<Handle<Transform>>& current = renderer.bones.empty() ? raw.bones : renderer.bones;
  bones.reserve(current.size());
  for (const Handle<Transform>& bone : current) bones.push_back(bone ? GetBone(bone->name()) : nullptr);
}

// Avatar ------------------------------------------------------------------------------------------

XStoryAvatarNew::XStoryAvatarNew() = default;

XStoryAvatarNew::~XStoryAvatarNew() {
  KeepDressed();
  ++s_PartsEpoch;
}

XStoryAvatarNew::Dressing::Dressing(XStoryAvatarPartNew& part) : m_Part(&part), m_Outer(s_Innermost) {
  s_Innermost = this;
}

XStoryAvatarNew::Dressing::~Dressing() { s_Innermost = m_Outer; }

void XStoryAvatarNew::KeepDressed() const {
  for (Dressing* dressing = Dressing::s_Innermost; dressing; dressing = dressing->m_Outer) {
    if (dressing->m_Kept) continue;
    for (const auto& [type, part] : m_AvatarParts) {
      if (part.get() == dressing->m_Part) dressing->m_Kept = part;
    }
  }
}

std::shared_ptr<XStoryAvatarPartNew> XStoryAvatarNew::AddPart(int type) { return Add(type); }

const std::shared_ptr<XStoryAvatarPartNew>& XStoryAvatarNew::Add(int type) {
  // Parts come mostly in type order: one of a type after the last is new, and goes at the end.
  const bool last = !m_AvatarParts.empty() && std::prev(m_AvatarParts.end())->first < type;
  const auto at = last ? m_AvatarParts.end() : m_AvatarParts.lower_bound(type);
  if (at != m_AvatarParts.end() && at->first == type) return at->second;
  std::shared_ptr<XStoryAvatarPartNew> part =
      type == 0
          ? std::allocate_shared<XStoryAvatarBodyPart>(AvatarAllocator<XStoryAvatarBodyPart>(), *this, type)
          : std::allocate_shared<XStoryAvatarPartNew>(AvatarAllocator<XStoryAvatarPartNew>(), *this, type);
  XStoryAvatarPartNew* const previous = m_WarmFrom ? WarmPart(type) : nullptr;
  ++m_Changes;
  ++s_PartsEpoch;
  const std::shared_ptr<XStoryAvatarPartNew>& added =
      m_AvatarParts.emplace_hint(at, type, std::move(part))->second;
  added->m_Previous = previous;
  added->m_PreviousEpoch = s_PartsEpoch;
  return added;
}

XStoryAvatarPartNew* XStoryAvatarNew::WarmPart(int type) {
  // A rebuild adds its parts in the order the avatar it replaces keeps them: the entry after the
  // last one taken is tried first, while that avatar's map is as it was then.
  const PartMap& previous = m_WarmFrom->m_AvatarParts;
  if (m_WarmSeen != m_WarmFrom->m_Changes || m_WarmNext == previous.end() || m_WarmNext->first != type) {
    m_WarmNext = m_WarmFrom->Find(type);
    m_WarmSeen = m_WarmFrom->m_Changes;
    if (m_WarmNext == previous.end()) return nullptr;
  }
  return (m_WarmNext++)->second.get();
}

void XStoryAvatarNew::WarmFrom(std::shared_ptr<XStoryAvatarNew> previous) {
  m_WarmFrom = std::move(previous);
  m_WarmSeen = c_NeverSeen;
  ++s_PartsEpoch;
  if (m_WarmFrom) return;
  for (const auto& [type, part] : m_AvatarParts) part->m_Previous = nullptr;
}

XStoryAvatarNew::PartMap::const_iterator XStoryAvatarNew::Find(int type) const {
  // Most parts hang on the body, the first entry: it is taken without a search.
  if (!m_AvatarParts.empty() && m_AvatarParts.begin()->first == type) return m_AvatarParts.begin();
  return m_AvatarParts.find(type);
}

std::shared_ptr<XStoryAvatarPartNew> XStoryAvatarNew::GetPart(int type) const {
  const auto found = Find(type);
  return found == m_AvatarParts.end() ? nullptr : found->second;
}

void XStoryAvatarNew::set_avatarParts(PartMap parts) {
  KeepDressed();
  m_AvatarParts = std::move(parts);
  ++m_Changes;
  ++s_PartsEpoch;
  // Parts of other avatars tell those of their parent types, not this one.
  m_ParentTypes = ~uint64_t{0};
}

bool XStoryAvatarNew::MayHaveChildren(int type) const {
  return type < 0 || type >= c_TypeBits || (m_ParentTypes >> type & 1) != 0;
}

void XStoryAvatarNew::NoteParentType(int type) const {
  m_ParentTypes |= type >= 0 && type < c_TypeBits ? uint64_t{1} << type : ~uint64_t{0};
}

const XStoryAvatarPartNew* XStoryAvatarNew::FindPart(int type) const {
  const auto found = Find(type);
  return found == m_AvatarParts.end() ? nullptr : found->second.get();
}

void XStoryAvatarNew::SetPartDirty(int type) {
  if (const auto part = GetPart(type)) part->LoadAsset();
}

void XStoryAvatarNew::Clear() {
  for (const auto& [type, part] : m_AvatarParts) part->Clear();
}

void XStoryAvatarNew::Dispose() {
  Clear();
  onPartComplete = nullptr;
}

XStoryAvatarBodyPart* XStoryAvatarNew::BodyPart() const {
  return dynamic_cast<XStoryAvatarBodyPart*>(GetPart(0).get());
}

void XStoryAvatarNew::Material_SetMulityColors(Color color1, Color color2, Color color3) {
  XStoryAvatarBodyPart* body = BodyPart();
  if (!body) return;
  MaterialPropertyBlock& block = body->bodyMaterialPropertyBlock();
  block.SetFloat(_MultiColorEnabled_ID, 1);
  block.SetColor(_MultiColorR_ID, color1);
  block.SetColor(_MultiColorG_ID, color2);
  block.SetColor(_MultiColorB_ID, color3);
  body->Material_RefreshMaterialPropertyBlock();
}

void XStoryAvatarNew::Material_DisableMulityColors() {
  XStoryAvatarBodyPart* body = BodyPart();
  if (!body) return;
  body->bodyMaterialPropertyBlock().SetFloat(_MultiColorEnabled_ID, 0);
  body->Material_RefreshMaterialPropertyBlock();
}

void XStoryAvatarNew::Material_SetHairColor(Color color) {
  XStoryAvatarBodyPart* body = BodyPart();
  if (!body) return;
  body->hairMaterialPropertyBlock().SetColor(_RepColor_ID, color);
  body->Material_RefreshMaterialPropertyBlock();
}

}  // namespace waystone
