#pragma once

#include <functional>
#include <memory>
#include <queue>
#include <unordered_map>
#include <vector>

#include "engine/render/cameras/culling_group.h"

namespace waystone {

/// Gives each culled object one of its spheres, and tells it when that comes into or leaves a
/// camera's view, and when it changes its distance band. It starts with `m_CapacitySize` slots and
/// adds as many again whenever all are taken. Adding and removing cost about a constant, whatever the
/// number of objects. A mistake is logged and changes nothing.
class XCullingGroup : public Component {
 public:
  /// It must be removed before it ends.
  class ICulling {
   public:
    virtual void OnXCullingVisible(bool visible) = 0;
    /// `lodMax` is the number of band limits, and the band of what lies beyond them all.
    virtual void OnXCullingDistance(int lod, int lodMax) = 0;
    /// For the log.
    virtual std::string ToString() const = 0;

    /// Kept by the group.
    Handle<XCullingGroup> cullingGroup;

   protected:
    ~ICulling() = default;

   private:
    friend class XCullingGroup;
    /// Where it was put last, which spares most updates a search.
    int m_LastSlot = 0;
  };

  /// The slots at the start.
  static constexpr int m_CapacitySize = 512;

  XCullingGroup();

  /// Its sphere stays where the slot's last was until it is updated.
  void AddCullingObject(ICulling& object);
  void RemoveCullingObject(ICulling& object);
  /// Every object calls it every frame: the slot it was put in last is nearly always still its own.
  void UpdateBoundingSphere(ICulling& object, Vector3 position, float radius) {
    const int slot = object.m_LastSlot;
    if (m_CullingGroup && m_ICullings[static_cast<size_t>(slot)] == &object &&
        static_cast<size_t>(slot) < m_CullingGroup->spheres.size()) {
      m_CullingGroup->spheres[slot] = {position, radius};
    } else {
      UpdateBoundingSphereOfAnySlot(object, position, radius);
    }
  }
  bool IsVisible(ICulling& object) const;
  /// Its band, or -1.
  int GetDistance(ICulling& object) const;
  ICulling* GetCullingObjectByIndex(int slot) const;
  /// The slots, from `firstIndex` on, that are visible or are not. Good until the next query.
  std::span<const int> QueryIndices(bool visible, int firstIndex = 0);
  /// Forgets the objects without telling them.
  void Clear();
  void Dispose() { m_CullingGroup.reset(); }
  /// How many slots there are now.
  int capacity() const { return static_cast<int>(m_ICullings.size()); }

  const std::shared_ptr<CullingGroup>& cullingGroup() const { return m_CullingGroup; }
  const std::vector<float>& distances() const { return engine().boundingDistances; }
  void set_distances(std::vector<float> limits) { engine().boundingDistances = std::move(limits); }
  Handle<Camera> targetCamera() const { return engine().targetCamera; }
  /// Also becomes the reference point when there is none.
  void set_targetCamera(Handle<Camera> camera);
  Handle<Transform> referenceTransform() const { return engine().distanceReference; }
  void set_referenceTransform(Handle<Transform> reference) { engine().distanceReference = reference; }

  // Each comes after the object's own callback.
  Callback<void(ICulling&, bool)> onVisibleEvent;
  Callback<void(ICulling&, int, int)> onDistanceEvent;

 private:
  void OnDestroy() override { Dispose(); }

  /// Throws after Dispose.
  CullingGroup& engine() const;
  void UpdateBoundingSphereOfAnySlot(ICulling& object, Vector3 position, float radius);
  /// Logs, and gives -1, for an object without one.
  int SlotOf(ICulling& object, std::string_view operation) const;
  void OnStateChanged(CullingGroupEvent change);
  /// The lowest free slot, doubling the slots when none is.
  int LowestFreeSlot();
  void Grow();
  /// Forgets what the free list holds and lists every free slot anew.
  void RebuildFreeSlots();

  std::shared_ptr<CullingGroup> m_CullingGroup = CullingGroup::Create();
  std::vector<ICulling*> m_ICullings = std::vector<ICulling*>(m_CapacitySize);
  std::unordered_map<ICulling*, int> m_ObjectToIndexDic;
  std::vector<int> m_QueryResult = std::vector<int>(m_CapacitySize);
  /// Slots that were free when they were put here, lowest first; one taken since is skipped.
  std::priority_queue<int, std::vector<int>, std::greater<>> m_FreeSlots;
  /// The slot given out last.
  int m_CullinWpos = 0;
};

/// For trying out distance bands: it colours its renderer from green in the nearest to red in the last.
class XCullingBehaviour : public Component, public XCullingGroup::ICulling {
 public:
  void OnXCullingVisible(bool) override {}
  void OnXCullingDistance(int lod, int lodMax) override;
  std::string ToString() const override { return name(); }

  float radius = 1;
  /// Joined at the start.
  Handle<XCullingGroup> group;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;
};

}  // namespace waystone
