#include "engine/animation/parent_constraint.h"

#include <algorithm>

#include "engine/animation/phases.h"

namespace waystone {
namespace {

struct Enlisted {
  Handle<ParentConstraint> constraint;
  /// How many constraints lie before it in a chain of them, at most.
  int rank = 0;
};

std::vector<Enlisted> s_Enabled;
/// While true, a disabled constraint is only marked in s_Enabled, which the solve is walking.
bool s_IsSolving = false;
/// The constrained objects, by address, and where their constraint is in s_Enabled.
std::vector<std::pair<const Transform*, size_t>> s_ByObject;

/// One more than the highest rank of a constraint, other than `self`, on `node` or above it.
int RankAbove(const Transform* node, size_t self) {
  int rank = 0;
  for (; node; node = node->parent().Get()) {
    for (auto at = std::ranges::lower_bound(s_ByObject, std::pair(node, size_t{0}));
         at != s_ByObject.end() && at->first == node; ++at) {
      if (at->second != self) rank = std::max(rank, s_Enabled[at->second].rank + 1);
    }
  }
  return rank;
}

/// Ranks every constraint after those that move its object from above, or move a source of it or
/// what a source hangs from, so that a weapon pinned to the hand of a body that is itself pinned to
/// a mount follows in the same frame. A loop of constraints stops ranking after a few rounds.
void Rank() {
  s_ByObject.clear();
  for (size_t i = 0; i < s_Enabled.size(); ++i) {
    s_Enabled[i].rank = 0;
    if (const ParentConstraint* constraint = s_Enabled[i].constraint.Get())
      s_ByObject.emplace_back(&constraint->transform(), i);
  }
  std::ranges::sort(s_ByObject);
  constexpr int c_Rounds = 8;
  for (int round = 0; round < c_Rounds; ++round) {
    bool isChanged = false;
    // In the order of the last frame, which mostly settles in one round.
    for (size_t i = 0; i < s_Enabled.size(); ++i) {
      const ParentConstraint* constraint = s_Enabled[i].constraint.Get();
      if (!constraint) continue;
      int rank = RankAbove(constraint->transform().parent().Get(), i);
      for (const ConstraintSource& source : constraint->GetSources())
        rank = std::max(rank, RankAbove(source.sourceTransform.Get(), i));
      isChanged |= std::exchange(s_Enabled[i].rank, rank) != rank;
    }
    if (!isChanged) return;
  }
}

}  // namespace

void ParentConstraint::SolveAll() {
  Rank();
  // Sorting in place allocates nothing; among equals the older goes first.
  std::ranges::sort(s_Enabled, [](const Enlisted& a, const Enlisted& b) {
    return std::pair(a.rank, a.constraint.instanceId()) < std::pair(b.rank, b.constraint.instanceId());
  });
  s_IsSolving = true;
  for (size_t i = 0; i < s_Enabled.size(); ++i) {
    if (ParentConstraint* constraint = s_Enabled[i].constraint.Get()) Guarded([&] { constraint->Solve(); });
  }
  s_IsSolving = false;
  std::erase_if(s_Enabled, [](const Enlisted& each) { return !each.constraint; });
}

void ParentConstraint::OnEnable() {
  HookAnimationPhases();
  s_Enabled.push_back({this, 0});
}

// Leaves the list at once, so that one switched on and off many times between frames is listed
// once; the solve orders the list afresh, so where an entry goes does not matter.
void ParentConstraint::OnDisable() {
  const auto isThis = [this](const Enlisted& each) { return each.constraint == this; };
  if (!s_IsSolving) return static_cast<void>(std::erase_if(s_Enabled, isThis));
  for (Enlisted& each : s_Enabled) {
    if (isThis(each)) each.constraint = nullptr;
  }
}

void ParentConstraint::Fit() {
  m_TranslationOffsets.resize(m_Sources.size());
  m_RotationOffsets.resize(m_Sources.size());
}

int ParentConstraint::AddSource(const ConstraintSource& source) {
  m_Sources.push_back(source);
  Fit();
  return Count(m_Sources) - 1;
}

void ParentConstraint::RemoveSource(int index) {
  CheckIndex(index, Count(m_Sources));
  m_Sources.erase(m_Sources.begin() + index);
  m_TranslationOffsets.erase(m_TranslationOffsets.begin() + index);
  m_RotationOffsets.erase(m_RotationOffsets.begin() + index);
}

void ParentConstraint::SetSource(int index, const ConstraintSource& source) { At(m_Sources, index) = source; }

void ParentConstraint::SetSources(std::vector<ConstraintSource> sources) {
  m_Sources = std::move(sources);
  Fit();
}

void ParentConstraint::SetTranslationOffset(int index, Vector3 offset) {
  if (!offset.isFinite()) throw Error("the offset {0} is not finite", offset);
  At(m_TranslationOffsets, index) = offset;
}

void ParentConstraint::SetRotationOffset(int index, Vector3 offset) {
  if (!offset.isFinite()) throw Error("the offset {0} is not finite", offset);
  At(m_RotationOffsets, index) = offset;
}

void ParentConstraint::set_translationOffsets(std::vector<Vector3> offsets) {
  m_TranslationOffsets = std::move(offsets);
  Fit();
}

void ParentConstraint::set_rotationOffsets(std::vector<Vector3> offsets) {
  m_RotationOffsets = std::move(offsets);
  Fit();
}

void ParentConstraint::Solve() {
  if (!constraintActive) return;
  Fit();
  Vector3 position;
  Vector4 turn;
  float total = 0;
  for (size_t i = 0; i < m_Sources.size(); ++i) {
    const Transform* source = m_Sources[i].sourceTransform.Get();
    const float share = m_Sources[i].weight;
    if (!source || !(share > 0)) continue;
    const Quaternion rotation = source->rotation() * Quaternion::Euler(m_RotationOffsets[i]);
    Vector4 q(rotation.x, rotation.y, rotation.z, rotation.w);
    if (total > 0 && q.x * turn.x + q.y * turn.y + q.z * turn.z + q.w * turn.w < 0) q = -q;
    position += source->TransformPoint(m_TranslationOffsets[i]) * share;
    turn += q * share;
    total += share;
  }
  Transform& self = transform();
  const Handle<Transform> parent = self.parent();
  const Vector3 restPosition = parent ? parent->TransformPoint(translationAtRest) : translationAtRest;
  const Quaternion restRotation =
      (parent ? parent->rotation() : Quaternion::identity) * Quaternion::Euler(rotationAtRest);
  if (!(total > 0)) {
    self.set_position(restPosition);
    self.set_rotation(restRotation);
    return;
  }
  const float share = std::clamp(weight, 0.0f, 1.0f);
  const Vector4 mean = turn / total;
  const Quaternion blended = Quaternion(mean.x, mean.y, mean.z, mean.w).normalized();
  self.set_position(Lerp(restPosition, position / total, share));
  self.set_rotation(share >= 1 ? blended : Slerp(restRotation, blended, share));
}

}  // namespace waystone
