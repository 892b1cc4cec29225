#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "core/collections/dictionary_ext.h"
#include "engine/objects/scene_object.h"

namespace waystone {

class GMEntity;

/// Per hot-radius index of the entities, the ids whose radius holds the hero now and those that
/// left it since the last report. Each entity's hot-radius step hands the entity over; every fifth
/// frame, when something changed, the scripts' `onHotChange` hears of it and reads the sets, after
/// which the leave sets empty. Main thread only.
class GMEntityHotRadiusComponet : public Component {
 public:
  enum class SceneHotRadiusMode { GuajiScene = 1, CircleScene = 2 };

  class HotRadiusGroup {
   public:
    bool isChange = false;
    DictionaryExt<int, bool> enterIds;
    DictionaryExt<int, bool> leaveIds;

   private:
    friend class GMEntityHotRadiusComponet;
    bool Holds(int id) const {
      if (id < 0) return enterIds.ContainsKey(id);
      const size_t word = static_cast<size_t>(id) / 64;
      return word < m_Inside.size() && (m_Inside[word] >> (id % 64) & 1) != 0;
    }
    void Mark(int id, bool inside);

    /// The ids of `enterIds` as bits, so that a test which changes nothing looks nothing up. It
    /// grows only as an id enters, which adds to the set anyway.
    std::vector<uint64_t> m_Inside;
  };
  using Groups = DictionaryExt<int, std::shared_ptr<HotRadiusGroup>>;

  /// Reports wait while it is set.
  bool pauseLock = false;
  bool isGroupChange = false;
  Callback<void()> onHotChange;
  Vector3 circleV3A;
  Vector3 circleV3B;

  const Groups& groupMap() const { return m_GroupMap; }

  void UpdateEntity(GMEntity& entity);
  /// UpdateEntity for a caller that has read the hero's root (null without a hero) and the entity's
  /// own position.
  void TestEntity(GMEntity& entity, const Transform* heroRoot, Vector3 self);
  /// The ordinary mode's test, of the radii of the entity of that id at `self` against the hero at
  /// `target`. In the header and inline, for every entity step runs it.
  [[gnu::always_inline]] void TestRadii(int entityId, std::span<const float> radii, Vector3 target,
                                        Vector3 self) {
    const float squared = (self - target).sqrMagnitude();
    if (squared == 0) return;
    // A check calls out to nothing, so the radii hold still through the loop.
    for (int i = 0; i < Count(radii); ++i) {
      if (radii[i] > 0) Check(entityId, i, radii[i], squared, target, self);
    }
  }
  /// TestRadii for an entity whose record mirrors, in `mirrored`, which of its first radii hold it:
  /// a test whose verdicts all match the mirror looks nothing up. Up to 8 radii.
  [[gnu::always_inline]] void TestRadiiMirrored(int entityId, std::span<const float> radii, Vector3 target,
                                                Vector3 self, uint8_t mirrored) {
    const float squared = (self - target).sqrMagnitude();
    if (squared == 0) return;
    unsigned tested = 0, inside = 0;
    for (int i = 0; i < Count(radii); ++i) {
      if (!(radii[i] > 0)) continue;
      tested |= 1U << i;
      // A radius has its group from its first test on, whoever it holds: scripts read the empty one too.
      GroupOf(i);
      if (IsWithin(radii[i], squared, target, self)) inside |= 1U << i;
    }
    if (((inside ^ mirrored) & tested) == 0) return;
    for (int i = 0; i < Count(radii); ++i) {
      if (radii[i] > 0) Check(entityId, i, radii[i], squared, target, self);
    }
  }
  void CheckEntity(GMEntity& entity, int idx, float radius, Vector3 target, Vector3 self);
  /// Bit i: radius i holds the entity of that id now, for the first 8.
  uint8_t InsideMask(int entityId) const;
  /// An entity that is released leaves every radius it was in, wherever it stands.
  void LeaveEntity(int entityId);

  /// Frames between two reports.
  static constexpr int c_ReportFrames = 5;

 private:
  void OnUpdate() override;
  void OnDestroy() override { onHotChange = nullptr; }

  void UpdateCircleEntity(GMEntity& entity);
  HotRadiusGroup& GroupOf(int idx) {
    if (idx >= 0 && idx < Count(m_FirstGroups) && m_FirstGroups[idx]) return *m_FirstGroups[idx];
    return MakeGroupOf(idx);
  }
  HotRadiusGroup& MakeGroupOf(int idx);
  /// CheckEntity with the squared distance, which is not 0. Always inline: the step of every entity
  /// runs it for each radius, and nearly always changes nothing.
  [[gnu::always_inline]] void Check(int entityId, int idx, float radius, float squared, Vector3 target,
                                    Vector3 self) {
    HotRadiusGroup& group = GroupOf(idx);
    const bool inside = IsWithin(radius, squared, target, self);
    if (inside != group.Holds(entityId)) inside ? Enter(group, idx, entityId) : Leave(group, idx, entityId);
  }
  // The squares decide all but the points within a rounding of the circle line, which the distance
  // itself decides, as it does for points that are not finite.
  static bool IsWithin(float radius, float squaredDistance, Vector3 target, Vector3 self) {
    const float squaredRadius = radius * radius;
    if (squaredDistance < squaredRadius * 0.999F) return radius > 0;
    if (squaredDistance > squaredRadius * 1.001F) return false;
    return IsWithinDistance(radius, target, self);
  }
  /// The distance's own verdict, out of line: inlined, the square root would be taken for every
  /// entity ahead of the test that nearly always makes it needless.
  static bool IsWithinDistance(float radius, Vector3 target, Vector3 self);
  /// Both keep the records' mirror when this is the manager's component.
  void Enter(HotRadiusGroup& group, int idx, int entityId);
  void Leave(HotRadiusGroup& group, int idx, int entityId);
  void Mirror(int idx, int entityId, bool inside);

  Groups m_GroupMap;
  /// The groups of the first indexes, which every test asks for; groups are never removed.
  std::array<HotRadiusGroup*, 4> m_FirstGroups{};
};

}  // namespace waystone
