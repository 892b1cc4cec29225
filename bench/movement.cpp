#include <cmath>
#include <memory>
#include <vector>

#include "bench/bench.h"
#include "engine/base/error.h"
#include "engine/objects/asset.h"
#include "engine/objects/frame.h"
#include "engine/objects/time.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"
#include "engine/render/meshes/mesh.h"
#include "tests/support/harness.h"
#include "world/entity/gm_entity.h"
#include "world/entity/gm_entity_define.h"
#include "world/movement/gm_entity_move.h"
#include "world/queries/big_world_utility.h"

// 500 entities, and 5,000, on a rolling floor of 100,000 triangles: three in five follow server points
// (SYNC_POINT), one in five walks a path (PATH) and the rest stand. Ours is the move step of every
// entity; the reference is a plain loop over its own transforms that takes the same steps by hand:
// server points at the speed their queue's length asks for, a path that starts to move the step
// after it was given and turns towards where it went, one ray down for each entity that moves.
// After the timing, both must have put every walker in the same place.
namespace waystone {
namespace {

constexpr int c_Entities = 500;
constexpr int c_Cells = 224;  // 2 * 224 * 224 = 100,352 triangles
constexpr float c_Field = 200;
constexpr float c_Speed = 5;
constexpr int c_Points = 4;
/// How far apart ours and the reference may put a walker.
constexpr float c_Tolerance = 1e-3f;

float HeightAt(float x, float z) { return 5 + std::sin(x * 0.3f) * 0.5f + std::cos(z * 0.2f) * 0.5f; }

void MakeFloor() {
  std::vector<Vector3> vertices;
  vertices.reserve((c_Cells + 1) * (c_Cells + 1));
  for (int j = 0; j <= c_Cells; ++j) {
    for (int i = 0; i <= c_Cells; ++i) {
      const float x = c_Field * static_cast<float>(i) / c_Cells - c_Field / 2;
      const float z = c_Field * static_cast<float>(j) / c_Cells - c_Field / 2;
      vertices.push_back({x, HeightAt(x, z), z});
    }
  }
  std::vector<uint32_t> indices;
  for (int j = 0; j < c_Cells; ++j) {
    for (int i = 0; i < c_Cells; ++i) {
      const auto at = [](int a, int b) { return static_cast<uint32_t>(b * (c_Cells + 1) + a); };
      indices.insert(indices.end(),
                     {at(i, j), at(i, j + 1), at(i + 1, j + 1), at(i, j), at(i + 1, j + 1), at(i + 1, j)});
    }
  }
  const Ref<Mesh> mesh = MakeAsset<Mesh>();
  mesh->set_vertices(vertices);
  mesh->SetIndices(indices);
  SceneObject& floor = SceneObject::Create("floor");
  floor.set_layer(GMEntityDefine::values().floorLayer);
  floor.AddComponent<MeshCollider>().set_sharedMesh(mesh.Get());
}

/// Homes on a square grid over the middle of the floor, as close as the count needs.
Vector3 HomeOf(int index, int count) {
  const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
  const float spacing = 150.0f / static_cast<float>(side);
  return {static_cast<float>(index % side) * spacing - 75, 6,
          static_cast<float>(index / side) * spacing - 75};
}

/// The points an entity goes to, a square of side 8 round its home; server points in server order.
Vector3 CornerOf(int index, int count, int corner) {
  const Vector3 home = HomeOf(index, count);
  const float dx = corner == 1 || corner == 2 ? 8.0f : 0.0f;
  const float dz = corner >= 2 ? 8.0f : 0.0f;
  return {home.x + dx, home.y, home.z + dz};
}

/// A walker of the reference: its own transform, and the queue of the four points it was given as
/// the number of them it reached.
struct Plain {
  Transform* transform;
  bool synced = false;
  bool moving = false;
  int reached = c_Points;
  Vector3 start;
  float startTime = 0;
  Vector3 heading;
  Quaternion facing;
};

/// The entities of one count, and the reference's walkers beside them.
class Crowd {
 public:
  explicit Crowd(int count)
      : m_Count(count),
        m_Synced(count * 3 / 5),
        m_Walking(count / 5),
        m_FloorMask(1 << GMEntityDefine::values().floorLayer) {
    for (int i = 0; i < count; ++i) {
      // Made as the manager's pool makes its entities.
      std::shared_ptr<GMEntity> entity(new GMEntity());
      SceneObject& object = SceneObject::Create("entity");
      m_Objects.emplace_back(&object);
      entity->SetBaseData(i + 1, 3, &object);
      const Vector3 home = HomeOf(i, count);
      entity->SetPosition(home.x, home.y, home.z);
      entity->moveSpeed = c_Speed;
      GMEntityMove::Of(*entity).m_Move_SyncPosList.reserve(c_Points);
      m_Entities.push_back(std::move(entity));
    }
    for (int i = 0; i < m_Synced + m_Walking; ++i) {
      SceneObject& object = SceneObject::Create("plain");
      m_Objects.emplace_back(&object);
      object.transform().set_localPosition(m_Entities[i]->transform()->localPosition());
      m_Plain.push_back({.transform = &object.transform(), .synced = i < m_Synced});
    }
  }
  Crowd(const Crowd&) = delete;
  ~Crowd() {
    for (const auto& entity : m_Entities) entity->Dispose();
    for (const Handle<SceneObject>& object : m_Objects) {
      if (object) object->DestroyImmediate();
    }
  }

