/*
 * Gives an entity its identity, placement, visibility, culling, frame step and teardown.
 * SetBaseData binds it to a scene object and starts it hidden; UpdateActive then walks the
 * registry's records and runs Step on each entity, which moves it, updates its culling sphere,
 * tests its hot radii and updates its skin. Release resets it, and Dispose also lets go of the
 * scene object. The registry's record mirrors several fields, so a change to the id, root, radii,
 * colliders or late-update flag has to be followed by WriteRecord, and a change of root by
 * InvalidatePass as well.
 */
#include "world/entity/gm_entity.h"

#include "avatar/parts/xavatar.h"
#include "avatar/parts/xavatar_part.h"
#include "core/logging/call_logged.h"
#include "core/logging/xlogger.h"
#include "engine/animation/animator.h"
#include "engine/base/format.h"
#include "engine/objects/destruction.h"
#include "engine/objects/time.h"
#include "engine/objects/transform_storage.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/render/debug/debug_lines.h"
#include "engine/tween/tweens.h"
#include "world/entity/gm_entity_define.h"
#include "world/entity/gm_entity_hot_radius_componet.h"
#include "world/entity/gm_entity_release_hooks.h"
#include "world/entity/gm_entity_services.h"
#include "world/registry/gm_entity_registry.h"

