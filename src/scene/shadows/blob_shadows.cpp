/*
 * Lends out dark ground meshes and tilts them to the terrain. The parent of a blob is the record
 * of its state: below the active node it is in use, below the cache node it waits to be taken
 * again. Initialize has to run before Take, which reads the cache node at once.
 */
#include "scene/shadows/blob_shadows.h"

#include "engine/content/resources.h"
#include "engine/objects/layers.h"
#include "engine/physics/physics.h"

namespace waystone {
namespace {

constexpr float c_Lift = 0.1f;
// Rays start 100 above the feet and run 1000 down, so they reach ground as far as 900 below the
// feet.
constexpr float c_ProbeHeight = 100;
constexpr float c_ProbeSpread = 10;
constexpr float c_ProbeLength = 1000;

/// The origin where there is no ground.
Vector3 GroundBelow(Vector3 point) {
  static const int c_Ground = Layers::GetMask(std::array<std::string, 2>{"Floor", "ShadowsReceive"});
  const std::optional<RaycastHit> hit = Physics::Raycast({point, Vector3::down}, c_ProbeLength, c_Ground);
  return hit ? hit->point : Vector3::zero;
}

/// In degrees; positive where the ground rises along `axis`.
float Slope(Vector3 probe, Vector3 axis) {
  // For the z axis, ground that is 2 higher at the far probe than at the near one gives (0, 2,
  // 20), a slope of about 5.7 degrees.
  const Vector3 along = GroundBelow(probe + axis * c_ProbeSpread) - GroundBelow(probe - axis * c_ProbeSpread);
  return Angle(along, axis) * Sign(along.y);
}

}  // namespace

void BlobShadows::Initialize(Transform& home) {
  s_SimpleShaodw_Active = SceneObject::Create("SimpleShaodw_Active", home).transform();
  s_SimpleShaodw_Cache = SceneObject::Create("SimpleShaodw_Cache", home).transform();
}

Handle<Transform> BlobShadows::Take(float scale) {
  const Handle<Transform> blob =
      s_SimpleShaodw_Cache->childCount() > 0 ? s_SimpleShaodw_Cache->GetChild(0) : Create();
  if (!blob) return nullptr;
  blob->SetParent(s_SimpleShaodw_Active);
  blob->sceneObject().SetActive(true);
  // Set on every loan, because a reused blob still has the scale of its last borrower.
  blob->set_localScale(Vector3::one * scale);
  return blob;
}

Handle<Transform> BlobShadows::Create() {
  if (!s_oshadowSceneObject && !s_notLoadObject)
    s_oshadowSceneObject = Resources::Load<SceneObject>("SimpleShadow/SimpleShadow_Mesh");
  s_notLoadObject = !s_oshadowSceneObject;
  if (s_notLoadObject) return nullptr;
  // The holder takes position, tilt and scale, so the template's own local transform below it
  // stays as authored.
  Transform& holder = SceneObject::Create("Blob", s_SimpleShaodw_Active).transform();
  SceneObject::Instantiate(*s_oshadowSceneObject, holder);
  return holder;
}

void BlobShadows::PutBack(Handle<Transform>& blob) {
  // An empty handle is accepted, so callers need not check whether a blob was taken.
  if (const Handle<Transform> used = std::exchange(blob, nullptr)) {
    used->SetParent(s_SimpleShaodw_Cache);
    used->sceneObject().SetActive(false);
  }
}

void BlobShadows::LayOnGround(Transform& blob, Vector3 feet) {
  const Vector3 probe = feet + Vector3::up * c_ProbeHeight;
  blob.set_position(feet + Vector3::up * c_Lift);
  blob.set_eulerAngles({-Slope(probe, Vector3::forward), 0, Slope(probe, Vector3::right)});
}

}  // namespace waystone
