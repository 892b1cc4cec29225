/*
 * Places a PEffect by what it belongs to: its root at an owner's bone or a target, its children at
 * the bones they are named after, or its root on a ring turning round an entity. All three use one
 * bone lookup, which caches its result in a HeldBone and searches by name again once the bone
 * cannot be confirmed below the entity's root. Update methods resolve the target, then move; while
 * m_Taking is set they also store what they resolved in a HeldPlace. Rings are lists shared
 * between effects and keyed by entity id, so one effect joining or leaving moves its neighbours.
 */
#include <cmath>

#include "engine/base/text.h"
#include "world/effects/p_effect.h"
#include "world/entity/gm_entity.h"
#include "world/registry/gm_entity_registry.h"

namespace waystone {
namespace {

// In radians, as std::cos and std::sin take them.
constexpr float c_FullTurn = 6.2831855f;

// A child named hand_boneeff gets the key hand. One named just _boneeff gets an empty key, which
// BoneBelow takes for the entity's root.
std::string BoneKey(const std::string& name) { return Replace(name, "_boneeff", ""); }

}  // namespace

// Steps ask for the same bones every frame; a lookup by name costs more than the check that the
// bone found last time still hangs below the entity, and that check is a walk up only once something
// below the entity's root changed. The check is inlined into the steps; the rest is `FindBone`.
[[gnu::always_inline]] inline Transform* PEffect::BoneBelow(HeldEntity& held, Transform* root,
                                                            const std::string& name, HeldBone& site) {
  if (name.empty()) return root;
  // A cached bone counts only for the entity and the bone part it was found with, so a change of
  // either leads to a new search.
  if (site.entity == held.entity && site.part == defaultBonePart && root) {
    Transform* bone = nullptr;
    [[clang::always_inline]] bone = site.held.Get(site.bone);
    if (bone && site.under.Holds(*root)) return bone;
  }
  return FindBone(held, name, site, root);
}

[[gnu::always_inline]] inline Transform* PEffect::BoneOf(HeldEntity& held, const std::string& name,
                                                         HeldBone& site) const {
  return BoneBelow(held, RootOf(held), name, site);
}

// Runs when the quick check fails. If the old bone still hangs below the root, only its mark is
// renewed; otherwise a lookup by name replaces the whole site. The held entity must not be null
// here.
Transform* PEffect::FindBone(HeldEntity& held, const std::string& name, HeldBone& site, Transform* root) {
  if (site.entity == held.entity && site.part == defaultBonePart && root) {
    Transform* const bone = site.held.Get(site.bone);
    if (bone && bone->IsChildOf(*root)) {
      site.under.Take(*root);
      return bone;
    }
  }
  site = {
      held.entity, defaultBonePart, held.entity->Utility_GetBoneByPart(defaultBonePart, name, true), {}, {}};
  Transform* const bone = site.held.Get(site.bone);
  // A bone outside the root is returned but not marked, so the next request searches again and no
  // place is kept for it.
  if (bone && root && bone->IsChildOf(*root)) site.under.Take(*root);
  return bone;
}

void PEffect::ForgetNamedBones() {
  // Both bones were looked up under BoneName(), so a new name makes both out of date.
  m_LocationBone = m_CentreBone = {};
  ForgetPlace();
}

void PEffect::SetBoneName(const std::string& name) {
  // Setting the same name again returns here and so keeps the cached bones.
  if (boneName == name) return;
  boneName = name;
  ForgetNamedBones();
  m_Touched.Forget();
  m_Location_Dirt = true;
}

// Only stores the values; unlike Location_SetPosition it moves nothing until the next placement.
void PEffect::Location_SetRTS(float px, float py, float pz, float rx, float ry, float rz, float sx, float sy,
                              float sz) {
  m_Location_offset = Vector3(px, py, pz);
  m_Location_angle = Vector3(rx, ry, rz);
  m_Location_scale = Vector3(sx, sy, sz);
  m_Location_Dirt = true;
}

void PEffect::Location_SetConstraint(bool pos, bool rotation, bool scale) {
  m_Location_positionConstraint = pos;
  m_Location_rotationConstraint = rotation;
  m_Location_scaleConstraint = scale;
  m_Location_Dirt = true;
}

void PEffect::Location_SetWorldSpace(bool value) {
  m_Location_WorldSpace = value;
  Location_Update_Position();
  // Set after the placement because Location_Place clears the flag; set before it, the request for
  // a further placement would be lost.
  m_Location_Dirt = true;
}

void PEffect::Location_SetPosition(float x, float y, float z) {
  m_Location_offset = Vector3(x, y, z);
  Location_Update_Position();
  m_Location_Dirt = true;
}

void PEffect::Location_SetScale(float x, float y, float z) {
  m_Location_scale = Vector3(x, y, z);
  m_Location_Dirt = true;
}

void PEffect::Location_SetAngle(float x, float y, float z) {
  m_Location_angle = Vector3(x, y, z);
  m_Location_Dirt = true;
}

// Stored and marks the placement dirty; the radius moves nothing.
void PEffect::Location_SetSyncTargetVolumeRadius(float value) {
  m_Location_syncTargetVolumeRadius = value;
  m_Location_Dirt = true;
}

void PEffect::Location_SetSonData(const std::string& sonName, float x, float y, float z,
                                  const std::string& bone) {
  if (sonName.empty() || !transform) return;
  const Handle<Transform> son = transform->Find(sonName);
  if (!son) return;
  // The given position is the fallback: when a bone is named and found on the owner, its world
  // position replaces this one below.
  son->set_localPosition(Vector3(x, y, z));
  const GMEntity* owner = bone.empty() ? nullptr : Owner();
  if (!owner) return;
  if (const Handle<Transform> at = owner->Utility_GetBoneByPart(defaultBonePart, bone, true))
    son->set_position(at->position());
}

void PEffect::Location_Init() {
  // Outside world space, m_Location_Isfirst makes the placement below set position, rotation and
  // scale once without any constraint; later placements move only what is constrained.
  m_Location_Dirt = m_Location_Isfirst = true;
  Location_Update_Position();
}

[[gnu::always_inline]] inline Transform* PEffect::Location_Target(bool owned) const {
  if (m_Location_WorldSpace) return nullptr;
  // An owner takes precedence over ownerTarget even when its bone is not found. The result is then
  // null, and Location_Place builds its frame from the effect's own values.
  return owned ? BoneOf(m_HeldOwner, BoneName(), m_LocationBone) : m_HeldOwnerTarget.Get(ownerTarget);
}

// Each handle is resolved once: a step over hundreds of effects would otherwise look every object
// up again at every use.
void PEffect::Location_Update_Position() {
  Transform* const placed = m_HeldRoot.Get(transform);
  if (!placed) return;
  const bool owned = Owner() != nullptr;
  const Transform* const target = Location_Target(owned);
  // Moving the root marks its children stale: the instance is read too.
  if (m_Recording) {
    m_Touched.Add(placed);
    m_Touched.Add(m_HeldInstance.Get(m_Loader_assetObject));
    m_Touched.Add(target);
    if (owned) m_Touched.Add(RootOf(m_HeldOwner));
  }
  if (m_Taking) Location_Take(*placed, owned, target);
  Location_Place(*placed, target);
}

// A bone looked up by name is kept only once it is known to hang below the owner's root; a bone
// that was not found is looked for again at the next step, and so is never kept.
void PEffect::Location_Take(Transform& root, bool owned, const Transform* target) {
  // A place is kept only for a root that goes on following something: world space reads no target,
  // and an effect without constraints stays put after its first placement.
  if (m_Location_WorldSpace || !Location_Constrained() || m_Taking->mode() != HeldPlace::Mode::None) return;
  const Transform* below = nullptr;
  if (owned && !BoneName().empty()) {
    below = RootOf(m_HeldOwner);
    if (!target || !below || !m_LocationBone.under.Holds(*below)) return;
  }
  HeldPlace& place = *m_Taking;
  place.m_Mode = HeldPlace::Mode::Location;
  place.m_Destroyed = Object::destroyedCount();
  place.m_Settings = m_PlaceSettings;
  place.m_InstanceId = m_Loader_assetObject.instanceId();
  // The change count and the subtree version are snapshots, so a later difference shows that the
  // entities or the objects below the root changed. Without a named bone there is no subtree to
  // watch, and the version stays 0.
  place.m_Site = {&root,
                  target,
                  m_HeldInstance.Get(m_Loader_assetObject),
                  below,
                  GMEntityRegistry::entityMapChanges(),
                  below ? below->subtreeVersion() : 0,
                  transform.instanceId(),
                  entityId,
                  defaultBonePart};
}

void PEffect::Location_Place(Transform& root, const Transform* target) {
  const Quaternion frameRotation = target ? target->rotation() : Quaternion::Euler(m_Location_angle);
  // With a target the frame is its world placement: a target at (10, 0, 0), unrotated and scaled
  // by 2, puts an offset of (1, 0, 0) at (12, 0, 0).
  m_Location_Matrix4x4 = target ? Matrix4x4::TRS(target->position(), frameRotation, target->lossyScale())
                                : Matrix4x4::TRS(m_Location_offset, frameRotation, m_Location_scale);
  // In world space the stored values are applied whole at each placement, whatever the constraints
  // say.
  if (m_Location_WorldSpace) {
    root.set_position(m_Location_offset);
    root.set_rotation(Quaternion::Euler(m_Location_angle));
    root.set_localScale(m_Location_scale);
  } else {
    if (m_Location_Isfirst || m_Location_positionConstraint)
      root.set_position(m_Location_Matrix4x4.MultiplyPoint(m_Location_offset));
    if (m_Location_Isfirst || m_Location_rotationConstraint) {
      if (m_Location_angle != Vector3::zero) {
        // The angle turns the forward axis, and the frame then carries that direction into the
        // world. LookRotation gets only a direction, so a roll about it is not carried over.
        const Vector3 turned = Quaternion::Euler(m_Location_angle) * Vector3::forward;
        root.set_rotation(Quaternion::LookRotation(m_Location_Matrix4x4.MultiplyVector(turned)));
      } else {
        root.set_rotation(frameRotation);
      }
    }
    if (m_Location_scaleConstraint) {
      // Under the scale constraint the target's world scale replaces m_Location_scale; the two are
      // not multiplied.
      root.set_localScale(target ? target->lossyScale() : m_Location_scale);
    } else if (m_Location_Isfirst) {
      root.set_localScale(m_Location_scale);
    }
  }
  m_Location_Isfirst = m_Location_Dirt = false;
}

void PEffect::Location_ReleaseCache() {
  m_Location_offset = m_Location_angle = Vector3::zero;
  // One rather than zero, since a zero scale would shrink a next use that sets no scale of its own
  // to nothing.
  m_Location_scale = Vector3::one;
  m_Location_positionConstraint = m_Location_rotationConstraint = m_Location_scaleConstraint = false;
  m_Location_WorldSpace = m_Location_Dirt = m_Location_Isfirst = false;
  m_Location_syncTargetVolumeRadius = 0;
}

// The first active child of a key wins.
void PEffect::Bone_Init() {
  // A map that exists already is kept, and only keys it lacks are added.
  if (!m_BoneEffectDic) m_BoneEffectDic = std::make_shared<decltype(m_BoneEffectDic)::element_type>();
  if (m_Loader_assetObject) {
    for (Transform* child : m_Loader_assetObject->children()) {
      // A child that is inactive now gets no entry, so it follows no bone even if it is switched
      // on later, unless Bone_Init runs again.
      if (!child->sceneObject().activeSelf()) continue;
      std::string key = BoneKey(child->name());
      const bool taken =
          std::ranges::any_of(*m_BoneEffectDic, [&](const BonePiece& entry) { return entry.key == key; });
      if (!taken) m_BoneEffectDic->push_back({std::move(key), child, {}, {}});
    }
  }
  ForgetPlace();
  boneOwnerEntity = GetGMEntity();
  // The map exists by now, so this call cannot lead back into Bone_Init.
  Bone_Update_Position();
}

// A reused instance was placed before the scripts could ask for bones: its map is built here.
void PEffect::Bone_Update_Position() {
  if (!m_BoneEffectDic) {
    if (m_Loader_assetObject) Bone_Init();
    return;
  }
  const bool owned = Owner() != nullptr;
  // Placing the pieces neither moves the owner to another root nor destroys anything.
  Transform* const ownerRoot = owned ? RootOf(m_HeldOwner) : nullptr;
  if (m_Recording) {
    m_Touched.Add(m_BoneEffectDic->data(), m_BoneEffectDic->size() * sizeof(BonePiece));
    m_Touched.Add(ownerRoot);
  }
  for (BonePiece& entry : *m_BoneEffectDic) {
    Transform* const child = entry.held.Get(entry.piece);
    if (!child) continue;
    // With an owner each piece has a bone of its own; without one they all go to the same
    // ownerTarget.
    const Transform* const target =
        owned ? BoneBelow(m_HeldOwner, ownerRoot, entry.key, entry.bone) : m_HeldOwnerTarget.Get(ownerTarget);
    // A piece whose target is missing stays where it is and is tried again at the next step,
    // without holding up the others.
    if (!target) continue;
    if (m_Recording) {
      m_Touched.Add(child);
      m_Touched.Add(target);
    }
    Bone_Follow(*child, *target);
  }
  // Comes after the loop because Bone_Take reads the bones just resolved there and does not look
  // them up itself.
  if (m_Taking) Bone_Take(owned, ownerRoot);
}

// As `Location_Take`, for each piece: a piece whose bone was not found, which is looked for again at
// every step, keeps none.
void PEffect::Bone_Take(bool owned, Transform* ownerRoot) {
  const std::vector<BonePiece>& pieces = *m_BoneEffectDic;
  // The pieces are written by index into storage for c_MostPieces, so a larger map has to be
  // turned away first.
  if (pieces.size() > HeldPlace::c_MostPieces || m_Taking->mode() != HeldPlace::Mode::None) return;
  // Filled as a local and copied at the end, so a return halfway leaves m_Taking without a mode
  // rather than with half a list.
  HeldPlace::Bone held{};
  bool named = false;
  for (const BonePiece& entry : pieces) {
    Transform* const child = entry.held.Get(entry.piece);
    const Transform* const target =
        owned ? (entry.key.empty() ? ownerRoot : entry.bone.held.Get(entry.bone.bone))
              : m_HeldOwnerTarget.Get(ownerTarget);
    if (!child || !target) return;
    if (owned && !entry.key.empty()) {
      if (!ownerRoot || !entry.bone.under.Holds(*ownerRoot)) return;
      named = true;
    }
    held.pieces[held.count] = child;
    held.targets[held.count++] = target;
  }
  // When no piece hangs at a named bone, no lookup can go out of date and no subtree needs
  // watching.
  held.below = named ? ownerRoot : nullptr;
  held.mapChanges = GMEntityRegistry::entityMapChanges();
  held.belowVersion = named ? ownerRoot->subtreeVersion() : 0;
  held.entityId = entityId;
  held.part = defaultBonePart;
  HeldPlace& place = *m_Taking;
  place.m_Mode = HeldPlace::Mode::Bone;
  place.m_Destroyed = Object::destroyedCount();
  place.m_Settings = m_PlaceSettings;
  place.m_InstanceId = m_Loader_assetObject.instanceId();
  place.m_Bone = held;
}

// A missing centre bone turns round the entity's root.
[[gnu::always_inline]] inline Vector3 PEffect::Rotation_Centre(HeldEntity& centre) const {
  const Transform* at = BoneOf(centre, BoneName(), m_CentreBone);
  if (!at) at = RootOf(centre);
  // With neither bone nor root, the last known centre is used, so the ring stays where it was.
  return at ? at->position() : m_centerPos;
}

void PEffect::SetRotationalInfo(float turningRadius, float rotationalSpeed, int centerEntityId) {
  m_turningRadius = turningRadius;
  m_rotationalSpeed = rotationalSpeed;
  m_centerEntityId = centerEntityId;
  m_Touched.Forget();
  ForgetPlace();
  // The ring holds shared pointers and so keeps the effect alive until it leaves or is swept out.
  m_entityIdToEffects()[centerEntityId].push_back(shared_from_this());
  // With no entity come or gone and no effect released since the last sweep, only this one could
  // be swept.
  if (!assetName || s_RingSweepReleases != s_Releases ||
      s_RingSweepEntities != GMEntityRegistry::entityMapChanges())
    clearNullEffect();
  // A centre entity that cannot be held releases the effect before it is marked as turning.
  if (!Hold(m_HeldCentre, centerEntityId)) return Release();
  m_centerPos = Rotation_Centre(m_HeldCentre);
  // A new member changes the spacing, so the whole ring is spread again.
  setEqualityEffect(m_centerPos, m_turningRadius);
  isRotationalEffect = true;
}

void PEffect::clearNullEffect() {
  // Noting both counters lets SetRotationalInfo skip the sweep while neither has moved. A released
  // effect is recognised below by its missing assetName.
  s_RingSweepReleases = s_Releases;
  s_RingSweepEntities = GMEntityRegistry::entityMapChanges();
  auto& rings = m_entityIdToEffects();
  for (auto ring = rings.begin(); ring != rings.end();) {
    if (!EntityOf(ring->first)) {
      // The erase returns the next ring, so the iterator must not be advanced again on this path.
      ring = rings.erase(ring);
      continue;
    }
    std::erase_if(ring->second, [](const PEffectPtr& each) { return !each->assetName; });
    ++ring;
  }
}

// Spreads the ring evenly in the horizontal plane, in list order. Four effects at radius 2 get x
// and z offsets of (2, 0), (0, 2), (-2, 0) and (0, -2); a single one stands at (2, 0).
void PEffect::setEqualityEffect(Vector3 centerPos, float radius) {
  const auto ring = m_entityIdToEffects().find(m_centerEntityId);
  if (ring == m_entityIdToEffects().end() || ring->second.empty()) return;
  const float n = static_cast<float>(ring->second.size());
  for (size_t i = 0; i < ring->second.size(); ++i) {
    PEffect& each = *ring->second[i];
    const float angle = (c_FullTurn / n) * static_cast<float>(i);
    const Vector3 at(centerPos.x + std::cos(angle) * radius, centerPos.y,
                     centerPos.z + std::sin(angle) * radius);
    if (each.transform) each.transform->set_position(at);
    // Rotation_Turn goes on from dir, so without this the next turn would throw the effect back to
    // its old angle.
    each.dir = at - centerPos;
  }
}

void PEffect::Rotation_Update(float deltaTime) {
  Transform* const root = m_HeldRoot.Get(transform);
  const Transform* const instance = m_HeldInstance.Get(m_Loader_assetObject);
  if (!instance || !root) return;
  // The centre is checked at each step, so the effect is released once its entity can no longer be
  // held.
  if (!Hold(m_HeldCentre, m_centerEntityId)) return Release();
  m_centerPos = Rotation_Centre(m_HeldCentre);
  if (m_Recording) {
    m_Touched.Add(root);
    m_Touched.Add(instance);
    m_Touched.Add(RootOf(m_HeldCentre));
  }
  if (m_Taking) Rotation_Take(*root, instance);
  Rotation_Turn(*root, deltaTime);
}

void PEffect::Rotation_Turn(Transform& root, float deltaTime) {
  // Placing the root from the centre first keeps the radius and lets the ring travel with the
  // entity. The turn comes next, a speed of 90 over 0.5 seconds giving 45, and the dir it leaves
  // is where the next step begins.
  root.set_position(m_centerPos + dir.normalized() * m_turningRadius);
  root.RotateAround(m_centerPos, Vector3::up, m_rotationalSpeed * deltaTime);
  dir = root.position() - m_centerPos;
}

// As `Location_Take`: a centre bone is kept once it is known to hang below the centre's root, and
// a centre whose bone was not found, which is looked for again at every turn, is never kept.
void PEffect::Rotation_Take(Transform& root, const Transform* instance) {
  Transform* const centreRoot = RootOf(m_HeldCentre);
  const bool named = !BoneName().empty();
  // Reads the bone that Rotation_Centre has just resolved in the same step, so this has to run
  // after it. Without a name the root itself is the centre.
  Transform* const at = named ? m_CentreBone.held.Get(m_CentreBone.bone) : centreRoot;
  if (!at || !centreRoot || (named && !m_CentreBone.under.Holds(*centreRoot))) return;
  if (m_Taking->mode() != HeldPlace::Mode::None) return;
  HeldPlace& place = *m_Taking;
  place.m_Mode = HeldPlace::Mode::Ring;
  place.m_Destroyed = Object::destroyedCount();
  place.m_Settings = m_PlaceSettings;
  place.m_InstanceId = m_Loader_assetObject.instanceId();
  place.m_Site = {&root,
                  at,
                  instance,
                  named ? centreRoot : nullptr,
                  GMEntityRegistry::entityMapChanges(),
                  named ? centreRoot->subtreeVersion() : 0,
                  transform.instanceId(),
                  m_centerEntityId,
                  defaultBonePart};
}

void PEffect::SetIsRotationalEffect(bool value, bool isRemove) {
  isRotationalEffect = value;
  ForgetPlace();
  // Leaving comes before the spread, so the others close the gap: four effects at quarter turns
  // become three at thirds. Without isRemove the effect keeps its slot in the ring.
  if (isRemove) Rotation_LeaveRing();
  setEqualityEffect(m_centerPos, m_turningRadius);
}

void PEffect::Rotation_LeaveRing() {
  const auto ring = m_entityIdToEffects().find(m_centerEntityId);
  // An effect that never joined, or whose ring was swept away, has nothing to leave.
  if (ring == m_entityIdToEffects().end()) return;
  std::erase_if(ring->second, [this](const PEffectPtr& each) { return each.get() == this; });
}

void PEffect::Rotation_ReleaseCache() {
  m_rotationalSpeed = m_turningRadius = 0;
  // Rotation_LeaveRing finds the ring by this id, so it has to run before the id is reset.
  m_centerEntityId = -1;
}

}  // namespace waystone
