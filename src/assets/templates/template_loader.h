#pragma once

#include <string>

#include "assets/loading/asset_internal_loader.h"

namespace waystone {

/// Loads the template named `assetName` and keeps one instance of it below itself, placed and set up
/// as its fields say. It loads when it starts and whenever the name changes.
class TemplateLoader final : public Component {
 public:
  /// Each stands for the layer of its name.
  enum class Layer { None, Default, UI, UIModel, UIEffect, GUI3DX };
  enum class EffectMaskingMode { NoMasking, VisibleInsideMask, VisibleOutSideMask };
  using TemplateLoaderEvent = AssignableEvent<>;

  const std::string& assetName() const { return m_AssetName; }
  /// On an inactive object the load waits until it is enabled.
  void set_assetName(std::string name);
  Handle<SceneObject> loadSceneObject() const { return m_LoadSceneObject; }

  /// Drops a pending load and gives the instance back.
  void Clear();
  void SetEffectPlaySpeed(float speed);
  void SetEffectAvtive(bool active);
  /// Hands the instance's renderers to the model stencil above, if there is one.
  bool SetupModelStencil();

  /// After every placing of an instance.
  TemplateLoaderEvent onComplete;
  std::string lastAssetName;

  Vector3 prab_position;
  Vector3 prab_rotation;
  /// Deactivates its own object once the instance is in place.
  bool completeDisabled = false;
  /// Takes instances from, and returns them to, the pool "TemplateLoader".
  bool isPool = false;
  Layer layer = Layer::None;
  bool setChildLayer = false;
  EffectMaskingMode effectMaskMode = EffectMaskingMode::NoMasking;
  /// It sits in a masked list: its particles show only inside the mask.
  bool isSrollMask = false;
  bool isSetDepth = false;
  int m_CameraDepth = 2;
  /// For a sorting component that it adds; one that is there keeps its own.
  int sortingOrder = 0;
  bool isUI = false;
  /// Stretches its own transform on a tall portrait screen.
  bool isVerticalScreenAdaptation = false;
  bool isSetEffectSpeed = false;
  float effectSpeed = 1;
  bool m_CheckModelStencil = false;
  // Only for the scripts.
  bool isControl = true;
  bool ctrlQuality = false;

 private:
  void OnStart() override;
  void OnEnable() override;
  void OnDestroy() override;

  void Load();
  void LoadDone(const LoadHandle& handle);
  void DetachLoader();

  void InitSceneObject();
  void PlaceInstance(SceneObject& instance);
  void ApplyLayer(SceneObject& instance) const;
  void ApplyMask(SceneObject& instance) const;
  void ApplySorting();

  std::string m_AssetName;
  Handle<SceneObject> m_LoadSceneObject;
  LoadHandle m_Loader;
  Handle<Component> m_IModelStencil;
  bool m_isStart = false;
  bool needOnEnableLoad = false;
};

}  // namespace waystone
