#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/physics/collider.h"

namespace waystone {

struct RaycastHit {
  Handle<Collider> collider;
  Vector3 point;
  Vector3 normal;
  /// How far the ray or shape had travelled.
  float distance = 0;
};

/// Queries against the colliders. A query sees every transform written before it. Both sides of a
/// mesh are hit. Main thread only.
///
/// A cast passes through the colliders that it starts inside, except that the shape casts for all hits
/// report those at distance 0; a shape that only touches one at its start stops there. Lists of hits
/// have one for each collider, nearest first; the forms that fill a span keep the nearest that fit,
/// allocate nothing, and give their number. A capsule runs between the centres of its two end spheres.
///
/// The layer collision matrix says which layers meet. Triggers and character controllers obey it;
/// queries go by the mask they are given.
class Physics {
 public:
  static constexpr int c_AllLayers = -1;

  static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = c_Infinity,
                                           int layerMask = c_AllLayers, bool hitTriggers = true);
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = c_Infinity,
                                            int layerMask = c_AllLayers, bool hitTriggers = true);
  static int RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> hits, float maxDistance = c_Infinity,
                             int layerMask = c_AllLayers, bool hitTriggers = true);

  static std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float maxDistance = c_Infinity,
                                              int layerMask = c_AllLayers, bool hitTriggers = true);
  static std::vector<RaycastHit> SphereCastAll(const Ray& ray, float radius, float maxDistance = c_Infinity,
                                               int layerMask = c_AllLayers, bool hitTriggers = true);
  static int SphereCastNonAlloc(const Ray& ray, float radius, std::span<RaycastHit> hits,
                                float maxDistance = c_Infinity, int layerMask = c_AllLayers,
                                bool hitTriggers = true);

  static std::optional<RaycastHit> BoxCast(const Ray& ray, Vector3 halfExtents,
                                           const Quaternion& rotation = {}, float maxDistance = c_Infinity,
                                           int layerMask = c_AllLayers, bool hitTriggers = true);
  static std::vector<RaycastHit> BoxCastAll(const Ray& ray, Vector3 halfExtents,
                                            const Quaternion& rotation = {}, float maxDistance = c_Infinity,
                                            int layerMask = c_AllLayers, bool hitTriggers = true);

  static std::optional<RaycastHit> CapsuleCast(Vector3 point1, Vector3 point2, float radius,
                                               Vector3 direction, float maxDistance = c_Infinity,
                                               int layerMask = c_AllLayers, bool hitTriggers = true);
  static std::vector<RaycastHit> CapsuleCastAll(Vector3 point1, Vector3 point2, float radius,
                                                Vector3 direction, float maxDistance = c_Infinity,
                                                int layerMask = c_AllLayers, bool hitTriggers = true);

  /// The colliders that touch the shape.
  static std::vector<Handle<Collider>> OverlapBox(Vector3 center, Vector3 halfExtents,
                                                  const Quaternion& rotation = {},
                                                  int layerMask = c_AllLayers, bool hitTriggers = true);
  static std::vector<Handle<Collider>> OverlapSphere(Vector3 center, float radius,
                                                     int layerMask = c_AllLayers, bool hitTriggers = true);
  static std::vector<Handle<Collider>> OverlapCapsule(Vector3 point1, Vector3 point2, float radius,
                                                      int layerMask = c_AllLayers, bool hitTriggers = true);
  static int OverlapSphereNonAlloc(Vector3 center, float radius, std::span<Handle<Collider>> colliders,
                                   int layerMask = c_AllLayers, bool hitTriggers = true);
  static int OverlapCapsuleNonAlloc(Vector3 point1, Vector3 point2, float radius,
                                    std::span<Handle<Collider>> colliders, int layerMask = c_AllLayers,
                                    bool hitTriggers = true);

  /// At first every layer meets every other.
  static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layer1, int layer2);
  /// The layers that meet this one.
  static int GetLayerCollisionMask(int layer);
};

}  // namespace waystone