  int walkers() const { return m_Synced + m_Walking; }

  /// Between frames both sides' queues are topped up, within their room, once they ran dry.
  void TopUp() {
    for (int i = 0; i < walkers(); ++i) {
      GMEntityMove& move = GMEntityMove::Of(*m_Entities[i]);
      if (!move.m_Move_SyncPosList.empty()) continue;
      for (int corner = 1; corner <= c_Points; ++corner) {
        const Vector3 p = CornerOf(i, m_Count, corner % c_Points);
        if (i < m_Synced) {
          move.Move_SyncSrvPoint(p.x, p.z, p.y);
        } else {
          move.Move_PathPoint(p.x, p.y, p.z, corner != 1);
        }
      }
    }
    const float now = Time::time();
    for (Plain& walker : m_Plain) {
      if (walker.reached < c_Points) continue;
      walker.reached = 0;
      // A path given starts from where the walker stands, now.
      if (!walker.synced) walker.start = walker.transform->localPosition(), walker.startTime = now;
    }
  }

  void Step() const {
    for (const auto& entity : m_Entities) entity->Move_Update(Time::deltaTime());
  }

  void StepReference() {
    const float now = Time::time();
    for (int i = 0; i < walkers(); ++i) {
      Plain& walker = m_Plain[i];
      walker.synced ? StepSynced(walker, CornerOf(i, m_Count, (walker.reached + 1) % c_Points), now)
                    : StepOnPath(walker, CornerOf(i, m_Count, (walker.reached + 1) % c_Points), now);
    }
  }

  /// Walkers whose place differs between ours and the reference.
  int Differing() const {
    int differing = 0;
    for (int i = 0; i < walkers(); ++i) {
      const Transform& ours = *m_Entities[i]->transform();
      const Transform& theirs = *m_Plain[i].transform;
      differing += Distance(ours.localPosition(), theirs.localPosition()) > c_Tolerance ||
                           Angle(ours.localRotation(), theirs.localRotation()) > 0.1f
                       ? 1
                       : 0;
    }
    return differing;
  }

  /// How many entities a step moved.
  int Moved() const {
    std::vector<Vector3> before;
    for (const auto& entity : m_Entities) before.push_back(entity->transform()->localPosition());
    Step();
    int moved = 0;
    for (int i = 0; i < m_Count; ++i)
      moved += m_Entities[i]->transform()->localPosition() != before[i] ? 1 : 0;
    return moved;
  }

 private:
  /// The floor under a point, by one ray from above it, or `below` without a floor.
  float FloorUnder(Vector3 point, float below) const {
    const float from = point.y > 0 ? point.y : 1000;
    const auto hit =
        Physics::Raycast(Ray({point.x, from + BigWorldUtility::floorHeightOffset, point.z}, Vector3::down),
                         1000 + (from - point.y), m_FloorMask);
    return hit ? hit->point.y : below;
  }

  /// Towards the next server point, faster for a longer queue; a point is reached at its time.
  void StepSynced(Plain& walker, Vector3 target, float now) const {
    Transform& transform = *walker.transform;
    if (!walker.moving) {
      walker.start = transform.localPosition(), walker.startTime = now;
      walker.moving = true;
    }
    target.y = 0;
    walker.start.y = 0;
    const float d = Distance(target, walker.start);
    if (d < 0.05f) {
      ++walker.reached;
      return;
    }
    const int queued = c_Points - walker.reached;
    float speed = c_Speed;
    if (queued >= 2) speed *= 1.2f;
    if (queued >= 3) speed *= 1.5f;
    const Vector3 before = walker.start;
    const float t = speed * (now - walker.startTime) / d;
    const bool jumped = d >= 15;
    const Vector3 point = jumped ? target : Lerp(walker.start, target, t);
    walker.start = point;
    walker.startTime = now;
    const Vector3 at = transform.localPosition();
    const float h = FloorUnder({point.x, at.y, point.z}, at.y);
    if (jumped || t >= 1) {
      walker.start = {point.x, h, point.z};
      ++walker.reached;
      if (h <= 0) return;
    }
    transform.set_localPosition({point.x, h, point.z});
    const Vector3 heading{target.x - before.x, 0, target.z - before.z};
    if (heading != Vector3::zero) transform.set_localRotation(Quaternion::LookRotation(heading));
  }

