#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/slot_map.h"
#include "engine/render/renderers/skinned_mesh_renderer.h"
#include "engine/render/shading/property_block.h"
#include "engine/render/textures/sprite.h"

namespace waystone {

/// Dresses a 3D card: its face icon, element and career emblems picked from strips, the career colour,
/// a grey mode, material swaps and a timed fade. Materials are known by their role in their name
/// ("ui_kp01" face, "ui_kp02" career colour, "ui_kp03" element emblem, "ui_kp04" career emblem), and
/// every value is written through a property block of its renderer's slot, so that cards which share
/// materials still look different. Main thread only; the icon loads in a routine of the card.
class CardTransformItem final : public Component {
 public:
  using Blocks = SlotMap<std::string, MaterialPropertyBlock>;

  /// The latest call wins: a load still pending from an earlier one is dropped.
  void SetHeroIcon(std::string iconName);
  /// Emblem `index` (from 1) of a horizontal strip of `elementAmount`.
  void SetElement(int index, int elementAmount);
  void SetCareer(int index, int careerAmount);
  /// An ARGB value, alpha in the top byte.
  void SetCareerColor(uint32_t color);
  void SetGray(uint32_t color, int isOn);
  void SetCareerMaterial(const std::string& newMateriaName, const std::string& oldMateriaName);
  /// The card's shaders fade from `from` to `to` over the window of real time this sets.
  void TweenFade(float from, float to, float duration, float delay);

  // Writers for any object: every slot of its active renderers whose material name holds `materiaName`.
  void SetMaterialTextureProperty(Handle<SceneObject> comp, const std::string& materiaName,
                                  const std::string& propertyName, Handle<Texture> texture);
  void SetMaterialVector4Property(Handle<SceneObject> comp, const std::string& materiaName,
                                  const std::vector<std::string>& propertyNames, Vector4 vec4);
  void SetMaterialVector4Property(Handle<SceneObject> comp, const std::string& materiaName,
                                  const std::string& propertyName, Vector4 vec4);
  void SetMultiColorProperty(Handle<SceneObject> comp, const std::string& materiaName,
                             const std::optional<std::string>& propertyName, Color tempColor4);
  /// Slots whose material is the copy of `oldMateriaName` take the entry of `materialArr` named
  /// `newMateriaName`; on `kabei` too.
  void SetMultiMaterial(Handle<SceneObject> comp, const std::string& newMateriaName,
                        const std::string& oldMateriaName);
  /// The slot's block, filled with what the renderer has there now.
  MaterialPropertyBlock& GetMaterialPropertyBlock(Renderer& renderer, int materialIndex);

  static inline const PropertyId _FadeParameter_ID{"_FadeParameter"};
  static inline const PropertyId _SrcBlend_ID{"_SrcBlend"};
  static inline const PropertyId _DstBlend_ID{"_DstBlend"};
  static inline Color s_temp_color = Color::white;

  Handle<SkinnedMeshRenderer> renderer;
  Handle<Sprite> sprite;
  std::shared_ptr<Blocks> mpb2BlockPool;
  Handle<Renderer> kabei;
  std::vector<Ref<Material>> materialArr;
  Vector4 tempVec4;
  std::vector<std::string> m_PropertyNames{"_MainTex_ST", "_NormalMap_ST"};

 private:
  void OnWake() override;
  void OnDestroy() override;

  Routine LoadIcon(std::string iconName);
  void ShowIcon(Handle<Sprite> icon);
  void ReleaseIcon();
  void SetEmblem(const char* role, int index, int amount);
  /// Calls `write` with the block of each matching slot, then applies the block.
  template <class Write>
  void WriteSlots(Handle<SceneObject> comp, const std::string& materiaName, const Write& write);
  void SwapMaterials(Renderer& target, const std::string& newMateriaName, const std::string& oldMateriaName);
  std::string BlockKey(const Renderer& target, int slot) const;
};

}  // namespace waystone
