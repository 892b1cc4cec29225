#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "bench/bench.h"
#include "engine/base/format.h"
#include "engine/objects/frame.h"
#include "engine/render/cameras/camera.h"
#include "engine/render/textures/render_texture.h"
#include "tests/support/harness.h"
#include "world/areas/gm_entity_n_grid_component.h"
#include "world/entity/gm_entity.h"
#include "world/entity/gm_entity_define.h"
#include "world/manager/gm_entity_manager.h"

// Entities with skins on a field before the camera, 500 and then 5,000, a fifth of them circling, each with a
// hot radius round a hero that walks over the interest grid. Ours is the manager's update and late update and
// the culling group's verdicts; the reference is a plain loop over the same transforms that makes the
// same visibility, band, hot-radius and grid tests.
namespace waystone {
namespace {

/// The entities of a row at its count, a fifth of them circling; the row runs again at ten times as
/// many, on the same field.
constexpr int c_Entities = 500;
constexpr int c_MovingShare = 5;
constexpr int c_Frames = 100;
constexpr float c_HotRadius = 3;
constexpr float c_FrameSeconds = 1.0F / 30;
constexpr float c_Speed = 40;
/// How far apart the entities that share a place of the field stand, when there are more of them.
constexpr float c_LayerStep = 0.15F;
/// Where the hero stands for the steady frames: farther from the field than any radius reaches.
constexpr float c_AwayFromTheField = -100;

Vector3 PlaceOf(int index) {
  const int place = index % c_Entities;
  const float layer = static_cast<float>(index / c_Entities) * c_LayerStep;
  return {static_cast<float>(place % 25) * 2 - 24 + layer, 0,
          std::floor(static_cast<float>(place) / 25) * 2 + 4};
}

Vector3 CentreOf(int index) { return PlaceOf(index) + Vector3(1, 0, 0); }

struct Plain {
  Vector3 position;
  bool visible = false;
  int band = 0;
  bool hot = false;
};

/// One row: `count` entities round the hero, and the reference beside them. The entities are deleted
/// with the row.
class Row {
 public:
  Row(int count, Camera& camera, const GMEntityManager::Entity& hero)
      : m_Count(count), m_Camera(camera), m_Hero(hero) {
    for (int i = 0; i < count; ++i) {
      const GMEntityManager::Entity entity = GMEntityManager::CreateEntity(2);
      const Vector3 place = PlaceOf(i);
      entity->SetPosition(place.x, place.y, place.z);
      entity->HotRadius_SetRadius(0, c_HotRadius);
      if (IsMoving(i)) entity->Motion_RotateAround(CentreOf(i), Vector3::up, c_Speed);
      m_Entities.push_back(entity);
    }
    // Every skin at once: those out of view would otherwise never get theirs.
    for (const GMEntityManager::Entity& entity : m_Entities) entity->WaitCreate();
    test::RunFrames(5);
    // The reference starts where ours' entities stand now, and keeps its own positions from here.
    for (const GMEntityManager::Entity& entity : m_Entities) {
      m_Roots.push_back(entity->transform().Get());
      m_Plain.push_back({entity->transform()->position()});
    }
  }
  ~Row() {
    for (const GMEntityManager::Entity& entity : m_Entities)
      GMEntityManager::DeleteEntity(entity->entityId());
    test::RunFrames(1);
  }
  Row(const Row&) = delete;
  Row& operator=(const Row&) = delete;

  void Ours(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      m_Hero->SetPosition(static_cast<float>(m_FrameOfOurs++ % 100), 0, 10);
      GMEntityManager::FrameUpdate(c_FrameSeconds);
      GMEntityManager::FrameLateUpdate(c_FrameSeconds);
      Frame::On(Phase::Culling).Invoke();
    }
  }

