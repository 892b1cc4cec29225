#pragma once

#include "engine/objects/scene_object.h"
#include "engine/render/cameras/draw_list.h"

namespace waystone {

/// A component that cameras draw while it is enabled, with a material in each of its slots.
class Renderer : public Component, public Drawable {
 public:
  /// The materials themselves, which other renderers may use too.
  const std::vector<Ref<Material>>& sharedMaterials() const { return m_Materials; }
  void set_sharedMaterials(std::vector<Ref<Material>> materials) { m_Materials = std::move(materials); }
  Ref<Material> sharedMaterial() const { return m_Materials.empty() ? nullptr : m_Materials[0]; }
  void set_sharedMaterial(Handle<Material> material);

  /// Its own materials: reading replaces each shared one by a copy named "<name> (Instance)".
  std::vector<Ref<Material>> materials();
  Ref<Material> material();

  /// Copies the block, for all slots or for one, whose own block then takes the place of the common
  /// one. Null or an empty block takes it off.
  void SetPropertyBlock(const MaterialPropertyBlock* block, std::optional<int> slot = std::nullopt);
  /// Overwrites `block` with what was set.
  void GetPropertyBlock(MaterialPropertyBlock& block, std::optional<int> slot = std::nullopt) const;

  /// In the world.
  virtual Bounds bounds() const;
  /// Whether a camera drew it in this frame or the last.
  bool isVisible() const;

  const std::string& sortingLayerName() const { return SortingLayers::NameOf(sortingLayer); }
  void set_sortingLayerName(std::string_view name) { sortingLayer = SortingLayers::Define(name); }

  int sortingLayer = 0;
  int sortingOrder = 0;
  /// Into the shadow maps of the light that reaches its layer, and from them. Only opaque materials cast.
  bool castShadows = true;
  bool receiveShadows = true;
  SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;

 protected:
  void OnEnable() override { ShowDrawable(); }
  void OnDisable() override { HideDrawable(); }

  /// Unless it overrides `bounds`.
  virtual Bounds localBounds() const { return {}; }
  /// The mesh to draw for this view, or null. Called only when its bounds are seen.
  virtual Mesh* PrepareMesh(const View& view) = 0;
  virtual Matrix4x4 meshToWorld() const { return transform().localToWorldMatrix(); }
  /// What an empty slot is drawn with.
  virtual Material& defaultMaterial() const;
  /// What is laid over the material of a slot, or null.
  virtual const MaterialPropertyBlock* PropertiesOf(int slot);
  /// The bones that bend the mesh that PrepareMesh gave, or null for a rigid one.
  virtual const MaterialPropertyBlock* skinning() const { return nullptr; }

 private:
  void CollectDraws(DrawList& list) final;
  Ref<Material> Own(int slot);

  std::vector<Ref<Material>> m_Materials;
  std::vector<Handle<Material>> m_Owned;
  MaterialPropertyBlock m_Block;
  std::vector<MaterialPropertyBlock> m_SlotBlocks;
  std::optional<int> m_LastDrawnFrame;
};

}  // namespace waystone
