#include "avatar/materials/xavatar_part_material.h"

#include "assets/asset_utility.h"
#include "engine/base/log.h"

namespace waystone {

XAvatarPartMaterial::~XAvatarPartMaterial() { ClearAll(); }

void XAvatarPartMaterial::SetupSceneObject(Handle<SceneObject> obj) {
  if (!obj) return;
  const Handle<SkinnedMeshRenderer> renderer = obj->GetComponentInChildren<SkinnedMeshRenderer>();
  // A second binding of the same renderer would take what it shows now, the replacement, for its own.
  if (renderer != m_Renderer || !m_MaterialOriginal) {
    m_Renderer = renderer;
    m_MaterialOriginal = m_Renderer ? std::optional(m_Renderer->sharedMaterials()) : std::nullopt;
  }
  if (m_MaterialNew) ShowEverywhere();
}

void XAvatarPartMaterial::SetMaterial(const std::string& assetName) {
  if (assetName.empty()) {
    ClearMaterial();
    // The released material must not stay on the renderer.
    RestoreOriginal();
    return;
  }
  if (assetName == m_MatAssetName) return;
  m_MatAssetName = assetName;
  LoadMaterial();
}

void XAvatarPartMaterial::ClearMaterial() {
  m_MatAssetName.clear();
  if (!m_MaterialNew) return;
  AssetUtility::DestroyAsset(m_MaterialNew, 0);
  m_MaterialNew = nullptr;
}

void XAvatarPartMaterial::LoadMaterial() {
  ClearLoader();
  m_Loader = AssetUtility::LoadAsset<Material>(m_MatAssetName);
  if (!m_Loader) return;
  m_OnComplete = [this](const LoadHandle& handle) { OnLoadComplete(handle); };
  m_Loader->onComplete.Add(m_OnComplete);
}

void XAvatarPartMaterial::ClearLoader() {
  if (!m_Loader) return;
  m_Loader->onComplete.Remove(m_OnComplete);
  m_Loader = nullptr;
}

void XAvatarPartMaterial::OnLoadComplete(const LoadHandle& handle) {
  ClearLoader();
  if (!handle) return;
  if (!handle->Error().empty()) {
    Log::Error("loader.Error = " + handle->Error());
    return;
  }
  const Handle<Material> loaded = handle->Instantiate<Material>();
  if (!loaded) return;
  // A change of name keeps what was shown before referenced: it is given back with the next clear.
  if (m_MaterialNew && m_MaterialNew != loaded) AssetUtility::DestroyAsset(m_MaterialNew, 0);
  m_MaterialNew = loaded;
  // Instantiate counted one reference for us; the Ref holds its own.
  ShowEverywhere();
}

void XAvatarPartMaterial::ClearAll() {
  ClearLoader();
  ClearMaterial();
  RestoreOriginal();
  m_Renderer = nullptr;
  m_MaterialOriginal.reset();
}

void XAvatarPartMaterial::ShowEverywhere() {
  if (!m_Renderer || !m_MaterialOriginal || !m_MaterialNew) return;
  m_Renderer->set_sharedMaterials(std::vector<Ref<Material>>(m_MaterialOriginal->size(), m_MaterialNew));
}

void XAvatarPartMaterial::RestoreOriginal() {
  if (m_Renderer && m_MaterialOriginal && !m_MaterialOriginal->empty()) {
    m_Renderer->set_sharedMaterials(*m_MaterialOriginal);
  }
}

}  // namespace waystone
