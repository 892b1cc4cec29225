#include <cmath>
#include <utility>
#include <vector>

#include "bench/bench.h"
#include "engine/objects/frame.h"
#include "engine/render/cameras/camera.h"
#include "engine/render/textures/render_texture.h"
#include "tests/support/harness.h"
#include "world/areas/gm_entity_n_grid_component.h"
#include "world/entity/gm_entity.h"
#include "world/entity/gm_entity_define.h"
#include "world/manager/gm_entity_manager.h"

// 500 entities with skins on a field before the camera, 100 of them circling, each with a hot radius
// round a hero that walks over the interest grid. Ours is the manager's update and late update and
// the culling group's verdicts; the reference is a plain loop over the same transforms that makes the
// same visibility, band, hot-radius and grid tests.
namespace waystone {
namespace {

constexpr int c_Entities = 500;
constexpr int c_Moving = 100;
constexpr int c_Frames = 100;
constexpr float c_HotRadius = 3;
constexpr float c_FrameSeconds = 1.0F / 30;
constexpr float c_Speed = 40;

Vector3 PlaceOf(int index) {
  return {static_cast<float>(index % 25) * 2 - 24, 0, std::floor(static_cast<float>(index) / 25) * 2 + 4};
}

struct Plain {
  bool visible = false;
  int band = 0;
  bool hot = false;
};

}  // namespace

BENCHMARK(entities) {
  SceneObject& eye = SceneObject::Create("camera");
  eye.tag = "MainCamera";
  Camera& camera = eye.AddComponent<Camera>();
  camera.targetTexture = MakeAsset<RenderTexture>(64, 64, 24);
  eye.transform().set_position({0, 20, -20});
  eye.transform().LookAt({0, 0, 20});

  GMEntityManager::Initialize();
  GMEntityManager::set_pauseCreate(false);
  const GMEntityManager::Entity hero = GMEntityManager::CreateEntity(1);
  hero->SetPosition(0, 0, 10);
  GMEntityManager::set_heroEntity(hero);
  std::vector<GMEntityManager::Entity> entities;
  for (int i = 0; i < c_Entities; ++i) {
    const GMEntityManager::Entity entity = GMEntityManager::CreateEntity(2);
    const Vector3 place = PlaceOf(i);
    entity->SetPosition(place.x, place.y, place.z);
    entity->HotRadius_SetRadius(0, c_HotRadius);
    if (i < c_Moving) entity->Motion_RotateAround(place + Vector3(1, 0, 0), Vector3::up, c_Speed);
    entities.push_back(entity);
  }
  GMEntityNGridComponent& grid = *GMEntityManager::entityNGridComponet();
  for (int x = 0; x < 100; x += 5) grid.AddElement(static_cast<float>(x), 10);
  // Every skin at once: those out of view would otherwise never get theirs.
  for (const GMEntityManager::Entity& entity : entities) entity->WaitCreate();
  test::RunFrames(5);

  int frameOfOurs = 0;
  const auto ours = [&] {
    for (int frame = 0; frame < c_Frames; ++frame) {
      hero->SetPosition(static_cast<float>(frameOfOurs++ % 100), 0, 10);
      GMEntityManager::FrameUpdate(c_FrameSeconds);
      GMEntityManager::FrameLateUpdate(c_FrameSeconds);
      Frame::On(Phase::Culling).Invoke();
    }
  };

  // The same root transforms that the entities move and the culling group reads: the reference
  // turns the circling ones about the same centres and writes them back, and reads every one.
  std::vector<Transform*> roots;
  for (const GMEntityManager::Entity& entity : entities) roots.push_back(entity->transform().Get());
  std::vector<Plain> plain(c_Entities);
  const std::vector<float> limits = GMEntityDefine::entityCullingDistances();
  const int cellSize = grid.cellSize();
  int frameOfReference = 0;
  int crossings = 0;
  const auto reference = [&] {
    for (int frame = 0; frame < c_Frames; ++frame) {
      const Vector3 heroAt(static_cast<float>(frameOfReference++ % 100), 0, 10);
      const Frustum frustum = camera.frustum();
      const Vector3 eyeAt = eye.transform().position();
      const Quaternion turn = Quaternion::AngleAxis(c_Speed * c_FrameSeconds, Vector3::up);
      for (int i = 0; i < c_Entities; ++i) {
        Plain& entity = plain[i];
        Transform& root = *roots[i];
        Vector3 position = root.position();
        if (i < c_Moving) {
          const Vector3 center = PlaceOf(i) + Vector3(1, 0, 0);
          position = center + turn * (position - center);
          root.set_position(position);
        }
        const float distance = (position - eyeAt).magnitude() - 1;
        int band = 0;
        while (band < Count(limits) && distance >= limits[band]) ++band;
        entity.visible = band < Count(limits) && frustum.Intersects(position, 1);
        entity.band = band;
        // Like the radius sets, a change is what counts.
        const bool hot = (position - heroAt).magnitude() <= c_HotRadius;
        if (std::exchange(entity.hot, hot) != hot) ++crossings;
      }
      const int cell = static_cast<int>(std::floor(heroAt.x / cellSize)) +
                       static_cast<int>(std::floor(heroAt.z / cellSize)) * grid.rowCount();
      bench::Keep(plain);
      bench::Keep(cell);
      bench::Keep(crossings);
    }
  };
  bench::Compare("entities: a frame of 500 dressed entities, 100 moving", c_Frames, ours, reference, 2);
  // Steady: the hero stands, so no radius is crossed; a crossing adds an id to a set.
  const auto standing = [&] {
    for (int frame = 0; frame < c_Frames; ++frame) {
      GMEntityManager::FrameUpdate(c_FrameSeconds);
      GMEntityManager::FrameLateUpdate(c_FrameSeconds);
      Frame::On(Phase::Culling).Invoke();
    }
  };
  bench::ExpectNoAllocation("entities: steady frames of the manager, 100 moving", standing);
}

}  // namespace waystone