namespace waystone {

// Maps avatar part types to tag numbers. The defaults are filled in once, on first use; the map is
// handed out for writing, and defaults replaced by a caller do not come back.
GMEntity::TagMap& GMEntity::typeToTag() {
  static TagMap s_Map = [] {
    TagMap map;
    map.Set(XAvatar::bodyType, 1);
    map.Set(XAvatar::mountType, 2);
    map.Set(XAvatar::wingsType, 4);
    map.Set(XAvatar::body2Type, 8);
    map.Set(XAvatar::jianjiaType, 9);
    map.Set(XAvatar::tailType, 11);
    map.Set(XAvatar::scoopType, 16);
    return map;
  }();
  return s_Map;
}

// Hashed on the first call and kept, so no animator code runs during static initialization. The
// two functions below work the same way.
int GMEntity::s_move_hash() {
  static const int s_Hash = Animator::StringToHash("move");
  return s_Hash;
}

int GMEntity::s_state_hash() {
  static const int s_Hash = Animator::StringToHash("stateInt");
  return s_Hash;
}

int GMEntity::s_stand_hash() {
  static const int s_Hash = Animator::StringToHash("standTrigger");
  return s_Hash;
}

// Copies entityLayer once and lives on its own from then on: a write through this reference does
// not reach GMEntityDefine, nor does a later write there reach this.
int& GMEntity::GMEntityLayer() {
  static int s_Layer = GMEntityDefine::values().entityLayer;
  return s_Layer;
}

namespace {

/// Where every entity made by `new` lives, in slots side by side as transforms do, and as checked as
/// theirs for use after the end. Never destroyed, as an entity may outlive every static.
TransformStorage& EntityStorage() {
  static TransformStorage* const storage =
      new TransformStorage(sizeof(GMEntity), TransformStorage::CheckedResting());
  return *storage;
}

}  // namespace

// The slots are sizeof(GMEntity) wide, so a derived class with more fields would ask for more than
// one slot holds.
void* GMEntity::operator new(size_t size) { return EntityStorage().Take(size); }
void GMEntity::operator delete(void* room) { EntityStorage().Give(room); }

GMEntity::GMEntity() = default;

GMEntity::~GMEntity() {
  // The group keeps a plain reference to its objects.
  if (cullingGroup) cullingGroup->RemoveCullingObject(*this);
}

// --- Identity ---

void GMEntity::SetEntityId2Server(int type, int typeEx, int typeEx2, int id) {
  m_EntityId2Server = {type, typeEx, typeEx2, id};
}

// --- Scene object and sizes ---

Handle<Collider> GMEntity::collider() const {
  // The capsule wins when both exist, whereas Utility_GetMainSkinRadius asks the character
  // controller first. With both present, the collider and the radius thus come from different
  // objects.
  if (skinCapsuleCollider) return skinCapsuleCollider;
  return m_Move_CharacterController;
}

void GMEntity::set_volumeRadius(float value) {
  m_VolumeRadius = value;
  WriteRecord();
}

float GMEntity::volumeRadius() const {
  // Zero or less means that no radius was set. With 0 stored and a controller of radius 0.5 the
  // answer is 0.5; with no collider either, it is 0.
  return m_VolumeRadius > 0 ? m_VolumeRadius : Utility_GetMainSkinRadius();
}

float GMEntity::Utility_GetMainSkinRadius() const {
  if (m_Move_CharacterController) return m_Move_CharacterController->radius();
  if (skinCapsuleCollider) return skinCapsuleCollider->radius();
  return 0;
}

// --- Geometry ---

void GMEntity::GetPosition(float& x, float& y, float& z) const {
  const Vector3 position = m_transform ? m_transform->localPosition() : Vector3::zero;
  x = position.x, y = position.y, z = position.z;
}

void GMEntity::SetPosition(float x, float y, float z) {
  if (m_transform) m_transform->set_localPosition({x, y, z});
}

void GMEntity::SetPosition(float x, float y, float z, float flen) {
  if (flen > 0) GMEntityGround::current().GetFloorHeight(x, y, z, flen, y);
  SetPosition(x, y, z);
}

// A y of exactly -1 means the present height: at height 12.5 the floor search starts from 12.5. If
// no floor is found at the point, a valid position nearby is taken, which may move x and z too;
// failing that, the entity is placed at height 0 with a warning.
void GMEntity::SetPosition2D(float x, float z, float y) {
  if (!m_transform) return;
  if (y == -1) y = m_transform->localPosition().y;
  Vector3 floorPoint;
  const GMEntityGround& ground = GMEntityGround::current();
  if (!ground.GetFloorHeight(x, y, z, y)) {
    if (ground.GetFloorValidPosition(x, 0, z, floorPoint, 2)) {
      x = floorPoint.x, y = floorPoint.y, z = floorPoint.z;
    } else {
      XLogger::WARNING_Format("GMEntity.SetPosition2D 此点位置无有效地面  x:{0} z:{1}   {2}", x, z,
                              ToString());
      y = 0;
    }
  }
  m_transform->set_localPosition({x, y, z});
}

void GMEntity::GetScale(float& x, float& y, float& z) const {
  const Vector3 scale = m_transform ? m_transform->localScale() : Vector3::zero;
  x = scale.x, y = scale.y, z = scale.z;
}

void GMEntity::SetScale(float x, float y, float z) {
  if (m_transform) m_transform->set_localScale({x, y, z});
}

void GMEntity::GetEulerAngles(float& x, float& y, float& z) const {
  const Vector3 angles = m_transform ? m_transform->localEulerAngles() : Vector3::zero;
  x = angles.x, y = angles.y, z = angles.z;
}

void GMEntity::SetEulerAngles(float x, float y, float z) {
  if (m_transform) m_transform->set_localEulerAngles({x, y, z});
}

void GMEntity::SetWorldEulerAngles(float y) {
  if (!m_transform) return;
  const Vector3 angles = m_transform->eulerAngles();
  m_transform->set_eulerAngles({angles.x, y, angles.z});
}

void GMEntity::GetTargetEulerAngles(float tx, float ty, float tz, float& x, float& y, float& z) const {
  x = y = z = 0;
  if (!m_transform) return;
  // The difference is taken from the local position, so the target has to be given in the space of
  // the entity's parent.
  const Vector3 direction = (Vector3{tx, ty, tz} - m_transform->localPosition()).normalized();
  // A target at the entity's own position gives no direction to look along; the angles stay at the
  // zeros set above.
  if (direction == Vector3::zero) return;
  const Vector3 angles = Quaternion::LookRotation(direction).eulerAngles();
  x = angles.x, y = angles.y, z = angles.z;
}

bool GMEntity::IsCameraIn() const {
  return m_transform && GMEntityGround::current().PostionInCamera(m_transform->position());
}

// --- Visibility ---

void GMEntity::SetVisible(int tag, bool value) {
  // Each set bit is a reason to hide, and the entity shows at 0. With reasons 1 and 4 set the
  // value is 5; lifting 4 leaves 1, still hidden, and OnVisible is not called. Only a change
  // between zero and nonzero reaches it.
  const int old = visibleTag;
  visibleTag = value ? old & ~tag : old | tag;
  if ((old == 0) != (visibleTag == 0)) OnVisible(visibleTag == 0, tag);
}

bool GMEntity::IsVisible(EntityVisibleTag tag) const {
  if (tag == EntityVisibleTag::None) return visibleTag == 0;
  const int bits = static_cast<int>(tag);
  // Looks at the low eight bits alone, unlike the int overload below. A tag of several bits counts
  // as hidden only when all of them are set.
  return ((visibleTag & 0xFF) & bits) != bits;
}

bool GMEntity::IsVisible(int tag) const {
  if (tag == 0) return visibleTag == 0;
  return (visibleTag & tag) != tag;
}

void GMEntity::OnVisible(bool visible, int chageTag) {
  Skin_SetVisible(visible);
  if (onVisibleEvent)
    CallLogged("GMEntity.onVisibleEvent {0}", [&] { onVisibleEvent(m_entityId, chageTag, visible); });
}

// --- Culling ---

void GMEntity::CullGroup_Init() {
  // Has to come first, for OnXCullingVisible returns at once while culling is disabled. Without a
  // group the Culling bit stays as it was.
  cullingGroupEnabled = true;
  if (!cullingGroup) return;
  cullingLod = cullingGroup->GetDistance(*this);
  OnXCullingVisible(cullingGroup->IsVisible(*this));
}

void GMEntity::CullGroup_Update(float /*deltaTime*/) {
  if (!cullingGroupEnabled) return;
  if (const Transform* root = m_transform.Get()) CullGroup_Place(root->position(), GMEntityRegistry::pass());
}

// The manager's group, which nearly every entity is in, is taken from the pass rather than looked up.
void GMEntity::CullGroup_Place(Vector3 position, const GMEntityPass& pass) {
  if (!cullingGroupEnabled) return;
  XCullingGroup* const group =
      pass.culling && cullingGroup.instanceId() == pass.cullingInstance ? pass.culling : cullingGroup.Get();
  if (group) group->UpdateBoundingSphere(*this, position, cullingRadius);
}

void GMEntity::OnXCullingVisible(bool visible) {
  if (!cullingGroupEnabled) return;
  cullingVisible = visible;
  SetVisible(EntityVisibleTag::Culling, visible);
}

void GMEntity::OnXCullingDistance(int lod, int lodMax) {
  if (!cullingGroupEnabled) return;
  const int previous = cullingLod;
  cullingLod = lod;
  Skin_OnXCullingDistance(previous, lod, lodMax);
}

void GMEntity::CullGroup_Release() {
  cullingRadius = 0;
  cullingVisible = false;
  cullingLod = -1;
  cullingGroupEnabled = true;
}

// --- Lifecycle ---

void GMEntity::SetBaseData(int eid, int etype, Handle<SceneObject> go) {
  m_entityId = eid;
  entityType = etype;
  // The pass is invalidated only when the root really changes; setting the same scene object again
  // costs just the record.
  if (go != m_sceneObject) {
    m_sceneObject = go;
    m_transform = go ? Handle<Transform>(&go->transform()) : Handle<Transform>();
    GMEntityRegistry::InvalidatePass();
  }
  WriteRecord();
  cullingRadius = 1;
  // Hidden for two reasons at the start. CullGroup_Init may lift the first when the group sees the
  // entity; the second stays until SetVisible is called for it.
  SetVisible(EntityVisibleTag::Culling, false);
  SetVisible(EntityVisibleTag::MaxCount, false);
  CullGroup_Init();
}

void GMEntity::WaitCreate() {
  if (!m_skinInitialized) Skin_CreateAvatar(true);
}

// Beside the step, the only caller, which takes it inline.
void GMEntity::HotRadius_Test(Vector3 self, std::span<const float> radii, const GMEntityRecord* record,
                              const GMEntityPass& pass) {
  // The heroes are what the others are measured against.
  if (Is(pass.hero) || Is(pass.circleHero) || !pass.hotRadius) return;
  // The ordinary mode inline; the component tells the others apart.
  if (hotRadiusMode != c_GuajiScene) return pass.hotRadius->TestEntity(*this, pass.heroRoot, self);
  if (!pass.heroRoot) return;
  // Read live, for the hero may have moved earlier in the walk; a call per entity costs more than the read.
  Vector3 hero;
  [[clang::always_inline]] hero = pass.heroRoot->position();
  if (record && record->hotRadiiHere) {
    pass.hotRadius->TestRadiiMirrored(m_entityId, radii, hero, self, record->hotInside);
  } else {
    pass.hotRadius->TestRadii(m_entityId, radii, hero, self);
  }
}

void GMEntity::Update(float deltaTime) { Step(deltaTime); }

// Here, beside the step, so that the walk takes it inline.
void GMEntity::UpdateActive(float deltaTime, void (*waiting)(GMEntity&)) {
  const std::vector<GMEntityRecord>& records = GMEntityRegistry::s_Records;
  // Entities added during the walk wait for the next one, while the second test stops it early if
  // the list shrinks. Records are read by index each time, since a step may make the vector
  // reallocate.
  const int count = Count(records);
  for (int i = 0; i < count && i < Count(records); ++i) {
    GMEntity* const entity = records[i].entity;
    if (!entity) continue;
    entity->Step(deltaTime);
    // Most entities are dressed already.
    if (!entity->m_skinInitialized) waiting(*entity);
  }
}

void GMEntity::Step(float deltaTime) {
  if (joystickEnabled) {
    // Made on the first step that needs it. Make may give none, in which case it is tried again on
    // the next step.
    if (!m_Move) m_Move = GMEntityMotor::Make(*this);
    if (m_Move) m_Move->Joystick_Update(deltaTime);
  }
  // A motion holds off ordinary movement for one step only: the flag is cleared further down, so
  // it must be set again before every step that should skip the move.
  if (!isMotioning) Move_Update(deltaTime);
  // An active entity's root and radii are read from its record, which the manager's walk reads
  // anyway, rather than through its handle and its list. Taken after the move, which may call out.
  const GMEntityRecord* record = GMEntityRegistry::CurrentRecordAt(m_RecordPlace, *this);
  Transform* root = record ? record->root : m_transform.Get();
  // Nothing between the culling and the hot-radius steps moves the root or calls out: they share
  // one reading, and the record stays where it is.
  if (root) {
    const Vector3 position = root->position();
    const GMEntityPass& pass = GMEntityRegistry::pass();
    CullGroup_Place(position, pass);
    if (record ? record->hasHotRadius : HasHotRadius(m_hotRadius))
      HotRadius_Test(position, HotRadiiOf(record), record, pass);
  }
  // Skin_Update may destroy objects, the root among them. If the count is unchanged afterwards,
  // the plain pointer still holds; otherwise the orbit looks the root up through its handle.
  const uint64_t destroyed = Object::destroyedCount();
  Skin_Update(deltaTime);
  isMotioning = false;
  // Most entities never had a pivot: a handle never set names no object, and is not looked up.
  if (rotateTrans.instanceId() == 0) return;
  if (Transform* pivot = rotateTrans.Get())
    Motion_Orbit(*pivot, deltaTime, destroyed == Object::destroyedCount() ? root : m_transform.Get());
}

std::span<const float> GMEntity::HotRadiiOf(const GMEntityRecord* record) const {
  // The record's copy ends at the last positive radius; the entity's own list is used when there
  // is no record or the radii did not fit.
  if (!record || !record->hotRadiiHere) return m_hotRadius;
  return std::span(record->hotRadii).first(record->hotRadiusCount);
}

void GMEntity::LateUpdate(float deltaTime) {
  if (m_Move) m_Move->Move_LateUpdate(deltaTime);
}

void GMEntity::Release() {
  // Before the skin goes, for what the hooks reset lives on its parts.
  GMEntityReleaseHooks::Run(*this);
  Skin_Release();
  Anim_Release();
  Move_Release();
  Joystick_Release();
  HotRadius_Release();
  HeadLook_Release();
  if (m_transform) Tweens::Kill(m_transform);
  Zone_Release();
  CullGroup_Release();
  Motion_Release();
  // Cleared after the steps above, so those still see the id they were using.
  m_entityId = -1;
  entityType = -1;
  m_VolumeRadius = 0;
  WriteRecord();
  visibleHUDPriority = 0;
  // Written directly, so no visibility event is raised for an entity on its way out.
  visibleTag = 0;
  visiblePriority = 0;
  m_releaseTime = Time::realTime();
  if (m_EntityBehaviour) Destroy(m_EntityBehaviour);
  m_EntityBehaviour = {};
  if (m_EntityTargetDraw) Destroy(m_EntityTargetDraw);
  m_EntityTargetDraw = {};
}

void GMEntity::Dispose() {
  // Runs while the transform is still set, for Release needs it to kill the tweens.
  Release();
  m_hotRadius.clear();
  skinCapsuleCollider = {};
  hotRadiusMode = c_GuajiScene;
  Skin_Dispose();
  m_sceneObject = {};
  m_transform = {};
  // Release wrote the record while the root was still set; this second write takes the root and
  // the radii out of it.
  WriteRecord();
  GMEntityRegistry::InvalidatePass();
}

void GMEntity::HotRadius_MirrorInside(int idx, bool inside) const {
  GMEntityRecord* record = GMEntityRegistry::RecordAt(m_RecordPlace, *this);
  if (!record || idx < 0 || idx >= GMEntityRecord::c_HotRadii) return;
  // One bit per radius index: leaving index 2 clears 4, so 5 becomes 1. An index past the mirrored
  // radii is ignored.
  const auto bit = static_cast<uint8_t>(1U << idx);
  record->hotInside = inside ? record->hotInside | bit : record->hotInside & ~bit;
}

void GMEntity::WriteRecord() const {
  GMEntityRecord* record = GMEntityRegistry::RecordAt(m_RecordPlace, *this);
  if (!record) return;
  // A record that is new, or whose entity took another id, learns which radii hold that id.
  if (record->id != m_entityId) {
    const GMEntityHotRadiusComponet* hotRadius = GMEntityRegistry::pass().hotRadius;
    record->hotInside = hotRadius ? hotRadius->InsideMask(m_entityId) : 0;
  }
  record->id = m_entityId;
  record->volumeRadius = m_VolumeRadius;
  record->rootHandle = m_transform;
  record->root = m_transform.Get();
  // All radii are mirrored or none, since a partial copy would drop some from the test.
  record->hotRadiiHere = m_hotRadius.size() <= record->hotRadii.size();
  record->hotRadiusCount = 0;
  for (size_t i = 0; record->hotRadiiHere && i < m_hotRadius.size(); ++i) {
    // Ends as the place after the last positive radius: {3, 0, 5, 0}, if it fits, gives 3. Zeros
    // in between are kept so that indices match the entity's list.
    if (m_hotRadius[i] > 0) record->hotRadiusCount = static_cast<uint8_t>(i + 1);
  }
  record->hotRadii = {};
  std::copy_n(m_hotRadius.begin(), record->hotRadiusCount, record->hotRadii.begin());
  record->hasHotRadius = HasHotRadius(m_hotRadius);
  record->mayHaveSkinRadius = m_Move_CharacterController || skinCapsuleCollider;
  // Counts only a change, so writing the record again with the same flag leaves the total right.
  // The flag below must be updated after this test.
  if (record->lateUpdate != m_isLateUpdateEnabled)
    GMEntityRegistry::s_LateRecords += m_isLateUpdateEnabled ? 1 : -1;
  record->lateUpdate = m_isLateUpdateEnabled;
}

// --- Diagnostics ---

std::string GMEntity::ToString() const {
  return Format("[GMEntity] name:[{0}] entityType:[{1}] entityId:[{2}]",
                m_sceneObject ? m_sceneObject->name() : "", entityType, m_entityId);
}

void GMEntity::OnDrawGizmos() const {
  if (!m_transform) return;
  if (m_Move) m_Move->Move_OnDrawGizmos();
  const Vector3 position = m_transform->position();
  const Color color = visibleTag != 0 ? Color::gray : Color::green;
  DebugLines::DrawWireSphere(position, 1, color);
  DebugLines::DrawLine(position, position + m_transform->forward() * 2, color);
  for (const float radius : m_hotRadius) {
    if (radius > 0) DebugLines::DrawWireSphere(position, radius, Color::yellow);
  }
  DebugLines::DrawWireSphere(position, volumeRadius(), Color::blue);
}

int GMEntity::GetMemory() {
  // Seeded from the clock so that runs differ, and stepped so that calls do.
  static uint32_t s_Next = static_cast<uint32_t>(Time::preciseRealTime() * 1e6);
  // Unsigned arithmetic wraps around by rule. Dropping the lowest bit leaves 31, so the returned
  // int is never negative.
  s_Next = s_Next * 1664525u + 1013904223u;
  return static_cast<int>(s_Next >> 1);
}

}  // namespace waystone
