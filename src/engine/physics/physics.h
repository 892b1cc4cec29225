#pragma once

#include <optional>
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
/// A cast passes through the colliders that it starts inside, except that the sphere and box casts
/// for all hits report those at distance 0. Lists of hits have one for each collider, nearest first.
class Physics {
 public:
  static constexpr int c_AllLayers = -1;

  static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = c_Infinity,
                                           int layerMask = c_AllLayers, bool hitTriggers = true);
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = c_Infinity,
                                            int layerMask = c_AllLayers, bool hitTriggers = true);

  static std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float maxDistance = c_Infinity,
                                              int layerMask = c_AllLayers, bool hitTriggers = true);
  static std::vector<RaycastHit> SphereCastAll(const Ray& ray, float radius, float maxDistance = c_Infinity,
                                               int layerMask = c_AllLayers, bool hitTriggers = true);

  static std::optional<RaycastHit> BoxCast(const Ray& ray, Vector3 halfExtents,
                                           const Quaternion& rotation = {}, float maxDistance = c_Infinity,
                                           int layerMask = c_AllLayers, bool hitTriggers = true);
  static std::vector<RaycastHit> BoxCastAll(const Ray& ray, Vector3 halfExtents,
                                            const Quaternion& rotation = {}, float maxDistance = c_Infinity,
                                            int layerMask = c_AllLayers, bool hitTriggers = true);

  static std::vector<Handle<Collider>> OverlapBox(Vector3 center, Vector3 halfExtents,
                                                  const Quaternion& rotation = {},
                                                  int layerMask = c_AllLayers, bool hitTriggers = true);
};

}  // namespace waystone
