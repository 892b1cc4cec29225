#pragma once

#include "avatar/parts/xavatar_part.h"

namespace waystone {

/// The body part: a skeleton template with three empty skinned renderers, "skin_body", "skin_hair"
/// and "skin_face", directly under its root, dressed with skin templates. A skin template is never
/// instantiated: its mesh, materials and bounds are copied onto the skeleton's renderer of that kind,
/// which is bound to the skeleton's own bones by name. Changing the hair swaps one mesh on the same
/// skeleton; the animator and whatever hangs from the bones stay.
///
/// Each skin template is held with one reference of the asset cache while it is bound. Main thread only.
class XAvatarBodyPart final : public XAvatarPart {
 public:
  enum class BodyPartSkinType { Body = 0, Hair = 1, Face = 2 };

  static constexpr const char* c_BodyRenderer = "skin_body";
  static constexpr const char* c_HairRenderer = "skin_hair";
  static constexpr const char* c_FaceRenderer = "skin_face";

  XAvatarBodyPart(Handle<XAvatar> xavatar, int partType);
  ~XAvatarBodyPart() override;

  // The wanted skins. Empty clears that skin at once; another name queues the part.
  const std::string& bodyAssetName() const { return m_BodyAssetName; }
  void set_bodyAssetName(const std::string& value);
  const std::string& hairAssetName() const { return m_HairAssetName; }
  void set_hairAssetName(const std::string& value);
  const std::string& faceAssetName() const { return m_FaceAssetName; }
  void set_faceAssetName(const std::string& value);

  const std::string& curBodyAssetName() const { return m_CurBodyAssetName; }
  const std::string& curHairAssetName() const { return m_CurHairAssetName; }
  const std::string& curFaceAssetName() const { return m_CurFaceAssetName; }
  Handle<SceneObject> bodyRawObject() const { return m_BodyRawObject; }
  Handle<SceneObject> hairRawObject() const { return m_HairRawObject; }
  Handle<SceneObject> faceRawObject() const { return m_FaceRawObject; }
  // Never filled.
  const Materials* bodyMaterials() const { return nullptr; }
  const Materials* hairMaterials() const { return nullptr; }
  const Materials* faceMaterials() const { return nullptr; }
  /// True once a skin has been bound since the last Clear.
  bool skinVisible() const { return m_SkinVisible; }

  Routine LoadAsset() override;
  bool IsLoadComplete() const override;
  void OnSkeletonComplete() override;
  void OnVisible() override;
  void ClearModel() override;
  void Clear() override;

  /// Shows or hides the skeleton's three skin renderers.
  void SkinVisible(bool value);
  // Each lets go of one skin; the renderer keeps its last mesh and bones.
  void ClearBodyModel();
  void ClearHairModel();
  void ClearFaceModel();
  Routine LoadSkinModel(BodyPartSkinType stype, std::string tempAssetName);
  /// Binds a skin template to the skeleton's renderer of that name; null when it cannot.
  Handle<SkinnedMeshRenderer> InitSkinRendererInfo(const std::string& rendererName,
                                                   Handle<SceneObject> rawObject);

 private:
  template <class>
  friend struct Bindings;

  struct Skin {
    std::string* wanted;
    std::string* loaded;
    Ref<SceneObject>* raw;
    Handle<SkinnedMeshRenderer>* renderer;
    const char* rendererName;
  };
  Skin SkinOf(BodyPartSkinType stype);
  void ClearSkin(BodyPartSkinType stype);
  /// The bones of a skin template, in the mesh's order, as this skeleton's bones.
  void CollectBones(const std::string& templateName, SceneObject& rawObject,
                    const SkinnedMeshRenderer& source, const SkinnedMeshRenderer& renderer,
                    std::vector<Handle<Transform>>& bones);

  std::string m_BodyAssetName;
  std::string m_CurBodyAssetName;
  Ref<SceneObject> m_BodyRawObject;
  std::string m_HairAssetName;
  std::string m_CurHairAssetName;
  Ref<SceneObject> m_HairRawObject;
  std::string m_FaceAssetName;
  std::string m_CurFaceAssetName;
  Ref<SceneObject> m_FaceRawObject;
  bool m_SkinVisible = false;
};

}  // namespace waystone
