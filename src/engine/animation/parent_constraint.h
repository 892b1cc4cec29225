#pragma once

#include "engine/objects/scene_object.h"

namespace waystone {

/// A transform that a constraint follows, and how much.
struct ConstraintSource {
  Handle<Transform> sourceTransform;
  float weight = 1;
};

/// Moves and turns its object as if it were a child of its sources, blended by their weights, each
/// with an offset in that source's space. A source without a transform counts for nothing; without
/// any the object takes its rest pose, and while `constraintActive` is false it stays where it is.
/// The scale is left alone.
///
/// All constraints are solved in the constraint phase, after late update, so they follow what the
/// animation and the scripts did in the same frame. One goes after every constraint that moves its
/// object from above, or moves a source of it or what that source hangs from: a weapon pinned to the
/// hand of a body that is pinned to a mount follows both. Ranking costs a walk up from each source.
/// Main thread only.
class ParentConstraint final : public Component {
 public:
  /// Whether it moves its object. Switching it on keeps the offsets as they are.
  bool constraintActive = false;
  /// How far from the rest pose towards the sources: 0 to 1.
  float weight = 1;
  /// The local pose it takes while active with no usable source, or blended with `weight`.
  Vector3 translationAtRest;
  Vector3 rotationAtRest;

  int sourceCount() const { return Count(m_Sources); }
  int AddSource(const ConstraintSource& source);
  void RemoveSource(int index);
  ConstraintSource GetSource(int index) const { return At(m_Sources, index); }
  void SetSource(int index, const ConstraintSource& source);
  const std::vector<ConstraintSource>& GetSources() const { return m_Sources; }
  void SetSources(std::vector<ConstraintSource> sources);

  // Offsets, one for each source, in its space; the rotation in degrees.
  Vector3 GetTranslationOffset(int index) const { return At(m_TranslationOffsets, index); }
  void SetTranslationOffset(int index, Vector3 offset);
  Vector3 GetRotationOffset(int index) const { return At(m_RotationOffsets, index); }
  void SetRotationOffset(int index, Vector3 offset);
  const std::vector<Vector3>& translationOffsets() const { return m_TranslationOffsets; }
  void set_translationOffsets(std::vector<Vector3> offsets);
  const std::vector<Vector3>& rotationOffsets() const { return m_RotationOffsets; }
  void set_rotationOffsets(std::vector<Vector3> offsets);

  /// Moves its object now.
  void Solve();
  /// Every enabled and active one, parents first.
  static void SolveAll();

 private:
  template <class>
  friend struct Bindings;
  void OnEnable() override;
  void OnDisable() override;
  void Fit();

  std::vector<ConstraintSource> m_Sources;
  std::vector<Vector3> m_TranslationOffsets;
  std::vector<Vector3> m_RotationOffsets;
};

}  // namespace waystone
