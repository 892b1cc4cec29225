/*
 * Times rounds of ten moved boxes and one ray, once through the engine's colliders and once
 * through a bare Bullet world. Both sides go through Rounds and take positions from PlaceOf and
 * rays from RayOf, so they face the same scene and differ only in the layer above Bullet.
 */
#include "engine/physics/physics.h"

#include <btBulletCollisionCommon.h>

#include "bench/bench.h"

namespace waystone {
namespace {

constexpr int c_Colliders = 1000;
constexpr int c_Moved = 10;
constexpr int c_Rays = 2000;
constexpr float c_RayLength = 200;

/// On a grid, a little to and fro from one move to the next.
Vector3 PlaceOf(int collider, int round) {
  const std::div_t cell = std::div(collider, 32);
  // Collider 33 in round 8 stands at (4, 0.1, 4): cell 1, 1 of a grid 32 wide, raised by 8 % 7 = 1
  // tenth.
  return Vector3(cell.rem * 4, 0, cell.quot * 4) + Vector3::up * static_cast<float>(round % 7) * 0.1f;
}

Ray RayOf(int round) { return {Vector3(-5, 0.2f, round % 120), Vector3(1, 0, 0.1f)}; }

class BareWorld {
 public:
  BareWorld() {
    // With this set, adding or moving a box does not at once search for overlapping pairs, which a
    // ray never needs.
    m_Broadphase.m_deferedcollide = true;
    for (int i = 0; i < c_Colliders; ++i) {
      m_Objects[i].setCollisionShape(&m_Box);
      // The transform comes first, as adding the object computes its bounds from it.
      Place(i, 0);
      m_World.addCollisionObject(&m_Objects[i]);
    }
  }

  void Move(int collider, int round) {
    Place(collider, round);
    // The ray test culls by these stored bounds, so they must follow each move.
    m_World.updateSingleAabb(&m_Objects[collider]);
  }

  bool Cast(const Ray& ray) const {
    const btVector3 from = Convert(ray.origin), to = Convert(ray.GetPoint(c_RayLength));
    btCollisionWorld::ClosestRayResultCallback result(from, to);
    m_World.rayTest(from, to, result);
    return result.hasHit();
  }

 private:
  static btVector3 Convert(Vector3 v) { return {v.x, v.y, v.z}; }
  void Place(int collider, int round) {
    m_Objects[collider].setWorldTransform(
        btTransform(btQuaternion::getIdentity(), Convert(PlaceOf(collider, round))));
  }

  btBoxShape m_Box{{0.5f, 0.5f, 0.5f}};
  // The world keeps pointers to these elements, so the vector must not grow, and it stands before
  // m_World to be destroyed after it.
  std::vector<btCollisionObject> m_Objects{c_Colliders};
  btDefaultCollisionConfiguration m_Configuration;
  btCollisionDispatcher m_Dispatcher{&m_Configuration};
  btNullPairCache m_NoPairs;
  btDbvtBroadphase m_Broadphase{&m_NoPairs};
  btCollisionWorld m_World{&m_Dispatcher, &m_Broadphase, &m_Configuration};
};

void Rounds(const auto& move, const auto& cast) {
  for (int round = 0; round < c_Rays; ++round) {
    // Round 100 comes back to collider 0, now at height 0.2 instead of 0.
    for (int i = 0; i < c_Moved; ++i) move((round * c_Moved + i) % c_Colliders, round);
    bench::Keep(cast(RayOf(round)));
  }
}

}  // namespace

BENCHMARK(physics) {
  std::vector<Transform*> transforms;
  for (int i = 0; i < c_Colliders; ++i) {
    transforms.push_back(&SceneObject::Create("box").AddComponent<BoxCollider>().transform());
    transforms.back()->set_position(PlaceOf(i, 0));
  }
  BareWorld bare;
  const auto ours = [&] {
    Rounds([&](int collider, int round) { transforms[collider]->set_position(PlaceOf(collider, round)); },
           [](const Ray& ray) { return Physics::Raycast(ray, c_RayLength).has_value(); });
  };
  const auto reference = [&] {
    Rounds([&](int collider, int round) { bare.Move(collider, round); },
           [&](const Ray& ray) { return bare.Cast(ray); });
  };
  bench::Compare("physics: a ray among 1,000, 10 moved", c_Rays, ours, reference, 1.5);
}

}  // namespace waystone
