/*
 * Keeps the objects and the engine's spheres in arrays that share one index, the slot, so a state
 * change reported for a sphere leads straight to its object. Adding takes the slot after the last
 * one given out, or else the lowest free one from a heap, and grows the arrays when none is left.
 * Updates and queries go from the object to its slot and then to the engine's group. After Dispose
 * the slots are still managed, but what needs the engine throws.
 */
#include "scene/culling/xculling_group.h"

#include <algorithm>

#include "engine/render/renderers/renderer.h"

namespace waystone {
namespace {

// The sphere of a vacated slot stays in the engine's array, since the indices must not shift, and
// waits far down here.
constexpr Vector3 c_Parked{0, -999999, 0};

}  // namespace

XCullingGroup::XCullingGroup() {
  m_CullingGroup->spheres.assign(m_CapacitySize, {c_Parked});
  RebuildFreeSlots();
  m_CullingGroup->boundingDistances = {2, 5, 10};
  m_CullingGroup->onStateChanged = {this, &XCullingGroup::OnStateChanged};
}

CullingGroup& XCullingGroup::engine() const {
  if (!m_CullingGroup) throw Error("the culling group has been disposed");
  return *m_CullingGroup;
}

void XCullingGroup::set_targetCamera(Handle<Camera> camera) {
  engine().targetCamera = camera;
  if (camera && !referenceTransform()) set_referenceTransform(camera->transform());
}

// A full group grows rather than refusing: a crowded world still culls every entity.
void XCullingGroup::AddCullingObject(ICulling& object) {
  // In a new group the first object gets slot 1. After slot 511 of 512 the position wraps to -1,
  // so that slot 0 comes next.
  if (m_CullinWpos == capacity() - 1) m_CullinWpos = -1;
  int slot = m_CullinWpos + 1;
  m_CullinWpos = std::max(m_CullinWpos, 0);
  if (m_ObjectToIndexDic.contains(&object))
    return Log::Error(Format("XCullingGroup::AddCullingObject m_ObjectToIndexDic exist. {0}", object));
  if (m_ICullings[slot]) slot = LowestFreeSlot();
  m_ObjectToIndexDic[&object] = object.m_LastSlot = m_CullinWpos = slot;
  m_ICullings[slot] = &object;
  object.cullingGroup = this;
}

void XCullingGroup::RemoveCullingObject(ICulling& object) {
  const int slot = SlotOf(object, "RemoveCullingObject");
  if (slot < 0) return;
  if (m_CullingGroup) At(m_CullingGroup->spheres, slot).position = c_Parked;
  m_ICullings[slot] = nullptr;
  m_ObjectToIndexDic.erase(&object);
  object.cullingGroup = nullptr;
  // Every slot pushed since the last rebuild stands for a removal, which pays for the next one.
  if (m_FreeSlots.size() >= 2 * m_ICullings.size()) {
    // With 512 slots this happens at 1,024 entries. The slot is already null by now, so the
    // rebuild lists it without a push.
    RebuildFreeSlots();
  } else {
    m_FreeSlots.push(slot);
  }
}

// Every free slot is in the heap at least once, so an empty heap means a full group. A slot can be
// there twice, as adding in sequence takes slots without popping them; the caller must therefore
// fill the returned slot before asking again.
int XCullingGroup::LowestFreeSlot() {
  while (!m_FreeSlots.empty() && m_ICullings[m_FreeSlots.top()]) m_FreeSlots.pop();
  if (m_FreeSlots.empty()) Grow();
  const int slot = m_FreeSlots.top();
  m_FreeSlots.pop();
  return slot;
}

// A step of the first size rather than doubling: a crowd of 5,000 leaves at most a step's worth of
// parked spheres for the engine to test each frame, not 3,000. The vectors still grow by doubling
// their capacity, and a step pushes a constant number of slots, so adding stays about constant.
void XCullingGroup::Grow() {
  const size_t from = m_ICullings.size();
  m_ICullings.resize(from + m_CapacitySize, nullptr);
  // The query buffer has room for every slot. Resizing may move it, so a span from QueryIndices
  // does not outlive an add that grows the group.
  m_QueryResult.resize(m_ICullings.size());
  if (m_CullingGroup) m_CullingGroup->spheres.resize(m_ICullings.size(), {c_Parked});
  for (size_t slot = from; slot < m_ICullings.size(); ++slot) m_FreeSlots.push(static_cast<int>(slot));
}

void XCullingGroup::RebuildFreeSlots() {
  std::vector<int> free;
  for (size_t slot = 0; slot < m_ICullings.size(); ++slot) {
    if (!m_ICullings[slot]) free.push_back(static_cast<int>(slot));
  }
  m_FreeSlots = decltype(m_FreeSlots)(std::greater<>(), std::move(free));
}

void XCullingGroup::UpdateBoundingSphereOfAnySlot(ICulling& object, Vector3 position, float radius) {
  if (const int slot = SlotOf(object, "UpdateBoundingSphere"); slot >= 0)
    At(engine().spheres, slot) = {position, radius};
}

bool XCullingGroup::IsVisible(ICulling& object) const {
  const int slot = SlotOf(object, "IsVisible");
  return slot >= 0 && engine().IsVisible(slot);
}

int XCullingGroup::GetDistance(ICulling& object) const {
  const int slot = SlotOf(object, "GetDistance");
  return slot < 0 ? -1 : engine().GetDistance(slot);
}

// The remembered slot counts only if the array holds this very object there. The map finds one
// whose m_LastSlot was overwritten when it joined a second group.
int XCullingGroup::SlotOf(ICulling& object, std::string_view operation) const {
  if (m_ICullings[object.m_LastSlot] == &object) return object.m_LastSlot;
  if (const auto found = m_ObjectToIndexDic.find(&object); found != m_ObjectToIndexDic.end())
    return found->second;
  Log::Error(Format("XCullingGroup::{0} idx range invalid. -1:{1}  {2}", operation, m_CullinWpos, object));
  return -1;
}

// A free slot within the range gives null without a log.
XCullingGroup::ICulling* XCullingGroup::GetCullingObjectByIndex(int slot) const {
  if (slot >= 0 && slot < capacity()) return m_ICullings[slot];
  Log::Error(
      Format("XCullingGroup::GetCullingObjectByIndex idx range invalid. {0}:{1} ", slot, m_CullinWpos));
  return nullptr;
}

std::span<const int> XCullingGroup::QueryIndices(bool visible, int firstIndex) {
  return std::span(m_QueryResult).first(engine().QueryIndices(visible, m_QueryResult, firstIndex));
}

void XCullingGroup::Clear() {
  m_CullinWpos = 0;
  m_ObjectToIndexDic.clear();
  std::ranges::fill(m_ICullings, nullptr);
  RebuildFreeSlots();
}

// The slot is looked at anew for each call: the one before may have removed its object.
void XCullingGroup::OnStateChanged(CullingGroupEvent change) {
  ICulling* const& object = At(m_ICullings, change.index);
  if (change.isVisible != change.wasVisible) {
    if (object) object->OnXCullingVisible(change.isVisible);
    if (object) onVisibleEvent(*object, change.isVisible);
  }
  // A callback above may have disposed of the group, and distances() would then throw. The default
  // limits 2, 5 and 10 make this 3.
  const int limits = m_CullingGroup ? Count(distances()) : 0;
  if (change.currentDistance != change.previousDistance && limits > 0) {
    if (object) object->OnXCullingDistance(change.currentDistance, limits);
    if (object) onDistanceEvent(*object, change.currentDistance, limits);
  }
}

void XCullingBehaviour::OnStart() {
  if (group) group->AddCullingObject(*this);
}

// Goes by cullingGroup, which is set once the group has taken the object, so changing `group`
// after the start moves nothing.
void XCullingBehaviour::OnUpdate() {
  if (cullingGroup) cullingGroup->UpdateBoundingSphere(*this, transform().position(), radius);
}

void XCullingBehaviour::OnDestroy() {
  if (cullingGroup) cullingGroup->RemoveCullingObject(*this);
}

void XCullingBehaviour::OnXCullingDistance(int lod, int lodMax) {
  const Handle<Renderer> renderer = GetComponent<Renderer>();
  if (!renderer) return;
  // With three limits, band 1 gets 1 / 2 and band 2 gets 1. The max keeps a single limit from
  // dividing by zero.
  const float share = lod == 0 ? 0 : static_cast<float>(lod) / static_cast<float>(std::max(lodMax - 1, 1));
  MaterialPropertyBlock block;
  block.SetColor("_Color", Lerp(Color::green, Color::red, share));
  renderer->SetPropertyBlock(&block);
}

}  // namespace waystone
