#include "engine/render/cameras/culling_group.h"

#include <algorithm>

#include "engine/objects/frame.h"

namespace waystone {
namespace {

std::vector<std::weak_ptr<CullingGroup>> s_Groups;

}  // namespace

std::shared_ptr<CullingGroup> CullingGroup::Create() {
  if (s_Groups.empty()) Frame::On(Phase::Culling).Add(&CullAll);
  auto group = std::make_shared<CullingGroup>();
  s_Groups.push_back(group);
  return group;
}

// By index, here and below: a listener may make groups and change the spheres.
void CullingGroup::CullAll() {
  for (size_t index = 0; index < s_Groups.size(); ++index) {
    if (const std::shared_ptr<CullingGroup> group = s_Groups[index].lock()) group->Cull();
  }
  std::erase_if(s_Groups, [](const std::weak_ptr<CullingGroup>& group) { return group.expired(); });
  if (s_Groups.empty()) Frame::On(Phase::Culling).Remove(&CullAll);
}

// The verdict is the frustum's own, and is asked only for a sphere within the bands.
CullingGroup::State CullingGroup::StateNow(const View& view, const BoundingSphere& sphere) {
  const float distance = Distance(sphere.position, view.reference) - sphere.radius;
  int band = 0;
  while (band < view.limitCount && !(distance < view.limits[band])) ++band;
  if (view.limitCount > 0 && band == view.limitCount) return {false, band};
  return {view.frustum.Intersects(sphere.position, sphere.radius), band};
}

void CullingGroup::Cull() {
  if (!enabled || !targetCamera) return;
  View view{targetCamera->frustum(),
            (distanceReference ? *distanceReference : targetCamera->transform()).position(),
            boundingDistances.data(), Count(boundingDistances)};
  m_States.resize(spheres.size(), unseen());
  for (size_t index = 0; index < std::min(spheres.size(), m_States.size());) {
    index = CullUnchanged(view, index);
    if (index == std::min(spheres.size(), m_States.size())) return;
    const BoundingSphere sphere = spheres[index];
    const State now = StateNow(view, sphere);
    const State before = std::exchange(m_States[index], now);
    Guarded([&] {
      onStateChanged({static_cast<int>(index), now.isVisible, before.isVisible, now.band, before.band});
    });
    if (!enabled) return;
    // The listener may have set other limits, which the spheres after this one are measured by.
    view.limits = boundingDistances.data();
    view.limitCount = Count(boundingDistances);
    ++index;
  }
}

// Nothing here calls out, so the lists hold still and are read through plain pointers.
size_t CullingGroup::CullUnchanged(const View& view, size_t index) const {
  const size_t count = std::min(spheres.size(), m_States.size());
  const BoundingSphere* const sphere = spheres.data();
  const State* const state = m_States.data();
  for (; index < count; ++index) {
    const State now = StateNow(view, sphere[index]);
    if (now.isVisible != state[index].isVisible || now.band != state[index].band) return index;
  }
  return count;
}

CullingGroup::State CullingGroup::StateOf(int index) const {
  CheckIndex(index, Count(spheres));
  return index < Count(m_States) ? m_States[index] : unseen();
}

int CullingGroup::QueryIndices(bool visible, std::span<int> result, int firstIndex) const {
  int count = 0;
  for (int index = std::max(firstIndex, 0); index < Count(spheres) && count < Count(result); ++index) {
    if (IsVisible(index) == visible) result[count++] = index;
  }
  return count;
}

}  // namespace waystone
