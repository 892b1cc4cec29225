#include "scene/culling/xculling_group.h"

#include <algorithm>

#include "engine/render/renderers/renderer.h"

namespace waystone {
namespace {

constexpr Vector3 c_Parked{0, -999999, 0};

}  // namespace

XCullingGroup::XCullingGroup() {
  m_CullingGroup->spheres.assign(m_CapacitySize, {c_Parked});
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

void XCullingGroup::AddCullingObject(ICulling& object) {
  if (m_CullinWpos == m_CapacitySize - 1) m_CullinWpos = -1;
  int slot = m_CullinWpos + 1;
  m_CullinWpos = std::max(m_CullinWpos, 0);
  if (m_ObjectToIndexDic.contains(&object))
    return Log::Error(Format("XCullingGroup::AddCullingObject m_ObjectToIndexDic exist. {0}", object));
  if (m_ICullings[slot])
    slot = static_cast<int>(std::ranges::find(m_ICullings, nullptr) - m_ICullings.begin());
  if (slot == m_CapacitySize)
    return Log::Error(Format("XCullingGroup::AddCullingObject Sapce() failed. {0}", m_CullinWpos));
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

int XCullingGroup::SlotOf(ICulling& object, std::string_view operation) const {
  if (m_ICullings[object.m_LastSlot] == &object) return object.m_LastSlot;
  if (const auto found = m_ObjectToIndexDic.find(&object); found != m_ObjectToIndexDic.end())
    return found->second;
  Log::Error(Format("XCullingGroup::{0} idx range invalid. -1:{1}  {2}", operation, m_CullinWpos, object));
  return -1;
}

XCullingGroup::ICulling* XCullingGroup::GetCullingObjectByIndex(int slot) const {
  if (slot >= 0 && slot < m_CapacitySize) return m_ICullings[slot];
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
  m_ICullings.fill(nullptr);
}

// The slot is looked at anew for each call: the one before may have removed its object.
void XCullingGroup::OnStateChanged(CullingGroupEvent change) {
  ICulling* const& object = At(m_ICullings, change.index);
  if (change.isVisible != change.wasVisible) {
    if (object) object->OnXCullingVisible(change.isVisible);
    if (object) onVisibleEvent(*object, change.isVisible);
  }
  const int limits = m_CullingGroup ? Count(distances()) : 0;
  if (change.currentDistance != change.previousDistance && limits > 0) {
    if (object) object->OnXCullingDistance(change.currentDistance, limits);
    if (object) onDistanceEvent(*object, change.currentDistance, limits);
  }
}

void XCullingBehaviour::OnStart() {
  if (group) group->AddCullingObject(*this);
}

void XCullingBehaviour::OnUpdate() {
  if (cullingGroup) cullingGroup->UpdateBoundingSphere(*this, transform().position(), radius);
}

void XCullingBehaviour::OnDestroy() {
  if (cullingGroup) cullingGroup->RemoveCullingObject(*this);
}

void XCullingBehaviour::OnXCullingDistance(int lod, int lodMax) {
  const Handle<Renderer> renderer = GetComponent<Renderer>();
  if (!renderer) return;
  const float share = lod == 0 ? 0 : static_cast<float>(lod) / static_cast<float>(std::max(lodMax - 1, 1));
  MaterialPropertyBlock block;
  block.SetColor("_Color", Lerp(Color::green, Color::red, share));
  renderer->SetPropertyBlock(&block);
}

}  // namespace waystone
