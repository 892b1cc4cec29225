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

// 500 entities on a rolling floor of 100,000 triangles: 300 follow server points (SYNC_POINT), 100
// walk a path (PATH) and 100 stand. Ours is the move step of every entity; the reference is a plain
// loop over the same transforms that casts the same floor rays and takes the same steps: one
// interpolation towards the next point, one ray down, one position and one rotation for each
// entity that moves.
namespace waystone {
namespace {

constexpr int c_Entities = 500;
constexpr int c_Synced = 300;
constexpr int c_Walking = 100;
constexpr int c_Cells = 224;  // 2 * 224 * 224 = 100,352 triangles
constexpr float c_Field = 200;
constexpr float c_Speed = 5;
constexpr int c_Frames = 30;
constexpr int c_Rounds = 8;
constexpr int c_Points = 4;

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

Vector3 HomeOf(int index) {
  return {static_cast<float>(index % 25) * 6 - 75, 6, std::floor(static_cast<float>(index) / 25) * 6 - 60};
}

/// The points an entity goes to, a square of side 8 round its home; server points in server order.
Vector3 CornerOf(int index, int corner) {
  const Vector3 home = HomeOf(index);
  const float dx = corner == 1 || corner == 2 ? 8.0f : 0.0f;
  const float dz = corner >= 2 ? 8.0f : 0.0f;
  return {home.x + dx, home.y, home.z + dz};
}

struct Plain {
  Transform* transform;
  Vector3 start;
  int corner = 1;
  float startTime = 0;
};

}  // namespace

BENCHMARK(movement) {
  MakeFloor();
  test::RunFrames(2);

  std::vector<std::shared_ptr<GMEntity>> entities;
  for (int i = 0; i < c_Entities; ++i) {
    auto entity = std::make_shared<GMEntity>();
    entity->SetBaseData(i + 1, 3, &SceneObject::Create("entity"));
    const Vector3 home = HomeOf(i);
    entity->SetPosition(home.x, home.y, home.z);
    entity->moveSpeed = c_Speed;
    GMEntityMove& move = GMEntityMove::Of(*entity);
    move.m_Move_SyncPosList.reserve(c_Points + 1);
    entities.push_back(std::move(entity));
  }
  // The queues are topped up between frames, within their room.
  const auto topUp = [&] {
    for (int i = 0; i < c_Synced + c_Walking; ++i) {
      GMEntityMove& move = GMEntityMove::Of(*entities[i]);
      if (!move.m_Move_SyncPosList.empty()) continue;
      for (int corner = 1; corner <= c_Points; ++corner) {
        const Vector3 p = CornerOf(i, corner % c_Points);
        if (i < c_Synced) {
          move.Move_SyncSrvPoint(p.x, p.z, p.y);
        } else {
          move.Move_PathPoint(p.x, p.y, p.z, corner != 1);
        }
      }
    }
  };
  const auto step = [&] {
    for (const auto& entity : entities) entity->Move_Update(Time::deltaTime());
  };

  // The reference walks its own transforms the same way: to the next corner at the same speed.
  std::vector<Plain> plain;
  for (int i = 0; i < c_Synced + c_Walking; ++i) {
    Transform& transform = SceneObject::Create("plain").transform();
    transform.set_localPosition(HomeOf(i));
    plain.push_back({&transform, HomeOf(i), 1, Time::time()});
  }
  const int floorMask = 1 << GMEntityDefine::values().floorLayer;
  const auto reference = [&] {
    const float now = Time::time();
    for (int i = 0; i < static_cast<int>(plain.size()); ++i) {
      Plain& walker = plain[i];
      const Vector3 target = CornerOf(i, walker.corner % c_Points);
      const float d = Distance(target, walker.start);
      const float t = Clamp01(c_Speed * (now - walker.startTime) / d);
      const Vector3 q = Lerp(walker.start, target, t);
      walker.start = q;
      walker.startTime = now;
      const Vector3 at = walker.transform->localPosition();
      const auto hit = Physics::Raycast(
          Ray({q.x, at.y + BigWorldUtility::floorHeightOffset, q.z}, Vector3::down), 1000, floorMask);
      const float h = hit ? hit->point.y : at.y;
      if (t >= 1) walker.corner = walker.corner % c_Points + 1;
      walker.transform->set_localPosition({q.x, h, q.z});
      const Vector3 heading{target.x - at.x, 0, target.z - at.z};
      if (heading != Vector3::zero) walker.transform->set_localRotation(Quaternion::LookRotation(heading));
    }
  };

  // Frames run between the timed steps, so that the clocks move; only the steps are timed.
  topUp();
  step();
  std::vector<double> ours, plainTimes;
  // Every timed step counts, arrivals and turns at the corners included.
  int64_t stepAllocations = 0;
  for (int round = 0; round < c_Rounds; ++round) {
    double oursSeconds = 0, referenceSeconds = 0;
    for (int frame = 0; frame < c_Frames; ++frame) {
      test::RunFrames(1);
      topUp();
      const int64_t allocationsBefore = bench::Allocations();
      oursSeconds += bench::SecondsOf(step, bench::Clock::Thread);
      stepAllocations += bench::Allocations() - allocationsBefore;
      referenceSeconds += bench::SecondsOf(reference, bench::Clock::Thread);
    }
    ours.push_back(oursSeconds);
    plainTimes.push_back(referenceSeconds);
  }
  bench::ReportRatio("movement: a move step of 500 entities, 300 synced and 100 on paths", ours, plainTimes,
                     c_Frames, 1.5);

  // The figures mean something only while the entities do walk.
  std::vector<Vector3> before;
  for (const auto& entity : entities) before.push_back(entity->transform()->localPosition());
  test::RunFrames(1);
  topUp();
  step();
  int moved = 0;
  for (int i = 0; i < c_Entities; ++i)
    moved += entities[i]->transform()->localPosition() != before[i] ? 1 : 0;
  if (moved < c_Synced) throw Error("only {0} entities moved in a frame", moved);
  if (stepAllocations != 0)
    throw Error("the timed move steps made {0} allocations over {1} frames", stepAllocations,
                c_Rounds * c_Frames);
  bench::ExpectNoAllocation("movement: a steady move step of 500 entities", step);
  for (const auto& entity : entities) entity->Dispose();
}

}  // namespace waystone