  // The same root transforms that the entities move and the culling group reads: the reference
  // turns the circling ones about the same centres and writes them back, and reads every one.
  void Reference(int frames) {
    const std::vector<float>& limits = m_Limits;
    GMEntityNGridComponent& grid = *GMEntityManager::entityNGridComponet();
    const int cellSize = grid.cellSize();
    const Transform& eye = m_Camera.transform();
    for (int frame = 0; frame < frames; ++frame) {
      const Vector3 heroAt(static_cast<float>(m_FrameOfReference++ % 100), 0, 10);
      const Frustum frustum = m_Camera.frustum();
      const Vector3 eyeAt = eye.position();
      const Quaternion turn = Quaternion::AngleAxis(c_Speed * c_FrameSeconds, Vector3::up);
      for (int i = 0; i < m_Count; ++i) {
        Plain& entity = m_Plain[i];
        Vector3 position = m_Roots[i]->position();
        if (IsMoving(i)) {
          const Vector3 centre = CentreOf(i);
          position = entity.position = centre + turn * (entity.position - centre);
          m_Roots[i]->set_position(position);
        }
        const float distance = (position - eyeAt).magnitude() - 1;
        int band = 0;
        while (band < Count(limits) && distance >= limits[band]) ++band;
        entity.visible = band < Count(limits) && frustum.Intersects(position, 1);
        entity.band = band;
        // Like the radius sets, a change is what counts.
        const bool hot = (position - heroAt).magnitude() <= c_HotRadius;
        if (std::exchange(entity.hot, hot) != hot) ++m_Crossings;
      }
      const int cell = static_cast<int>(std::floor(heroAt.x / cellSize)) +
                       static_cast<int>(std::floor(heroAt.z / cellSize)) * grid.rowCount();
      bench::Keep(m_Plain);
      bench::Keep(cell);
      bench::Keep(m_Crossings);
    }
  }

  /// Both sides take as many frames; then the entities stand where the reference put its own.
  void Check() {
    if (m_FrameOfOurs < m_FrameOfReference) Ours(m_FrameOfReference - m_FrameOfOurs);
    if (m_FrameOfReference < m_FrameOfOurs) Reference(m_FrameOfOurs - m_FrameOfReference);
    Ours(1);
    std::vector<Vector3> placed;
    for (const Transform* root : m_Roots) placed.push_back(root->position());
    Reference(1);
    constexpr float c_Near = 1e-3F;
    int differing = 0;
    for (int i = 0; i < m_Count; ++i) differing += Distance(placed[i], m_Plain[i].position) > c_Near;
    bench::ReportLimit(Format("entities: positions the reference put elsewhere, {0} entities", m_Count),
                       differing, "entities", 0);
  }

  /// Steady: the hero stands away from the field, so no radius is crossed once it has left them
  /// all; a crossing adds an id to a set.
  void Standing() {
    m_Hero->SetPosition(0, 0, c_AwayFromTheField);
    for (int frame = 0; frame < c_Frames; ++frame) {
      GMEntityManager::FrameUpdate(c_FrameSeconds);
      GMEntityManager::FrameLateUpdate(c_FrameSeconds);
      Frame::On(Phase::Culling).Invoke();
    }
  }

  int count() const { return m_Count; }

 private:
  /// The same places circle at every count: the first fifth of the field, in each of its layers.
  static bool IsMoving(int index) { return index % c_Entities < c_Entities / c_MovingShare; }

  int m_Count;
  Camera& m_Camera;
  GMEntityManager::Entity m_Hero;
  std::vector<GMEntityManager::Entity> m_Entities;
  std::vector<Transform*> m_Roots;
  std::vector<Plain> m_Plain;
  const std::vector<float> m_Limits = GMEntityDefine::entityCullingDistances();
  int m_FrameOfOurs = 0;
  int m_FrameOfReference = 0;
  int m_Crossings = 0;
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
  GMEntityNGridComponent& grid = *GMEntityManager::entityNGridComponet();
  for (int x = 0; x < 100; x += 5) grid.AddElement(static_cast<float>(x), 10);

  // A brief run shows that the row works: at a tenth of the count, and at the count.
  bench::CompareAtCounts(
      "entities: frames of dressed entities, a fifth moving", bench::IsBrief() ? c_Entities / 10 : c_Entities,
      [&](int count) {
        const auto row = std::make_shared<Row>(count, camera, hero);
        return bench::AtCount{
            [row] { row->Ours(c_Frames); },
            [row] { row->Reference(c_Frames); },
            static_cast<int64_t>(c_Frames) * count,
            {},
            [row] {
              row->Check();
              bench::ExpectNoAllocation(
                  Format("entities: steady frames of the manager, {0} entities", row->count()),
                  [row] { row->Standing(); });
            }};
      },
      2);
}

}  // namespace waystone
