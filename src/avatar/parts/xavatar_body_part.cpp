/*
 * Dresses a body part's skeleton with separately loaded body, hair and face skins. A setter
 * records the wanted name and either clears that skin or marks the part dirty; LoadAsset then
 * loads the base part and after it the skins, one at a time. LoadSkinModel fetches a template and
 * InitSkinRendererInfo copies it onto the matching renderer and maps its bones to the skeleton's.
 * Each kind keeps a wanted name apart from the loaded one, and a kind is done when they agree or
 * nothing is wanted. Names, skeleton and owner can change at any co_await, so they are checked
 * again afterwards.
 */
#include "avatar/parts/xavatar_body_part.h"

#include "assets/asset_utility.h"
#include "assets/cache/asset_cache.h"
#include "avatar/parts/xavatar.h"
#include "core/collections/object_pool.h"
#include "core/logging/xlogger.h"
#include "engine/render/renderers/skinned_mesh_renderer.h"

namespace waystone {
namespace {

constexpr const char* c_BonesChild = "bones";

/// The path from `root` down to `node`, or its name when it lies elsewhere.
std::string PathBelow(const Transform& root, const Transform& node) {
  // Built from the bottom up: for root/a/b/node the path grows from "node" to "b/node" to
  // "a/b/node" and stops at the root, whose own name is left out.
  std::string path = node.name();
  for (Handle<Transform> above = node.parent(); above && above.Get() != &root; above = above->parent()) {
    path.insert(0, above->name() + "/");
    // Reaching an ancestor without a parent that is not `root` proves that the node lies
    // elsewhere, so the half-built path is dropped for the bare name.
    if (!above->parent()) return node.name();
  }
  return path;
}

}  // namespace

XAvatarBodyPart::XAvatarBodyPart(Handle<XAvatar> xavatar, int partType) : XAvatarPart(xavatar, partType) {}

XAvatarBodyPart::~XAvatarBodyPart() = default;

// Gives pointers to the members of one kind, so that loading and binding are written once for all
// three. They point into this part and must not outlive it.
XAvatarBodyPart::Skin XAvatarBodyPart::SkinOf(BodyPartSkinType stype) {
  switch (stype) {
    case BodyPartSkinType::Hair:
      return {&m_HairAssetName, &m_CurHairAssetName, &m_HairRawObject, &m_HairSkinnedMeshRenderer,
              c_HairRenderer};
    case BodyPartSkinType::Face:
      return {&m_FaceAssetName, &m_CurFaceAssetName, &m_FaceRawObject, &m_FaceSkinnedMeshRenderer,
              c_FaceRenderer};
    default:
      return {&m_BodyAssetName, &m_CurBodyAssetName, &m_BodyRawObject, &m_BodySkinnedMeshRenderer,
              c_BodyRenderer};
  }
}

// --- Wanted skins ---

void XAvatarBodyPart::set_bodyAssetName(const std::string& value) {
  if (value == m_BodyAssetName) return;
  m_BodyAssetName = value;
  // The name is stored before this point, so a load still under way for the old one sees the
  // difference and stops.
  value.empty() ? ClearBodyModel() : SetDirty();
}

void XAvatarBodyPart::set_hairAssetName(const std::string& value) {
  if (value == m_HairAssetName) return;
  m_HairAssetName = value;
  value.empty() ? ClearHairModel() : SetDirty();
}

void XAvatarBodyPart::set_faceAssetName(const std::string& value) {
  if (value == m_FaceAssetName) return;
  m_FaceAssetName = value;
  value.empty() ? ClearFaceModel() : SetDirty();
}

bool XAvatarBodyPart::IsLoadComplete() const {
  // A kind with no wanted skin counts as done. Wanted "a" with loaded "" is not done; once
  // LoadSkinModel has stored "a" as loaded, it is.
  const auto done = [](const std::string& wanted, const std::string& loaded) {
    return wanted.empty() || wanted == loaded;
  };
  return done(m_BodyAssetName, m_CurBodyAssetName) && done(m_FaceAssetName, m_CurFaceAssetName) &&
         done(m_HairAssetName, m_CurHairAssetName) && XAvatarPart::IsLoadComplete();
}

// --- Loading ---

Routine XAvatarBodyPart::LoadAsset() {
  // Members are used after every suspension, so the coroutine holds on to the part for as long as
  // it runs.
  const auto keep = self();
  co_await XAvatarPart::LoadAsset();
  if (!m_Transform || !owner()) co_return;
  // As for the model: a swapped name that this pass does not load is loaded by the next.
  const std::string lastBody = m_BodyAssetName;
  std::string variant;
  if (owner()->Quality_GetAssetName(m_BodyAssetName, variant) && variant != m_BodyAssetName)
    m_BodyAssetName = variant;
  // The test uses the name from before the swap. With "a" loaded and wanted, a swap to "b" loads
  // nothing now; with nothing loaded, "b" is loaded straight away.
  if (m_CurBodyAssetName != lastBody) co_await LoadSkinModel(BodyPartSkinType::Body, m_BodyAssetName);
  if (!m_Transform || !owner()) co_return;
  // Hair is loaded under the name as given; no quality variant is looked up for it.
  if (m_CurHairAssetName != m_HairAssetName) co_await LoadSkinModel(BodyPartSkinType::Hair, m_HairAssetName);
  if (!m_Transform || !owner()) co_return;
  const std::string lastFace = m_FaceAssetName;
  if (owner()->Quality_GetAssetName(m_FaceAssetName, variant) && variant != m_FaceAssetName)
    m_FaceAssetName = variant;
  if (m_CurFaceAssetName != lastFace) co_await LoadSkinModel(BodyPartSkinType::Face, m_FaceAssetName);
  if (!m_Transform || m_CurBoneEffAssetName == m_BoneEffAssetName) co_return;
  // A new body skin dropped the bone effect, which comes back on the same skeleton.
  co_await LoadModelEffect();
  // ClearBodyModel resets m_CompleteReported when it brings the bone effect back, so completion is
  // reported here once the effect has been loaded too. If it was reported before, it is not
  // repeated.
  if (m_Transform && m_SkinVisible && !m_CompleteReported && IsLoadComplete()) {
    InvokePartComplete();
    OnVisible();
  }
}

// The name is taken by value because the wanted member it comes from may be changed while the load
// is suspended.
Routine XAvatarBodyPart::LoadSkinModel(BodyPartSkinType stype, std::string tempAssetName) {
  const auto keep = self();
  const std::string name = std::move(tempAssetName);
  if (name.empty()) {
    XLogger::WARNING_Format("XAvatarBodyPart.LoadSkinModel loadAssetName IsNullOrEmpty name:{0} type:{1}",
                            avatarName(), m_PartType);
    SkinOf(stype).wanted->clear();
    co_return;
  }
  Handle<SceneObject> raw;
  if (AssetCache::ContainsRawObject(name)) {
    raw = AssetCache::GetRawObject<SceneObject>(name);
  } else {
    const LoadHandle handle = AssetUtility::LoadAsset<SceneObject>(name);
    if (handle) co_await handle;
    // Tested before the error, so that the failure of an outdated load cannot clear a newer wanted
    // name.
    if (*SkinOf(stype).wanted != name) co_return;
    if (!handle || !handle->Error().empty()) {
      XLogger::WARNING_Format(
          "XAvatarBodyPart.LoadSkinModel load error name:{0} type:{1} loadAssetName:{2}  {3}", avatarName(),
          m_PartType, name, handle ? handle->Error() : std::string("no such asset"));
      // With the wanted name empty the kind counts as done, so a skin that fails to load does not
      // hold up the whole part. Setting the same name again is then a change and starts a new
      // attempt.
      SkinOf(stype).wanted->clear();
      SkinOf(stype).loaded->clear();
      co_return;
    }
    raw = handle->GetRawObject<SceneObject>();
  }
  // The skeleton may have gone while the skin loaded: it is bound to the next one.
  if (!m_Transform) {
    // The template has not been stored in any member yet, so nothing else would give it back. The
    // loaded name stays as it was and still differs from the wanted one.
    AssetUtility::DestroyAsset(raw, 0);
    co_return;
  }
  // The old skin must go before the new one is stored: clearing afterwards would release the new
  // template and erase its name. The loaded name is in turn set before InitSkinRendererInfo, which
  // asks IsLoadComplete.
  ClearSkin(stype);
  const Skin skin = SkinOf(stype);
  *skin.loaded = name;
  *skin.raw = raw;
  InitSkinRendererInfo(skin.rendererName, raw);
}

Handle<SkinnedMeshRenderer> XAvatarBodyPart::InitSkinRendererInfo(const std::string& rendererName,
                                                                  Handle<SceneObject> rawObject) {
  const Handle<Transform> target = m_Transform ? m_Transform->Find(rendererName) : Handle<Transform>();
  if (!target || target->parent().Get() != m_Transform.Get()) {
    XLogger::WARNING_Format("XAvatarBodyPart.InitSkinRendererInfo rendererTs == null rendererName: {0}",
                            rendererName);
    return {};
  }
  const Handle<SkinnedMeshRenderer> source =
      rawObject ? rawObject->GetComponentInChildren<SkinnedMeshRenderer>(true)
                : Handle<SkinnedMeshRenderer>();
  if (!source) {
    XLogger::WARNING_Format("XAvatarBodyPart.InitSkinRendererInfo rawRenderer == null rendererName: {0}",
                            rendererName);
    return {};
  }
  const BodyPartSkinType stype = rendererName == c_HairRenderer   ? BodyPartSkinType::Hair
                                 : rendererName == c_FaceRenderer ? BodyPartSkinType::Face
                                                                  : BodyPartSkinType::Body;
  Handle<SkinnedMeshRenderer>& field = *SkinOf(stype).renderer;
  // The clear methods drop this handle but leave the component on its object, so a later skin
  // finds the same renderer again.
  if (!field) field = &target->sceneObject().GetOrAddComponent<SkinnedMeshRenderer>();
  SkinnedMeshRenderer& renderer = *field;
  renderer.sharedMesh = source->sharedMesh;
  renderer.set_sharedMaterials(source->sharedMaterials());
  renderer.set_localBounds(source->localBounds());
  if (source->rootBone)
    renderer.rootBone = GetBoneOther(PathBelow(rawObject->transform(), *source->rootBone));
  target->sceneObject().set_layer(owner() ? owner()->renderLayer() : target->sceneObject().layer());

  const auto bones = ListPool<Handle<Transform>>::Get();
  CollectBones(rawObject->name(), *rawObject, *source, renderer, *bones);
  // True for an empty list as well. One bone found is enough to keep the mesh; with none it is
  // taken off the renderer, yet the method goes on and the part can still complete.
  if (std::ranges::none_of(*bones, [](const Handle<Transform>& bone) { return static_cast<bool>(bone); })) {
    renderer.bones.clear();
    renderer.sharedMesh = nullptr;
    XLogger::ERROR_Format("XAvatarBodyPart.InitSkinRendererInfo 蒙皮无骨骼信息(导致模型无法正常显示) {0}",
                          rawObject->name());
  } else {
    renderer.bones = *bones;
  }
  ListPool<Handle<Transform>>::Release(bones);

  // Set before OnVisible, which reads it to decide whether the skins are shown.
  m_SkinVisible = true;
  if (IsLoadComplete()) {
    InvokePartComplete();
    OnVisible();
  }
  return field;
}

// Takes the bones from the first source that applies: the children of a "bones" node directly
// under the template's root, the template renderer's own bones, or else the bones still on the
// target renderer from an earlier skin, looked up again by name. The position in the list is the
// index that the mesh's vertices refer to, so entries must be neither skipped nor reordered.
void XAvatarBodyPart::CollectBones(const std::string& /*templateName*/, SceneObject& rawObject,
                                   const SkinnedMeshRenderer& source, const SkinnedMeshRenderer& renderer,
                                   std::vector<Handle<Transform>>& bones) {
  // A bone the skeleton lacks keeps its place in the list, empty, so that the vertices that it
  // moves keep their bind pose instead of following the next bone's.
  if (const Handle<Transform> named = rawObject.transform().Find(c_BonesChild);
      named && named->parent().Get() == &rawObject.transform()) {
    for (Transform* child : named->children()) bones.push_back(GetBoneOther(child->name()));
  } else if (!source.bones.empty()) {
    // The template's own skeleton: its bones by their path below the template's root.
    for (const Handle<Transform>& bone : source.bones) {
      bones.push_back(bone ? GetBoneOther(PathBelow(rawObject.transform(), *bone)) : Handle<Transform>());
    }
  } else {
    for (const Handle<Transform>& bone : renderer.bones) {
      bones.push_back(bone ? GetBoneOther(bone->name()) : Handle<Transform>());
    }
  }
}

// --- Visibility ---

void XAvatarBodyPart::OnSkeletonComplete() {
  // The renderers of a new skeleton start hidden; OnVisible shows them when a skin has been bound
  // and the part is visible.
  SkinVisible(false);
  XAvatarPart::OnSkeletonComplete();
}

void XAvatarBodyPart::OnVisible() {
  if (m_BodyAssetName.empty()) return XAvatarPart::OnVisible();
  // A skeleton that arrived while hidden is shown again with its skins.
  if (visible && m_Transform) m_Transform->sceneObject().SetActive(true);
  SkinVisible(m_SkinVisible && visible);
  if (m_BoneEffecTransform) m_BoneEffecTransform->sceneObject().SetActive(visible);
}

void XAvatarBodyPart::SkinVisible(bool value) {
  if (!m_Transform) return;
  // All three are switched together, whether or not each has a skin; a renderer object that the
  // skeleton lacks is passed over.
  for (const char* name : {c_BodyRenderer, c_HairRenderer, c_FaceRenderer}) {
    const Handle<Transform> child = m_Transform->Find(name);
    if (child && child->parent().Get() == m_Transform.Get()) child->sceneObject().SetActive(value);
  }
}

// --- Clearing ---

void XAvatarBodyPart::ClearSkin(BodyPartSkinType stype) {
  switch (stype) {
    case BodyPartSkinType::Body:
      return ClearBodyModel();
    case BodyPartSkinType::Hair:
      return ClearHairModel();
    case BodyPartSkinType::Face:
      return ClearFaceModel();
  }
}

void XAvatarBodyPart::ClearBodyModel() {
  // Either one is enough to go on: after a failed load the loaded name is empty while the previous
  // template may still be held and has to be released.
  if (!m_BodyRawObject && m_CurBodyAssetName.empty()) return;
  Material_ClearMaterialPropertyBlockBody();
  m_BodySkinnedMeshRenderer = {};
  ClearModelEffect();
  m_BoneEffAssetName.clear();
  if (m_BodyRawObject) AssetUtility::DestroyAsset(m_BodyRawObject, 0);
  m_CurBodyAssetName.clear();
  m_BodyRawObject = {};
  // The bone effect is derived again from the skeleton; the part is loaded once more for it.
  if (m_BoneEffectActive && m_Transform) {
    m_BoneEffAssetName = DerivedBoneEffectName();
    m_CompleteReported = false;
    SetDirty();
  }
}

// Unlike the body, hair and face leave the bone effect alone.
void XAvatarBodyPart::ClearHairModel() {
  if (!m_HairRawObject && m_CurHairAssetName.empty()) return;
  Material_ClearMaterialPropertyBlockHair();
  m_HairSkinnedMeshRenderer = {};
  if (m_HairRawObject) AssetUtility::DestroyAsset(m_HairRawObject, 0);
  m_CurHairAssetName.clear();
  m_HairRawObject = {};
}

void XAvatarBodyPart::ClearFaceModel() {
  if (!m_FaceRawObject && m_CurFaceAssetName.empty()) return;
  Material_ClearMaterialPropertyBlockFace();
  m_FaceSkinnedMeshRenderer = {};
  if (m_FaceRawObject) AssetUtility::DestroyAsset(m_FaceRawObject, 0);
  m_CurFaceAssetName.clear();
  m_FaceRawObject = {};
}

// The wanted names stay. With the loaded ones emptied they differ again, so the next LoadAsset
// binds the same skins to the new skeleton.
void XAvatarBodyPart::ClearModel() {
  XAvatarPart::ClearModel();
  ClearBodyModel();
  ClearHairModel();
  ClearFaceModel();
}

void XAvatarBodyPart::Clear() {
  XAvatarPart::Clear();
  m_SkinVisible = false;
  ClearBodyModel();
  ClearHairModel();
  ClearFaceModel();
  // Emptied directly, as the skins are already gone. A load still waiting finds its name no longer
  // wanted and ends without binding anything.
  m_BodyAssetName.clear();
  m_FaceAssetName.clear();
  m_HairAssetName.clear();
}

}  // namespace waystone
