#pragma once

#include <optional>
#include <string>
#include <vector>

#include "assets/loading/asset_internal_loader.h"
#include "engine/render/renderers/skinned_mesh_renderer.h"
#include "engine/render/shading/material.h"

namespace waystone {

/// Shows one loaded material on every slot of an interface model's skinned renderer, and puts the
/// model's own materials back. A new name is shown when its load completes; the material shown
/// before stays referenced until the model's own come back. Main thread only.
class XAvatarPartMaterial {
 public:
  XAvatarPartMaterial() = default;
  XAvatarPartMaterial(const XAvatarPartMaterial&) = delete;
  XAvatarPartMaterial& operator=(const XAvatarPartMaterial&) = delete;
  ~XAvatarPartMaterial();

  /// Binds the first active skinned renderer on `obj` or below it, and takes its materials as the
  /// model's own the first time; the first binding is kept so that a second never takes the
  /// replacements for the originals.
  void SetupSceneObject(Handle<SceneObject> obj);
  /// Empty: clears and shows the model's own; the same name: nothing; another: loads it.
  void SetMaterial(const std::string& assetName);
  void ClearMaterial();
  void LoadMaterial();
  void ClearLoader();
  void OnLoadComplete(const LoadHandle& handle);
  /// Stops the load, gives the material back and restores the model's own materials.
  void ClearAll();

  std::string m_MatAssetName;
  Handle<SkinnedMeshRenderer> m_Renderer;
  LoadHandle m_Loader;
  std::optional<std::vector<Ref<Material>>> m_MaterialOriginal;
  Ref<Material> m_MaterialNew;

 private:
  void ShowEverywhere();
  void RestoreOriginal();

  /// The completion callback as added to the handle, so that it can be taken off again.
  Callback<void(const LoadHandle&)> m_OnComplete;
};

}  // namespace waystone
