#pragma once

#include "engine/objects/held_pointer.h"
#include "engine/render/renderers/renderer.h"

namespace waystone {

class BonePalette;

/// Draws a mesh that its bones bend, on the graphics device. Bone i moves the vertices that the
/// mesh weighs by its bind pose i. A bone that is missing, destroyed or past the end of `bones`
/// keeps the part of the mesh that it moves as it was bound; bone indices never reach past the
/// mesh's bind poses. Everything can be assigned while it draws, and read from a template.
///
/// The bones' matrices are gathered once a frame, when a camera first sees it: 60 bones cost about
/// as many matrix products. Main thread only.
class SkinnedMeshRenderer final : public Renderer {
 public:
  SkinnedMeshRenderer();
  ~SkinnedMeshRenderer() override;

  /// Its own mesh: reading replaces a shared one by a copy.
  Ref<Mesh> mesh();
  void set_mesh(Handle<Mesh> mesh);

  /// The box round the mesh in the space of `rootBone`, or of its own object without one. It follows
  /// the root bone, and is what cameras cull by.
  Bounds localBounds() const override { return m_LocalBounds; }
  void set_localBounds(const Bounds& bounds) { m_LocalBounds = bounds; }
  Bounds bounds() const override;

  /// From the mesh's space to its object's, for each bind pose, as they are drawn in this frame.
  std::vector<Matrix4x4> boneMatrices();
  /// Gathers them now, as the first camera of a frame does.
  void UpdateBoneMatrices();
  /// Bends a copy of the mesh as the device would, into `into`, in its object's space.
  void BakeMesh(Mesh& into);

  Ref<Mesh> sharedMesh;
  std::vector<Handle<Transform>> bones;
  Handle<Transform> rootBone;

 private:
  Mesh* PrepareMesh(const View& view) override;
  const MaterialPropertyBlock* skinning() const override;
  /// Once a frame.
  void GatherBones();
  /// Asks for the fields that a gathering reads.
  void PrefetchFields() const;
  /// Asks for what those fields lead to: the first lines of the bone list, the palette and the
  /// renderer's own transform. Its fields should have been asked for a while before.
  void PrefetchChain() const;

  /// How many bones ahead of the one it multiplies a gathering asks for the next bones' matrices.
  static constexpr size_t c_BonesAhead = 8;

  // What gathering the bones reads and writes every frame lies together, after the public fields
  // that it reads too; what the culling reads follows. The palette and the renderer's own transform
  // are held, so that a gathering finds both without the object table, and without its object.
  /// The renderer made after this one: cameras gather renderers in about the order they were made,
  /// so a gathering asks for the next ones' data while it multiplies its own.
  SkinnedMeshRenderer* m_NextMade = nullptr;
  Ref<BonePalette> m_Palette;
  HeldPointer<BonePalette> m_HeldPalette;
  Handle<Transform> m_Transform;
  HeldPointer<Transform> m_HeldTransform;
  std::optional<int> m_GatheredFrame;
  /// The bone count last handed to the shader, which a frame writes only when it changes.
  int m_BoneCount = 0;
  Matrix4x4 m_ObjectToWorld;
  Matrix4x4 m_WorldToObject;
  MaterialPropertyBlock m_Skinning;
  Handle<Mesh> m_OwnedMesh;
  Bounds m_LocalBounds;
  SkinnedMeshRenderer* m_PreviousMade = nullptr;
  /// The last renderer made, at the end of the list of them all in the order they were made.
  static SkinnedMeshRenderer* s_LastMade;
};

}  // namespace waystone