  /// Turns towards where it last went, then walks on at its speed.
  void StepOnPath(Plain& walker, Vector3 target, float now) const {
    Transform& transform = *walker.transform;
    if (walker.heading != Vector3::zero) {
      if (std::abs(walker.facing.eulerAngles().y - transform.localEulerAngles().y) < 0.5f) {
        walker.heading = Vector3::zero;
        transform.set_localRotation(walker.facing);
      } else {
        transform.set_localRotation(Lerp(transform.rotation(), walker.facing, 3 * Time::deltaTime()));
      }
    }
    if (!walker.moving) walker.startTime = now, walker.moving = true;
    const float d = Distance(target, walker.start);
    if (d < 0.05f) {
      ++walker.reached;
      return;
    }
    const float t = c_Speed * (now - walker.startTime) / d;
    const Vector3 q = Lerp(walker.start, target, t);
    walker.start = q;
    walker.startTime = now;
    const Vector3 previous = transform.localPosition();
    const float h = FloorUnder({q.x, previous.y, q.z}, previous.y);
    if (t >= 1) {
      ++walker.reached;
      if (h <= 0) return;
    }
    transform.set_localPosition({q.x, h, q.z});
    const Vector3 heading = Vector3(q.x - previous.x, 0, q.z - previous.z).normalized();
    walker.heading = heading;
    if (heading != Vector3::zero) walker.facing = Quaternion::LookRotation(heading);
  }

  int m_Count, m_Synced, m_Walking, m_FloorMask;
  std::vector<std::shared_ptr<GMEntity>> m_Entities;
  std::vector<Plain> m_Plain;
  std::vector<Handle<SceneObject>> m_Objects;
};

}  // namespace

BENCHMARK(movement) {
  MakeFloor();
  test::RunFrames(2);

  // The walks are compared at each count once its timing is done.
  std::vector<std::pair<int, int>> differing;
  std::shared_ptr<Crowd> last;
  const auto compare = [&] {
    if (last) differing.emplace_back(last->walkers(), last->Differing());
    last.reset();
  };
  bench::CompareAtCounts(
      "movement: a move step, 3 in 5 synced and 1 in 5 on paths",
      bench::IsBrief() ? c_Entities / 10 : c_Entities,
      [&](int count) {
        compare();
        auto crowd = std::make_shared<Crowd>(count);
        last = crowd;
        // Both sides take their first step in one frame.
        crowd->TopUp();
        crowd->Step();
        crowd->StepReference();
        // Every round is a frame, which ours and the reference then step: arrivals and turns at
        // the corners included.
        return bench::AtCount{.ours = [crowd] { crowd->Step(); },
                              .reference = [crowd] { crowd->StepReference(); },
                              .items = count,
                              .rounds = {.clock = bench::Clock::Thread,
                                         .beforeRound =
                                             [crowd] {
                                               test::RunFrames(1);
                                               crowd->TopUp();
                                             },
                                         .minimum = 30}};
      },
      1.5);
  compare();
  for (const auto& [walkers, count] : differing)
    bench::ReportLimit(Format("movement: walkers the reference placed elsewhere, of {0}", walkers), count,
                       "walkers", 0);

  // The figures mean something only while the entities do walk, and no step allocates, not even
  // one that arrives or turns.
  Crowd crowd(c_Entities);
  crowd.TopUp();
  crowd.Step();
  constexpr int c_Frames = 90;
  int64_t allocations = 0;
  for (int frame = 0; frame < c_Frames; ++frame) {
    test::RunFrames(1);
    crowd.TopUp();
    const int64_t before = bench::Allocations();
    crowd.Step();
    allocations += bench::Allocations() - before;
  }
  test::RunFrames(1);
  crowd.TopUp();
  const int moved = crowd.Moved();
  if (moved < c_Entities * 3 / 5) throw Error("only {0} entities moved in a frame", moved);
  bench::ReportLimit(Format("movement: allocations of {0} move steps", c_Frames),
                     static_cast<double>(allocations), "allocations", 0);
  bench::ExpectNoAllocation("movement: a steady move step of 500 entities", [&] { crowd.Step(); });
}

}  // namespace waystone
